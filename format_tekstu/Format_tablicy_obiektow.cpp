#include "format_tekstu/Format_tablicy_obiektow.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

#include "format_tekstu/Czytanie.h"
#include "format_tekstu/Granice_definicji.h"
#include "trwalosc/Tablica_obiektow.h"
#include "trwalosc/Tekst_w_pamieci.h"

void Format_tablicy_obiektow::Zachowaj(std::ostream& plik_wy) {
    Zachowaj_poczatek_def(plik_wy);
    Zachowaj_nazwe_klasy(plik_wy);
    Zachowaj_poczatek_tablicy(plik_wy);
    Zachowaj_ID_obiektow(plik_wy);
    Zachowaj_koniec_tablicy(plik_wy);
    Zachowaj_koniec_def(plik_wy);
}

void Format_tablicy_obiektow::Odtworz(std::istream& plik_we, Tablica_obiektow* _tablica_obiektow) {
    Odtworz_poczatek_def(plik_we);
    Odtworz_ID_obiektow(plik_we, _tablica_obiektow);
    Odtworz_koniec_def(plik_we);
}

void Format_tablicy_obiektow::Zachowaj_nazwe_klasy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Nazwa_klasy", "Tablica_obiektow");
}

void Format_tablicy_obiektow::Zachowaj_atrybuty(std::ostream&) {}
void Format_tablicy_obiektow::Odtworz_atrybuty(std::istream&) {}

void Format_tablicy_obiektow::Nadaj_obiekt(void* obiekt) { tablica_obiektow = static_cast<Tablica_obiektow*>(obiekt); }

void Format_tablicy_obiektow::Zachowaj_poczatek_tablicy(std::ostream& plik_wy) {
    Zachowaj_naglowek(plik_wy, "Tablica_obiektow", "");
}

void Format_tablicy_obiektow::Zachowaj_ID_obiektow(std::ostream& plik_wy) {
    if (tablica_obiektow == nullptr) {
        return;
    }
    for (int i = 0;; ++i) {
        const PDC_Obiekt* pdc_obiekt = (*tablica_obiektow)[i];
        if (pdc_obiekt == nullptr) {
            break;
        }
        Zachowaj_kod_klasy(plik_wy, pdc_obiekt->Podaj_kod_klasy());
        Zachowaj_etykiete(plik_wy, "Obiekt_ID");
        Zachowaj_ID(plik_wy, pdc_obiekt->Podaj_obiekt_ID());
    }
}

void Format_tablicy_obiektow::Zachowaj_koniec_tablicy(std::ostream& plik_wy) {
    Zachowaj_koniec_tablicy_obiektow(plik_wy);
}

void Format_tablicy_obiektow::Zachowaj_kod_klasy(std::ostream& plik_wy, std::int16_t _kod_klasy) {
    Zachowaj_naglowek_liczby(plik_wy, "Kod_klasy", _kod_klasy);
}

void Format_tablicy_obiektow::Odtworz_poczatek_tablicy(std::istream& plik_we) {
    Odtworz_etykiete(plik_we, "Tablica_obiektow");
    Pomin_znak(plik_we);
}

namespace {

// Reads the lines of a table section, from the class name line on, and hands every entry to the
// table; a line of no entry that is not the class name or the section's begin line is noted as
// skipped. Returns where the reading stopped: after the section's end line, or before a begin or
// end line of a definition, or at the end of the text.
class Czytnik_wpisow {
public:
    Czytnik_wpisow(Tablica_obiektow& _tablica, std::string_view _tekst, std::size_t _baza)
        : tablica(_tablica), tekst(_tekst), baza(_baza) {}

