#include "programy/Operacje_wypozyczen.h"

#include "biblioteka/TPozycja.h"
#include "programy/Operacje_wyszukiwania.h"

namespace {

// The searches of Operacje_wyszukiwania, for operations that need no position.
TTytul* Znajdz_tytul(const char* nazwa) {
    std::int16_t ktory = 0;
    return ::Znajdz_tytul(nazwa, ktory);
}

TDane_klienta* Znajdz_klienta(std::int16_t numer) {
    std::int16_t ktory = 0;
    return ::Znajdz_klienta(numer, ktory);
}

// A free copy of the title named `nazwa`, or null when there is no such title or no free copy;
// `tytul` receives the title found.
TPozycja* Znajdz_wolna_pozycje(const char* nazwa, TTytul*& tytul) {
    tytul = Znajdz_tytul(nazwa);
    return tytul != nullptr ? tytul->Szukaj_pozycje() : nullptr;
}

}  // namespace

void Wypozycz_zasob(std::int16_t nnumer, const char* ctytul) {
    TTytul* tytul = nullptr;
    TPozycja* pozycja = Znajdz_wolna_pozycje(ctytul, tytul);
    if (pozycja == nullptr) {
        return;
    }
    TDane_klienta* klient = Znajdz_klienta(nnumer);
    if (klient == nullptr) {
        return;
    }
    klient->Dodaj_wypozyczenie(pozycja);
}

void Zwroc_zasob(std::int16_t nnumer, std::int16_t numer) {
    TDane_klienta* klient = Znajdz_klienta(nnumer);
    if (klient == nullptr) {
        return;
    }
    klient->Usun_wypozyczenie(numer);
}

void Wypozycz_zasob_lub_zarezerwuj(std::int16_t numer, const char* ctytul) {
    TTytul* tytul = Znajdz_tytul(ctytul);
    if (tytul == nullptr) {
        return;
    }
    TPozycja* pozycja = tytul->Szukaj_pozycje();
    TDane_klienta* klient = Znajdz_klienta(numer);
    if (klient == nullptr) {
        return;
    }
    if (pozycja != nullptr) {
        klient->Dodaj_wypozyczenie(pozycja);
    } else {
        klient->Dodaj_rezerwacje(tytul);
    }
}

void Wypozycz_zarezerwowany_zasob(std::int16_t numer, const char* ctytul) {
    TDane_klienta* klient = Znajdz_klienta(numer);
    if (klient == nullptr) {
        return;
    }
    TTytul* tytul = nullptr;
    TPozycja* pozycja = Znajdz_wolna_pozycje(ctytul, tytul);
    if (pozycja == nullptr) {
        return;
    }
    klient->Dodaj_wypozyczenie(pozycja);
    // The copy's loan link is set only when the loan was made.
    if (pozycja->Podaj_wypozyczenie() != nullptr) {
        klient->Usun_rezerwacje(tytul);
    }
}
