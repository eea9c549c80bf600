/*
 * Checks that the five global registers and the object table agree with one another, prints the
 * registers as text, and runs the reading script with those checks hooked into it. The checks
 * return an empty text when all is well, else the first fault found. They go from the outside in:
 * counts and slots, then the elements' texts and links, then the table, each stage relying on the
 * one before. Wczytaj_jak_demo_odczyt resets a shared record, which the script's step and key
 * waits fill in while it runs, and returns the fault kept there.
 */
#include "Spojnosc.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "biblioteka/Tekst.h"
#include "konsola/Konsola.h"
#include "konsola/Strumienie_konsoli.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_odczytu.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Przechwyt_wyjscia.h"
#include "wspolne/Straz_czekania.h"

namespace {

// Compares addresses only and never follows `obiekt`, so it can be asked about a link before
// anyone knows that it leads to an object. A null pointer is found only in a register that holds a
// null element.
template <class T>
bool Zawiera(const TKol3<T>& rejestr, const T* obiekt) {
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        if (rejestr.Element(i) == obiekt) {
            return true;
        }
    }
    return false;
}

// Looks at no more than DL_TEKSTU bytes, so a field without a closing zero is not read past its
// end. The text passes with at most DL_TEKSTU - 1 bytes before the zero; a null pointer does not
// pass.
bool Tekst_w_polu(const char* tekst) { return tekst != nullptr && ::strnlen(tekst, DL_TEKSTU) < DL_TEKSTU; }

// Count within the slot array, every element present and held once in its register.
template <class T>
std::string Niespojnosc_kolekcji(const TKol3<T>& rejestr, const char* nazwa) {
    const std::string przy = std::string(nazwa) + ": ";
    // Comes first because the loops below use the count to index the slots. An empty register with
    // capacity 0 passes, and needs no slot array.
    if (rejestr.Podaj_ile() < 0 || rejestr.Podaj_ile() > rejestr.Podaj_pojemnosc()) {
        return przy + "count " + std::to_string(rejestr.Podaj_ile()) + " beyond capacity " +
               std::to_string(rejestr.Podaj_pojemnosc());
    }
    if (rejestr.Podaj_pojemnosc() > 0 && !rejestr.Ma_tablice()) {
        return przy + "capacity without a slot array";
    }
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        const T* element = rejestr.Element(i);
        if (element == nullptr) {
            return przy + "null element at " + std::to_string(i);
        }
        // Compares each element with those before it, so every pair is met once and the message
        // gives the lower position first. The time grows with the square of the count.
        for (std::int16_t j = 0; j < i; ++j) {
            if (rejestr.Element(j) == element) {
                return przy + "element held twice, at " + std::to_string(j) + " and " + std::to_string(i);
            }
        }
    }
    return {};
}

// Gives the start of a message, such as "Pozycje[3]: ".
std::string Przy(const char* nazwa, std::int16_t i) { return std::string(nazwa) + "[" + std::to_string(i) + "]: "; }

}  // namespace

