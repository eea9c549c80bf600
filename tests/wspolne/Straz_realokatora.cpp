/*
 * Keeps the resize function that its constructor displaced; nested guards restore correctly only
 * when they end in reverse order.
 */
#include "wspolne/Straz_realokatora.h"

Straz_realokatora::Straz_realokatora(TKol_baza::Realokator realokator)
    : poprzedni(TKol_baza::Nadaj_realokator(realokator)) {}

Straz_realokatora::~Straz_realokatora() { TKol_baza::Nadaj_realokator(poprzedni); }

void* Odmawiajacy_realokator(void*, std::size_t) { return nullptr; }
