#include "programy/Operacje_katalogu.h"

#include <new>
#include <ostream>

#include "biblioteka/Tekst.h"
#include "konsola/Strumienie_konsoli.h"
#include "konsola/Tekst_konsoli.h"
#include "programy/Operacje_wyszukiwania.h"
#include "programy/Rejestry.h"

namespace {

// The name as it was given; a missing one shows as an empty text.
void Nie_znaleziono(const char* nazwa) {
    konsola::Wyjscie() << "\nNie znaleziono ksiazki o tytule " << konsola::Tekst_konsoli(nazwa) << std::endl;
}

}  // namespace

void Wstaw_tytul(const char* a, const char* b, const char* c) {
    // The name as the title will hold it, so that no two titles ever hold the same name.
    char nazwa[DL_TEKSTU];
    Kopiuj_tekst(nazwa, a);
    std::int16_t ktory = 0;
    if (Zasoby.TKol1<TTytul>::Szukaj(Szukaj_wg_Tytulu, ktory, nazwa) != nullptr) {
        return;
    }
    Zasoby.Wstaw_nowy(new (std::nothrow) TTytul(nazwa, b, c, &Pozycje, &Rezerwacje), 0);
}

void Szukaj_wyswietl_zasob(const char* b) {
    std::int16_t ktory = 0;
    const TTytul* tytul = Znajdz_tytul(b, ktory);
    if (tytul == nullptr) {
        Nie_znaleziono(b);
        return;
    }
    konsola::Wyjscie() << "\nZnaleziono ksiazke: \n" << *tytul << "o indeksie: " << ktory << std::endl;
}

void Zwieksz_zasob(const char* ctytul, std::int16_t numer) {
    std::int16_t ktory = 0;
    TTytul* tytul = Znajdz_tytul(ctytul, ktory);
    if (tytul == nullptr) {
        Nie_znaleziono(ctytul);
        return;
    }
    tytul->Wstaw_pozycje(nullptr, numer);
}

void Zmniejsz_zasob(const char* ctytul, std::int16_t numer) {
    std::int16_t ktory = 0;
    TTytul* tytul = Znajdz_tytul(ctytul, ktory);
    if (tytul == nullptr) {
        Nie_znaleziono(ctytul);
        return;
    }
    tytul->Usun_pozycje(numer);
}
