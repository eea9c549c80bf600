// The framework on its own: a work plan of three tasks, each linked to the task before it, is
// saved to "zadania.txt" through an object table, loaded back into new objects through the
// example's class map, compared with the original and saved again to "zadania_ponownie.txt".
// The exit status is 0 when every task and every link came back and the two files hold the
// same text, 1 otherwise.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <string>

#include "Mapa_zadan.h"
#include "TZadanie.h"
#include "kolekcje/TKol3.h"
#include "konsola/Tekst_konsoli.h"
#include "trwalosc/Tablica_obiektow.h"

namespace {

// Appends a new task to the plan; null when it could not be made or placed.
TZadanie* Dodaj(TKol3<TZadanie>& plan, const char* nazwa, std::int16_t priorytet, TZadanie* poprzednik) {
    TZadanie* zadanie = new (std::nothrow) TZadanie(nazwa, priorytet, poprzednik);
    return plan.Wstaw_nowy(zadanie, plan.Podaj_ile()) == 1 ? zadanie : nullptr;
}

// The same tasks in the same order, with the same ids, names and priorities, and each link to
// the task with the same id as in the original.
bool Rowne(const TKol3<TZadanie>& a, const TKol3<TZadanie>& b) {
    if (a.Podaj_ile() != b.Podaj_ile() || a.Podaj_obiekt_ID() != b.Podaj_obiekt_ID()) {
        return false;
    }
    for (std::int16_t i = 0; i < a.Podaj_ile(); ++i) {
        const TZadanie* x = a.Element(i);
        const TZadanie* y = b.Element(i);
        const TZadanie* px = x->Podaj_poprzednika();
        const TZadanie* py = y->Podaj_poprzednika();
        if (x->Podaj_obiekt_ID() != y->Podaj_obiekt_ID() || std::strcmp(x->Podaj_nazwe(), y->Podaj_nazwe()) != 0 ||
            x->Podaj_priorytet() != y->Podaj_priorytet() || (px == nullptr) != (py == nullptr) ||
            (px != nullptr && px->Podaj_obiekt_ID() != py->Podaj_obiekt_ID())) {
            return false;
        }
    }
    return true;
}

void Wypisz(const TKol3<TZadanie>& plan) {
    for (std::int16_t i = 0; i < plan.Podaj_ile(); ++i) {
        const TZadanie* zadanie = plan.Element(i);
        // A name read from a file is shown with its control bytes as '?'.
        std::cout << konsola::Tekst_konsoli(zadanie->Podaj_nazwe()) << " (id " << zadanie->Podaj_obiekt_ID()
                  << ", priorytet " << zadanie->Podaj_priorytet() << ")";
        if (const TZadanie* poprzednik = zadanie->Podaj_poprzednika()) {
            std::cout << " po: " << konsola::Tekst_konsoli(poprzednik->Podaj_nazwe());
        }
        std::cout << std::endl;
    }
}

std::string Tekst_pliku(const char* nazwa) {
    std::ifstream plik(nazwa, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>());
}

}  // namespace

int main() {
    // The original plan: Projekt, then Budowa after it, then Odbior after Budowa.
    TKol3<TZadanie> plan;
    TZadanie* projekt = Dodaj(plan, "Projekt", 1, nullptr);
    TZadanie* budowa = Dodaj(plan, "Budowa", 2, projekt);
    Dodaj(plan, "Odbior", 3, budowa);

    // Saving: the table borrows the map; registering the plan registers its tasks after it.
    TKol3<TZadanie> wczytany;
    Mapa_zadan mapa(wczytany);
    Tablica_obiektow zapis;
    zapis.Nadaj_mape_klas(&mapa);
    plan.Zarejestruj_w_tablicy(&zapis);
    bool udany = zapis.Zapisz("zadania.txt") == 1;
    std::cout << (udany ? "Zapisano plan do zadania.txt" : "Nie zapisano planu do zadania.txt") << std::endl;

    // Loading into an empty table: the map creates the tasks into `wczytany`, the formats fill
    // them and resolve every link into a pointer to a new object.
    Tablica_obiektow odczyt;
    odczyt.Nadaj_mape_klas(&mapa);
    udany = odczyt.Odczytaj("zadania.txt") == 1 && udany;
    std::cout << "Wczytano z zadania.txt:" << std::endl;
    Wypisz(wczytany);

    const bool te_same = Rowne(plan, wczytany);
    std::cout << (te_same ? "Wczytany plan jest taki sam jak zapisany" : "Wczytany plan rozni sie od zapisanego")
              << std::endl;

    // The loaded table saves again without registering anything anew: the same text.
    udany = odczyt.Zapisz("zadania_ponownie.txt") == 1 && udany;
    const bool ten_sam_tekst = udany && Tekst_pliku("zadania.txt") == Tekst_pliku("zadania_ponownie.txt");
    std::cout << (ten_sam_tekst ? "zadania_ponownie.txt ma ten sam tekst co zadania.txt"
                                : "zadania_ponownie.txt ma inny tekst niz zadania.txt")
              << std::endl;

    // The collections own their tasks; destroying a collection destroys none, so clear them.
    wczytany.Usun_kolekcje();
    plan.Usun_kolekcje();
    return udany && te_same && ten_sam_tekst ? 0 : 1;
}
