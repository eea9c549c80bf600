// Tekst_w_pamieci: the whole text of a file being loaded, held in memory as a stream buffer
// that the formats' readers read and reposition (a tag that does not match returns to where it
// began). It is read only. Its memory is allocated without throwing: Przydziel reports a
// failure, and a text that could not be held is never read.
#pragma once

#include <cstddef>
#include <ios>
#include <memory>
#include <streambuf>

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

protected:
    pos_type seekoff(off_type przesuniecie, std::ios_base::seekdir kierunek, std::ios_base::openmode tryb) override;
    pos_type seekpos(pos_type pozycja, std::ios_base::openmode tryb) override;

private:
    std::unique_ptr<char[]> tekst;
    std::size_t rozmiar = 0;
};
