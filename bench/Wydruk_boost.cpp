/*
 * Prints each struct by following its links: a loan prints its copy and then its client, a
 * reservation its title and client, and a copy its title after its own number. A null link prints
 * nothing, and the rest of the text still follows.
 */
#include "Wydruk_boost.h"

#include <ostream>

namespace graf_boost {

std::ostream& operator<<(std::ostream& a, const Tytul& k) {
    a << "Tytul: " << k.nazwa << std::endl;
    a << "Autor: " << k.autor << std::endl;
    a << "ISBN: " << k.ISBN << std::endl;
    return a;
}

std::ostream& operator<<(std::ostream& a, const Pozycja& k) {
    // Only the presence of the loan is shown; printing the loan itself would recurse, since a loan
    // prints its copy.
    if (k.wypozyczenie != nullptr) {
        a << "wypozyczony ";
    }
    a << "Numer: " << k.numer << std::endl;
    if (k.tytul != nullptr) {
        a << *k.tytul;
    }
    return a;
}

std::ostream& operator<<(std::ostream& a, const Klient& k) {
    a << "Nazwisko: " << k.nazwisko << std::endl;
    a << "Adres: " << k.adres << std::endl;
    a << "Miasto: " << k.miasto << std::endl;
    a << "Kod: " << k.kod << std::endl;
    a << "numer: " << k.numer << std::endl;
    return a;
}

std::ostream& operator<<(std::ostream& a, const Wypozyczenie& k) {
    if (k.pozycja != nullptr) {
        a << *k.pozycja;
    }
    if (k.klient != nullptr) {
        a << *k.klient;
    }
    // The nested objects end their own lines, so this adds a blank line after the record.
    return a << std::endl;
}

std::ostream& operator<<(std::ostream& a, const Rezerwacja& k) {
    if (k.tytul != nullptr) {
        a << *k.tytul;
    }
    if (k.klient != nullptr) {
        a << *k.klient;
    }
    return a << std::endl;
}

}  // namespace graf_boost
