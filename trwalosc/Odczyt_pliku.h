// The read of a whole file for a load: the regular file named becomes a text in memory, or
// nothing is read. Odczytaj allocates nothing but the room of the text, without throwing, and
// throws nothing.
#pragma once

#include <cstdint>

class Tekst_w_pamieci;

class Odczyt_pliku {
public:
    // Makes the whole content of the file `nazwa` the text `tekst`: 1 when it is read, 0 when not
    // (the text is then empty).
    //
    // - The file is opened without waiting, so that a FIFO or a device never blocks the read, and
    //   checked on the open descriptor itself, so that the name cannot be swapped for another
    //   file between the check and the read. Only a regular file is read.
    // - The room of the text is the size of the file when it was opened; a file for which no
    //   memory can be had is not read. A file that shrinks while it is read gives what it still
    //   holds; one that grows, what it held when it was opened.
    std::int16_t Odczytaj(const char* nazwa, Tekst_w_pamieci& tekst) noexcept;

    // Why the last Odczytaj failed: the errno value of the failing call, or 0 when the reason is
    // a fixed text (Podaj_opis); 0 and an empty text after a success.
    int Podaj_blad() const { return blad; }
    const char* Podaj_opis() const { return opis; }

private:
    int blad = 0;
    const char* opis = "";
};
