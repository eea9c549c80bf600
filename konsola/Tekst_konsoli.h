// A text as the console shows it. Writing a Tekst_konsoli to a stream writes the text with every
// control byte (below 0x20, and 0x7F) shown as '?', so that no text held by an object (a loaded
// file may hold ESC, BEL, CR...) can move the cursor, clear the screen, ring the bell or send the
// terminal a command; every other byte, those from 0x80 up included, is written as it is. A null
// text writes nothing. Every printer of a text field writes the field through it; the saved files
// are written by the formats and keep the bytes as they are.
#pragma once

#include <iosfwd>

namespace konsola {

// True for a control byte, which the console shows as '?'.
inline bool Sterujacy(char znak) {
    const auto bajt = static_cast<unsigned char>(znak);
    return bajt < 0x20 || bajt == 0x7F;
}

class Tekst_konsoli {
public:
    // The text is borrowed and must outlive the object, which is meant to be written at once.
    explicit Tekst_konsoli(const char* _tekst) : tekst(_tekst) {}

    // Writes the text to a with its control bytes replaced; returns a.
    friend std::ostream& operator<<(std::ostream& a, const Tekst_konsoli& t);

private:
    const char* tekst;
};

}  // namespace konsola
