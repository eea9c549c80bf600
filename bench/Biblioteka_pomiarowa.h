// A library of exactly Tablica_obiektow::MAX_OB persistent objects for the save and load
// benchmarks: five registers, 20 titles, 30 copies, 20 clients, 15 loans (each copy's loan link
// set) and 10 reservations. Mapa_pomiarowa is the library's class map (Mapa_bibl, its formats and
// its creation hook, as the programs load with them) over a Rejestry_pomiarowe, with counters of
// its own that can be set back to zero, so that one process can load the same file again and
// again; it destroys its formats when it ends.
#pragma once

#include <cstdint>

#include "Kolekcja_pomiarowa.h"
#include "biblioteka/Mapa_bibl.h"
#include "biblioteka/Piec_rejestrow.h"
#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "trwalosc/Tablica_obiektow.h"

struct Rejestry_pomiarowe : Piec_rejestrow<Kolekcja_pomiarowa> {
    // Destroys every element (Wyczysc).
    ~Rejestry_pomiarowe() { Wyczysc(); }
    // Destroys every element, in the order the programs use.
    void Wyczysc();
    // Fills the empty registers with the 95 objects of the benchmark library.
    void Zbuduj();
    // Registers the five registers (and so every element) in the order the programs use.
    void Zarejestruj(Tablica_obiektow& tablica) { Podaj().Zarejestruj_w_tablicy(&tablica); }
    // The persistent objects of the library: the five registers and every element.
    std::int16_t Liczba_obiektow() const;
};

// The counters of a Mapa_pomiarowa, made before the library map that is handed them.
struct Liczniki_pomiarowe {
    Mapa_bibl::Liczniki liczniki_mapy;
};

class Mapa_pomiarowa final : private Liczniki_pomiarowe, public Mapa_bibl {
public:
    // The library's map over the registers given, with counters of its own.
    explicit Mapa_pomiarowa(Rejestry_pomiarowe& _rejestry) : Mapa_bibl(_rejestry.Podaj(), liczniki_mapy) {}
    // Destroys the map's formats.
    ~Mapa_pomiarowa() override { Usun_formaty(); }

    // Forgets what the hook did; call it after clearing the registers, before the next load.
    void Zeruj() { liczniki_mapy = {}; }
};
