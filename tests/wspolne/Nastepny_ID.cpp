/*
 * Builds a short-lived TPozycja with null pointers and returns its id.
 */
#include "wspolne/Nastepny_ID.h"

#include "biblioteka/TPozycja.h"

std::int16_t Nastepny_ID() {
    const TPozycja sonda(0, nullptr, nullptr);
    return sonda.Podaj_obiekt_ID();
}