std::string Niespojnosc_rejestrow() {
    // All five registers are examined before any element is followed, since the loops below
    // dereference elements without a null test and search the other registers for their links.
    for (const std::string& blad :
         {Niespojnosc_kolekcji(Zasoby, "Zasoby"), Niespojnosc_kolekcji(Pozycje, "Pozycje"),
          Niespojnosc_kolekcji(Klienci, "Klienci"), Niespojnosc_kolekcji(Wypozyczenia, "Wypozyczenia"),
          Niespojnosc_kolekcji(Rezerwacje, "Rezerwacje")}) {
        if (!blad.empty()) {
            return blad;
        }
    }
    for (std::int16_t i = 0; i < Zasoby.Podaj_ile(); ++i) {
        const TTytul* t = Zasoby.Element(i);
        if (!Tekst_w_polu(t->Podaj_nazwe()) || !Tekst_w_polu(t->Podaj_autora()) || !Tekst_w_polu(t->Podaj_ISBN())) {
            return Przy("Zasoby", i) + "a text runs past its field";
        }
        // The elements must point at the global registers themselves; a collection with equal
        // contents at another address is a fault.
        if (t->Podaj_kolekcje_pozycji() != &Pozycje || t->Podaj_kolekcje_rezerwacji() != &Rezerwacje) {
            return Przy("Zasoby", i) + "collections are not the registers";
        }
    }
    for (std::int16_t i = 0; i < Pozycje.Podaj_ile(); ++i) {
        const TPozycja* p = Pozycje.Element(i);
        // A null link is allowed. One that is set must lead to an element of the register.
        if (p->Podaj_tytul() != nullptr && !Zawiera(Zasoby, p->Podaj_tytul())) {
            return Przy("Pozycje", i) + "title link to no title of Zasoby";
        }
        if (p->Podaj_wypozyczenie() != nullptr && !Zawiera(Wypozyczenia, p->Podaj_wypozyczenie())) {
            return Przy("Pozycje", i) + "loan link to no loan of Wypozyczenia";
        }
        // Stands after the membership test, which has shown that the loan is an element of
        // Wypozyczenia and may be followed. The loan must point back, so two copies cannot share
        // one loan.
        if (p->Podaj_wypozyczenie() != nullptr && p->Podaj_wypozyczenie()->Podaj_pozycje() != p) {
            return Przy("Pozycje", i) + "its loan names another copy";
        }
    }
    for (std::int16_t i = 0; i < Klienci.Podaj_ile(); ++i) {
        const TDane_klienta* k = Klienci.Element(i);
        if (!Tekst_w_polu(k->Podaj_nazwisko())) {
            return Przy("Klienci", i) + "the surname runs past its field";
        }
        if (k->Podaj_kolekcje_wypozyczen() != &Wypozyczenia || k->Podaj_kolekcje_rezerwacji() != &Rezerwacje) {
            return Przy("Klienci", i) + "collections are not the registers";
        }
    }
    for (std::int16_t i = 0; i < Wypozyczenia.Podaj_ile(); ++i) {
        const TWypozyczenie* w = Wypozyczenia.Element(i);
        if (w->Podaj_pozycje() != nullptr && !Zawiera(Pozycje, w->Podaj_pozycje())) {
            return Przy("Wypozyczenia", i) + "copy link to no copy of Pozycje";
        }
        // The same rule from the loan's side: if loan A names a copy whose own link is to loan B,
        // it is reported here even though the copy and loan B agree.
        if (w->Podaj_pozycje() != nullptr && w->Podaj_pozycje()->Podaj_wypozyczenie() != w) {
            return Przy("Wypozyczenia", i) + "its copy names another loan";
        }
        // The links to clients, here and in the reservations, are checked one way only: the client
        // must be in its register.
        if (w->Podaj_klienta() != nullptr && !Zawiera(Klienci, w->Podaj_klienta())) {
            return Przy("Wypozyczenia", i) + "client link to no client of Klienci";
        }
    }
    for (std::int16_t i = 0; i < Rezerwacje.Podaj_ile(); ++i) {
        const TRezerwacja* r = Rezerwacje.Element(i);
        if (r->Podaj_tytul() != nullptr && !Zawiera(Zasoby, r->Podaj_tytul())) {
            return Przy("Rezerwacje", i) + "title link to no title of Zasoby";
        }
        if (r->Podaj_klienta() != nullptr && !Zawiera(Klienci, r->Podaj_klienta())) {
            return Przy("Rezerwacje", i) + "client link to no client of Klienci";
        }
    }
    return {};
}

// The registers are checked first, because the search below relies on their holding no null
// elements. Then each table entry must be one of the five registers or an element of one. The
// reverse is not asked: an element that is absent from the table is no fault here.
std::string Niespojnosc(const Tablica_obiektow& tablica) {
    std::string blad = Niespojnosc_rejestrow();
    if (!blad.empty()) {
        return blad;
    }
    if (tablica.Podaj_ile() < 0 || tablica.Podaj_ile() > tablica.Podaj_pojemnosc()) {
        return "table count " + std::to_string(tablica.Podaj_ile());
    }
    for (int i = 0; i < tablica.Podaj_ile(); ++i) {
        const PDC_Obiekt* o = tablica[i];
        // A cast to a type that the object does not have gives null, and Zawiera finds no null in
        // a checked register, so only the search that fits the object's type can succeed. A null
        // entry fails them all and is reported.
        const bool znany = o == &Zasoby || o == &Pozycje || o == &Klienci || o == &Wypozyczenia || o == &Rezerwacje ||
                           Zawiera(Zasoby, dynamic_cast<const TTytul*>(o)) ||
                           Zawiera(Pozycje, dynamic_cast<const TPozycja*>(o)) ||
                           Zawiera(Klienci, dynamic_cast<const TDane_klienta*>(o)) ||
                           Zawiera(Wypozyczenia, dynamic_cast<const TWypozyczenie*>(o)) ||
                           Zawiera(Rezerwacje, dynamic_cast<const TRezerwacja*>(o));
        if (!znany) {
            return "table entry " + std::to_string(i) + " is neither a register nor an element of one";
        }
    }
    return {};
}

namespace {

// Writes the elements one after another, with nothing added between them, and ends the register
// with a line break, so an empty register still leaves its mark. The elements must not be null.
template <class T>
void Drukuj(std::ostream& a, const TKol3<T>& rejestr) {
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        a << *rejestr.Element(i);
    }
    a << std::endl;
}

}  // namespace

