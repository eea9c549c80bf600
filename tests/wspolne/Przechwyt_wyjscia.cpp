/*
 * Swaps only the stream's buffer pointer; bufor is declared before poprzedni because the latter's
 * initializer already uses it.
 */
#include "wspolne/Przechwyt_wyjscia.h"

#include <ostream>

#include "konsola/Strumienie_konsoli.h"

Przechwyt_wyjscia::Przechwyt_wyjscia() : poprzedni(konsola::Wyjscie().rdbuf(bufor.rdbuf())) {}

Przechwyt_wyjscia::~Przechwyt_wyjscia() { konsola::Wyjscie().rdbuf(poprzedni); }

std::string Przechwyt_wyjscia::Zabierz() {
    std::string tekst = bufor.str();
    bufor.str("");
    return tekst;
}
