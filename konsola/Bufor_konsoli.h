// Bufor_konsoli: the stream buffer through which the two programs print to standard output and
// standard error (the console streams, Strumienie_konsoli.h). It holds what is printed until the
// stream is flushed (the end of every line, every key wait) and then hands it to the system in
// write calls on the descriptor, as many as a short write or a signal needs; what does not fit
// in its room is written as soon as the room is full. A write that fails makes the flush fail
// (the stream goes bad) and drops what was held. It allocates nothing. When it ends, it writes
// what it still holds.
//
// The line writers (Wiersz.h) put a whole line straight into its room (Bufor_z_miejscem:
// Miejsce_na, Dopisane) instead of passing it through the stream's insertions; it makes no more
// room than it has, so a line that does not fit takes the stream's way, which writes what is held
// whenever the room is full. Z_bufora tells such a buffer from any other.
#pragma once

#include <cstddef>
#include <streambuf>

#include "trwalosc/Bufor_z_miejscem.h"

namespace konsola {

class Bufor_konsoli final : public Bufor_z_miejscem {
public:
    // A buffer writing to the descriptor (standard output by default).
    explicit Bufor_konsoli(int _deskryptor = 1);
    Bufor_konsoli(const Bufor_konsoli&) = delete;
    Bufor_konsoli& operator=(const Bufor_konsoli&) = delete;
    // Writes what is still held.
    ~Bufor_konsoli() override;

    // The buffer as a console buffer, or null when it is a buffer of another kind.
    static Bufor_konsoli* Z_bufora(std::streambuf* bufor) { return Bufor_jako<Bufor_konsoli>(bufor); }

protected:
    // Writes what is held; -1 when a write failed.
    int sync() override;
    // Writes what is held to make room, then holds the character; eof when a write failed.
    int_type overflow(int_type znak) override;
    // Holds the characters, writing what is held whenever the room is full; the count taken.
    std::streamsize xsputn(const char* znaki, std::streamsize ile) override;

private:
    // Writes what is held and empties the room; false when a write failed.
    bool Wypisz();

    int deskryptor;
    char miejsce[1024];
};

}  // namespace konsola
