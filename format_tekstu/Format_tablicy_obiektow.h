// The format of the object table itself, the first definition of every file. It borrows the
// table it is bound to and owns nothing.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "format_tekstu/Format_obiektow.h"

class Tablica_obiektow;

class Format_tablicy_obiektow : public Format_obiektow {
public:
    Format_tablicy_obiektow() = default;

    // Writes the table's definition: begin, the class name line, and the table section, which
    // lists in table order the class code and id of every entry, then the end line. The section
    // carries no count.
    void Zachowaj(std::ostream& plik_wy) override;
    // Reads the table's definition, handing every entry of its section to _tablica_obiektow:
    // its begin line, the lines of its section (Odtworz_ID_obiektow), its end line.
    void Odtworz(std::istream& plik_we, Tablica_obiektow* _tablica_obiektow) override;
    // The class name line "<Nazwa_klasy>Tablica_obiektow".
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    // The table has no attributes: both write and read nothing.
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    void Odtworz_atrybuty(std::istream& plik_we) override;
    // Takes the Tablica_obiektow being saved or loaded (converted to void*).
    void Nadaj_obiekt(void* obiekt) override;

    // Bind the format to a table directly, and give the bound one.
    void Nadaj_tablice_obiektow(Tablica_obiektow* _tablica_obiektow) { tablica_obiektow = _tablica_obiektow; }
    Tablica_obiektow* Podaj_tablice_obiektow() const { return tablica_obiektow; }

    // The section's begin line "<Tablica_obiektow>".
    void Zachowaj_poczatek_tablicy(std::ostream& plik_wy);
    // One class code line and one id line for each entry of the bound table, in table order.
    void Zachowaj_ID_obiektow(std::ostream& plik_wy);
    // The section's end line "<\Tablica_obiektow>".
    void Zachowaj_koniec_tablicy(std::ostream& plik_wy);
    // A class code line "<Kod_klasy>" and the code.
    void Zachowaj_kod_klasy(std::ostream& plik_wy, std::int16_t _kod_klasy);
    // Reads the section's begin line.
    void Odtworz_poczatek_tablicy(std::istream& plik_we);
    // Reads the section line by line, from the class name line up to and including its end line
    // "<\Tablica_obiektow>" (or up to the definition's end: a begin or end line of a definition,
    // the end of the text), and hands every entry to the table (Odtworz_wpis), whose class map's
    // creation hook creates and registers the object. A line that begins with "<Kod_klasy>"
    // starts an entry; the next line that begins with "<Obiekt_ID>" (or "<id>") gives its id.
    // Every other line is skipped, and noted as skipped unless it is the class name line or the
    // section's begin line. A code line followed by another has its id missing, an id line with
    // no code line before it its code: such an entry goes to the table with -1 for what is
    // missing, gives no object and keeps its place. Nothing is read without a table or a class
    // map.
    void Odtworz_ID_obiektow(std::istream& plik_we, Tablica_obiektow* _tablica_obiektow);
    // Reads the section's end line.
    void Odtworz_koniec_tablicy(std::istream& plik_we);
    // The class code of the next entry, or -1 when the next tag is not the class code tag.
    std::int16_t Odtworz_kod_klasy(std::istream& plik_we);

private:
    Tablica_obiektow* tablica_obiektow = nullptr;
};
