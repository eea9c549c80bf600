// A fixture for the format tests: a small library of local objects with fixed ids (titles 7 and
// 8, copies 11 and 12, clients 15 and 16, loans 19 and 18, reservation 20), linked as a library
// is (copy 11 of title 7 lent to client 15 by loan 19, copy 12 of title 8 lent to client 16 by
// loan 18, title 8 reserved by client 16), and an object table holding all of them. The
// collections the titles and clients point to are local too and stay empty.
#pragma once

#include <gtest/gtest.h>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "kolekcje/TKol3.h"
#include "trwalosc/Tablica_obiektow.h"

class Biblioteka_probna : public ::testing::Test {
protected:
    Biblioteka_probna() {
        tytul.Nadaj_obiekt_ID(7);
        tytul2.Nadaj_obiekt_ID(8);
        pozycja.Nadaj_obiekt_ID(11);
        pozycja2.Nadaj_obiekt_ID(12);
        klient.Nadaj_obiekt_ID(15);
        klient2.Nadaj_obiekt_ID(16);
        wypozyczenie.Nadaj_obiekt_ID(19);
        wypozyczenie2.Nadaj_obiekt_ID(18);
        rezerwacja.Nadaj_obiekt_ID(20);
        pozycja.Nadaj_wypozyczenie(&wypozyczenie);
        pozycja2.Nadaj_wypozyczenie(&wypozyczenie2);
        Wypelnij(tablica);
    }

    // Registers every object of the fixture under its id.
    void Wypelnij(Tablica_obiektow& t) {
        PDC_Obiekt* const obiekty[] = {&tytul,   &tytul2,       &pozycja,       &pozycja2,  &klient,
                                       &klient2, &wypozyczenie, &wypozyczenie2, &rezerwacja};
        for (PDC_Obiekt* obiekt : obiekty) {
            t.Zarejestruj_obiekt(obiekt->Podaj_obiekt_ID(), obiekt);
        }
    }

    TKol3<TPozycja> pozycje;
    TKol3<TWypozyczenie> wypozyczenia;
    TKol3<TRezerwacja> rezerwacje;
    TTytul tytul{"Tytul1", "1", "1", &pozycje, &rezerwacje};
    TTytul tytul2{"Tytul2", "2", "2", &pozycje, &rezerwacje};
    TPozycja pozycja{2, &tytul, nullptr};
    TPozycja pozycja2{1, &tytul2, nullptr};
    TDane_klienta klient{2, "Gryzecki", "1", "1", "1", &wypozyczenia, &rezerwacje};
    TDane_klienta klient2{3, "Trelicz", "4", "4", "4", &wypozyczenia, &rezerwacje};
    TWypozyczenie wypozyczenie{&pozycja, &klient};
    TWypozyczenie wypozyczenie2{&pozycja2, &klient2};
    TRezerwacja rezerwacja{&tytul2, &klient2};
    Tablica_obiektow tablica;
};
