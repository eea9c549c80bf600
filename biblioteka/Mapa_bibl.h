// The library's class map: the seven formats under the framework's class codes 0 (the object
// table) and 1 (every collection) and the KOD_KLASY of each library class, 2 to 6 (title, copy,
// client, loan, reservation), and the hooks with which a table rebuilds, while a file is loaded,
// the five registers the map is handed (a program hands it its own). The map borrows the
// registers and its hook's counters and, like every class map, destroys its formats only when
// asked (Usun_formaty). Its hooks are final; a map that owns its formats or counters derives from
// it (the benchmarks' map).
#pragma once

#include <cstdint>

#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "kolekcje/TKol3.h"
#include "trwalosc/Mapa_klas.h"

class Mapa_bibl : public Mapa_klas {
public:
    // The five registers the hook fills. They are borrowed: they must outlive the map, and they
    // start empty for a load.
    struct Rejestry {
        TKol3<TTytul>& zasoby;
        TKol3<TPozycja>& pozycje;
        TKol3<TDane_klienta>& klienci;
        TKol3<TWypozyczenie>& wypozyczenia;
        TKol3<TRezerwacja>& rezerwacje;

        // Calls f with each register (as a PDC_Obiekt&) in the one order in which a save registers
        // them and a load binds a file's collections to them again: the file does not say which
        // collection is which.
        template <class F>
        void Dla_kazdego(F&& f) const {
            f(zasoby);
            f(pozycje);
            f(klienci);
            f(wypozyczenia);
            f(rezerwacje);
        }
        // The register at position n of that order (from 0), or null past the last one.
        PDC_Obiekt* Rejestr(std::int16_t n) const {
            PDC_Obiekt* wynik = nullptr;
            std::int16_t i = 0;
            Dla_kazdego([&](PDC_Obiekt& rejestr) {
                if (i++ == n) {
                    wynik = &rejestr;
                }
            });
            return wynik;
        }
        // Registers each register, and with it its elements, in the table, in that order.
        void Zarejestruj_w_tablicy(Tablica_obiektow* tablica_obiektow) const {
            Dla_kazdego([&](PDC_Obiekt& rejestr) { rejestr.Zarejestruj_w_tablicy(tablica_obiektow); });
        }
    };

    // What the creation hook has done so far: where it places the next object of each kind.
    struct Liczniki {
        std::int16_t ile = 0;  // collection entries bound to registers, 0 to 5 (in Dla_kazdego's order)
        std::int16_t t = 0;    // titles placed: the next position in zasoby
        std::int16_t p = 0;    // copies placed: the next position in pozycje
        std::int16_t k = 0;    // clients placed: the next position in klienci
        std::int16_t w = 0;    // loans placed: the next position in wypozyczenia
        std::int16_t r = 0;    // reservations placed: the next position in rezerwacje
    };

    // Registers the seven formats; the hook will fill `_rejestry` and keep what it has done in
    // `_liczniki`, which the map borrows: by default the counters shared by every map of the run
    // (Podaj_liczniki), which the programs' map uses. A map given counters of its own (the
    // benchmarks', which load again and again) can have them set back to zero between loads.
    explicit Mapa_bibl(const Rejestry& _rejestry, Liczniki& _liczniki = liczniki_wspolne);
    ~Mapa_bibl() override = default;

    // The table's own class code: KOD_TABLICY (0).
    std::int16_t Kod_klasy_tablicy() final { return PDC_Obiekt::KOD_TABLICY; }
    // Creates, registers and places the object of one entry of a file's table section. The n-th
    // collection entry of a file (n = 1..5) is taken to be the register of titles, copies,
    // clients, loans and reservations in turn; every other object is created empty, given its
    // saved id, appended to the register of its class and registered in the table, and a new
    // title's or client's collections are the registers. It never keeps an object it cannot
    // place: a full register (32767 elements) or a failed allocation skips the entry, an object
    // is registered in the table only once its register holds it, and one whose registration the
    // table refuses (its id already held, the table full) is taken out of its register again and
    // destroyed; a refused collection entry binds no register.
    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) final;
    // Called after every load: makes the links between copies and loans of the registers agree.
    // A copy keeps its loan link only when that loan's copy link names the copy, and a loan keeps
    // its copy link only when that copy's loan link names the loan; every other such link is made
    // null, and noted in the table (Odnotuj_porzucone_powiazanie). Returns the number of links
    // made null. The other links (a copy's title, a loan's client, a reservation's title and
    // client) need no repair: they point to titles and clients, which no operation destroys, or
    // are null.
    std::int32_t Uzgodnij_powiazania(Tablica_obiektow* _tablica_obiektow) final;

    // The registers the hook fills: the ones a save of the library registers.
    const Rejestry& Podaj_rejestry() const { return rejestry; }

    // The counters of the creation hook shared by every map made without counters of its own:
    // they live for the whole run, so such a map serves one load per run into registers that
    // start empty.
    static const Liczniki& Podaj_liczniki() { return liczniki_wspolne; }

private:
    const Rejestry rejestry;
    Liczniki& liczniki;
    static Liczniki liczniki_wspolne;
};
