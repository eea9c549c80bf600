/*
 * Supplies the base map's empty hooks and the ordered registration of formats.
 */
#include "trwalosc/Mapa_klas.h"

void Mapa_klas::Odtworz_obiekt(std::int16_t, std::int16_t, Tablica_obiektow*) {}

std::int32_t Mapa_klas::Uzgodnij_powiazania(Tablica_obiektow*) { return 0; }

bool Mapa_klas::Dodaj_format(std::int16_t kod_klasy, Format_obiektow* format) {
    // With three formats held, only code 3 is accepted; the caller gives up the format even when
    // it is refused.
    if (kod_klasy != formaty.Podaj_ile()) {
        delete format;
        return false;
    }
    return formaty.Wstaw_nowy(format, formaty.Podaj_ile()) == 1;
}

void Mapa_klas::Usun_formaty() { formaty.Usun_kolekcje(); }
