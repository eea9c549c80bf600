#include "biblioteka/Mapa_bibl.h"

#include <new>

#include "format_tekstu/Format_klienta.h"
#include "format_tekstu/Format_kolekcji.h"
#include "format_tekstu/Format_pozycji.h"
#include "format_tekstu/Format_rezerwacji.h"
#include "format_tekstu/Format_tablicy_obiektow.h"
#include "format_tekstu/Format_tytulu.h"
#include "format_tekstu/Format_wypozyczenia.h"
#include "trwalosc/Tablica_obiektow.h"

Mapa_bibl::Liczniki Mapa_bibl::liczniki;

Mapa_bibl::Mapa_bibl(const Rejestry& _rejestry) : rejestry(_rejestry) {
    // Each format under its class's code, in ascending code; the first format that cannot be made
    // or that does not match its code ends the list, so the codes stay gapless and a save or load
    // that needs a missing format is refused by the table.
    Dodaj_format(PDC_Obiekt::KOD_TABLICY, new (std::nothrow) Format_tablicy_obiektow) &&
        Dodaj_format(PDC_Obiekt::KOD_KOLEKCJI, new (std::nothrow) Format_kolekcji) &&
        Dodaj_format(TTytul::KOD_KLASY, new (std::nothrow) Format_tytulu) &&
        Dodaj_format(TPozycja::KOD_KLASY, new (std::nothrow) Format_pozycji) &&
        Dodaj_format(TDane_klienta::KOD_KLASY, new (std::nothrow) Format_klienta) &&
        Dodaj_format(TWypozyczenie::KOD_KLASY, new (std::nothrow) Format_wypozyczenia) &&
        Dodaj_format(TRezerwacja::KOD_KLASY, new (std::nothrow) Format_rezerwacji);
}

namespace {

// Appends a newly created object to its register at the counter's position and only then
// registers it in the table under its saved id. An object that cannot be placed, or whose
// registration the table refuses (an id already held, a full table), is destroyed and leaves
// the register and the counter as they were: it would stay empty, as no definition is read
// into it.
template <class T>
void Umiesc(T* obiekt, TKol3<T>& rejestr, std::int16_t& licznik, std::int16_t ID_obiektu,
            Tablica_obiektow* tablica_obiektow) {
    if (rejestr.Wstaw_nowy(obiekt, licznik) == 0) {
        return;
    }
    obiekt->Nadaj_obiekt_ID(ID_obiektu);
    if (tablica_obiektow->Zarejestruj_obiekt(ID_obiektu, obiekt) == 0) {
        rejestr.Usun(licznik);
        return;
    }
    ++licznik;
}

template <class T>
bool Pelny(const TKol3<T>& rejestr) {
    return rejestr.Podaj_ile() >= TKol_baza::MAX_ILE;
}

}  // namespace

void Mapa_bibl::Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) {
    // Without a format for its class an object could not be read: none is created.
    if (_tablica_obiektow == nullptr || Podaj_format_obiektu(kod_klasy) == nullptr) {
        return;
    }
    switch (kod_klasy) {
        case PDC_Obiekt::KOD_KOLEKCJI: {
            // A collection entry that the table refuses binds no register and renames none: the
            // next one binds the same register.
            const Rejestry::Kolejnosc kol = rejestry.W_kolejnosci();
            if (liczniki.ile < static_cast<std::int16_t>(kol.size()) &&
                _tablica_obiektow->Zarejestruj_obiekt(ID_obiektu, kol[liczniki.ile]) == 1) {
                kol[liczniki.ile]->Nadaj_obiekt_ID(ID_obiektu);
                ++liczniki.ile;
            }
            break;
        }
        case TTytul::KOD_KLASY:
            if (!Pelny(rejestry.zasoby)) {
                Umiesc(new (std::nothrow) TTytul("", "", "", &rejestry.pozycje, &rejestry.rezerwacje), rejestry.zasoby,
                       liczniki.t, ID_obiektu, _tablica_obiektow);
            }
            break;
        case TPozycja::KOD_KLASY:
            if (!Pelny(rejestry.pozycje)) {
                Umiesc(new (std::nothrow) TPozycja(0, nullptr, nullptr), rejestry.pozycje, liczniki.p, ID_obiektu,
                       _tablica_obiektow);
            }
            break;
        case TDane_klienta::KOD_KLASY:
            if (!Pelny(rejestry.klienci)) {
                Umiesc(new (std::nothrow) TDane_klienta(0, "", "", "", "", &rejestry.wypozyczenia, &rejestry.rezerwacje),
                       rejestry.klienci, liczniki.k, ID_obiektu, _tablica_obiektow);
            }
            break;
        case TWypozyczenie::KOD_KLASY:
            if (!Pelny(rejestry.wypozyczenia)) {
                Umiesc(new (std::nothrow) TWypozyczenie(nullptr, nullptr), rejestry.wypozyczenia, liczniki.w, ID_obiektu,
                       _tablica_obiektow);
            }
            break;
        case TRezerwacja::KOD_KLASY:
            if (!Pelny(rejestry.rezerwacje)) {
                Umiesc(new (std::nothrow) TRezerwacja(nullptr, nullptr), rejestry.rezerwacje, liczniki.r, ID_obiektu,
                       _tablica_obiektow);
            }
            break;
        default:
            break;  // the table's own code and unknown codes create nothing
    }
}

std::int32_t Mapa_bibl::Uzgodnij_powiazania(Tablica_obiektow*) {
    // A copy and a loan keep their links to each other only as a pair: the lending operations
    // clear and destroy one through the other, so a one-sided link would be left pointing to a
    // destroyed object. Once every copy's link is part of a pair, a loan's link is kept exactly
    // when it names a copy that names it back, whatever the order of the two loops.
    std::int32_t porzucone = 0;
    for (std::int16_t i = 0; i < rejestry.pozycje.Podaj_ile(); ++i) {
        TPozycja* pozycja = rejestry.pozycje.Element(i);
        const TWypozyczenie* wypozyczenie = pozycja->Podaj_wypozyczenie();
        if (wypozyczenie != nullptr && wypozyczenie->Podaj_pozycje() != pozycja) {
            pozycja->Nadaj_wypozyczenie(nullptr);
            ++porzucone;
        }
    }
    for (std::int16_t i = 0; i < rejestry.wypozyczenia.Podaj_ile(); ++i) {
        TWypozyczenie* wypozyczenie = rejestry.wypozyczenia.Element(i);
        const TPozycja* pozycja = wypozyczenie->Podaj_pozycje();
        if (pozycja != nullptr && pozycja->Podaj_wypozyczenie() != wypozyczenie) {
            wypozyczenie->Nadaj_pozycje(nullptr);
            ++porzucone;
        }
    }
    return porzucone;
}
