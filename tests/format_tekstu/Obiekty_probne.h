// Small persistent classes and formats for the format tests. TProbny (class code 2) holds one
// number and one link to another TProbny; TInny (class code 3) holds nothing and stands for "an
// object of another class". Format_probny writes a TProbny as a class name line, an attribute
// block with the number and one link line; Format_domyslny keeps every hook of the template.
// Mapa_zapisujaca records every call of its creation hook and creates nothing.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "format_tekstu/Format_PDC_obiektow.h"
#include "kolekcje/PDC_Obiekt.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tablica_obiektow.h"

class TProbny final : public PDC_Obiekt {
public:
    TProbny() = default;
    TProbny(std::int16_t id, std::int16_t _wartosc) : wartosc(_wartosc) { Nadaj_obiekt_ID(id); }
    ~TProbny() = default;

    std::int16_t Podaj_kod_klasy() const override { return 2; }

    std::int16_t wartosc = 0;
    TProbny* sasiad = nullptr;
};

class TInny final : public PDC_Obiekt {
public:
    TInny() = default;
    explicit TInny(std::int16_t id) { Nadaj_obiekt_ID(id); }
    ~TInny() = default;

    std::int16_t Podaj_kod_klasy() const override { return 3; }
};

using Format_domyslny = Format_PDC_obiektow<TProbny>;

class Format_probny final : public Format_PDC_obiektow<TProbny> {
public:
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override { Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "TProbny"); }
    void Zachowaj_atrybuty(std::ostream& plik_wy) override { plik_wy << '<' << pdc_obiekt->wartosc << std::endl; }
    void Odtworz_atrybuty(std::istream& plik_we) override {
        Pomin_znak(plik_we);
        Odtworz_liczbe(plik_we, pdc_obiekt->wartosc);
        Pomin_znak(plik_we);
    }
    void Zachowaj_powiazania(std::ostream& plik_wy) override {
        Zachowaj_powiazanie(plik_wy, "TProbny", pdc_obiekt->sasiad);
    }
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override {
        pdc_obiekt->sasiad = Odtworz_powiazanie<TProbny>(plik_we, "TProbny", tablica_obiektow, pdc_obiekt->sasiad);
    }
};

struct Wywolanie {
    std::int16_t id;
    std::int16_t kod_klasy;
    Tablica_obiektow* tablica;
    bool operator==(const Wywolanie&) const = default;
};

inline std::ostream& operator<<(std::ostream& a, const Wywolanie& w) {
    return a << "(id " << w.id << ", kod " << w.kod_klasy << ", tablica " << static_cast<const void*>(w.tablica) << ')';
}

class Mapa_zapisujaca final : public Mapa_klas {
public:
    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) override {
        wywolania.push_back({ID_obiektu, kod_klasy, _tablica_obiektow});
    }
    std::vector<Wywolanie> wywolania;
};

// An object converted the way the object table hands it to a format.
inline void* Jako_obiekt(PDC_Obiekt& obiekt) { return static_cast<void*>(&obiekt); }
