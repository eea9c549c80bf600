// Base of every format: the object that writes one persistent object's definition into a saved
// file and reads it back, through one virtual hook per step that a derived format overrides as it
// needs. A format borrows the object it is bound to; the class map that made it keeps it, and the
// static members are the tagged-text primitives that every format shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>

class Tablica_obiektow;

class Format_obiektow {
public:
    // Length of every buffer into which a value or tag name is read, terminating zero included.
    static constexpr std::size_t DL_NAZWY = 80;

    Format_obiektow() = default;
    Format_obiektow(const Format_obiektow&) = delete;
    Format_obiektow& operator=(const Format_obiektow&) = delete;
    virtual ~Format_obiektow() = default;

    // Writes a definition without an object id line: the begin line, then the hooks for the class
    // name, the attributes and the links, then the end line.
    virtual void Zachowaj(std::ostream& plik_wy);
    // The hooks of a definition being written; each writes nothing unless a format overrides it.
    virtual void Zachowaj_powiazania(std::ostream& plik_wy);
    virtual void Zachowaj_nazwe_klasy(std::ostream& plik_wy);
    virtual void Zachowaj_atrybuty(std::ostream& plik_wy);
    // Reads a definition written by Zachowaj: the begin line, the class name line, then the hooks
    // for the attributes and the links (links resolved through tablica_obiektow), then the end
    // line.
    virtual void Odtworz(std::istream& plik_we, Tablica_obiektow* tablica_obiektow);
    // The hooks of a definition being read; each reads nothing unless a format overrides it.
    virtual void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow);
    virtual void Odtworz_atrybuty(std::istream& plik_we);
    // Binds the format to the object it serves next: object formats take a PDC_Obiekt* converted
    // to void*, the table's format a Tablica_obiektow*. The base keeps no object.
    virtual void Nadaj_obiekt(void* _obiekt);

    // Writing primitives. A tag is "<name>", a value runs to the end of its line, and every line
    // ends with std::endl. A writer writes only what the readers take back as written: anything
    // else is refused (Odrzuc), which writes nothing and sets the stream's failbit, so that a
    // save can refuse the text it gathered and say why. A tag name is read back when it holds no
    // "<" and no ">" and has at most DL_ETYKIETY characters; a value of a header or a name line
    // when it holds no "<" and has at most DL_WARTOSCI characters (with its line end it is then
    // read whole); and no text may make a line that a reader takes for the begin or end line of
    // a definition or the end line of the table (Linia_struktury), which only their own writers
    // write.

    // The longest tag name, and the longest value, that a reader takes back whole.
    static constexpr std::size_t DL_ETYKIETY = DL_NAZWY - 1;
    static constexpr std::size_t DL_WARTOSCI = DL_NAZWY - 2;

    // "<etykieta>", no end of line. (The three writers of a tag are written here, so that a name
    // given as a literal is measured and checked where it is written.)
    static void Zachowaj_etykiete(std::ostream& plik_wy, const char* etykieta) {
        const std::string_view nazwa = Kawalek(etykieta);
        if (!Czytelna_etykieta(nazwa)) {
            Odrzuc(plik_wy, ZLA_ETYKIETA);
            return;
        }
        Pisz_etykiete(plik_wy, nazwa);
    }
    // nazwa and the end of line; a null text is written as an empty one.
    static void Zachowaj_nazwe(std::ostream& plik_wy, const char* nazwa);
    // A text value that is read back as one word (Odtworz_slowo): the text and the end of line.
    // An empty (or null) text, or one that holds white space, would come back as another value.
    static void Zachowaj_slowo(std::ostream& plik_wy, const char* slowo);
    // "<etykieta>", nazwa, the end of line.
    static void Zachowaj_naglowek(std::ostream& plik_wy, const char* etykieta, const char* nazwa) {
        const std::string_view e = Kawalek(etykieta);
        const std::string_view n = Kawalek(nazwa);
        if (const char* powod = Powod_naglowka(e, n)) {
            Odrzuc(plik_wy, powod);
            return;
        }
        Pisz_naglowek(plik_wy, e, n);
    }
    // "<etykieta>", the number in decimal, the end of line.
    static void Zachowaj_naglowek_liczby(std::ostream& plik_wy, const char* etykieta, std::int16_t liczba) {
        const std::string_view e = Kawalek(etykieta);
        if (!Czytelna_etykieta(e)) {
            Odrzuc(plik_wy, ZLA_ETYKIETA);
            return;
        }
        Pisz_naglowek_liczby(plik_wy, e, liczba);
    }
    static void Zachowaj_ID(std::ostream& plik_wy, std::int16_t obiekt_ID);  // "<id>" and the number
    // The first line of an attribute block that opens with a number: "<", the number in decimal,
    // the end of line.
    static void Zachowaj_pierwsza_liczbe(std::ostream& plik_wy, std::int16_t liczba);
    // The begin line "<Definicja_obiektu>" and the end line "<\Definicja_obiektu>" of a definition.
    static void Zachowaj_poczatek_def(std::ostream& plik_wy);
    static void Zachowaj_koniec_def(std::ostream& plik_wy);
    // The end line of the table section, "<\Tablica_obiektow>" (the table's format writes it).
    static void Zachowaj_koniec_tablicy_obiektow(std::ostream& plik_wy);

    // Refuses what was to be written: nothing is written, the stream's failbit is set and, when
    // the stream gathers the text of a save (Tekst_do_zapisu), the reason is kept there for the
    // table to report (the first one of the save). powod is a text that outlives the save.
    static void Odrzuc(std::ostream& plik_wy, const char* powod);
    // True when the line that the stream's current line and `tekst` would make is the begin or
    // end line of a definition or the end line of the table. The current line is known on the
    // text of a save; on any other stream the text is taken to start its line.
    static bool Linia_struktury(std::ostream& plik_wy, std::string_view tekst) {
        // Each of these lines ends with its only ">": a text that does not end with one, which is
        // nearly every text, makes none of them.
        return !tekst.empty() && tekst.back() == '>' && Linia_struktury_w_wierszu(plik_wy, tekst);
    }
    // True when a reader takes the tag name back as written.
    static constexpr bool Czytelna_etykieta(std::string_view nazwa) {
        return nazwa.size() <= DL_ETYKIETY && nazwa.find('<') == std::string_view::npos &&
               nazwa.find('>') == std::string_view::npos;
    }
    // True when a reader takes the value of a header or a name line back as written (its
    // structure apart).
    static constexpr bool Czytelna_wartosc(std::string_view wartosc) {
        return wartosc.size() <= DL_WARTOSCI && wartosc.find('<') == std::string_view::npos;
    }

    // The reasons of the writers' refusals, as the object table reports them.
    static constexpr const char* ZLE_SLOWO = "a text is empty or holds white space, so it would not read back";
    static constexpr const char* LINIA_STRUKTURY =
        "a text would make the begin or end line of a definition or the end line of the table, so it would "
        "not read back";
    static constexpr const char* ZLA_ETYKIETA =
        "a tag (a link tag) holds \"<\" or \">\" or is longer than 79 characters, so it would not read back";
    static constexpr const char* ZLA_WARTOSC =
        "a value (a class name) holds \"<\" or is longer than 78 characters, so it would not read back";
    static constexpr const char* OBIEKT_INNEJ_KLASY =
        "the format of an object's class code serves another class, so the object would not be written";

    // Reading primitives. Reading is tolerant and never fails loudly: a tag that does not match
    // leaves the stream where it was, a value is read up to the next "<", and at the end of the
    // input a tag read gives 0, a value an empty text and an id -1. A read that obtains nothing
    // leaves the stream able to read what follows; only the end of the input ends reading. No
    // read fills a buffer beyond its size, and none allocates but the two that return a new
    // array. Each is one reader of a view of the text: on a loaded file's text in memory
    // (Tekst_w_pamieci) it reads in place; on any other stream buffer it reads a copy of what is
    // left and moves the buffer on by what it consumed, with the same results (an input that
    // cannot report its read position, a pipe, reads as one that has ended, and loses nothing).

    // 1 when the next tag is etykieta (then consumed); 0 otherwise, with nothing consumed. A name
    // that holds a ">" never matches: the name read from the text ends there. (Written here, so
    // that the length of a name given as a literal is known where it is written.)
    static std::int16_t Odtworz_etykiete(std::istream& plik_we, const char* etykieta) {
        if (etykieta == nullptr) {
            return 0;
        }
        const std::string_view nazwa(etykieta);
        return nazwa.find('>') == std::string_view::npos ? Odtworz_etykiete_bez_zamkniecia(plik_we, nazwa) : 0;
    }
    // The text up to the next "<" (at most DL_NAZWY - 1 characters) into the caller's nazwa, one
    // final line end (a newline, or a carriage return and a newline) removed.
    static void Odtworz_nazwe(std::istream& plik_we, char (&nazwa)[DL_NAZWY]);
    // The same text in a new array of DL_NAZWY characters. Null only when the array could not be
    // allocated; nothing is read then.
    static std::unique_ptr<char[]> Odtworz_nazwe(std::istream& plik_we);
    // The number after an "id" tag, or -1 when the next tag is not "id".
    static std::int16_t Odtworz_ID(std::istream& plik_we);
    // Read the begin or the end line of a definition: the tag when it is there, then one
    // character (the line end) whatever it is.
    static void Odtworz_poczatek_def(std::istream& plik_we);
    static void Odtworz_koniec_def(std::istream& plik_we);
    // Reads one whole definition and discards it, by its bounds (Granice_definicji): from the
    // line the input stands on (its begin line, or stray lines before a begin line) up to and
    // including its end line. A begin line met before any end line (a definition cut short) is
    // left unread, so it still starts the next definition; the end of the input ends the skip.
    static void Pomin_definicje(std::istream& plik_we);
    // The value of a class name line, as Odtworz_nazwe gives it, in a new array or the caller's;
    // the "Nazwa_klasy" tag is read when it is there and not required.
    static std::unique_ptr<char[]> Odtworz_nazwe_klasy(std::istream& plik_we);
    static void Odtworz_nazwe_klasy(std::istream& plik_we, char (&nazwa)[DL_NAZWY]);
    // Reads a class name line and discards the name.
    static void Pomin_nazwe_klasy(std::istream& plik_we);

    // A value read with Odtworz_nazwe, converted as a decimal integer: leading white space
    // skipped, an optional sign, digits up to the first other character; no digits give 0, and a
    // number beyond the 16-bit range gives the nearest 16-bit value.
    static std::int16_t Odtworz_liczbe_z_nazwy(std::istream& plik_we);
    // Converts text the same way.
    static std::int16_t Na_liczbe(const char* tekst);

    // An attribute number, read as the stream's formatted input reads a decimal integer (white
    // space skipped, an optional sign, every digit that follows). When no number can be read (no
    // digits, a value out of range, the end of the input, a stream that is not good) the
    // variable keeps its value, the result is false and the stream stays readable.
    static bool Odtworz_liczbe(std::istream& plik_we, std::int16_t& wartosc);
    // An attribute word, taken after skipping white space up to the next white space (white space
    // is the "C" locale's six characters, in any locale): the whole word is consumed and its first
    // rozmiar - 1 characters are kept; at the end of the input the text is empty.
    static void Odtworz_slowo(std::istream& plik_we, char* tekst, std::size_t rozmiar);
    // The same into an array, whose size is rozmiar.
    template <std::size_t N>
    static void Odtworz_slowo(std::istream& plik_we, char (&tekst)[N]) {
        Odtworz_slowo(plik_we, tekst, N);
    }
    // Notes that a value which the definition being read should hold is not in it (a line that
    // is missing, such as the id line or a link line), so that the load reports the definition.
    static void Odnotuj_brak(std::istream& plik_we);
    // Reads one character and discards it, whatever it is (nothing at the end of the input); a
    // carriage return directly followed by a line feed counts as one character.
    static void Pomin_znak(std::istream& plik_we);

