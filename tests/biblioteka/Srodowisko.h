// Helpers of the library domain tests: a fixture with its own copy, loan and reservation
// collections (never the programs' registers), two titles and two clients bound to them;
// guards that restore the resize function, the console's key wait and the nothrow allocation;
// and small readers of what a collection holds and of what an object prints.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "kolekcje/TKol3.h"
#include "kolekcje/TKol_baza.h"
#include "konsola/Konsola.h"

// Makes every `new (std::nothrow)` of this test program fail while it lives (Przydzial.cpp).
class Straz_przydzialu {
public:
    Straz_przydzialu();
    ~Straz_przydzialu();
    Straz_przydzialu(const Straz_przydzialu&) = delete;
    Straz_przydzialu& operator=(const Straz_przydzialu&) = delete;
};

class Straz_realokatora {
public:
    explicit Straz_realokatora(TKol_baza::Realokator r) : poprzedni(TKol_baza::Nadaj_realokator(r)) {}
    ~Straz_realokatora() { TKol_baza::Nadaj_realokator(poprzedni); }
    Straz_realokatora(const Straz_realokatora&) = delete;
    Straz_realokatora& operator=(const Straz_realokatora&) = delete;

private:
    TKol_baza::Realokator poprzedni;
};

class Straz_czekania {
public:
    explicit Straz_czekania(konsola::Czekanie c) : poprzednie(konsola::Nadaj_czekanie(c)) {}
    ~Straz_czekania() { konsola::Nadaj_czekanie(poprzednie); }
    Straz_czekania(const Straz_czekania&) = delete;
    Straz_czekania& operator=(const Straz_czekania&) = delete;

private:
    konsola::Czekanie poprzednie;
};

// A resize function that always fails, as realloc does when memory is short.
inline void* Odmawiajacy_realokator(void*, std::size_t) { return nullptr; }

// The id the next persistent object will get; the probe itself takes that id.
inline std::int16_t Nastepny_ID() {
    const TPozycja sonda(0, nullptr, nullptr);
    return sonda.Podaj_obiekt_ID();
}

template <class T>
std::string Wydruk(const T& obiekt) {
    std::ostringstream a;
    a << obiekt;
    return a.str();
}

inline std::vector<std::int16_t> Numery(const TKol1<TPozycja>& k) {
    std::vector<std::int16_t> wynik;
    for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
        wynik.push_back(k.Element(i)->Podaj_Numer());
    }
    return wynik;
}

// The copy numbered `numer` in k, or null.
inline TPozycja* Pozycja_nr(const TKol1<TPozycja>& k, std::int16_t numer) {
    for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
        if (k.Element(i)->Podaj_Numer() == numer) {
            return k.Element(i);
        }
    }
    return nullptr;
}

class Biblioteka : public ::testing::Test {
protected:
    ~Biblioteka() override {
        pozycje.Usun_kolekcje();
        wypozyczenia.Usun_kolekcje();
        rezerwacje.Usun_kolekcje();
    }

    // Adds copies through title t, each at the front.
    void Dodaj_pozycje(TTytul& t, std::initializer_list<std::int16_t> numery) {
        for (const std::int16_t n : numery) {
            t.Wstaw_pozycje(nullptr, n);
        }
    }

    TKol3<TPozycja> pozycje;
    TKol3<TWypozyczenie> wypozyczenia;
    TKol3<TRezerwacja> rezerwacje;
    TTytul tytul_a{"Tytul1", "1", "1", &pozycje, &rezerwacje};
    TTytul tytul_b{"Tytul2", "2", "2", &pozycje, &rezerwacje};
    TDane_klienta klient_a{3, "Trelicz", "4", "4", "4", &wypozyczenia, &rezerwacje};
    TDane_klienta klient_b{7, "Kowal", "Polna 2", "Opole", "45-001", &wypozyczenia, &rezerwacje};
};

inline const std::string TEKST_TYTULU_A = "Tytul: Tytul1\nAutor: 1\nISBN: 1\n";
inline const std::string TEKST_TYTULU_B = "Tytul: Tytul2\nAutor: 2\nISBN: 2\n";
inline const std::string TEKST_KLIENTA_A = "Nazwisko: Trelicz\nAdres: 4\nMiasto: 4\nKod: 4\nnumer: 3\n";
inline const std::string TEKST_KLIENTA_B = "Nazwisko: Kowal\nAdres: Polna 2\nMiasto: Opole\nKod: 45-001\nnumer: 7\n";
