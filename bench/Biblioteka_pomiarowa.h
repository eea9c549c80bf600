// A library of exactly Tablica_obiektow::MAX_OB persistent objects for the save and load
// benchmarks: five registers, 20 titles, 30 copies, 20 clients, 15 loans (each copy's loan link
// set) and 10 reservations. Mapa_pomiarowa holds the library's seven formats and a creation hook
// that loads into a Rejestry_pomiarowe like the programs' class map loads into the global
// registers, but can be reset, so that one process can load the same file again and again.
#pragma once

#include <cstdint>

#include "Kolekcja_pomiarowa.h"
#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tablica_obiektow.h"

struct Rejestry_pomiarowe {
    Kolekcja_pomiarowa<TTytul> zasoby;
    Kolekcja_pomiarowa<TPozycja> pozycje;
    Kolekcja_pomiarowa<TDane_klienta> klienci;
    Kolekcja_pomiarowa<TWypozyczenie> wypozyczenia;
    Kolekcja_pomiarowa<TRezerwacja> rezerwacje;

    ~Rejestry_pomiarowe() { Wyczysc(); }
    // Destroys every element, in the order the programs use.
    void Wyczysc();
    // Fills the empty registers with the 95 objects of the benchmark library.
    void Zbuduj();
    // Registers the five registers (and so every element) in the order the programs use.
    void Zarejestruj(Tablica_obiektow& tablica);
    std::int16_t Liczba_obiektow() const;
};

class Mapa_pomiarowa final : public Mapa_klas {
public:
    explicit Mapa_pomiarowa(Rejestry_pomiarowe& _rejestry);
    ~Mapa_pomiarowa() override;

    // Forgets what the hook did; call it after clearing the registers, before the next load.
    void Zeruj() { kolekcje = 0; }

    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) override;

private:
    Rejestry_pomiarowe& rejestry;
    int kolekcje = 0;
};
