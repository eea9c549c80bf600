// Writing lines of text into a console stream. A line is its text, a newline and a flush of the
// stream, as inserting the text and std::endl gives it; the whole line goes into the stream
// buffer at once, through the writers' one protocol (trwalosc/Bufor_z_miejscem.h): on a stream
// that is good, tied to no other stream and not flushed after every insertion, the line goes to
// the stream buffer directly, without the pass through the stream's checks that each insertion
// costs; on any other stream it is written and flushed through the stream. Either way the stream
// ends in the same state: a write that the buffer does not take whole makes the stream bad, and
// so does a failed flush.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace konsola {

// One line: a label, a value and the end of line, as the label and the value inserted into the
// stream and std::endl give them; a text value is shown as the console shows it, every control
// character as '?' (Tekst_konsoli). A stream with a field width or other format flags than its
// defaults set takes those insertions themselves, so that the line is formatted as they format
// it. A null text is printed as an empty one; a number is printed in decimal.
void Wypisz_wiersz(std::ostream& a, std::string_view etykieta, const char* wartosc);
// The same line with a number as its value.
void Wypisz_wiersz(std::ostream& a, std::string_view etykieta, std::int16_t liczba);

}  // namespace konsola
