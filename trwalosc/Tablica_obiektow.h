// The object table: the in-memory index of (object id, object) entries, in registration order
// and with distinct ids, that drives saving and loading a whole graph of persistent objects. Its
// capacity is fixed when it is made: MAX_OB entries by default, held in the table itself, or up to
// MAX_POJEMNOSC, whose room it takes from the heap once, then. It borrows every object and the
// class map and destroys none of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <new>

#include "kolekcje/PDC_Obiekt.h"
#include "trwalosc/Ustalenia_odczytu.h"

class Mapa_klas;
class Format_obiektow;
class Tekst_do_zapisu;
class Tekst_w_pamieci;

class Tablica_obiektow {
public:
    // The capacity of the default table, which keeps its entries in itself.
    static constexpr std::int16_t MAX_OB = 100;
    // The largest capacity: an entry's position is a 16-bit signed integer.
    static constexpr std::int16_t MAX_POJEMNOSC = INT16_MAX;

    // An empty table of at most `pojemnosc` entries, 1 to MAX_POJEMNOSC. Up to MAX_OB the table
    // allocates nothing; a larger one takes all its room from the heap here, without throwing. A
    // table that cannot have its room (no memory, or a capacity outside 1..MAX_POJEMNOSC) holds
    // nothing: it refuses every registration, and every save and load, with the reason
    // Podaj_powod gives from the start.
    explicit Tablica_obiektow(std::int16_t pojemnosc = MAX_OB);
    Tablica_obiektow(const Tablica_obiektow&) = delete;
    Tablica_obiektow& operator=(const Tablica_obiektow&) = delete;
    // Releases the room taken from the heap, and nothing else.
    ~Tablica_obiektow();

    // The most entries the table holds; 0 for a table that could not have its room.
    std::int16_t Podaj_pojemnosc() const { return pojemnosc; }

    // The class map whose formats write and read the objects, and whose hooks create them and
    // mend their links while a file is loaded; borrowed, and null until it is given.
    void Nadaj_mape_klas(Mapa_klas* _mapa_klas) { mapa_klas = _mapa_klas; }
    Mapa_klas* Podaj_mape_klas() const { return mapa_klas; }

    // Registers the object under the id. 1 when the object is in the table under that id after the
    // call (also when it already was, as a walk of the graph registers an object again); 0 when
    // the registration is dropped: a null object, another object already holds the id, or the
    // table is full (or has no room). Every drop is counted (Podaj_odrzucone).
    std::int16_t Zarejestruj_obiekt(std::int16_t obiekt_ID, PDC_Obiekt* pdc_obiekt);
    // The registrations dropped since the table was made.
    std::int32_t Podaj_odrzucone() const { return odrzucone; }
    // 1 when an entry has this id, else 0.
    std::int16_t Szukaj_ID(std::int16_t obiekt_ID) const;
    // The object of the first entry with this id, as a PDC_Obiekt* converted to void*, or null.
    void* Obiekt_ID(std::int16_t obiekt_ID) const;
    // The object of the first entry with this id when it is of class T, else null.
    template <class T>
    T* Obiekt_klasy(std::int16_t obiekt_ID) const {
        return Jako<T>(static_cast<PDC_Obiekt*>(Obiekt_ID(obiekt_ID)));
    }
    // The object of the i-th entry, or null outside 0..Podaj_ile()-1.
    PDC_Obiekt* operator[](int i) const;
    // The number of entries.
    std::int16_t Podaj_ile() const { return ile; }

    // Saves the table to the file `nazwa`: the table section (class code and id of every entry,
    // through the class map's table format), then one definition per entry in entry order. The
    // whole text is gathered in memory and handed to Zapis_pliku, which replaces the file whole
    // or leaves it as it was. 1 when the whole file is written and on the disk; 0 when nothing
    // was written (the previous file, if any, stays as it was): the table has no room or no
    // class map, a class code has no format, a registration was dropped (another object held the
    // id, the table was full; the entries that a load could not place do not count, they are in
    // no register), an object has the id -1 (a missing link in the file), a format failed the
    // stream (a text, a class name or a tag that would not read back as written, or an object
    // whose class code has the format of another class), a format threw (the exception's own
    // text is the reason), or the file cannot be written. So a save writes only a file that
    // reads back as the graph, or nothing.
    int Zapisz(const char* nazwa);
    // Loads the regular file `nazwa`, read whole into memory first (a file for which no memory
    // can be had loads nothing): the table section, whose every entry the class map's creation
    // hook turns into an object and registers, then the definitions, each into the object of its
    // own entry (the definition of an entry that gave no object, a class the map does not create
    // or a refused registration, is read and discarded); last the class map's repair hook mends
    // the links of the loaded objects. Each definition is read inside its own bounds
    // (Granice_definicji): nothing is read beyond its end, and what its format leaves is skipped,
    // so damage stays in the definition where it is. What the load leaves out or mends is kept
    // in the findings (Podaj_ustalenia). 1 on success; 0 when the table has no room or no class
    // map, a class code has no format, the file cannot be opened or read, or a format or a hook
    // of the class map threw (the exception's own text is the reason; what was loaded before
    // stays, its links mended).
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

