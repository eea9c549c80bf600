#include "konsola/Strumienie_konsoli.h"

#include <unistd.h>

#include <ostream>

#include "konsola/Bufor_konsoli.h"

namespace konsola {
namespace {

// A stream with the buffer it prints through. The stream ends first; the buffer's end then
// writes what it still holds.
struct Strumien_konsoli {
    Strumien_konsoli(int deskryptor, std::ostream* powiazany) : bufor(deskryptor), strumien(&bufor) {
        strumien.tie(powiazany);
    }
    Bufor_konsoli bufor;
    std::ostream strumien;
};

}  // namespace

std::ostream& Wyjscie() {
    static Strumien_konsoli wyjscie(STDOUT_FILENO, nullptr);
    return wyjscie.strumien;
}

std::ostream& Bledy() {
    // Made after the standard output, so it ends before it.
    static Strumien_konsoli bledy(STDERR_FILENO, &Wyjscie());
    return bledy.strumien;
}

}  // namespace konsola
