/*
 * Keeps the displaced wait for the guard's lifetime, so nested guards must end in reverse order.
 */
#include "wspolne/Straz_czekania.h"

Straz_czekania::Straz_czekania(konsola::Czekanie czekanie) : poprzednie(konsola::Nadaj_czekanie(czekanie)) {}

Straz_czekania::~Straz_czekania() { konsola::Nadaj_czekanie(poprzednie); }
