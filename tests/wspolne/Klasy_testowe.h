// A small persistent application for the tests of the framework (the collections, the object
// table, the class map and the formats), which includes nothing of the library. TWezel (class
// code 2): a number and a link to another TWezel. TLisc (class code 3): one word and a link to a
// TWezel. TObcy: an object of any class code the test chooses, for a class with no format or
// simply another class. Rejestr<T>: a collection that deletes its elements when the test ends.
// The maps own their formats and destroy them, unlike an application's map, so tests leak nothing.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <new>
#include <ostream>
#include <vector>

#include "format_tekstu/Format_PDC_obiektow.h"
#include "format_tekstu/Format_kolekcji.h"
#include "format_tekstu/Format_tablicy_obiektow.h"
#include "kolekcje/PDC_Obiekt.h"
#include "kolekcje/TKol3.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Kolekcja_testowa.h"

// The id an object of the test classes takes at construction, in place of the counter's next one.
struct ID {
    std::int16_t wartosc;
};

class TWezel final : public PDC_Obiekt {
public:
    // A node holding _wartosc and linked to _nastepny, with the counter's next id.
    explicit TWezel(std::int16_t _wartosc = 0, TWezel* _nastepny = nullptr) : wartosc(_wartosc), nastepny(_nastepny) {}
    // The same with the id given.
    TWezel(ID id, std::int16_t _wartosc, TWezel* _nastepny = nullptr) : TWezel(_wartosc, _nastepny) {
        Nadaj_obiekt_ID(id.wartosc);
    }
    ~TWezel() = default;
    std::int16_t Podaj_kod_klasy() const override { return 2; }

    std::int16_t wartosc;
    TWezel* nastepny;
};

class TLisc final : public PDC_Obiekt {
public:
    static constexpr std::size_t DL_SLOWA = 20;
    // A leaf holding the first DL_SLOWA - 1 characters of _slowo and linked to _wezel.
    explicit TLisc(const char* _slowo = "", TWezel* _wezel = nullptr) : wezel(_wezel) {
        std::size_t i = 0;
        for (; _slowo[i] != '\0' && i + 1 < DL_SLOWA; ++i) {
            slowo[i] = _slowo[i];
        }
        slowo[i] = '\0';
    }
    ~TLisc() = default;
    std::int16_t Podaj_kod_klasy() const override { return 3; }

    char slowo[DL_SLOWA] = {};
    TWezel* wezel;
};

class TObcy final : public PDC_Obiekt {
public:
    // An object of class code _kod_klasy, with the counter's next id or the one given.
    explicit TObcy(std::int16_t _kod_klasy) : kod_klasy(_kod_klasy) {}
    TObcy(ID id, std::int16_t _kod_klasy) : kod_klasy(_kod_klasy) { Nadaj_obiekt_ID(id.wartosc); }
    ~TObcy() = default;
    std::int16_t Podaj_kod_klasy() const override { return kod_klasy; }

private:
    std::int16_t kod_klasy;
};

// A register of test objects that deletes its elements when the test ends.
template <class T>
using Rejestr = Kolekcja_testowa<TKol3<T>>;

// An object converted the way the object table hands it to a format.
inline void* Jako_obiekt(PDC_Obiekt& obiekt) { return static_cast<void*>(&obiekt); }

