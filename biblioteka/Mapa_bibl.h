// The library's class map: the seven formats under class codes 0 (the object table), 1 (every
// collection) and 2 to 6 (title, copy, client, loan, reservation), and the creation hook that
// rebuilds the five global registers while a file is loaded. The n-th collection entry of a file
// (n = 1..5) is taken to be Zasoby, Pozycje, Klienci, Wypozyczenia, Rezerwacje in turn; every
// other object is created empty, given its saved id, appended to the register of its class and
// registered in the table. The hook's counters live for the whole run: it serves one load per
// run into registers that start empty. It never keeps an object it cannot place: a full
// register (32767 elements) or a failed allocation skips the entry, an object is registered in
// the table only once its register holds it, and one whose registration the table refuses
// (its id already held, the table full) is taken out of its register again and destroyed; a
// refused collection entry binds no register.
//
// After every load, Uzgodnij_powiazania makes the links between copies and loans agree: a copy
// keeps its loan link only when that loan's copy link names the copy, and a loan keeps its copy
// link only when that copy's loan link names the loan. Every other such link is made null. The
// other links (a copy's title, a loan's client, a reservation's title and client) need no
// repair: they point to titles and clients, which no operation destroys, or are null.
#pragma once

#include <cstdint>

#include "trwalosc/Mapa_klas.h"

class Mapa_bibl final : public Mapa_klas {
public:
    // What the creation hook has done so far in this run.
    struct Liczniki {
        std::int16_t ile = 0;  // collection entries bound to registers, 0 to 5
        std::int16_t t = 0;    // titles placed: the next position in Zasoby
        std::int16_t p = 0;    // copies placed: the next position in Pozycje
        std::int16_t k = 0;    // clients placed: the next position in Klienci
        std::int16_t w = 0;    // loans placed: the next position in Wypozyczenia
        std::int16_t r = 0;    // reservations placed: the next position in Rezerwacje
    };

    Mapa_bibl();
    ~Mapa_bibl() override = default;

    std::int16_t Kod_klasy_tablicy() override { return 0; }
    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) override;
    // Makes null every link between a copy and a loan of the registers that the other side does
    // not return; the number of links made null.
    std::int32_t Uzgodnij_powiazania(Tablica_obiektow* _tablica_obiektow) override;

    static const Liczniki& Podaj_liczniki() { return liczniki; }

private:
    static Liczniki liczniki;
};