    std::size_t Czytaj() {
        std::size_t od = 0;
        while (od < tekst.size()) {
            const std::size_t do_ = Granice_definicji::Koniec_linii(tekst, od);
            const std::size_t nastepna = do_ < tekst.size() ? do_ + 1 : do_;
            const std::string_view linia = tekst.substr(od, nastepna - od);
            if (!Linia(linia, od)) {
                od =
                    czytanie::Przed_etykieta(linia, "\\Tablica_obiektow") ? nastepna : od;  // the section's end is read
                break;
            }
            od = nastepna;
        }
        if (kod_czeka) {
            Wpis(-1, kod, kod_od);  // a code line with no id line after it
        }
        Zglos_pominiete();
        return od;
    }

private:
    // One line of the section, `linia`, which starts at `od`; false for a line that ends the
    // section: the section's end line, or a begin or end line of a definition. The tag reader
    // does not look at a tag's first character, so the second tells which tag a line may hold.
    bool Linia(std::string_view linia, std::size_t od) {
        switch (linia.size() > 1 ? linia[1] : '\0') {
            case 'K':
                if (czytanie::Etykieta(linia, "Kod_klasy")) {
                    if (kod_czeka) {
                        Wpis(-1, kod, kod_od);  // the code line before had no id line
                    }
                    kod = czytanie::Liczba_z(czytanie::Wartosc(linia));
                    kod_czeka = true;
                    kod_od = od;
                    return true;
                }
                break;
            case 'O':
            case 'i':
                // An id line, or its "<id>" alone, its "<Obiekt_ID>" tag lost.
                if (czytanie::Etykieta(linia, "Obiekt_ID") || czytanie::Przed_etykieta(linia, "id")) {
                    std::int16_t id = -1;
                    if (czytanie::Etykieta(linia, "id")) {
                        id = czytanie::Liczba_z(czytanie::Wartosc(linia));
                    }
                    Wpis(id, kod_czeka ? kod : std::int16_t{-1}, kod_czeka ? kod_od : od);
                    kod_czeka = false;
                    return true;
                }
                break;
            case '\\':
                if (czytanie::Przed_etykieta(linia, "\\Tablica_obiektow") ||
                    Granice_definicji::Linia_jest(linia, 0, Granice_definicji::Koniec_linii(linia, 0),
                                                  "<\\Definicja_obiektu>")) {
                    return false;
                }
                break;
            case 'D':
                if (Granice_definicji::Linia_jest(linia, 0, Granice_definicji::Koniec_linii(linia, 0),
                                                  "<Definicja_obiektu>")) {
                    return false;
                }
                break;
            case 'N':
            case 'T':
                if (czytanie::Przed_etykieta(linia, "Nazwa_klasy") ||
                    czytanie::Przed_etykieta(linia, "Tablica_obiektow")) {
                    return true;  // the class name line and the section's begin line
                }
                break;
            default:
                break;
        }
        if (pominiete == 0) {
            pominiete_od = od;
        }
        ++pominiete;
        return true;
    }

    void Wpis(std::int16_t id, std::int16_t kod_klasy, std::size_t od) {
        Zglos_pominiete();
        tablica.Odtworz_wpis(id, kod_klasy, baza + od);
    }

    void Zglos_pominiete() {
        if (pominiete > 0) {
            tablica.Odnotuj_pominiete_linie(baza + pominiete_od, pominiete);
            pominiete = 0;
        }
    }

    Tablica_obiektow& tablica;
    const std::string_view tekst;
    const std::size_t baza;
    bool kod_czeka = false;
    std::int16_t kod = -1;
    std::size_t kod_od = 0;
    std::size_t pominiete_od = 0;
    std::int32_t pominiete = 0;
};

}  // namespace

void Format_tablicy_obiektow::Odtworz_ID_obiektow(std::istream& plik_we, Tablica_obiektow* _tablica_obiektow) {
    tablica_obiektow = _tablica_obiektow;
    if (tablica_obiektow == nullptr || tablica_obiektow->Podaj_mape_klas() == nullptr) {
        return;
    }
    Tekst_w_pamieci::Na_tekscie(plik_we, [&](Tekst_w_pamieci& tekst) {
        Czytnik_wpisow czytnik(*tablica_obiektow, tekst.Reszta(), tekst.Pozycja());
        tekst.Przesun(czytnik.Czytaj());
    });
}

void Format_tablicy_obiektow::Odtworz_koniec_tablicy(std::istream& plik_we) {
    Odtworz_etykiete(plik_we, "\\Tablica_obiektow");
    Pomin_znak(plik_we);
}

std::int16_t Format_tablicy_obiektow::Odtworz_kod_klasy(std::istream& plik_we) {
    if (Odtworz_etykiete(plik_we, "Kod_klasy") == 0) {
        return -1;
    }
    return Odtworz_liczbe_z_nazwy(plik_we);
}
