/*
 * Implements the client's record of four bounded texts and a number, and its lending and reserving
 * through collections shared with other clients. Each add or end operation runs to completion in
 * one call: it checks the borrowed collection, searches or inserts, and then touches the links. A
 * loan is tied to its copy in both directions, so both sides change together, while a reservation
 * has no back link here. The comparison and search functions supply the order and the keys for
 * those collections.
 */
#include "biblioteka/TDane_klienta.h"

#include <cstring>
#include <new>
#include <ostream>

#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "biblioteka/Znak.h"
#include "konsola/Wiersz.h"

TDane_klienta::TDane_klienta(std::int16_t n, const char* a, const char* b, const char* c, const char* d,
                             TKol1<TWypozyczenie>* _wypozyczenia, TKol1<TRezerwacja>* _rezerwacje)
    : numer(n), wypozyczenia(_wypozyczenia), rezerwacje(_rezerwacje) {
    Kopiuj_tekst(nazwisko, a);
    Kopiuj_tekst(adres, b);
    Kopiuj_tekst(miasto, c);
    Kopiuj_tekst(kod, d);
}

// The array references keep each destination's size in its type, so a shorter buffer does not
// compile.
void TDane_klienta::Podaj_dane_klienta(std::int16_t& n, char (&a)[DL_TEKSTU], char (&b)[DL_TEKSTU],
                                       char (&c)[DL_TEKSTU], char (&d)[DL_TEKSTU]) const {
    Kopiuj_tekst(a, nazwisko);
    Kopiuj_tekst(b, adres);
    Kopiuj_tekst(c, miasto);
    Kopiuj_tekst(d, kod);
    n = numer;
}

// Fields are written in turn, so an argument naming an earlier field reads its new text: with b
// pointing to nazwisko, adres receives a.
void TDane_klienta::Nadaj_dane_klienta(std::int16_t n, const char* a, const char* b, const char* c, const char* d) {
    Kopiuj_tekst(nazwisko, a);
    Kopiuj_tekst(adres, b);
    Kopiuj_tekst(miasto, c);
    Kopiuj_tekst(kod, d);
    numer = n;
}

void TDane_klienta::Dodaj_wypozyczenie(TPozycja* _pozycja) {
    if (_pozycja == nullptr || wypozyczenia == nullptr) {
        return;
    }
    TWypozyczenie* wypozyczenie = new (std::nothrow) TWypozyczenie(_pozycja, this);
    // The copy is linked only after the collection reports one insertion; linking earlier would
    // leave it pointing to a destroyed loan when insertion fails.
    if (wypozyczenia->Wstaw_nowy(wypozyczenie, 0) == 1) {
        _pozycja->Nadaj_wypozyczenie(wypozyczenie);
    }
}

void TDane_klienta::Usun_wypozyczenie(std::int16_t _numer) {
    if (wypozyczenia == nullptr) {
        return;
    }
    std::int16_t ktory = 0;
    // The key is the copy number alone, so the loan found may belong to another client; the owner
    // check below protects it. The search also sets ktory, the index used for removal.
    const TWypozyczenie* wypozyczenie = wypozyczenia->TKol1<TWypozyczenie>::Szukaj(Szukaj_wg_Pozycji, ktory, &_numer);
    if (wypozyczenie == nullptr || wypozyczenie->Podaj_klienta() != this) {
        return;
    }
    // The copy's link is cleared only when it points to the loan being destroyed, so it never
    // dangles and a link to some other loan is not lost.
    TPozycja* pozycja = wypozyczenie->Podaj_pozycje();
    if (pozycja->Podaj_wypozyczenie() == wypozyczenie) {
        pozycja->Nadaj_wypozyczenie(nullptr);
    }
    wypozyczenia->_Usun(ktory);
}

void TDane_klienta::Dodaj_rezerwacje(TTytul* _tytul) {
    if (_tytul == nullptr || rezerwacje == nullptr) {
        return;
    }
    rezerwacje->Wstaw_nowy(new (std::nothrow) TRezerwacja(_tytul, this), 0);
}

void TDane_klienta::Usun_rezerwacje(TTytul* _tytul) {
    if (rezerwacje == nullptr) {
        return;
    }
    // The key pairs title and client and lives on the stack, needed only during the search.
    const Klucz_rezerwacji klucz{_tytul, this};
    std::int16_t ktory = 0;
    const TRezerwacja* rezerwacja = rezerwacje->TKol1<TRezerwacja>::Szukaj(Szukaj_wg_Tytulu, ktory, &klucz);
    if (rezerwacja == nullptr || rezerwacja->Podaj_klienta() != this) {
        return;
    }
    rezerwacje->_Usun(ktory);
}

std::int16_t Porownaj_wg_Nazwiska(const TDane_klienta** a, const TDane_klienta** b) {
    return Znak_porownania((*a)->Podaj_nazwisko(), (*b)->Podaj_nazwisko());
}

std::int16_t Porownaj_wg_Numeru(const TDane_klienta** a, const TDane_klienta** b) {
    return Znak_roznicy((*a)->Podaj_numer(), (*b)->Podaj_numer());
}

// A null key returns 1 before strcmp could read it.
std::int16_t Szukaj_wg_Nazwiska(const TDane_klienta* a, const void* b) {
    if (b == nullptr) {
        return 1;
    }
    return Znak_porownania(a->Podaj_nazwisko(), static_cast<const char*>(b));
}

std::int16_t Szukaj_wg_Numeru(const TDane_klienta* a, const void* b) {
    if (b == nullptr) {
        return 1;
    }
    return Znak_roznicy(a->Podaj_numer(), *static_cast<const std::int16_t*>(b));
}

// Reads through Podaj_dane_klienta because address, city and postal code have no getters of their
// own.
std::ostream& operator<<(std::ostream& a, const TDane_klienta& k) {
    std::int16_t numer = 0;
    char nazwisko[DL_TEKSTU], adres[DL_TEKSTU], miasto[DL_TEKSTU], kod[DL_TEKSTU];
    k.Podaj_dane_klienta(numer, nazwisko, adres, miasto, kod);
    konsola::Wypisz_wiersz(a, "Nazwisko: ", nazwisko);
    konsola::Wypisz_wiersz(a, "Adres: ", adres);
    konsola::Wypisz_wiersz(a, "Miasto: ", miasto);
    konsola::Wypisz_wiersz(a, "Kod: ", kod);
    konsola::Wypisz_wiersz(a, "numer: ", numer);
    return a;
}
