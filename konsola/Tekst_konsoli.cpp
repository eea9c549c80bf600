#include "konsola/Tekst_konsoli.h"

#include <ostream>

namespace konsola {

std::ostream& operator<<(std::ostream& a, const Tekst_konsoli& t) {
    if (t.tekst == nullptr) {
        return a;
    }
    // Runs of plain bytes go out in one write each.
    const char* poczatek = t.tekst;
    const char* p = t.tekst;
    for (; *p != '\0'; ++p) {
        if (Sterujacy(*p)) {
            a.write(poczatek, p - poczatek);
            a.put('?');
            poczatek = p + 1;
        }
    }
    return a.write(poczatek, p - poczatek);
}

}  // namespace konsola
