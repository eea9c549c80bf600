// The five global registers of the library. They own every domain object: each title, copy,
// client, loan and reservation is created on the heap and inserted into exactly one of them,
// which destroys it when it is removed or the register is cleared. Every title's copy and
// reservation collections and every client's loan and reservation collections are these
// registers. The registers are defined in one translation unit in the order below, so that
// before main runs they take the object ids 1 (Klienci) to 5 (Rezerwacje). Destroying a register
// destroys none of its elements: a program clears them with Usun_kolekcje before it ends.
#pragma once

#include "biblioteka/Mapa_bibl.h"
#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "kolekcje/TKol3.h"

extern TKol3<TDane_klienta> Klienci;       // id 1: all clients
extern TKol3<TTytul> Zasoby;               // id 2: all titles
extern TKol3<TPozycja> Pozycje;            // id 3: all copies of all titles
extern TKol3<TWypozyczenie> Wypozyczenia;  // id 4: all loans
extern TKol3<TRezerwacja> Rezerwacje;      // id 5: all reservations

// Clears the registers with Usun_kolekcje, destroying every element, in the order Rezerwacje,
// Wypozyczenia, Pozycje, Klienci, Zasoby.
void Wyczysc_rejestry();
// The five registers as the library's class map is handed them, for a map that loads into them.
Mapa_bibl::Rejestry Podaj_rejestry();
