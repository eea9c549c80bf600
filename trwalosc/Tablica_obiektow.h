// The object table: the in-memory index of (object id, object) pairs that drives saving and
// loading a whole graph of persistent objects. It holds at most MAX_OB entries, in registration
// order, with distinct ids; a duplicate id or a full table drops the new entry, and counts it.
// It borrows every object and the class map and destroys none of them.
//
// Zapisz writes the table section (class code and id of every entry, through the class map's
// table format) and then one definition per entry; Odczytaj reads the table section, letting the
// class map's creation hook create and register the object of each entry, then reads the
// definitions: each one into the object of its own entry, while the definition of an entry that
// gave no object (a class the map does not create, a refused registration) is read and
// discarded. Once the definitions are read, the class map's repair hook mends the links of the
// loaded objects. The table keeps the figures of the last load for its caller to report: the
// entries the file listed, those that gave an object, the links the repair dropped. Both return
// 1 on success and 0 when the table has no class map, a class code has no format, or the file
// cannot be opened or (for Zapisz) written; Odczytaj loads a regular file only, which it reads
// whole into memory first (a file for which no memory can be had loads nothing).
//
// A save writes only a file that reads back as the graph, or nothing: it is refused when a
// registration was dropped (another object held the id, the table was full; the entries that a
// load could not place do not count, they are in no register), when an object has the id -1 (a
// missing link in the file), and when a format fails the stream (a text that would not read back
// as written). Zapisz gathers the whole text in memory and hands it to Zapis_pliku, which
// replaces the file whole or leaves it as it was. Every failure leaves its reason (Podaj_powod).
#pragma once

#include <cstdint>
#include <iosfwd>

#include "kolekcje/PDC_Obiekt.h"

class Mapa_klas;

class Tablica_obiektow {
public:
    static constexpr std::int16_t MAX_OB = 100;

    Tablica_obiektow() = default;
    Tablica_obiektow(const Tablica_obiektow&) = delete;
    Tablica_obiektow& operator=(const Tablica_obiektow&) = delete;
    ~Tablica_obiektow() = default;

    void Nadaj_mape_klas(Mapa_klas* _mapa_klas) { mapa_klas = _mapa_klas; }
    Mapa_klas* Podaj_mape_klas() const { return mapa_klas; }

    // Registers the object under the id. 1 when the object is in the table under that id after the
    // call (also when it already was, as a walk of the graph registers an object again); 0 when
    // the registration is dropped: a null object, another object already holds the id, or the
    // table is full. Every drop is counted (Podaj_odrzucone).
    std::int16_t Zarejestruj_obiekt(std::int16_t obiekt_ID, PDC_Obiekt* pdc_obiekt);
    // The registrations dropped since the table was made.
    std::int16_t Podaj_odrzucone() const { return odrzucone; }
    std::int16_t Szukaj_ID(std::int16_t obiekt_ID) const;
    // The object of the first entry with this id, as a PDC_Obiekt* converted to void*, or null.
    void* Obiekt_ID(std::int16_t obiekt_ID) const;
    // The object of the first entry with this id when it is of class T, else null.
    template <class T>
    T* Obiekt_klasy(std::int16_t obiekt_ID) const {
        return dynamic_cast<T*>(static_cast<PDC_Obiekt*>(Obiekt_ID(obiekt_ID)));
    }
    PDC_Obiekt* operator[](int i) const;
    std::int16_t Podaj_ile() const { return ile; }

    // Saves the table to the file `nazwa`: 1 when the whole file is written and on the disk, 0
    // when nothing was written (the previous file, if any, stays as it was).
    int Zapisz(const char* nazwa);
    int Odczytaj(const char* nazwa);
    // Why the last Zapisz or Odczytaj failed, as a short text for a message (a system error's
    // own text, or the table's reason); empty after a success and before the first call.
    const char* Podaj_powod() const;

    // The figures of the last load: the entries of the file's table section, the entries that
    // gave an object of the table, and the links the class map's repair made null. They count
    // what a file holds, which may be more than 16 bits can count.
    std::int32_t Podaj_wpisy_pliku() const { return wpisy_pliku; }
    std::int32_t Podaj_umieszczone() const { return umieszczone; }
    std::int32_t Podaj_porzucone_powiazania() const { return porzucone_powiazania; }

    // One entry of the table section being read, for the table's format: lets the class map's
    // creation hook make and register the entry's object, and notes whether it gave one, so
    // that the second pass pairs every definition with the object of its own entry.
    void Odtworz_wpis(std::int16_t ID_obiektu, std::int16_t kod_klasy);

    // The passes on open streams; Zapisz_do and Odczytaj_z run both passes of one save or load
    // with the same checks and results as Zapisz and Odczytaj, without the file handling.
    int Zapisz_do(std::ostream& plik_wy);
    int Odczytaj_z(std::istream& plik_we);
    void Zachowaj(std::ostream& plik_wy);
    void Zachowaj_obiekty(std::ostream& plik_wy);
    // The first pass: the table section, whose entries the class map turns into objects.
    void Odtworz(std::istream& plik_we);
    // The second pass: one definition per entry of the table section read by Odtworz.
    void Odtworz_obiekty(std::istream& plik_we);

private:
    // True when the class map supplies the table's format and a format for every entry.
    bool Ma_formaty() const;
    // True when every object of the graph is in the table under an id that a file can hold;
    // otherwise records why not.
    bool Wpisy_do_zapisu();

    std::int16_t id_obiektow[MAX_OB] = {};
    PDC_Obiekt* obiekty[MAX_OB] = {};
    // Records why the current save or load fails: a fixed text of the table's, or an errno value.
    void Nadaj_powod(const char* powod);
    void Nadaj_powod_systemu(int numer_bledu);

    Mapa_klas* mapa_klas = nullptr;
    std::int16_t ile = 0;
    std::int16_t odrzucone = 0;
    // Of those, the drops of entries that a load could not place.
    std::int16_t odrzucone_przy_odczycie = 0;
    const char* powod = "";
    int blad_systemu = 0;

    // The load: the first entry its table section registered; for each entry registered from
    // there, how many entries just before it gave no object (their definitions come first and
    // are skipped); the entries since the last one that gave an object.
    std::int16_t poczatek_odczytu = 0;
    std::int32_t pominiete_przed[MAX_OB] = {};
    std::int32_t pominiete = 0;
    std::int32_t wpisy_pliku = 0;
    std::int32_t umieszczone = 0;
    std::int32_t porzucone_powiazania = 0;
};
