// Tekst_do_zapisu: the text of a save, gathered in memory through an output stream so that it can
// be written to the file at once. Its room grows with the text and is allocated without throwing:
// when no more memory can be had, the character that did not fit is refused, which breaks the
// stream writing to it (badbit), and the text holds what came before. Flushing it does nothing.
#pragma once

#include <cstddef>
#include <streambuf>

class Tekst_do_zapisu final : public std::streambuf {
public:
    Tekst_do_zapisu() = default;
    Tekst_do_zapisu(const Tekst_do_zapisu&) = delete;
    Tekst_do_zapisu& operator=(const Tekst_do_zapisu&) = delete;
    ~Tekst_do_zapisu() override;

    // The text gathered so far: Dlugosc() characters from Dane() (null while it is empty).
    const char* Dane() const { return pbase(); }
    std::size_t Dlugosc() const { return static_cast<std::size_t>(pptr() - pbase()); }

protected:
    int_type overflow(int_type znak) override;
    std::streamsize xsputn(const char* znaki, std::streamsize ile) override;

private:
    // Makes room for at least `wiecej` more characters; false when no memory could be had.
    bool Powieksz(std::size_t wiecej);
    // Moves the write position n characters on (within the room).
    void Przesun(std::size_t n);
};
