// Tekst_w_pamieci: the whole text of a file being loaded, held in memory as a stream buffer
// that the formats' readers read and reposition. It is read only. Its memory is allocated
// without throwing: Przydziel reports a failure, and a text that could not be held is never read.
//
// As its get area always holds everything that is left to read, the readers look ahead in it
// (Reszta) and move on (Przesun) instead of asking for a position and returning to it: a tag that
// does not match is simply not consumed. Z_bufora tells such a buffer from any other.
#pragma once

#include <cstddef>
#include <ios>
#include <memory>
#include <streambuf>
#include <string_view>
#include <typeinfo>

class Tekst_w_pamieci final : public std::streambuf {
public:
    Tekst_w_pamieci() = default;

    // Makes room for a text of `rozmiar` characters, in place of any earlier text; false when no
    // memory could be had (the text is then empty).
    bool Przydziel(std::size_t rozmiar);
    // The room, for the caller to fill: rozmiar characters from Miejsce().
    char* Miejsce() { return tekst.get(); }
    // Makes the first `dlugosc` characters of the room (at most its size) the text, read from
    // its first character on.
    void Nadaj_dlugosc(std::size_t dlugosc);

    // The buffer as a text in memory, or null when it is a buffer of another kind (a file's, a
    // string's): only this class guarantees that its get area holds the whole rest of the input.
    static Tekst_w_pamieci* Z_bufora(std::streambuf* bufor) {
        return bufor != nullptr && typeid(*bufor) == typeid(Tekst_w_pamieci) ? static_cast<Tekst_w_pamieci*>(bufor)
                                                                              : nullptr;
    }
    // Everything not yet read, from the read position to the end of the text.
    std::string_view Reszta() const { return {gptr(), static_cast<std::size_t>(egptr() - gptr())}; }
    // Consumes the next n characters (at most what is left).
    void Przesun(std::size_t n) {
        const auto zostalo = static_cast<std::size_t>(egptr() - gptr());
        setg(eback(), gptr() + (n < zostalo ? n : zostalo), egptr());
    }

protected:
    pos_type seekoff(off_type przesuniecie, std::ios_base::seekdir kierunek, std::ios_base::openmode tryb) override;
    pos_type seekpos(pos_type pozycja, std::ios_base::openmode tryb) override;

private:
    std::unique_ptr<char[]> tekst;
    std::size_t rozmiar = 0;
};
