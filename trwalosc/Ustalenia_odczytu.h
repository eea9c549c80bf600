// Ustalenia_odczytu: what a load left out of a file or had to mend, each finding with the line of
// the file it concerns and the table entry it belongs to. The list is bounded: it keeps the first
// MAX_USTALEN findings and a total for each kind, so nothing in it is sized by the file; adding
// allocates nothing and throws nothing.
#pragma once

#include <cstdint>

class Ustalenia_odczytu {
public:
    // The most findings kept; the totals count every one.
    static constexpr std::int16_t MAX_USTALEN = 100;

    enum class Rodzaj : std::uint8_t {
        Powtorzony_ID,           // an entry refused: another object already has its id
        Tablica_pelna,           // an entry refused: the table was full
        Nieznana_klasa,          // an entry refused: the class map makes no object of its class code (-1: none given)
        Brak_ID,                 // an entry refused: its id is -1, or none is given
        Brak_definicji,          // an object's definition is not in the file (the text ended before it)
        Linie_pominiete,         // lines of a definition that its format did not read, or doubled begin lines
        Linie_poza_definicja,    // lines between definitions, or after the last one, that belong to none
        Brak_konca,              // a definition without its end line (it ends before the next begin line)
        Brak_wartosci,           // values missing from a definition: they keep what the object was created with
        Powiazanie_do_niczego,   // a link dropped: no object has the id it names
        Powiazanie_innej_klasy,  // a link dropped: the object it names is of another class
        Powiazanie_bez_pary,     // a link dropped by the class map's repair: its partner does not link back
        ILE
    };

    struct Ustalenie {
        Rodzaj rodzaj = Rodzaj::Linie_pominiete;
        std::int32_t linia = 0;       // 1-based line of the file
        std::int32_t wpis = 0;        // 1-based place of the entry in the table section; 0 for none
        std::int16_t kod_klasy = -1;  // the entry's class code, -1 for none
        std::int16_t obiekt_ID = -1;  // the entry's id, -1 for none
        std::int32_t ile = 0;         // lines skipped, or the id that a dropped link names
    };

    // Forgets every finding.
    void Wyczysc();
    // Counts the finding in its kind's total and keeps it while fewer than MAX_USTALEN are kept.
    void Dodaj(const Ustalenie& ustalenie);

    // The findings kept, in the order they were made: 0 to Podaj_ile() - 1.
    std::int16_t Podaj_ile() const { return ile; }
    // The i-th finding kept, or null outside 0..Podaj_ile()-1.
    const Ustalenie* Podaj(std::int16_t i) const { return i >= 0 && i < ile ? &miejsce.lista[i] : nullptr; }
    // Every finding of the kind, kept or not (held at the largest 32-bit count).
    std::int32_t Podaj_razem(Rodzaj rodzaj) const;
    // Every finding, kept or not.
    std::int32_t Podaj_razem() const;

private:
    // The findings kept, lista[0] to lista[ile - 1]: room left unconstructed until a finding is
    // added, as a table (and its list) is made for every save and load and most find nothing.
    union Miejsce_listy {
        Miejsce_listy() {}
        Ustalenie lista[MAX_USTALEN];
    } miejsce;
    std::int16_t ile = 0;
    std::int32_t razem[static_cast<int>(Rodzaj::ILE)] = {};
};
