// TTytul: one entry of the catalogue (class code KOD_KLASY, 2), with a name, an author and an ISBN.
// The title borrows the copy collection (shared by all titles, so a copy number is unique across
// the library) and the reservation collection; it never destroys either, and the copies it creates
// belong to the copy collection. Every operation is silent, and a title without a copy collection
// does nothing.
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
    // Name a, author b and ISBN c, each cut to 19 characters (a null one is empty); the title
    // borrows the copy collection _pozycje and the reservation collection _rezerwacje (either may
    // be null).
    TTytul(const char* a, const char* b, const char* c, TKol1<TPozycja>* _pozycje, TKol1<TRezerwacja>* _rezerwacje);

    // Creates copy number _numer of this title, on loan _wypozyczenie (null for a free copy), at
    // the front of the copy collection, unless a copy of that number is already there: a refused
    // number creates no object, and a copy that cannot be inserted is destroyed.
    void Wstaw_pozycje(TWypozyczenie* _wypozyczenie, std::int16_t _numer);
    // The free copy of this title nearest to the end of the copy collection, or null.
    TPozycja* Szukaj_pozycje();
    // Finds copy number _numer, whatever its title, through the collection's own search (the
    // binary one for a sorted register) and destroys it; a copy on loan is never removed, since
    // its loan would keep a pointer to it.
    void Usun_pozycje(std::int16_t _numer);

    // The class code of titles in a saved file, under which the library's class map keeps their
    // format and creates them; written into files, so it never changes.
    static constexpr std::int16_t KOD_KLASY = 2;
    // KOD_KLASY.
    std::int16_t Podaj_kod_klasy() const override { return KOD_KLASY; }

    // The name, terminated within its field.
    const char* Podaj_nazwe() const { return nazwa; }
    // The author, terminated within its field.
    const char* Podaj_autora() const { return autor; }
    // The ISBN, terminated within its field.
    const char* Podaj_ISBN() const { return ISBN; }
    // The borrowed copy collection (null when the title has none).
    TKol1<TPozycja>* Podaj_kolekcje_pozycji() const { return pozycje; }
    // The borrowed reservation collection (null when the title has none).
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