// The registers come in a fixed order and their elements in the current one, so sorting a register
// can change the text.
std::string Wydruk_rejestrow() {
    std::ostringstream a;
    Drukuj(a, Zasoby);
    Drukuj(a, Pozycje);
    Drukuj(a, Klienci);
    Drukuj(a, Wypozyczenia);
    Drukuj(a, Rezerwacje);
    return a.str();
}

// Has the same shape as Sprawdz_przy_czekaniu, for a key wait at which nothing is to be checked.
void Bez_czekania() {}

namespace {

// What one Wczytaj_jak_demo_odczyt has found so far, for the step and the key waits of the script.
struct Odczyt_sprawdzany {
    // May be null, when the caller has no further check.
    std::string (*dodatkowe)(const Tablica_obiektow&) = nullptr;
    // Stays -1 until the script reaches its step, so the caller can tell that the step was not
    // run.
    int wczytany = -1;
    std::string blad;
};

// Shared by the functions below, which the script calls without any argument that could lead to
// the caller's data. It therefore serves one load at a time.
Odczyt_sprawdzany odczyt;

// Keeps the first fault, and shows it at once on the process's error output: a printout that
// follows an inconsistent load may not live to return it.
void Zglos(const std::string& blad) {
    if (blad.empty() || !odczyt.blad.empty()) {
        return;
    }
    odczyt.blad = blad;
    // Goes to stderr directly, since the stream of konsola::Bledy is redirected into a string
    // while the script runs.
    std::fprintf(stderr, "after the load: %s\n", blad.c_str());
}

// The script's step: the registers and the table as the load and the resave left them.
void Sprawdz_wczytane(Tablica_obiektow& tablica, int wczytany) {
    odczyt.wczytany = wczytany;
    Zglos(Niespojnosc(tablica));
    // The caller's check runs only on registers and a table found consistent, so it may follow
    // their links.
    if (odczyt.blad.empty() && odczyt.dodatkowe != nullptr) {
        Zglos(odczyt.dodatkowe(tablica));
    }
}

// Every key wait of the script's printout, and its last one after the clearing.
void Sprawdz_przy_czekaniu() { Zglos(Niespojnosc_rejestrow()); }

// The reason of a failed load in the script's message "demo_odczyt: prob1.txt: <reason>; nothing
// loaded"; empty when there is no such message.
std::string Powod_z_komunikatow(const std::string& komunikaty) {
    const std::string poczatek = std::string(DEMO_ODCZYT) + ": prob1.txt: ";
    const std::string koniec = "nothing loaded";
    std::istringstream linie(komunikaty);
    for (std::string linia; std::getline(linie, linia);) {
        // The length test keeps the beginning and the end from overlapping, and with that the
        // subtraction below from wrapping round under zero.
        if (linia.rfind(poczatek, 0) == 0 && linia.size() >= poczatek.size() + koniec.size() &&
            linia.compare(linia.size() - koniec.size(), koniec.size(), koniec) == 0) {
            // For "demo_odczyt: prob1.txt: bad header; nothing loaded" this leaves "bad header; ",
            // and the next line drops the last two characters. A remainder shorter than two gives
            // an empty reason.
            std::string powod = linia.substr(poczatek.size(), linia.size() - poczatek.size() - koniec.size());
            return powod.size() >= 2 ? powod.substr(0, powod.size() - 2) : std::string();  // without its "; "
        }
    }
    return {};
}

}  // namespace

std::string Wczytaj_jak_demo_odczyt(int* wynik, std::string (*dodatkowe)(const Tablica_obiektow&), std::string* powod) {
    // Clears what an earlier call left; otherwise its fault would be kept and hide a new one, as
    // Zglos keeps only the first.
    odczyt = Odczyt_sprawdzany{dodatkowe, -1, {}};
    std::ostringstream komunikaty;
    {
        // The capture and the key-wait guard are objects whose lifetime is this block, so both are
        // in place for the whole script and end, the guard first, before the results are handed
        // over.
        const Przechwyt_wyjscia wydruk;
        const Straz_czekania czekanie(Sprawdz_przy_czekaniu);
        std::streambuf* const poprzednie_bledy = konsola::Bledy().rdbuf(komunikaty.rdbuf());
        Skrypt_odczytu(Sprawdz_wczytane);
        // The old buffer is put back before `komunikaty` is destroyed, or the error stream would
        // be left with a buffer that no longer exists.
        konsola::Bledy().rdbuf(poprzednie_bledy);
    }
    // Both output pointers may be null, when the caller wants only the fault.
    if (wynik != nullptr) {
        *wynik = odczyt.wczytany;
    }
    if (powod != nullptr) {
        *powod = Powod_z_komunikatow(komunikaty.str());
    }
    return odczyt.blad;
}
