// Helpers of the tests that use the library's class map and the five registers: a class map that
// the test owns together with its formats (the map itself never destroys them), the hook's
// counters as one comparable value, and a check that the registers are as a fresh process has
// them (empty, ids 1 to 5).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "biblioteka/Mapa_bibl.h"
#include "programy/Rejestry.h"

// A library class map whose formats are released when it ends, over the five registers unless it
// is given others.
class Mapa_wlasna {
public:
    explicit Mapa_wlasna(const Mapa_bibl::Rejestry& rejestry = Podaj_rejestry()) : mapa(rejestry) {}
    ~Mapa_wlasna() {
        for (std::int16_t kod = 0; kod < mapa.Podaj_liczbe_formatow(); ++kod) {
            delete mapa.Podaj_format_wg_kod(kod);
        }
    }
    Mapa_wlasna(const Mapa_wlasna&) = delete;
    Mapa_wlasna& operator=(const Mapa_wlasna&) = delete;

    Mapa_bibl mapa;
};

// ile, t, p, k, w, r.
using Stan_licznikow = std::array<std::int16_t, 6>;

inline Stan_licznikow Liczniki() {
    const Mapa_bibl::Liczniki& l = Mapa_bibl::Podaj_liczniki();
    return {l.ile, l.t, l.p, l.k, l.w, l.r};
}

inline void Oczekuj_pustych_rejestrow() {
    EXPECT_EQ(Klienci.Podaj_ile(), 0);
    EXPECT_EQ(Zasoby.Podaj_ile(), 0);
    EXPECT_EQ(Pozycje.Podaj_ile(), 0);
    EXPECT_EQ(Wypozyczenia.Podaj_ile(), 0);
    EXPECT_EQ(Rezerwacje.Podaj_ile(), 0);
    EXPECT_EQ(Klienci.Podaj_obiekt_ID(), 1);
    EXPECT_EQ(Zasoby.Podaj_obiekt_ID(), 2);
    EXPECT_EQ(Pozycje.Podaj_obiekt_ID(), 3);
    EXPECT_EQ(Wypozyczenia.Podaj_obiekt_ID(), 4);
    EXPECT_EQ(Rezerwacje.Podaj_obiekt_ID(), 5);
}
