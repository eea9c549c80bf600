/*
 * Copies a client's number and four texts between the object and the stream through local buffers;
 * reading must keep the writing order, since the values carry no tags.
 */
#include "format_tekstu/Format_klienta.h"

#include <cstdint>
#include <istream>
#include <ostream>

void Format_klienta::Zachowaj_nazwe_klasy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TDane_klienta");
}

void Format_klienta::Zachowaj_atrybuty(std::ostream& plik_wy) {
    std::int16_t n = 0;
    char a[DL_TEKSTU], b[DL_TEKSTU], c[DL_TEKSTU], d[DL_TEKSTU];
    pdc_obiekt->Podaj_dane_klienta(n, a, b, c, d);
    Zachowaj_pierwsza_liczbe(plik_wy, n);
    Zachowaj_slowo(plik_wy, a);
    Zachowaj_slowo(plik_wy, b);
    Zachowaj_slowo(plik_wy, c);
    Zachowaj_slowo(plik_wy, d);
}

void Format_klienta::Odtworz_atrybuty(std::istream& plik_we) {
    // Takes the "<" written before the number, at which the number read would fail.
    Pomin_znak(plik_we);
    std::int16_t n = pdc_obiekt->Podaj_numer();
    char a[DL_TEKSTU], b[DL_TEKSTU], c[DL_TEKSTU], d[DL_TEKSTU];
    Odtworz_liczbe(plik_we, n);
    Odtworz_slowo(plik_we, a);
    Odtworz_slowo(plik_we, b);
    Odtworz_slowo(plik_we, c);
    Odtworz_slowo(plik_we, d);
    // The last word's line end is still unread; taking it puts the next tag first.
    Pomin_znak(plik_we);
    pdc_obiekt->Nadaj_dane_klienta(n, a, b, c, d);
}
