#include "format_tekstu/Format_obiektow.h"

#include <istream>
#include <ostream>

// The base's reading steps of a definition; the writing is in Format_obiektow_zapis.cpp, the
// reading primitives in Odczyt_linii.cpp, Odczyt_wartosci.cpp and Pomijanie.cpp.

void Format_obiektow::Odtworz(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    Odtworz_poczatek_def(plik_we);
    Pomin_nazwe_klasy(plik_we);
    Odtworz_atrybuty(plik_we);
    Odtworz_powiazania(plik_we, tablica_obiektow);
    Odtworz_koniec_def(plik_we);
}

void Format_obiektow::Odtworz_powiazania(std::istream&, Tablica_obiektow*) {}
void Format_obiektow::Odtworz_atrybuty(std::istream&) {}
void Format_obiektow::Nadaj_obiekt(void*) {}

std::ostream& operator<<(std::ostream& a, const Format_obiektow&) { return a; }
