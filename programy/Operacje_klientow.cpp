/*
 * Adds clients to the register Klienci and shows them on the console. Insertion searches linearly
 * and so works in whatever order the register is, while both lookups rely on the sort order that
 * matches their key.
 */
#include "programy/Operacje_klientow.h"

#include <new>
#include <ostream>

#include "konsola/Strumienie_konsoli.h"
#include "konsola/Tekst_konsoli.h"
#include "programy/Operacje_wyszukiwania.h"
#include "programy/Rejestry.h"

namespace {

void Pokaz(const TDane_klienta& klient, std::int16_t ktory) {
    konsola::Wyjscie() << "\nZnaleziono klienta: \n" << klient << "o indeksie: " << ktory << std::endl;
}

}  // namespace

void Wstaw_klienta(const char* a, const char* b, const char* c, const char* d, std::int16_t _numer) {
    std::int16_t ktory = 0;
    // The TKol1 qualifier picks the linear search; a binary one could miss a duplicate, since each
    // insertion at the front disturbs the order.
    if (Klienci.TKol1<TDane_klienta>::Szukaj(Szukaj_wg_Numeru, ktory, &_numer) != nullptr) {
        return;
    }
    // The client is handed the shared loan and reservation registers, not collections of its own.
    Klienci.Wstaw_nowy(new (std::nothrow) TDane_klienta(_numer, a, b, c, d, &Wypozyczenia, &Rezerwacje), 0);
}

void Szukaj_wyswietl(std::int16_t b) {
    std::int16_t ktory = 0;
    const TDane_klienta* klient = Znajdz_klienta(b, ktory);
    if (klient == nullptr) {
        konsola::Wyjscie() << "\nNie znaleziono klienta o numerze " << b << std::endl;
        return;
    }
    Pokaz(*klient, ktory);
}

void Szukaj_wyswietl(const char* b) {
    std::int16_t ktory = 0;
    const TDane_klienta* klient = Znajdz_klienta_wg_nazwiska(b, ktory);
    if (klient == nullptr) {
        konsola::Wyjscie() << "\nNie znaleziono klienta o nazwisku " << konsola::Tekst_konsoli(b) << std::endl;
        return;
    }
    Pokaz(*klient, ktory);
}
