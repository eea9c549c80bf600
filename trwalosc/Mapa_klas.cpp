#include "trwalosc/Mapa_klas.h"

void Mapa_klas::Odtworz_obiekt(std::int16_t, std::int16_t, Tablica_obiektow*) {}

bool Mapa_klas::Dodaj_format(Format_obiektow* format) {
    if (format == nullptr) {
        return false;
    }
    if (formaty.Zmien(1) == 0 || formaty.Wstaw(format, formaty.Podaj_ile()) == 0) {
        delete format;
        return false;
    }
    return true;
}
