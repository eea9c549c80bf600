// The library's class map as the tests use it: a map that the test owns together with its
// formats (an application's map never destroys them), five registers of a test's own to hand it,
// and the creation hook's counters as one comparable value (part of the support that needs the
// library). A test of the programs hands the map the programs' registers (Podaj_rejestry).
#pragma once

#include <array>
#include <cstdint>

#include "biblioteka/Mapa_bibl.h"
#include "biblioteka/Piec_rejestrow.h"
#include "biblioteka/TDane_klienta.h"
#include "biblioteka/TPozycja.h"
#include "biblioteka/TRezerwacja.h"
#include "biblioteka/TTytul.h"
#include "biblioteka/TWypozyczenie.h"
#include "kolekcje/TKol3.h"
#include "wspolne/Kolekcja_testowa.h"

// A library class map over the registers it is given, whose formats are released when it ends.
class Mapa_wlasna {
public:
    // The library's map over `rejestry`, with the counters shared by the run.
    explicit Mapa_wlasna(const Mapa_bibl::Rejestry& rejestry) : mapa(rejestry) {}
    // Destroys the map's formats, then the map.
    ~Mapa_wlasna() { mapa.Usun_formaty(); }
    Mapa_wlasna(const Mapa_wlasna&) = delete;
    Mapa_wlasna& operator=(const Mapa_wlasna&) = delete;

    Mapa_bibl mapa;
};

// A register of a test's own, which destroys its elements when the test ends.
template <class T>
using Rejestr_wlasny = Kolekcja_testowa<TKol3<T>>;

// Five registers of a test's own.
struct Rejestry_wlasne : Piec_rejestrow<Rejestr_wlasny> {};

// The counters ile, t, p, k, w, r of Mapa_bibl::Liczniki.
using Stan_licznikow = std::array<std::int16_t, 6>;

// The creation hook's counters as they stand.
inline Stan_licznikow Liczniki() {
    const Mapa_bibl::Liczniki& l = Mapa_bibl::Podaj_liczniki();
    return {l.ile, l.t, l.p, l.k, l.w, l.r};
}
