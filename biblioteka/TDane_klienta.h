// TDane_klienta: a registered reader of the library (class code KOD_KLASY, 4), with a number and
// four texts (surname, address, city, postal code). The client borrows the loan and reservation
// collections, shared by all clients, and owns none of their elements: the collections do; the
// client only creates and ends its own loans and reservations in them, silently (a null argument, a
// missing collection, a failed allocation or a collection that cannot grow changes nothing).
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
    // Number n, surname a, address b, city c and postal code d, each text cut to 19 characters
    // (a null one is empty); the client will keep its loans in _wypozyczenia and its reservations
    // in _rezerwacje, which it borrows (either may be null: the client then adds and ends none).
    TDane_klienta(std::int16_t n, const char* a, const char* b, const char* c, const char* d,
                  TKol1<TWypozyczenie>* _wypozyczenia, TKol1<TRezerwacja>* _rezerwacje);
    // An empty client, number 0 and every text empty, as a load creates it before its definition
    // is read; it keeps its loans and reservations in the collections given.
    TDane_klienta(TKol1<TWypozyczenie>* _wypozyczenia, TKol1<TRezerwacja>* _rezerwacje)
        : TDane_klienta(0, "", "", "", "", _wypozyczenia, _rezerwacje) {}

    // Copies the number and the four texts into the caller's fields (the data interface of the
    // client's file format).
    void Podaj_dane_klienta(std::int16_t& n, char (&a)[DL_TEKSTU], char (&b)[DL_TEKSTU], char (&c)[DL_TEKSTU],
                            char (&d)[DL_TEKSTU]) const;
    // Sets the number and the four texts, each cut to 19 characters (a null one becomes empty);
    // a text may be one of the client's own fields.
    void Nadaj_dane_klienta(std::int16_t n, const char* a, const char* b, const char* c, const char* d);

    // Creates a loan of _pozycja to this client, puts it at the front of the loan collection and
    // sets the copy's loan link to it. A loan that cannot be inserted is destroyed and the copy
    // stays free; a null copy adds nothing.
    void Dodaj_wypozyczenie(TPozycja* _pozycja);
    // Takes the loan of copy number _numer nearest to the end of the loan collection and, only
    // when it is this client's, destroys it and clears the copy's loan link where it names that
    // loan; otherwise nothing changes.
    void Usun_wypozyczenie(std::int16_t _numer);
    // Creates a reservation of _tytul by this client at the front of the reservation collection;
    // one that cannot be inserted is destroyed, and a null title adds nothing.
    void Dodaj_rezerwacje(TTytul* _tytul);
    // Destroys the reservation of _tytul by this client nearest to the end of the reservation
    // collection, if there is one.
    void Usun_rezerwacje(TTytul* _tytul);

    // The class code of clients in a saved file, under which the library's class map keeps their
    // format and creates them; written into files, so it never changes.
    static constexpr std::int16_t KOD_KLASY = 4;
    // KOD_KLASY.
    std::int16_t Podaj_kod_klasy() const override { return KOD_KLASY; }

    // The client's number.
    std::int16_t Podaj_numer() const { return numer; }
    // The surname, terminated within its field.
    const char* Podaj_nazwisko() const { return nazwisko; }
    // The borrowed loan collection (null when the client has none).
    TKol1<TWypozyczenie>* Podaj_kolekcje_wypozyczen() const { return wypozyczenia; }
    // The borrowed reservation collection (null when the client has none).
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
