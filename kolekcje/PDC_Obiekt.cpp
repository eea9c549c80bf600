#include "kolekcje/PDC_Obiekt.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tablica_obiektow.h"

std::int16_t PDC_Obiekt::nast_obiekt_ID = 0;

namespace {

// How many live objects hold each id, indexed by the id's 16 bits: a fixed table (64 KiB of
// zeroes until used, so a program pays only for the few pages of the ids it holds). A count that
// reaches its largest value stays there, so such an id is never taken for free again.
std::uint8_t zywe_ID[65536];

std::uint8_t& Liczba_zywych(std::int16_t id) { return zywe_ID[static_cast<std::uint16_t>(id)]; }

void Zajmij(std::int16_t id) {
    std::uint8_t& liczba = Liczba_zywych(id);
    if (liczba < UINT8_MAX) {
        ++liczba;
    }
}

void Zwolnij(std::int16_t id) {
    std::uint8_t& liczba = Liczba_zywych(id);
    if (liczba > 0 && liczba < UINT8_MAX) {
        --liczba;
    }
}

}  // namespace

PDC_Obiekt::PDC_Obiekt() : obiekt_ID(Podaj_nast_obiekt_ID()) { Zajmij(obiekt_ID); }

PDC_Obiekt::~PDC_Obiekt() { Zwolnij(obiekt_ID); }

std::int16_t PDC_Obiekt::Podaj_nast_obiekt_ID() {
    // After 32767 ids the counter wraps around to -32768 (defined for 16-bit integers). It passes
    // over -1, which a saved file uses for a missing link: an object with that id could not be
    // linked to. At most one round of the 65535 other ids is tried.
    for (std::int32_t proby = 0; proby < 65535; ++proby) {
        nast_obiekt_ID = static_cast<std::int16_t>(nast_obiekt_ID + 1);
        if (nast_obiekt_ID == -1) {
            nast_obiekt_ID = 0;
        }
        if (Liczba_zywych(nast_obiekt_ID) == 0) {
            break;
        }
    }
    return nast_obiekt_ID;
}

void PDC_Obiekt::Nadaj_obiekt_ID(std::int16_t _obiekt_ID) {
    Zwolnij(obiekt_ID);
    obiekt_ID = _obiekt_ID;
    Zajmij(obiekt_ID);
}

void PDC_Obiekt::Zarejestruj_powiazania(Tablica_obiektow*) {}

void PDC_Obiekt::Zarejestruj_w_tablicy(Tablica_obiektow* tablica_obiektow) {
    tablica_obiektow->Zarejestruj_obiekt(obiekt_ID, this);
    Zarejestruj_powiazania(tablica_obiektow);
}

namespace {

// The format bound to this object, or null when the table cannot supply one.
Format_obiektow* Format_dla(PDC_Obiekt* obiekt, Tablica_obiektow* tablica_obiektow) {
    Mapa_klas* mapa_klas = tablica_obiektow->Podaj_mape_klas();
    if (mapa_klas == nullptr) {
        return nullptr;
    }
    Format_obiektow* format = mapa_klas->Podaj_format_obiektu(obiekt->Podaj_kod_klasy());
    if (format != nullptr) {
        format->Nadaj_obiekt(static_cast<void*>(obiekt));
    }
    return format;
}

}  // namespace

void PDC_Obiekt::Zachowaj_wg_tablicy(std::ostream& plik_wy, Tablica_obiektow* tablica_obiektow) {
    if (Format_obiektow* format = Format_dla(this, tablica_obiektow)) {
        format->Zachowaj(plik_wy);
    }
}

void PDC_Obiekt::Odtworz_wg_tablicy(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    if (Format_obiektow* format = Format_dla(this, tablica_obiektow)) {
        format->Odtworz(plik_we, tablica_obiektow);
    }
}

std::ostream& operator<<(std::ostream& a, const PDC_Obiekt&) { return a; }