private:
    // A text as a piece of a line: a null text is written as an empty one.
    static std::string_view Kawalek(const char* tekst) {
        return tekst != nullptr ? std::string_view(tekst) : std::string_view();
    }
    // Why a header line "<etykieta>nazwa" would not read back, or null when it would.
    static constexpr const char* Powod_naglowka(std::string_view etykieta, std::string_view nazwa) {
        if (!Czytelna_etykieta(etykieta)) {
            return ZLA_ETYKIETA;
        }
        if (!Czytelna_wartosc(nazwa)) {
            return ZLA_WARTOSC;
        }
        // The line is "<", the name, ">": a structural line when the value is empty.
        if (nazwa.empty() && (etykieta == "Definicja_obiektu" || etykieta == "\\Definicja_obiektu" ||
                              etykieta == "\\Tablica_obiektow")) {
            return LINIA_STRUKTURY;
        }
        return nullptr;
    }
    // Linia_struktury for a text that ends with ">".
    static bool Linia_struktury_w_wierszu(std::ostream& plik_wy, std::string_view tekst);
    // The writers of a tag, for names as pieces.
    static void Pisz_etykiete(std::ostream& plik_wy, std::string_view etykieta);
    static void Pisz_naglowek(std::ostream& plik_wy, std::string_view etykieta, std::string_view nazwa);
    static void Pisz_naglowek_liczby(std::ostream& plik_wy, std::string_view etykieta, std::int16_t liczba);
    // Odtworz_etykiete for a name that holds no ">" and no zero character.
    static std::int16_t Odtworz_etykiete_bez_zamkniecia(std::istream& plik_we, std::string_view etykieta);
};

// A format prints nothing to the console.
std::ostream& operator<<(std::ostream& a, const Format_obiektow& b);
