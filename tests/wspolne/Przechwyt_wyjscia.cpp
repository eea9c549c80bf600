#include "wspolne/Przechwyt_wyjscia.h"

#include <iostream>

Przechwyt_wyjscia::Przechwyt_wyjscia() : poprzedni(std::cout.rdbuf(bufor.rdbuf())) {}

Przechwyt_wyjscia::~Przechwyt_wyjscia() { std::cout.rdbuf(poprzedni); }

std::string Przechwyt_wyjscia::Zabierz() {
    std::string tekst = bufor.str();
    bufor.str("");
    return tekst;
}
