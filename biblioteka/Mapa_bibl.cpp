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

Mapa_bibl::Liczniki Mapa_bibl::liczniki_wspolne;

Mapa_bibl::Mapa_bibl(const Rejestry& _rejestry, Liczniki& _liczniki) : rejestry(_rejestry), liczniki(_liczniki) {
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

void Mapa_bibl::Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) {
    // Without a format for its class an object could not be read: none is created.
    if (_tablica_obiektow == nullptr || Podaj_format_obiektu(kod_klasy) == nullptr) {
        return;
    }
    // A new object goes to the position of its register's counter, which counts it once it is
    // placed (Umiesc_lub_cofnij destroys one that cannot be); a full register (32767 elements)
    // is offered none, so none is made.
    const auto umiesc = [&](auto& rejestr, std::int16_t& licznik, auto stworz) {
        if (rejestr.Podaj_ile() < TKol_baza::MAX_ILE &&
            Umiesc_lub_cofnij(rejestr, licznik, stworz(), ID_obiektu, _tablica_obiektow)) {
            ++licznik;
        }
    };
    switch (kod_klasy) {
        case PDC_Obiekt::KOD_KOLEKCJI: {
            // A collection entry that the table refuses binds no register and renames none: the
            // next one binds the same register.
            PDC_Obiekt* const rejestr = rejestry.Rejestr(liczniki.ile);
            if (rejestr != nullptr && Przyjmij(*rejestr, ID_obiektu, _tablica_obiektow)) {
                ++liczniki.ile;
            }
            break;
        }
        case TTytul::KOD_KLASY:
            umiesc(rejestry.zasoby, liczniki.t,
                   [&] { return new (std::nothrow) TTytul("", "", "", &rejestry.pozycje, &rejestry.rezerwacje); });
            break;
        case TPozycja::KOD_KLASY:
            umiesc(rejestry.pozycje, liczniki.p, [] { return new (std::nothrow) TPozycja(0, nullptr, nullptr); });
            break;
        case TDane_klienta::KOD_KLASY:
            umiesc(rejestry.klienci, liczniki.k,
                   [&] { return new (std::nothrow) TDane_klienta(&rejestry.wypozyczenia, &rejestry.rezerwacje); });
            break;
        case TWypozyczenie::KOD_KLASY:
            umiesc(rejestry.wypozyczenia, liczniki.w,
                   [] { return new (std::nothrow) TWypozyczenie(nullptr, nullptr); });
            break;
        case TRezerwacja::KOD_KLASY:
            umiesc(rejestry.rezerwacje, liczniki.r, [] { return new (std::nothrow) TRezerwacja(nullptr, nullptr); });
            break;
        default:
            break;  // the table's own code and unknown codes create nothing
    }
}

namespace {

// Notes in the table that the link of `obiekt` to `cel` is made null: its partner does not link back.
void Odnotuj_bez_pary(Tablica_obiektow* tablica_obiektow, const PDC_Obiekt* obiekt, const PDC_Obiekt* cel) {
    if (tablica_obiektow != nullptr) {
        tablica_obiektow->Odnotuj_porzucone_powiazanie(Ustalenia_odczytu::Rodzaj::Powiazanie_bez_pary,
                                                       cel->Podaj_obiekt_ID(), obiekt);
    }
}

}  // namespace

std::int32_t Mapa_bibl::Uzgodnij_powiazania(Tablica_obiektow* _tablica_obiektow) {
    // A copy and a loan keep their links to each other only as a pair: the lending operations
    // clear and destroy one through the other, so a one-sided link would be left pointing to a
    // destroyed object. Once every copy's link is part of a pair, a loan's link is kept exactly
    // when it names a copy that names it back, whatever the order of the two loops.
    std::int32_t porzucone = 0;
    for (std::int16_t i = 0; i < rejestry.pozycje.Podaj_ile(); ++i) {
        TPozycja* pozycja = rejestry.pozycje.Element(i);
        const TWypozyczenie* wypozyczenie = pozycja->Podaj_wypozyczenie();
        if (wypozyczenie != nullptr && wypozyczenie->Podaj_pozycje() != pozycja) {
            Odnotuj_bez_pary(_tablica_obiektow, pozycja, wypozyczenie);
            pozycja->Nadaj_wypozyczenie(nullptr);
            ++porzucone;
        }
    }
    for (std::int16_t i = 0; i < rejestry.wypozyczenia.Podaj_ile(); ++i) {
        TWypozyczenie* wypozyczenie = rejestry.wypozyczenia.Element(i);
        const TPozycja* pozycja = wypozyczenie->Podaj_pozycje();
        if (pozycja != nullptr && pozycja->Podaj_wypozyczenie() != wypozyczenie) {
            Odnotuj_bez_pary(_tablica_obiektow, wypozyczenie, pozycja);
            wypozyczenie->Nadaj_pozycje(nullptr);
            ++porzucone;
        }
    }
    return porzucone;
}
