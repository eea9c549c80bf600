// Granice_definicji: where one definition of a loaded text lies, found by its lines alone. A
// begin line is a line that is exactly "<Definicja_obiektu>", an end line one that is exactly
// "<\Definicja_obiektu>" (either may end with a carriage return before its line feed). A
// definition read from a line start:
// - when that line is not a begin line, and after it a begin line comes before any end line, the
//   lines up to that begin line are no definition's and are skipped;
// - its first line, whole, is then its begin line, whatever it holds, and begin lines right after
//   it are skipped as doubled;
// - it ends at the next end line, which belongs to it, or just before the next begin line, which
//   starts the next definition, or at the end of the text.
// All positions are counted from the start of the text given to Znajdz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct Granice_definicji {
    std::size_t poczatek = 0;         // the first line, taken as the begin line
    std::size_t tresc = 0;            // what follows the begin line and the doubled ones
    std::size_t koniec = 0;           // the end of what the format reads: the end line, or the next begin line
    std::size_t za = 0;               // where the next definition is looked for: after the end line, or koniec
    std::int32_t linie_przed = 0;     // lines skipped before the first line
    std::int32_t zdublowane = 0;      // begin lines skipped after it
    bool pierwsza_poczatkiem = true;  // the first line is a begin line
    bool z_koncem = false;            // the definition ends at its end line

    // The bounds of the definition that `tekst` (which starts at a line start) begins with; for an
    // empty text, all zero.
    static Granice_definicji Znajdz(std::string_view tekst);
    // True when the line of `tekst` that starts at `od` and runs to `do_` (its line feed, or the
    // end) is exactly `wzor`, a carriage return before the line feed allowed.
    static bool Linia_jest(std::string_view tekst, std::size_t od, std::size_t do_, std::string_view wzor);
    // The position of the end of the line that starts at `od` (its line feed, or the end).
    static std::size_t Koniec_linii(std::string_view tekst, std::size_t od);
    // The number of lines of `tekst` (a last line without a line feed counts).
    static std::int32_t Liczba_linii(std::string_view tekst);
};
