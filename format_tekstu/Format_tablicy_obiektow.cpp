#include "format_tekstu/Format_tablicy_obiektow.h"

#include <istream>
#include <ostream>

#include "trwalosc/Tablica_obiektow.h"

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
    Pomin_nazwe_klasy(plik_we);
    Odtworz_poczatek_tablicy(plik_we);
    Odtworz_ID_obiektow(plik_we, _tablica_obiektow);
    Odtworz_koniec_tablicy(plik_we);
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

void Format_tablicy_obiektow::Odtworz_ID_obiektow(std::istream& plik_we, Tablica_obiektow* _tablica_obiektow) {
    tablica_obiektow = _tablica_obiektow;
    if (tablica_obiektow == nullptr) {
        return;
    }
    if (tablica_obiektow->Podaj_mape_klas() == nullptr) {
        return;
    }
    // The table lets its class map create the entry's object and notes whether it gave one.
    for (std::int16_t kod_klasy = Odtworz_kod_klasy(plik_we); kod_klasy != -1; kod_klasy = Odtworz_kod_klasy(plik_we)) {
        Odtworz_etykiete(plik_we, "Obiekt_ID");
        const std::int16_t id_obiektu = Odtworz_ID(plik_we);
        tablica_obiektow->Odtworz_wpis(id_obiektu, kod_klasy);
    }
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