// Writes a TWezel as a class name line, an attribute block with the number and one link line.
class Format_wezla final : public Format_PDC_obiektow<TWezel> {
public:
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override { Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TWezel"); }
    void Zachowaj_atrybuty(std::ostream& plik_wy) override { plik_wy << '<' << pdc_obiekt->wartosc << std::endl; }
    void Odtworz_atrybuty(std::istream& plik_we) override {
        Pomin_znak(plik_we);
        Odtworz_liczbe(plik_we, pdc_obiekt->wartosc);
        Pomin_znak(plik_we);
    }
    void Zachowaj_powiazania(std::ostream& plik_wy) override {
        Zachowaj_powiazanie(plik_wy, "TWezel", pdc_obiekt->nastepny);
    }
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override {
        pdc_obiekt->nastepny = Odtworz_powiazanie<TWezel>(plik_we, "TWezel", tablica_obiektow, pdc_obiekt->nastepny);
    }
};

// Writes a TLisc as a class name line, an attribute block with the word and one link line.
class Format_liscia final : public Format_PDC_obiektow<TLisc> {
public:
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override { Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TLisc"); }
    void Zachowaj_atrybuty(std::ostream& plik_wy) override {
        plik_wy << '<';
        Zachowaj_slowo(plik_wy, pdc_obiekt->slowo);
    }
    void Odtworz_atrybuty(std::istream& plik_we) override {
        Pomin_znak(plik_we);
        Odtworz_slowo(plik_we, pdc_obiekt->slowo);
        Pomin_znak(plik_we);
    }
    void Zachowaj_powiazania(std::ostream& plik_wy) override {
        Zachowaj_powiazanie(plik_wy, "TWezel", pdc_obiekt->wezel);
    }
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override {
        pdc_obiekt->wezel = Odtworz_powiazanie<TWezel>(plik_we, "TWezel", tablica_obiektow, pdc_obiekt->wezel);
    }
};

// Destroys the formats of a map; an application's map never does.
class Mapa_sprzatajaca : public Mapa_klas {
public:
    // Destroys every format the map holds.
    ~Mapa_sprzatajaca() override { Usun_formaty(); }
    // Appends a format under the next class code (Dodaj_format).
    bool Dodaj(Format_obiektow* format) { return Dodaj_format(format); }
    // Appends a format under class code kod, which must be the next one (Dodaj_format).
    bool Dodaj(std::int16_t kod, Format_obiektow* format) { return Dodaj_format(kod, format); }
};

// Formats 0 table, 1 collection, 2 TWezel, 3 TLisc. Its creation hook binds the first and second
// collection entry of a file that the table accepts to the two registers it was given, and
// appends every TWezel and TLisc it creates to its register, taking it out again and destroying
// it when the table refuses it; class code 9 creates a TObcy, which has no format.
class Mapa_testowa final : public Mapa_sprzatajaca {
public:
    // The four formats; the hook fills the registers given (for a null one it makes nothing).
    explicit Mapa_testowa(Rejestr<TWezel>* _wezly = nullptr, Rejestr<TLisc>* _liscie = nullptr)
        : wezly(_wezly), liscie(_liscie) {
        Dodaj(new (std::nothrow) Format_tablicy_obiektow);
        Dodaj(new (std::nothrow) Format_kolekcji);
        Dodaj(new (std::nothrow) Format_wezla);
        Dodaj(new (std::nothrow) Format_liscia);
    }

    // Creates, registers and places the object of one entry, as described above.
    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* tablica) override {
        if (kod_klasy == 1) {
            PDC_Obiekt* rejestr = kolekcje == 0 ? static_cast<PDC_Obiekt*>(wezly) : kolekcje == 1 ? liscie : nullptr;
            if (rejestr != nullptr && Przyjmij(*rejestr, ID_obiektu, tablica)) {
                ++kolekcje;
            }
        } else if (kod_klasy == 2 && wezly != nullptr) {
            Umiesc_lub_cofnij(*wezly, wezly->Podaj_ile(), new (std::nothrow) TWezel, ID_obiektu, tablica);
        } else if (kod_klasy == 3 && liscie != nullptr) {
            Umiesc_lub_cofnij(*liscie, liscie->Podaj_ile(), new (std::nothrow) TLisc, ID_obiektu, tablica);
        } else if (kod_klasy == 9) {
            obcy.push_back(std::make_unique<TObcy>(kod_klasy));
            Przyjmij(*obcy.back(), ID_obiektu, tablica);
        }
    }

private:
    Rejestr<TWezel>* wezly;
    Rejestr<TLisc>* liscie;
    int kolekcje = 0;
    std::vector<std::unique_ptr<TObcy>> obcy;
};
