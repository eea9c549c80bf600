// TTytul: one entry of the catalogue (class code 2): name, author and ISBN, each a text of at
// most 19 characters (a longer one is cut). The title borrows the collection that holds its
// copies (shared by all titles, so a copy number is unique across the library) and the
// reservation collection; it never creates or destroys either.
//
// Wstaw_pozycje creates a copy and puts it at the front of the copy collection unless that number
// is already there; a refused number creates no object, and a copy that cannot be inserted is
// destroyed. Szukaj_pozycje gives the free copy of this title nearest to the end of the
// collection. Usun_pozycje finds the copy by number through the collection's own search (the
// binary one for a sorted register), whatever its title, and destroys it, except that a copy on
// loan is never removed: its loan would keep a pointer to it. All of them are silent; a title
// without a copy collection does nothing.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "biblioteka/Tekst.h"
#include "kolekcje/PDC_Obiekt.h"
#include "kolekcje/TKol1.h"

class TPozycja;
class TRezerwacja;
class TWypozyczenie;

class TTytul final : public PDC_Obiekt {
public:
    TTytul(const char* a, const char* b, const char* c, TKol1<TPozycja>* _pozycje, TKol1<TRezerwacja>* _rezerwacje);

    void Wstaw_pozycje(TWypozyczenie* _wypozyczenie, std::int16_t _numer);
    TPozycja* Szukaj_pozycje();
    void Usun_pozycje(std::int16_t _numer);

    std::int16_t Podaj_kod_klasy() const override { return 2; }

    const char* Podaj_nazwe() const { return nazwa; }
    const char* Podaj_autora() const { return autor; }
    const char* Podaj_ISBN() const { return ISBN; }
    TKol1<TPozycja>* Podaj_kolekcje_pozycji() const { return pozycje; }
    TKol1<TRezerwacja>* Podaj_kolekcje_rezerwacji() const { return rezerwacje; }

private:
    friend class Format_tytulu;  // the title's file format fills the three texts directly

    char nazwa[DL_TEKSTU];
    char autor[DL_TEKSTU];
    char ISBN[DL_TEKSTU];
    TKol1<TPozycja>* pozycje;
    TKol1<TRezerwacja>* rezerwacje;
};

// Sign of strcmp of the names: -1, 0 or 1.
std::int16_t Porownaj_wg_Tytulu(const TTytul** a, const TTytul** b);
// Sign of strcmp of a's name with the text b points to (const char*); agrees with
// Porownaj_wg_Tytulu. A null key matches nothing (1).
std::int16_t Szukaj_wg_Tytulu(const TTytul* a, const void* b);
// Writes the three lines "Tytul: ", "Autor: ", "ISBN: " with the texts as the console shows them
// (konsola::Tekst_konsoli: a control byte shows as '?'); returns a.
std::ostream& operator<<(std::ostream& a, const TTytul& k);
