/*
 * The count sits outside the object so that Policz_czekanie, a free function, can reach it.
 */
#include "wspolne/Liczone_czekanie.h"

namespace {

int ile_czekan = 0;

void Policz_czekanie() { ++ile_czekan; }

}  // namespace

Liczone_czekanie::Liczone_czekanie() : straz(Policz_czekanie) { ile_czekan = 0; }

int Liczone_czekanie::Ile() const { return ile_czekan; }

void Liczone_czekanie::Zeruj() { ile_czekan = 0; }
