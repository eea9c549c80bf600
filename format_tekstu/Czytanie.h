// The readers of the tagged text, each written once on a view of the text: a reader parses the
// start of the view and advances it past what it consumed, and never looks beyond the view's end,
// which is the end of the input it reads (the whole text, or the window of one definition).
// Na_widoku runs a reader on what an input has left to read: in place on a loaded file's text in
// memory, through one copy of the rest on any other stream buffer (Tekst_w_pamieci::Na_tekscie).
// The format's reading primitives are these readers run through Na_widoku.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string_view>
#include <type_traits>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Tekst_w_pamieci.h"

namespace czytanie {

// White space of the file: the six white-space characters of the "C" locale, whatever locale the
// program has chosen, so that a file reads the same everywhere.
inline bool Bialy(char znak) { return znak == ' ' || (znak >= '\t' && znak <= '\r'); }

// The length of the start of `tekst` that runs up to the character `stop` (not included), at most
// `limit` characters.
inline std::size_t Do_znaku(std::string_view tekst, char stop, std::size_t limit) {
    limit = std::min(limit, tekst.size());
    if (limit == 0) {
        return 0;
    }
    const void* znaleziony = std::memchr(tekst.data(), stop, limit);
    return znaleziony != nullptr ? static_cast<std::size_t>(static_cast<const char*>(znaleziony) - tekst.data())
                                 : limit;
}

// Runs czytaj(std::string_view&), or czytaj(std::string_view&, Tekst_w_pamieci&) for a reader
// that notes what it finds in the text, on the rest of plik_we and consumes what it advanced the
// view by. A reader returns false when it obtained nothing; when it did so at the end of the
// view, the text in memory notes that a value was missing there (Tekst_w_pamieci::Zabraklo).
template <class Czytaj>
void Na_widoku(std::istream& plik_we, Czytaj&& czytaj) {
    Tekst_w_pamieci::Na_tekscie(plik_we, [&czytaj](Tekst_w_pamieci& tekst) {
        std::string_view reszta = tekst.Reszta();
        const std::size_t przed = reszta.size();
        bool dostal = false;
        if constexpr (std::is_invocable_v<Czytaj&, std::string_view&, Tekst_w_pamieci&>) {
            dostal = czytaj(reszta, tekst);
        } else {
            dostal = czytaj(reszta);
        }
        if (!dostal && reszta.empty()) {
            tekst.Odnotuj_brak();
        }
        tekst.Przesun(przed - reszta.size());
    });
}

// Primitives of a line (Odczyt_linii.cpp).

// When the view begins with the tag etykieta (a name without ">" and without zero characters),
// consumes it and returns true. The first character is not examined; the name runs up to the
// next ">", to Format_obiektow::DL_NAZWY - 1 characters or to the end of the view, and compares
// as a C string (it ends at a zero character); a match also takes the character after the name
// (the ">"), when there is one.
// (The usual case, the whole name and its ">" within the view, is compared here, where a name
// given as a literal has a known length; the rest out of line.)
bool Etykieta_ogolnie(std::string_view& tekst, std::string_view etykieta);
inline bool Etykieta(std::string_view& tekst, std::string_view etykieta) {
    const std::size_t dlugosc = etykieta.size();
    if (dlugosc + 1 < tekst.size() && dlugosc < Format_obiektow::DL_NAZWY - 1 && tekst[dlugosc + 1] == '>') {
        if (std::memcmp(tekst.data() + 1, etykieta.data(), dlugosc) != 0) {
            return false;
        }
        tekst.remove_prefix(dlugosc + 2);
        return true;
    }
    return Etykieta_ogolnie(tekst, etykieta);
}
// True when the view begins with the tag etykieta; nothing is consumed.
bool Przed_etykieta(std::string_view tekst, std::string_view etykieta);
// The value up to the next "<" (at most DL_NAZWY - 1 characters), consumed and seen in place.
// `koniec_linii`, when given, receives the position in the value of its first line feed (the
// value's length when it holds none).
std::string_view Wartosc(std::string_view& tekst, std::size_t* koniec_linii = nullptr);
// The value with one final line end (a newline, or a carriage return and a newline) removed.
std::string_view Wartosc_bez_konca_linii(std::string_view& tekst);
// A value as Wartosc reads it from the rest of `w_tekscie` that `tekst` views: a value that runs
// on over more lines than its own (no saved value does) has those lines noted as skipped.
std::string_view Wartosc(std::string_view& tekst, Tekst_w_pamieci& w_tekscie);
std::string_view Wartosc_bez_konca_linii(std::string_view& tekst, Tekst_w_pamieci& w_tekscie);
// Consumes one character (a carriage return and a line feed count as one); false at the end.
bool Znak(std::string_view& tekst);
// Consumes the rest of the line, its line feed included.
void Linia(std::string_view& tekst);

// Values (Odczyt_wartosci.cpp).

// A decimal integer at the start of the text: leading white space skipped, an optional sign,
// digits up to the first other character; no digits give 0, a number beyond 16 bits the
// nearest 16-bit value. The text ends at its end or at a zero character.
std::int16_t Liczba_z(std::string_view tekst);
// An attribute number, consumed as the stream's formatted input consumes a decimal integer;
// false, the variable unchanged, when no 16-bit number is there.
bool Liczba(std::string_view& tekst, std::int16_t& wartosc);
// A word after white space, consumed whole, its first rozmiar - 1 characters kept in tekst;
// false (an empty text) when there is none.
bool Slowo(std::string_view& tekst, char* slowo, std::size_t rozmiar);

}  // namespace czytanie
