// The class map: formats by class code without gaps (a format offered under another code is
// refused), the table's format at the code the map chooses, the base map's empty hook, and the
// formats outliving their map.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "wspolne/Klasy_testowe.h"
#include "wspolne/Straz_realokatora.h"

namespace {

// Counts destroyed formats, to see which ones a map destroys.
class Format_liczony final : public Format_obiektow {
public:
    ~Format_liczony() override { ++zniszczone; }
    static inline int zniszczone = 0;
};

// Formats at codes 0 to 6: the table's format first, then six plain formats.
class Mapa_siedmiu final : public Mapa_sprzatajaca {
public:
    Mapa_siedmiu() {
        Dodaj(new Format_tablicy_obiektow);
        for (int i = 1; i < 7; ++i) {
            Dodaj(new Format_obiektow);
        }
    }
};

// The table's format at code 3; codes 1 and 2 serve collections and nodes as in Mapa_testowa.
class Mapa_z_tablica_na_3 final : public Mapa_sprzatajaca {
public:
    Mapa_z_tablica_na_3() {
        Dodaj(new Format_obiektow);
        Dodaj(new Format_kolekcji);
        Dodaj(new Format_wezla);
        Dodaj(new Format_tablicy_obiektow);
    }
    std::int16_t Kod_klasy_tablicy() override { return 3; }
};

TEST(MapaKlas, FormatWedlugKoduTylkoDlaKodowOdZeraDoOstatniego) {
    Mapa_siedmiu mapa;
    ASSERT_EQ(mapa.Podaj_liczbe_formatow(), 7);
    std::vector<Format_obiektow*> formaty;
    for (std::int16_t kod = 0; kod < 7; ++kod) {
        formaty.push_back(mapa.Podaj_format_wg_kod(kod));
        EXPECT_NE(formaty.back(), nullptr) << "kod " << kod;
    }
    EXPECT_NE(formaty[5], formaty[6]);
    EXPECT_NE(dynamic_cast<Format_tablicy_obiektow*>(formaty[0]), nullptr);
    for (const std::int16_t kod : {-1, 7, 8, INT16_MIN, INT16_MAX}) {
        EXPECT_EQ(mapa.Podaj_format_wg_kod(kod), nullptr) << "kod " << kod;
    }
    EXPECT_EQ(mapa.Kod_klasy_tablicy(), 0);
    EXPECT_EQ(mapa.Podaj_format_tablicy(), formaty[0]);
}

TEST(MapaKlas, MapaPochodnaWybieraKodTablicy) {
    Mapa_z_tablica_na_3 mapa;
    EXPECT_EQ(mapa.Podaj_format_tablicy(), mapa.Podaj_format_wg_kod(3));
    EXPECT_NE(mapa.Podaj_format_tablicy(), mapa.Podaj_format_wg_kod(0));

    // A save through this map writes the table section with the format at code 3.
    Rejestr<TWezel> wezly;
    wezly.Dodaj(new TWezel(5));
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    wezly.Zarejestruj_w_tablicy(&tablica);
    std::ostringstream wy;
    EXPECT_EQ(tablica.Zapisz_do(wy), 1);
    EXPECT_EQ(
        wy.str().rfind("<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n<Kod_klasy>1\n", 0),
        0u);

    // An object whose class code is the table's has no format of its own: nothing is written.
    TObcy jak_tablica(3);
    tablica.Zarejestruj_obiekt(jak_tablica.Podaj_obiekt_ID(), &jak_tablica);
    std::ostringstream drugi;
    EXPECT_EQ(tablica.Zapisz_do(drugi), 0);
    EXPECT_EQ(drugi.str(), "");
}

TEST(MapaKlas, MapaBazowaNieMaFormatowINieTworzyObiektow) {
    Mapa_klas mapa;
    EXPECT_EQ(mapa.Podaj_liczbe_formatow(), 0);
    for (const std::int16_t kod : {-1, 0, 1, 6, 7, INT16_MAX}) {
        EXPECT_EQ(mapa.Podaj_format_wg_kod(kod), nullptr) << "kod " << kod;
    }
    EXPECT_EQ(mapa.Podaj_format_tablicy(), nullptr);

    TWezel obiekt;
    Tablica_obiektow tablica;
    tablica.Zarejestruj_obiekt(obiekt.Podaj_obiekt_ID(), &obiekt);
    mapa.Odtworz_obiekt(77, 2, &tablica);
    mapa.Odtworz_obiekt(obiekt.Podaj_obiekt_ID(), 1, &tablica);
    EXPECT_EQ(tablica.Podaj_ile(), 1);
    EXPECT_EQ(tablica[0], &obiekt);
    EXPECT_EQ(tablica.Szukaj_ID(77), 0);

    // Nothing can be saved or loaded through it.
    tablica.Nadaj_mape_klas(&mapa);
    std::ostringstream wy;
    EXPECT_EQ(tablica.Zapisz_do(wy), 0);
    EXPECT_EQ(wy.str(), "");
    std::istringstream we("<Definicja_obiektu>\n");
    EXPECT_EQ(tablica.Odczytaj_z(we), 0);
}

TEST(MapaKlas, FormatKtoregoNieMoznaDodacJestNiszczony) {
    Mapa_sprzatajaca mapa;
    EXPECT_FALSE(mapa.Dodaj(nullptr));
    EXPECT_EQ(mapa.Podaj_liczbe_formatow(), 0);

    ASSERT_TRUE(mapa.Dodaj(new Format_tablicy_obiektow));
    Format_liczony::zniszczone = 0;
    bool dodany = true;
    {
        const Straz_realokatora straz(Odmawiajacy_realokator);
        dodany = mapa.Dodaj(new Format_liczony);
    }
    EXPECT_FALSE(dodany);
    EXPECT_EQ(Format_liczony::zniszczone, 1);
    EXPECT_EQ(mapa.Podaj_liczbe_formatow(), 1);
    EXPECT_EQ(mapa.Podaj_format_wg_kod(1), nullptr);

    // A format offered under any code but the next one (1) is refused and destroyed as well.
    for (const std::int16_t kod : {0, 2, -1, INT16_MAX}) {
        Format_liczony::zniszczone = 0;
        EXPECT_FALSE(mapa.Dodaj(kod, new Format_liczony)) << "kod " << kod;
        EXPECT_EQ(Format_liczony::zniszczone, 1) << "kod " << kod;
    }
    EXPECT_EQ(mapa.Podaj_liczbe_formatow(), 1);
    EXPECT_TRUE(mapa.Dodaj(1, new Format_kolekcji));
    EXPECT_EQ(mapa.Podaj_liczbe_formatow(), 2);
}

// A map that, like an application's, leaves its formats alone when it is destroyed.
class Mapa_aplikacji final : public Mapa_klas {
public:
    Mapa_aplikacji() {
        for (int i = 0; i < 3; ++i) {
            Dodaj_format(new Format_liczony);
        }
    }
};

TEST(MapaKlas, ZniszczenieMapyZostawiaFormaty) {
    auto* mapa = new Mapa_aplikacji;
    std::vector<Format_obiektow*> formaty;
    for (std::int16_t kod = 0; kod < 3; ++kod) {
        formaty.push_back(mapa->Podaj_format_wg_kod(kod));
    }
    Format_liczony::zniszczone = 0;
    delete mapa;
    EXPECT_EQ(Format_liczony::zniszczone, 0);
    for (Format_obiektow* format : formaty) {
        std::ostringstream wy;
        format->Zachowaj(wy);  // still usable
        EXPECT_EQ(wy.str(), "<Definicja_obiektu>\n<\\Definicja_obiektu>\n");
        delete format;
    }
    EXPECT_EQ(Format_liczony::zniszczone, 3);
}

}  // namespace
