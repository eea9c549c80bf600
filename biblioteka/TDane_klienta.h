// TDane_klienta: a registered reader of the library (class code 4): a number and four texts
// (surname, address, city, postal code) of at most 19 characters each (a longer one is cut). The
// client borrows the loan and reservation collections (shared by all clients) and finds its own
// elements there by their client link.
//
// The client creates and ends its own loans and reservations. Dodaj_wypozyczenie puts a new loan
// at the front of the loan collection and sets the copy's loan link to it; Usun_wypozyczenie
// takes the loan of that copy number nearest to the end of the collection and, only when it is
// this client's, clears the copy's link and destroys the loan. Dodaj_rezerwacje and
// Usun_rezerwacje do the same for reservations of a title. All of them are silent: a null copy
// or title, a missing collection, a failed allocation or a collection that cannot grow changes
// nothing (a loan that cannot be inserted is destroyed and the copy stays free).
#pragma once

#include <cstdint>
#include <iosfwd>

#include "biblioteka/Tekst.h"
#include "kolekcje/PDC_Obiekt.h"
#include "kolekcje/TKol1.h"

class TPozycja;
class TRezerwacja;
class TTytul;
class TWypozyczenie;

class TDane_klienta final : public PDC_Obiekt {
public:
    TDane_klienta(std::int16_t n, const char* a, const char* b, const char* c, const char* d,
                  TKol1<TWypozyczenie>* _wypozyczenia, TKol1<TRezerwacja>* _rezerwacje);

    // The data interface of the client's file format: the four texts and the number.
    void Podaj_dane_klienta(std::int16_t& n, char (&a)[DL_TEKSTU], char (&b)[DL_TEKSTU], char (&c)[DL_TEKSTU],
                            char (&d)[DL_TEKSTU]) const;
    void Nadaj_dane_klienta(std::int16_t n, const char* a, const char* b, const char* c, const char* d);

    void Dodaj_wypozyczenie(TPozycja* _pozycja);
    void Usun_wypozyczenie(std::int16_t _numer);
    void Dodaj_rezerwacje(TTytul* _tytul);
    void Usun_rezerwacje(TTytul* _tytul);

    std::int16_t Podaj_kod_klasy() const override { return 4; }

    std::int16_t Podaj_numer() const { return numer; }
    const char* Podaj_nazwisko() const { return nazwisko; }
    TKol1<TWypozyczenie>* Podaj_kolekcje_wypozyczen() const { return wypozyczenia; }
    TKol1<TRezerwacja>* Podaj_kolekcje_rezerwacji() const { return rezerwacje; }

private:
    std::int16_t numer;
    char nazwisko[DL_TEKSTU];
    char adres[DL_TEKSTU];
    char miasto[DL_TEKSTU];
    char kod[DL_TEKSTU];
    TKol1<TWypozyczenie>* wypozyczenia;
    TKol1<TRezerwacja>* rezerwacje;
};

// Sign of strcmp of the surnames: -1, 0 or 1.
std::int16_t Porownaj_wg_Nazwiska(const TDane_klienta** a, const TDane_klienta** b);
// Sign of the difference of the numbers: -1, 0 or 1.
std::int16_t Porownaj_wg_Numeru(const TDane_klienta** a, const TDane_klienta** b);
// Sign of strcmp of a's surname with the text b points to (const char*); agrees with
// Porownaj_wg_Nazwiska. A null key matches nothing (1).
std::int16_t Szukaj_wg_Nazwiska(const TDane_klienta* a, const void* b);
// Sign of a's number minus the number b points to (const std::int16_t*); agrees with
// Porownaj_wg_Numeru. A null key matches nothing (1).
std::int16_t Szukaj_wg_Numeru(const TDane_klienta* a, const void* b);
// Writes the five lines "Nazwisko: ", "Adres: ", "Miasto: ", "Kod: ", "numer: " with the texts as
// the console shows them (konsola::Tekst_konsoli: a control byte shows as '?'); returns a.
std::ostream& operator<<(std::ostream& a, const TDane_klienta& k);
