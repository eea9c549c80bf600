/*
 * Gathers characters in a fixed array and writes them to a descriptor when room runs out, on a
 * flush and at destruction. The put pointers alone record what is held. Each of those paths
 * empties the array through Wypisz.
 */
#include "konsola/Bufor_konsoli.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace konsola {

Bufor_konsoli::Bufor_konsoli(int _deskryptor) : deskryptor(_deskryptor) { setp(miejsce, miejsce + sizeof miejsce); }

Bufor_konsoli::~Bufor_konsoli() { Wypisz(); }

bool Bufor_konsoli::Wypisz() {
    const char* znaki = pbase();
    auto ile = static_cast<std::size_t>(pptr() - pbase());
    // Reset before writing: znaki and ile still describe the old characters, and a failed write
    // leaves none of them to be retried.
    setp(miejsce, miejsce + sizeof miejsce);
    while (ile > 0) {
        const ssize_t zapisane = write(deskryptor, znaki, ile);
        if (zapisane < 0 && errno == EINTR) {
            continue;
        }
        if (zapisane <= 0) {
            return false;
        }
        znaki += zapisane;
        ile -= static_cast<std::size_t>(zapisane);
    }
    return true;
}

int Bufor_konsoli::sync() { return Wypisz() ? 0 : -1; }

Bufor_konsoli::int_type Bufor_konsoli::overflow(int_type znak) {
    if (!Wypisz()) {
        return traits_type::eof();
    }
    // An eof argument brings no character to store; not_eof turns it into a value that means
    // success.
    if (traits_type::eq_int_type(znak, traits_type::eof())) {
        return traits_type::not_eof(znak);
    }
    *pptr() = traits_type::to_char_type(znak);
    pbump(1);
    return znak;
}

std::streamsize Bufor_konsoli::xsputn(const char* znaki, std::streamsize ile) {
    if (ile <= 0) {
        return 0;
    }
    if (ile <= epptr() - pptr()) {
        std::memcpy(pptr(), znaki, static_cast<std::size_t>(ile));  // a piece of one line: it fits
        pbump(static_cast<int>(ile));
        return ile;
    }
    std::streamsize przyjete = 0;
    while (przyjete < ile) {
        // With 1000 of 1024 bytes held, 100 more go in as 24, a write, then 76.
        if (pptr() == epptr() && !Wypisz()) {
            break;
        }
        const std::streamsize kawalek = std::min<std::streamsize>(ile - przyjete, epptr() - pptr());
        std::memcpy(pptr(), znaki + przyjete, static_cast<std::size_t>(kawalek));
        pbump(static_cast<int>(kawalek));
        przyjete += kawalek;
    }
    return przyjete;
}

}  // namespace konsola
