/*
 * Wraps the registers' binary searches; the class named in each qualified call decides which
 * search runs.
 */
#include "programy/Operacje_wyszukiwania.h"

#include "biblioteka/Tekst.h"
#include "programy/Rejestry.h"

TTytul* Znajdz_tytul(const char* nazwa, std::int16_t& ktory) {
    const Klucz_tekstu klucz(nazwa);
    return Zasoby.TKol3<TTytul>::Szukaj(Szukaj_wg_Tytulu, ktory, klucz.Podaj());
}

TDane_klienta* Znajdz_klienta(std::int16_t numer, std::int16_t& ktory) {
    return Klienci.TKol3<TDane_klienta>::Szukaj(Szukaj_wg_Numeru, ktory, &numer);
}

TDane_klienta* Znajdz_klienta_wg_nazwiska(const char* nazwisko, std::int16_t& ktory) {
    // The cut key is a local object, so it lives until the search that reads its text has
    // returned.
    const Klucz_tekstu klucz(nazwisko);
    return Klienci.TKol2<TDane_klienta>::Szukaj(Szukaj_wg_Nazwiska, ktory, klucz.Podaj());
}
