// The library that the build-and-save program's script builds, in its four phases, each with the
// printouts the script makes (a register printed with one key wait after each element). Run in
// this order on empty registers with a fresh id counter, they give the titles the ids 6 to 9, the
// copies 10 to 14, the clients 15 to 17, the loans 18 and 19 and the reservation 20, and leave
// Zasoby sorted by name, Pozycje by number and Klienci by number, with copy 2 lent to client 2 and
// Tytul2 reserved by client 3. Each phase needs the state the phases before it leave.
#pragma once

// Catalogue: four titles, printed before and after their sort by name and searched; five copies
// (the second copy number 1 and a copy of a missing title refused), a removal that finds nothing
// in the unsorted copies, and their sort by number.
void Faza_katalogu();
// Clients: four asked for (the second number 2 refused), printed, sorted by surname and searched
// by it, sorted by number and searched by it.
void Faza_klientow();
// Lending and return: copies 5 and 2 lent to client 2, copy 5 returned, the loans and copies
// printed after each step.
void Faza_wypozyczen();
// Reservations: Tytul2, which has no free copy, reserved for a missing client and for client 3;
// the loans and reservations printed.
void Faza_rezerwacji();
// The four phases in order: the library that demo_zapis saves.
void Zbuduj_biblioteke_skryptu();
