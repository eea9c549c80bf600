#include "trwalosc/Mapa_klas.h"

void Mapa_klas::Odtworz_obiekt(std::int16_t, std::int16_t, Tablica_obiektow*) {}

std::int32_t Mapa_klas::Uzgodnij_powiazania(Tablica_obiektow*) { return 0; }

bool Mapa_klas::Dodaj_format(Format_obiektow* format) {
    return formaty.Wstaw_nowy(format, formaty.Podaj_ile()) == 1;
}
