#include "konsola/Tekst_konsoli.h"

#include <ostream>

namespace konsola {

Znak_konsoli Znak_spoza_ascii(const char* tekst) {
    const auto bajt = [tekst](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    const unsigned char pierwszy = bajt(0);
    // The well-formed sequences: their length by the first byte, and the range of the second
    // (narrower than 0x80..0xBF where a wider one would be an overlong form, a surrogate or
    // beyond U+10FFFF).
    std::size_t dlugosc = 0;
    unsigned char od = 0x80;
    unsigned char do_ = 0xBF;
    if (pierwszy >= 0xC2 && pierwszy <= 0xDF) {
        dlugosc = 2;
    } else if (pierwszy >= 0xE0 && pierwszy <= 0xEF) {
        dlugosc = 3;
        od = pierwszy == 0xE0 ? 0xA0 : 0x80;
        do_ = pierwszy == 0xED ? 0x9F : 0xBF;
    } else if (pierwszy >= 0xF0 && pierwszy <= 0xF4) {
        dlugosc = 4;
        od = pierwszy == 0xF0 ? 0x90 : 0x80;
        do_ = pierwszy == 0xF4 ? 0x8F : 0xBF;
    }
    // Checked byte by byte, so that nothing past the text's zero is read.
    bool caly = dlugosc > 0 && bajt(1) >= od && bajt(1) <= do_;
    for (std::size_t i = 2; caly && i < dlugosc; ++i) {
        caly = bajt(i) >= 0x80 && bajt(i) <= 0xBF;
    }
    if (caly) {
        return {dlugosc, pierwszy == 0xC2 && bajt(1) <= 0x9F};  // U+0080..U+009F
    }
    return {1, pierwszy <= 0x9F};  // a byte outside a sequence: a C1 control when 0x80..0x9F
}

std::ostream& operator<<(std::ostream& a, const Tekst_konsoli& t) {
    if (t.tekst == nullptr) {
        return a;
    }
    // Runs of characters shown as they are go out in one write each.
    const char* poczatek = t.tekst;
    const char* p = t.tekst;
    while (*p != '\0') {
        const Znak_konsoli znak = Znak_na_konsoli(p);
        if (znak.sterujacy) {
            a.write(poczatek, p - poczatek);
            a.put('?');
            poczatek = p + znak.dlugosc;
        }
        p += znak.dlugosc;
    }
    return a.write(poczatek, p - poczatek);
}

}  // namespace konsola