    // What the last load left out of the file or mended, with the lines and entries concerned:
    // entries refused, definitions missing, lines skipped, values missing, links dropped.
    const Ustalenia_odczytu& Podaj_ustalenia() const { return ustalenia; }

    // One entry of the table section being read, for the table's format: lets the class map's
    // creation hook make and register the entry's object, and notes whether it gave one, so
    // that the second pass pairs every definition with the object of its own entry. An entry
    // that gives none (its id -1, its id already held, the table full, a class the map does not
    // make, -1 for a code that is missing) keeps its place and is noted as refused. `pozycja` is
    // where the entry's first line starts in the text being loaded (by default the read position).
    void Odtworz_wpis(std::int16_t ID_obiektu, std::int16_t kod_klasy);
    void Odtworz_wpis(std::int16_t ID_obiektu, std::int16_t kod_klasy, std::size_t pozycja);
    // For the formats while a definition is read: notes `linie` lines skipped in it from the
    // position `pozycja` of the text being loaded.
    void Odnotuj_pominiete_linie(std::size_t pozycja, std::int32_t linie);
    // For the formats and the class map's repair: notes a link of `obiekt` (by default the object
    // whose definition is being read) to the id `cel_ID` made null, of the kind `rodzaj` (one of
    // the three kinds of a dropped link). The line is the link's own while its definition is
    // read, else the first line of the object's definition.
    void Odnotuj_porzucone_powiazanie(Ustalenia_odczytu::Rodzaj rodzaj, std::int16_t cel_ID,
                                      const PDC_Obiekt* obiekt = nullptr);

    // The passes on open streams; Zapisz_do and Odczytaj_z run both passes of one save or load
    // with the same checks and results as Zapisz and Odczytaj, without the file handling. The
    // save is gathered first and written into the stream whole, so that a refused one writes
    // nothing there. Odczytaj_z reads a stream that is not a text in memory to its end first,
    // into one (0, for want of memory, when it cannot be held).
    int Zapisz_do(std::ostream& plik_wy);
    int Odczytaj_z(std::istream& plik_we);
    // The first pass of a save: the table section, through the class map's table format.
    void Zachowaj(std::ostream& plik_wy);
    // The second pass of a save: one definition per entry, through the format of its class code.
    void Zachowaj_obiekty(std::ostream& plik_wy);
    // The first pass: the table's definition, whose entries the class map turns into objects.
    void Odtworz(std::istream& plik_we);
    // The second pass: one definition per entry of the table section read by Odtworz.
    void Odtworz_obiekty(std::istream& plik_we);

private:
    // The passes on the text in memory that `plik_we` reads.
    void Odtworz_tekst(Tekst_w_pamieci& tekst, std::istream& plik_we);
    void Odtworz_obiekty_tekstu(Tekst_w_pamieci& tekst, std::istream& plik_we);
    // Reads the definition at the read position of `tekst` inside its bounds through `format`
    // bound to `obiekt` (the object of entry `i`, or the table itself for -1); without a format
    // the definition is skipped. The findings of its bounds and of what the format left.
    void Czytaj_definicje(Tekst_w_pamieci& tekst, std::istream& plik_we, Format_obiektow* format, void* obiekt,
                          std::int16_t i);
    // Notes a finding about the entry of object `i` (-1: the table's own definition, -2: none),
    // on the line of the position `pozycja` of the text being loaded.
    void Odnotuj(Ustalenia_odczytu::Rodzaj rodzaj, std::size_t pozycja, std::int16_t i, std::int32_t ile = 0);
    // The same for an entry given by its place, class code and id.
    void Odnotuj_wpis(Ustalenia_odczytu::Rodzaj rodzaj, std::size_t pozycja, std::int32_t wpis, std::int16_t kod_klasy,
                      std::int16_t obiekt_ID, std::int32_t ile = 0);

