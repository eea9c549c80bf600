// The collection format: a collection's definition carries its id and element count only; the
// count read back never changes the elements the collection holds, nor its count.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "format_tekstu/Format_kolekcji.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol3.h"
#include "wspolne/Klasy_testowe.h"
#include "wspolne/Strumienie.h"

namespace {

// Appends n new test nodes, with the ids 100, 101 and so on.
void Wypelnij(Rejestr<TWezel>& kolekcja, int n) {
    for (int i = 0; i < n; ++i) {
        kolekcja.Dodaj(new TWezel(ID{static_cast<std::int16_t>(100 + i)}, 0));
    }
}

std::vector<TWezel*> Elementy(const Rejestr<TWezel>& kolekcja) {
    std::vector<TWezel*> wynik;
    for (std::int16_t i = 0; i < kolekcja.Podaj_ile(); ++i) {
        wynik.push_back(kolekcja.Element(i));
    }
    return wynik;
}

std::string Definicja(std::int16_t id, const std::string& atrybut) {
    return "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<Obiekt_ID><id>" + std::to_string(id) + "\n" + atrybut +
           "\n<\\Definicja_obiektu>\n";
}

TEST(FormatKolekcji, DefinicjaNiesieIdentyfikatorILiczbeElementow) {
    for (const int liczba : {4, 0, 1}) {
        Rejestr<TWezel> kolekcja;
        Wypelnij(kolekcja, liczba);
        kolekcja.Nadaj_obiekt_ID(2);
        Format_kolekcji format;
        format.Nadaj_obiekt(Jako_obiekt(kolekcja));
        std::ostringstream wy;
        format.Zachowaj(wy);
        // The attribute is built by appending: g++ 12 at -O3 reports a false -Wrestrict for a
        // literal joined with a temporary string by operator+.
        std::string atrybut = "<";
        atrybut += std::to_string(liczba);
        EXPECT_EQ(wy.str(), Definicja(2, atrybut)) << liczba << " elementow";
    }
}

struct Przypadek_odczytu {
    int elementy;  // elements the collection holds before the read
    const char* atrybut;
};

TEST(FormatKolekcji, OdczytLiczbyZostawiaElementyKolekcji) {
    const Przypadek_odczytu przypadki[] = {
        {3, "<3"}, {0, "<0"}, {3, "<5"}, {3, "<0"}, {3, "<-1"}, {0, "<2"}, {2, "<abc"}, {2, "<32767"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.elementy) + " elementow, atrybut " + p.atrybut);
        Rejestr<TWezel> kolekcja;
        Wypelnij(kolekcja, p.elementy);
        kolekcja.Nadaj_obiekt_ID(40);
        const std::vector<TWezel*> przed = Elementy(kolekcja);
        const std::int16_t pojemnosc = kolekcja.Podaj_pojemnosc();
        Format_kolekcji format;
        format.Nadaj_obiekt(Jako_obiekt(kolekcja));
        std::istringstream we(Definicja(3, p.atrybut) + "<Definicja_obiektu>\n");
        format.Odtworz(we, nullptr);

        EXPECT_EQ(kolekcja.Podaj_obiekt_ID(), 40);  // the id line of the definition changes no id
        EXPECT_EQ(kolekcja.Podaj_ile(), p.elementy);
        EXPECT_EQ(kolekcja.Podaj_pojemnosc(), pojemnosc);
        EXPECT_EQ(Elementy(kolekcja), przed);
        if (p.atrybut != std::string("<abc")) {  // a count that is no number throws the reader out of step
            EXPECT_EQ(Reszta(we), "<Definicja_obiektu>\n");
        }
    }
}

TEST(FormatKolekcji, ZapisanaKolekcjaOdczytanaWDrugaOSwoichElementach) {
    Rejestr<TWezel> zrodlo;
    Wypelnij(zrodlo, 2);
    Rejestr<TWezel> cel;
    Wypelnij(cel, 2);
    Format_kolekcji format;
    format.Nadaj_obiekt(Jako_obiekt(zrodlo));
    std::ostringstream wy;
    format.Zachowaj(wy);

    const std::int16_t id_celu = cel.Podaj_obiekt_ID();
    format.Nadaj_obiekt(Jako_obiekt(cel));
    std::istringstream we(wy.str());
    format.Odtworz(we, nullptr);
    EXPECT_EQ(cel.Podaj_obiekt_ID(), id_celu);
    EXPECT_EQ(cel.Podaj_ile(), 2);
    EXPECT_EQ(Reszta(we), "");
}

}  // namespace
