// A text as the console shows it. Writing a Tekst_konsoli to a stream writes the text with every
// control character shown as one '?', so that no text held by an object (a loaded file may hold
// ESC, BEL, CR, CSI...) can move the cursor, clear the screen, ring the bell or send the terminal
// a command. The control characters are the bytes below 0x20 and 0x7F, the C1 controls of a
// terminal of 8-bit characters (a byte 0x80..0x9F that is not part of a well-formed UTF-8
// sequence) and those of a UTF-8 terminal (the sequences of U+0080..U+009F); every other
// character, a UTF-8 letter or a byte from 0xA0 up, is written as it is. A null text writes
// nothing. Every printer of a text field writes the field through it; the saved files are
// written by the formats and keep the bytes as they are.
#pragma once

#include <cstddef>
#include <iosfwd>

namespace konsola {

// The character that begins a text: its length in bytes, and whether the console shows it as '?'.
struct Znak_konsoli {
    std::size_t dlugosc;
    bool sterujacy;
};

// Znak_konsoli for a text that begins with a byte from 0x80 up (out of line: rare in the texts).
Znak_konsoli Znak_spoza_ascii(const char* tekst);

// The character at the start of `tekst`, a text ended by a zero and not at its end.
inline Znak_konsoli Znak_na_konsoli(const char* tekst) {
    const auto bajt = static_cast<unsigned char>(*tekst);
    if (bajt < 0x80) {
        return {1, bajt < 0x20 || bajt == 0x7F};
    }
    return Znak_spoza_ascii(tekst);
}

// Copies the text (up to its zero) to `cel` as the console shows it, each control character as
// one '?'; `cel` has room for the whole text. Returns the end of what it wrote. (Inline: a
// printed line copies its value through it, byte by byte.)
inline char* Kopiuj_na_konsole(char* cel, const char* tekst) {
    for (;;) {
        const auto bajt = static_cast<unsigned char>(*tekst);
        if (static_cast<unsigned char>(bajt - 0x20) < 0x5F) {  // 0x20..0x7E, the usual byte
            *cel++ = *tekst++;
            continue;
        }
        if (bajt == 0) {
            return cel;
        }
        const Znak_konsoli znak = Znak_na_konsoli(tekst);
        if (znak.sterujacy) {
            *cel++ = '?';
            tekst += znak.dlugosc;
        } else {
            for (std::size_t i = 0; i < znak.dlugosc; ++i) {
                *cel++ = *tekst++;
            }
        }
    }
}

class Tekst_konsoli {
public:
    // The text is borrowed and must outlive the object, which is meant to be written at once.
    explicit Tekst_konsoli(const char* _tekst) : tekst(_tekst) {}

    // Writes the text to a with its control characters replaced; returns a.
    friend std::ostream& operator<<(std::ostream& a, const Tekst_konsoli& t);

private:
    const char* tekst;
};

}  // namespace konsola
