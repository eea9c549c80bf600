// Tekst_w_pamieci: the whole text of a file being loaded, held in memory as a stream buffer
// that the formats' readers read and reposition. It is filled first, through the writers' one
// room protocol (Bufor_z_miejscem: Miejsce_na, which grows the room, and Dopisane), and then read
// (Czytaj_od_poczatku); the stream's reading side is read only. Its memory is allocated without
// throwing: Miejsce_na and Wczytaj report a failure, and a text that could not be held is never
// read.
//
// As its get area always holds everything that is left to read, the readers look ahead in it
// (Reszta) and move on (Przesun) instead of asking for a position and returning to it: a tag that
// does not match is simply not consumed. Z_bufora tells such a buffer from any other, and
// Na_tekscie gives a reader the text in memory of any input. The end of what can be read may be
// moved before the end of the text (Nadaj_granice): the readers then see a window of the text, as
// the object table reads each definition inside its own bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ios>
#include <istream>
#include <memory>
#include <streambuf>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "trwalosc/Bufor_z_miejscem.h"

class Tekst_w_pamieci final : public Bufor_z_miejscem {
public:
    Tekst_w_pamieci() = default;

    // Empties the text and releases its room; a text is then filled anew.
    void Oproznij();
    // Makes what was filled so far the text, read from its first character on.
    void Czytaj_od_poczatku();
    // Makes everything that is left to read in `bufor` the text, read from its first character
    // on; the buffer is read to its end. False when no memory could be had (the text is then
    // empty).
    bool Wczytaj(std::streambuf& bufor);

    // The buffer as a text in memory, or null when it is a buffer of another kind (a file's, a
    // string's): only this class guarantees that its get area holds the whole rest of the input.
    static Tekst_w_pamieci* Z_bufora(std::streambuf* bufor) {
        return bufor != nullptr && typeid(*bufor) == typeid(Tekst_w_pamieci) ? static_cast<Tekst_w_pamieci*>(bufor)
                                                                             : nullptr;
    }
    // Runs czytaj(Tekst_w_pamieci&) on the text in memory that plik_we reads: its own buffer when
    // that is one, otherwise a copy of what is left in the buffer, after which the buffer is moved
    // on by as much as czytaj consumed of the copy. A buffer that cannot report its read position
    // (a pipe) or whose rest no memory can hold gives an empty copy and is left as it is.
    template <class Czytaj>
    static void Na_tekscie(std::istream& plik_we, Czytaj&& czytaj) {
        if (Tekst_w_pamieci* w_pamieci = Z_bufora(plik_we.rdbuf())) {
            czytaj(*w_pamieci);
            return;
        }
        using Typ = std::remove_reference_t<Czytaj>;
        Na_kopii(
            plik_we.rdbuf(), [](Tekst_w_pamieci& kopia, void* dane) { (*static_cast<Typ*>(dane))(kopia); },
            static_cast<void*>(&czytaj));
    }

    // Everything not yet read, from the read position to the end of the text (or of the window).
    std::string_view Reszta() const { return {gptr(), static_cast<std::size_t>(egptr() - gptr())}; }
    // Consumes the next n characters (at most what is left).
    void Przesun(std::size_t n) {
        const auto zostalo = static_cast<std::size_t>(egptr() - gptr());
        setg(eback(), gptr() + (n < zostalo ? n : zostalo), egptr());
    }
    // The read position, counted in characters from the start of the text.
    std::size_t Pozycja() const { return static_cast<std::size_t>(gptr() - eback()); }
    // The whole text, whatever the window.
    std::string_view Calosc() const { return {eback(), dlugosc}; }
    // Bounds the readers to one definition: the read position moves to `poczatek`, and the text
    // ends for them at `koniec` (both at most the text's length), until Zdejmij_granice. Its
    // begin lines and its end line are then the object table's to read: the readers of those
    // lines read nothing at the start (W_granicach and Na_poczatku) and at the end.
    void Nadaj_granice(std::size_t poczatek, std::size_t koniec);
    void Zdejmij_granice();
    bool W_granicach() const { return w_granicach; }
    bool Na_poczatku() const { return w_granicach && Pozycja() == poczatek_granic; }
    // Moves the read position to `pozycja` (at most the end the readers see).
    void Przejdz_do(std::size_t pozycja);

    // The 1-based number of the line on which the character at `pozycja` stands (the line after
    // the last line end for the text's length). Counted on from the last position asked for, so
    // that asking in order reads the text once.
    std::size_t Numer_linii(std::size_t pozycja);

    // Notes that a reader wanted a value where the text (or the window) had ended; Zabraklo tells
    // whether one did since the last Zeruj_braki.
    void Odnotuj_brak() { brak = true; }
    bool Zabraklo() const { return brak; }
    // Notes `linie` lines from the position `pozycja` that a reader ran over without using them
    // (a value that runs on over lines of its own); Pominiete_linie counts them since the last
    // Zeruj_braki, Pominiete_od gives the first position noted.
    void Odnotuj_pominiete(std::size_t pozycja, std::int32_t linie) {
        if (pominiete_linie == 0) {
            pominiete_od = pozycja;
        }
        pominiete_linie += linie;
    }
    std::int32_t Pominiete_linie() const { return pominiete_linie; }
    std::size_t Pominiete_od() const { return pominiete_od; }
    void Zeruj_braki() {
        brak = false;
        pominiete_linie = 0;
    }

protected:
    // Grows the room to hold at least n more characters (exactly that many for the first room);
    // the text read so far stays where the readers stand in it.
    bool Zrob_miejsce(std::size_t n) override;
    // The read position of the stream, moved within what the readers see; the writing side has none.
    pos_type seekoff(off_type przesuniecie, std::ios_base::seekdir kierunek, std::ios_base::openmode tryb) override;
    pos_type seekpos(pos_type pozycja, std::ios_base::openmode tryb) override;

private:
    // Na_tekscie on a buffer of another kind (kept out of line, so that the common way stays
    // short).
    static void Na_kopii(std::streambuf* bufor, void (*czytaj)(Tekst_w_pamieci&, void*), void* dane);

    std::unique_ptr<char[]> tekst;
    std::size_t dlugosc = 0;
    std::size_t poczatek_granic = 0;
    bool w_granicach = false;
    bool brak = false;
    std::int32_t pominiete_linie = 0;
    std::size_t pominiete_od = 0;
    // The last position whose line was counted, and its line.
    std::size_t policzona_pozycja = 0;
    std::size_t policzona_linia = 1;
};
