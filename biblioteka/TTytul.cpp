/*
 * Keeps a title's texts and manages its copies inside a collection shared with other titles, so
 * each operation searches there first and acts on the result. Adding and removing go by copy
 * number alone, while the search for a free copy passes the title itself as key. Titles are
 * compared by name only.
 */
#include "biblioteka/TTytul.h"

#include <cstring>
#include <new>
#include <ostream>

#include "biblioteka/TPozycja.h"
#include "biblioteka/Znak.h"
#include "konsola/Wiersz.h"

TTytul::TTytul(const char* a, const char* b, const char* c, TKol1<TPozycja>* _pozycje, TKol1<TRezerwacja>* _rezerwacje)
    : pozycje(_pozycje), rezerwacje(_rezerwacje) {
    Kopiuj_tekst(nazwa, a);
    Kopiuj_tekst(autor, b);
    Kopiuj_tekst(ISBN, c);
}

void TTytul::Wstaw_pozycje(TWypozyczenie* _wypozyczenie, std::int16_t _numer) {
    if (pozycje == nullptr) {
        return;
    }
    // The whole shared collection is searched linearly: it is in no particular order.
    std::int16_t ktory = 0;
    // Naming the base class turns off virtual dispatch, so the linear search runs even on a sorted
    // register.
    if (pozycje->TKol1<TPozycja>::Szukaj(Szukaj_wg_Numeru, ktory, &_numer) != nullptr) {
        return;
    }
    pozycje->Wstaw_nowy(new (std::nothrow) TPozycja(_numer, this, _wypozyczenie), 0);
}

TPozycja* TTytul::Szukaj_pozycje() {
    if (pozycje == nullptr) {
        return nullptr;
    }
    std::int16_t ktory = 0;
    return pozycje->TKol1<TPozycja>::Szukaj(Szukaj_wg_Wolny, ktory, this);
}

void TTytul::Usun_pozycje(std::int16_t _numer) {
    if (pozycje == nullptr) {
        return;
    }
    std::int16_t ktory = 0;
    const TPozycja* pozycja = pozycje->Szukaj(Szukaj_wg_Numeru, ktory, &_numer);
    if (pozycja == nullptr || pozycja->Podaj_wypozyczenie() != nullptr) {
        return;
    }
    // ktory is still the position the search set; nothing may shift the collection between the two
    // calls.
    pozycje->_Usun(ktory);
}

std::int16_t Porownaj_wg_Tytulu(const TTytul** a, const TTytul** b) {
    return Znak_porownania((*a)->Podaj_nazwe(), (*b)->Podaj_nazwe());
}

std::int16_t Szukaj_wg_Tytulu(const TTytul* a, const void* b) {
    if (b == nullptr) {
        return 1;
    }
    // The stored name is cut to 19 characters but the key is not, so a 25-character key matches
    // nothing unless cut first.
    return Znak_porownania(a->Podaj_nazwe(), static_cast<const char*>(b));
}

std::ostream& operator<<(std::ostream& a, const TTytul& k) {
    konsola::Wypisz_wiersz(a, "Tytul: ", k.Podaj_nazwe());
    konsola::Wypisz_wiersz(a, "Autor: ", k.Podaj_autora());
    konsola::Wypisz_wiersz(a, "ISBN: ", k.Podaj_ISBN());
    return a;
}
