#include "kolekcje/PDC_Obiekt.h"

#include <istream>
#include <ostream>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tablica_obiektow.h"

std::int16_t PDC_Obiekt::nast_obiekt_ID = 0;

PDC_Obiekt::PDC_Obiekt() : obiekt_ID(Podaj_nast_obiekt_ID()) {}

std::int16_t PDC_Obiekt::Podaj_nast_obiekt_ID() {
    // After 32767 ids the counter wraps around to -32768 (defined for 16-bit integers). It passes
    // over -1, which a saved file uses for a missing link: an object with that id could not be
    // linked to. An id that comes round again is refused by the table that registers it twice.
    nast_obiekt_ID = static_cast<std::int16_t>(nast_obiekt_ID + 1);
    if (nast_obiekt_ID == -1) {
        nast_obiekt_ID = 0;
    }
    return nast_obiekt_ID;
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
