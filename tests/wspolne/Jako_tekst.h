// The text that operator<< writes for an object, as a string: into a string stream of its own
// (Jako_tekst), where a collection waits for no key, or into the console's standard output
// (Jako_tekst_konsoli), captured, where a collection waits for a key after every element.
#pragma once

#include <sstream>
#include <string>

#include "konsola/Strumienie_konsoli.h"
#include "wspolne/Przechwyt_wyjscia.h"

template <class T>
std::string Jako_tekst(const T& obiekt) {
    std::ostringstream a;
    a << obiekt;
    return a.str();
}

template <class T>
std::string Jako_tekst_konsoli(const T& obiekt) {
    Przechwyt_wyjscia wydruk;
    konsola::Wyjscie() << obiekt;
    return wydruk.Zabierz();
}