    // True when the class map supplies the table's format and a format for every entry.
    bool Ma_formaty() const;
    // True when every object of the graph is in the table under an id that a file can hold;
    // otherwise records why not.
    bool Wpisy_do_zapisu();
    // Both passes of a save into the text, with every check of Zapisz before them; 1, or 0 with
    // the reason recorded (the text may then hold part of the save).
    int Zbierz(Tekst_do_zapisu& tekst);
    // Both passes of a load, as Odczytaj_z runs them when nothing throws.
    int Odczytaj_przebiegi(std::istream& plik_we);
    // In a handler: records the exception being handled as the reason (its own text, copied).
    void Nadaj_powod_wyjatku();

    // True, with the reason recorded, when the table could not have its room.
    bool Bez_miejsca();
    // The slot of the index that holds the entry of this id, or else the free slot where it would
    // go; found in constant time (see indeks).
    std::uint16_t Szczelina(std::int16_t obiekt_ID) const;

    // The room of one field of every entry (or of the index, N slots): an array in the table
    // itself, or one taken from the heap once (Przydziel) when the table is made larger. A field
    // is indexed as its array would be. A field of the entries holds no values until they are
    // set, in the table's array as in the heap's (an entry is written before it is read, and a
    // table is made for every save and load); a ZEROWANE room (the index) starts all zero.
    template <class T, int N = MAX_OB, bool ZEROWANE = false>
    class Miejsce {
    public:
        Miejsce() {
            if constexpr (ZEROWANE) {
                std::fill_n(wlasne, N, T{});
            }
        }
        Miejsce(const Miejsce&) = delete;
        Miejsce& operator=(const Miejsce&) = delete;
        // Takes room for n elements from the heap, zeroed for a ZEROWANE room; false when there
        // is none, and the array in the table is kept.
        bool Przydziel(std::size_t n) {
            sterta.reset(ZEROWANE ? new (std::nothrow) T[n]() : new (std::nothrow) T[n]);
            dane = sterta != nullptr ? sterta.get() : wlasne;
            return sterta != nullptr;
        }
        // Gives the heap's room back; the array in the table serves again.
        void Zwolnij() {
            sterta.reset();
            dane = wlasne;
        }
        T& operator[](std::int32_t i) { return dane[i]; }
        const T& operator[](std::int32_t i) const { return dane[i]; }

    private:
        T wlasne[N];
        std::unique_ptr<T[]> sterta;
        T* dane = wlasne;
    };

    // The entries: ids and objects in parallel, in registration order.
    Miejsce<std::int16_t> id_obiektow;
    Miejsce<PDC_Obiekt*> obiekty;
    // Records why the current save or load fails: a fixed text of the table's, or an errno value.
    void Nadaj_powod(const char* powod);
    void Nadaj_powod_systemu(int numer_bledu);

    Mapa_klas* mapa_klas = nullptr;
    std::int16_t pojemnosc = 0;
    std::int16_t ile = 0;
    std::int32_t odrzucone = 0;
    // Of those, the drops of entries that a load could not place.
    std::int32_t odrzucone_przy_odczycie = 0;
    const char* powod = "";
    int blad_systemu = 0;
    // The text of the last exception that ended a save or load, as its reason.
    char powod_wyjatku[160] = {};

    // The load: the first entry its table section registered; for each entry registered from
    // there, how many entries just before it gave no object (their definitions come first and
    // are skipped); the entries since the last one that gave an object.
    std::int16_t poczatek_odczytu = 0;
    Miejsce<std::int32_t> pominiete_przed;
    std::int32_t pominiete = 0;
    std::int32_t wpisy_pliku = 0;
    std::int32_t umieszczone = 0;
    std::int32_t porzucone_powiazania = 0;
    // For each entry registered by the load: its place in the table section and where its
    // definition starts in the text; the text being loaded and the entry whose definition is
    // being read (-1 for none), for the findings.
    Miejsce<std::int32_t> wpis_obiektu;
    Miejsce<std::size_t> definicja_obiektu;
    Tekst_w_pamieci* odczytywany = nullptr;
    std::int16_t czytany = -1;
    Ustalenia_odczytu ustalenia;

    // The index of the ids: open addressing over 2^(16 - przesuniecie) slots, each the position of
    // an entry plus one, or 0 when free. An id's slot is the top bits of its multiplicative hash,
    // and the next slots on, in turn, when that one holds another id; the index is never more than
    // half full, so a free slot ends every search. The default table keeps 256 slots in itself; a
    // larger one has a slot for every 16-bit id, on the heap, where the hash (a bijection of the
    // 16-bit values) gives every id a slot of its own.
    static constexpr int SLOTY_WLASNE = 256;
    Miejsce<std::int16_t, SLOTY_WLASNE, true> indeks;
    std::uint16_t maska = SLOTY_WLASNE - 1;
    int przesuniecie = 8;
};
