#include "Biblioteka_pomiarowa.h"

#include <cstdio>
#include <new>

#include "format_tekstu/Format_klienta.h"
#include "format_tekstu/Format_kolekcji.h"
#include "format_tekstu/Format_pozycji.h"
#include "format_tekstu/Format_rezerwacji.h"
#include "format_tekstu/Format_tablicy_obiektow.h"
#include "format_tekstu/Format_tytulu.h"
#include "format_tekstu/Format_wypozyczenia.h"

namespace {

constexpr int TYTULY = 20;
constexpr int POZYCJE = 30;
constexpr int KLIENCI = 20;
constexpr int WYPOZYCZENIA = 15;
constexpr int REZERWACJE = 10;
static_assert(5 + TYTULY + POZYCJE + KLIENCI + WYPOZYCZENIA + REZERWACJE == Tablica_obiektow::MAX_OB);

}  // namespace

void Rejestry_pomiarowe::Wyczysc() {
    rezerwacje.Wyczysc();
    wypozyczenia.Wyczysc();
    pozycje.Wyczysc();
    klienci.Wyczysc();
    zasoby.Wyczysc();
}

void Rejestry_pomiarowe::Zbuduj() {
    char a[32];
    char b[32];
    for (int i = 0; i < TYTULY; ++i) {
        std::snprintf(a, sizeof a, "Tytul%d", i);
        std::snprintf(b, sizeof b, "Autor%d", i);
        zasoby.Wstaw_nowy(new TTytul(a, b, "83-01-00000-0", &pozycje, &rezerwacje), zasoby.Podaj_ile());
    }
    // Copies numbered 1..30, spread over the titles; each title inserts its copy at the front.
    for (int i = 0; i < POZYCJE; ++i) {
        zasoby.Element(static_cast<std::int16_t>(i % TYTULY))->Wstaw_pozycje(nullptr, static_cast<std::int16_t>(i + 1));
    }
    for (int i = 0; i < KLIENCI; ++i) {
        std::snprintf(a, sizeof a, "Nazwisko%d", i);
        std::snprintf(b, sizeof b, "Ulica%d", i);
        klienci.Wstaw_nowy(new TDane_klienta(static_cast<std::int16_t>(i + 1), a, b, "Miasto", "00-950", &wypozyczenia,
                                             &rezerwacje),
                           klienci.Podaj_ile());
    }
    for (int i = 0; i < WYPOZYCZENIA; ++i) {
        klienci.Element(static_cast<std::int16_t>(i % KLIENCI))->Dodaj_wypozyczenie(pozycje.Element(static_cast<std::int16_t>(i)));
    }
    for (int i = 0; i < REZERWACJE; ++i) {
        klienci.Element(static_cast<std::int16_t>(KLIENCI - 1 - i))->Dodaj_rezerwacje(zasoby.Element(static_cast<std::int16_t>(i)));
    }
}

void Rejestry_pomiarowe::Zarejestruj(Tablica_obiektow& tablica) {
    zasoby.Zarejestruj_w_tablicy(&tablica);
    pozycje.Zarejestruj_w_tablicy(&tablica);
    klienci.Zarejestruj_w_tablicy(&tablica);
    wypozyczenia.Zarejestruj_w_tablicy(&tablica);
    rezerwacje.Zarejestruj_w_tablicy(&tablica);
}

std::int16_t Rejestry_pomiarowe::Liczba_obiektow() const {
    return static_cast<std::int16_t>(5 + zasoby.Podaj_ile() + pozycje.Podaj_ile() + klienci.Podaj_ile() +
                                     wypozyczenia.Podaj_ile() + rezerwacje.Podaj_ile());
}

Mapa_pomiarowa::Mapa_pomiarowa(Rejestry_pomiarowe& _rejestry) : rejestry(_rejestry) {
    Dodaj_format(new (std::nothrow) Format_tablicy_obiektow) && Dodaj_format(new (std::nothrow) Format_kolekcji) &&
        Dodaj_format(new (std::nothrow) Format_tytulu) && Dodaj_format(new (std::nothrow) Format_pozycji) &&
        Dodaj_format(new (std::nothrow) Format_klienta) && Dodaj_format(new (std::nothrow) Format_wypozyczenia) &&
        Dodaj_format(new (std::nothrow) Format_rezerwacji);
}

Mapa_pomiarowa::~Mapa_pomiarowa() {
    for (std::int16_t kod = 0; kod < Podaj_liczbe_formatow(); ++kod) {
        delete Podaj_format_wg_kod(kod);
    }
}

namespace {

template <class T>
void Umiesc(T* obiekt, Kolekcja_pomiarowa<T>& rejestr, std::int16_t ID_obiektu, Tablica_obiektow* tablica) {
    if (rejestr.Wstaw_nowy(obiekt, rejestr.Podaj_ile()) == 0) {
        return;
    }
    obiekt->Nadaj_obiekt_ID(ID_obiektu);
    tablica->Zarejestruj_obiekt(ID_obiektu, obiekt);
}

}  // namespace

void Mapa_pomiarowa::Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* tablica) {
    Rejestry_pomiarowe& r = rejestry;
    switch (kod_klasy) {
        case 1: {
            PDC_Obiekt* const kolejne[] = {&r.zasoby, &r.pozycje, &r.klienci, &r.wypozyczenia, &r.rezerwacje};
            if (kolekcje < 5) {
                kolejne[kolekcje]->Nadaj_obiekt_ID(ID_obiektu);
                tablica->Zarejestruj_obiekt(ID_obiektu, kolejne[kolekcje]);
                ++kolekcje;
            }
            break;
        }
        case 2:
            Umiesc(new (std::nothrow) TTytul("", "", "", &r.pozycje, &r.rezerwacje), r.zasoby, ID_obiektu, tablica);
            break;
        case 3:
            Umiesc(new (std::nothrow) TPozycja(0, nullptr, nullptr), r.pozycje, ID_obiektu, tablica);
            break;
        case 4:
            Umiesc(new (std::nothrow) TDane_klienta(0, "", "", "", "", &r.wypozyczenia, &r.rezerwacje), r.klienci,
                   ID_obiektu, tablica);
            break;
        case 5:
            Umiesc(new (std::nothrow) TWypozyczenie(nullptr, nullptr), r.wypozyczenia, ID_obiektu, tablica);
            break;
        case 6:
            Umiesc(new (std::nothrow) TRezerwacja(nullptr, nullptr), r.rezerwacje, ID_obiektu, tablica);
            break;
        default:
            break;
    }
}
