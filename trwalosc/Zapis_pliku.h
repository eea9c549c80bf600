// The durable write of a whole file: a text becomes the entire content of the file named, or the
// file stays as it was. Zapisz allocates nothing and throws nothing.
#pragma once

#include <cstddef>
#include <cstdint>

class Zapis_pliku {
public:
    // Makes `tekst` (dlugosc bytes) the whole content of the file `nazwa`: 1 when it is written
    // and on the disk, 0 when the file was not written.
    //
    // - The kernel resolves the name, as any open does: a symbolic link leads to the file it names
    //   and stays a link, and a link the kernel refuses to follow (a link planted in a sticky,
    //   world-writable folder by another user) fails the write. A name that does not exist is made
    //   in its own folder, as a new file of the permissions 0666 under the umask; a link to a name
    //   that does not exist makes that file where the kernel follows the link.
    // - Only a regular file that the user may write is written.
    // - The text goes into a temporary file beside the file (its name and ".XXXXXX"), in one loop
    //   of write calls, is flushed to the disk and then renamed over the file; the temporary file
    //   takes the owner, group and permissions of the file it replaces first.
    // - Where the folder refuses the temporary file or the rename (a read-only folder, another
    //   user's file in a sticky folder, a file mounted on its own, a name too long for the
    //   suffix), or the temporary file cannot take the file's owner, group and permissions, the
    //   file is written in place: the text from its start, the file cut to the text's length,
    //   flushed to the disk. The file-size limit and the free space are checked first, so that
    //   such a write refuses before it changes anything; only a write error of the disk itself can
    //   leave it part written.
    // - A failure leaves no temporary file; a file that the write made through a link is removed.
    std::int16_t Zapisz(const char* nazwa, const char* tekst, std::size_t dlugosc) noexcept;

    // Why the last Zapisz failed: the errno value of the failing call, or 0 when the reason is a
    // fixed text (Podaj_opis); 0 and an empty text after a success.
    int Podaj_blad() const { return blad; }
    const char* Podaj_opis() const { return opis; }

private:
    int blad = 0;
    const char* opis = "";
};
