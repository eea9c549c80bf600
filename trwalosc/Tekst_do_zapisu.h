// Tekst_do_zapisu: the text of a save, gathered in memory through an output stream so that it can
// be written to the file at once. Its room grows with the text and is allocated without throwing:
// when no more memory can be had, the character that did not fit is refused, which breaks the
// stream writing to it (badbit), and the text holds what came before. Flushing it does nothing.
//
// The formats' writers put whole lines straight into its room (Bufor_z_miejscem: Miejsce_na,
// which grows the room, and Dopisane) instead of passing them through the stream's insertions;
// Z_bufora tells such a buffer from any other. A writer that refuses a text marks the whole text
// as one not to be saved (Odrzuc), with its reason.
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>
#include <string_view>

#include "trwalosc/Bufor_z_miejscem.h"

class Tekst_do_zapisu final : public Bufor_z_miejscem {
public:
    // An empty text with no room yet.
    Tekst_do_zapisu() = default;
    Tekst_do_zapisu(const Tekst_do_zapisu&) = delete;
    Tekst_do_zapisu& operator=(const Tekst_do_zapisu&) = delete;
    // Releases the room.
    ~Tekst_do_zapisu() override = default;

    // The text gathered so far: Dlugosc() characters from Dane() (null while it is empty).
    const char* Dane() const { return pbase(); }
    // The number of characters gathered.
    std::size_t Dlugosc() const { return static_cast<std::size_t>(pptr() - pbase()); }

    // The buffer as a text of a save, or null when it is a buffer of another kind.
    static Tekst_do_zapisu* Z_bufora(std::streambuf* bufor) { return Bufor_jako<Tekst_do_zapisu>(bufor); }

    // The line being written: the characters after the last line end (all of them when there is
    // none).
    std::string_view Wiersz() const;
    // Marks the text as one that must not be saved, for the reason given (a text that outlives
    // the save); the first reason stays. Null until a writer refuses.
    void Odrzuc(const char* _powod) {
        if (powod == nullptr) {
            powod = _powod;
        }
    }
    const char* Podaj_odmowe() const { return powod; }
    // Forgets the reason, for a save that begins.
    void Zeruj_odmowe() { powod = nullptr; }
    // Cuts the text back to its first `dlugosc` characters (at most its length): what a refused
    // save had added is gone.
    void Obetnij(std::size_t dlugosc) {
        if (dlugosc < Dlugosc()) {
            char* const poczatek = pbase();
            setp(poczatek, epptr());
            Dopisane(dlugosc);
        }
    }

protected:
    // Adds the character, growing the room when it is full; eof when no memory could be had.
    int_type overflow(int_type znak) override;
    // Adds the characters, growing the room as needed; 0 (nothing added) when no memory could be
    // had.
    std::streamsize xsputn(const char* znaki, std::streamsize ile) override;
    // A flush of a text in memory does nothing.
    int sync() override { return 0; }
    // Grows the room to hold at least n more characters; false when no memory could be had (the
    // text is unchanged).
    bool Zrob_miejsce(std::size_t n) override;

private:
    std::unique_ptr<char[]> blok;  // the room, allocated without throwing
    const char* powod = nullptr;
};
