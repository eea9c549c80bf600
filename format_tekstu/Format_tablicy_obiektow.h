// The format of the object table itself, the first definition of every file. Its table section
// lists, in table order, the class code and id of every registered object; it carries no count
// and ends at the first line that does not begin with the class code tag. Reading hands every
// (id, class code) pair to the table (Odtworz_wpis), whose class map's creation hook creates and
// registers the object.
// Nadaj_obiekt takes the Tablica_obiektow being saved or loaded.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "format_tekstu/Format_obiektow.h"

class Tablica_obiektow;

class Format_tablicy_obiektow : public Format_obiektow {
public:
    Format_tablicy_obiektow() = default;

    void Zachowaj(std::ostream& plik_wy) override;
    void Odtworz(std::istream& plik_we, Tablica_obiektow* _tablica_obiektow) override;
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    void Odtworz_atrybuty(std::istream& plik_we) override;
    void Nadaj_obiekt(void* obiekt) override;

    void Nadaj_tablice_obiektow(Tablica_obiektow* _tablica_obiektow) { tablica_obiektow = _tablica_obiektow; }
    Tablica_obiektow* Podaj_tablice_obiektow() const { return tablica_obiektow; }

    void Zachowaj_poczatek_tablicy(std::ostream& plik_wy);
    void Zachowaj_ID_obiektow(std::ostream& plik_wy);
    void Zachowaj_koniec_tablicy(std::ostream& plik_wy);
    void Zachowaj_kod_klasy(std::ostream& plik_wy, std::int16_t _kod_klasy);
    void Odtworz_poczatek_tablicy(std::istream& plik_we);
    void Odtworz_ID_obiektow(std::istream& plik_we, Tablica_obiektow* _tablica_obiektow);
    void Odtworz_koniec_tablicy(std::istream& plik_we);
    // The class code of the next entry, or -1 when the next tag is not the class code tag.
    std::int16_t Odtworz_kod_klasy(std::istream& plik_we);

private:
    Tablica_obiektow* tablica_obiektow = nullptr;
};
