// The durable write of a whole file: a text becomes the entire content of the file named, or the
// file stays as it was. Zapisz throws nothing, and allocates nothing but the copy of the old text
// that a save in place holds.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

// The calls through which a save writes its file and flushes the file and its folder to the disk:
// the system's own, unless a test puts in its own to make them fail, write less or wait (the
// programs are linked statically, so nothing can be put under them from outside).
struct Wywolania_zapisu {
    ssize_t (*pisz)(int fd, const void* dane, std::size_t ile);  // as write
    int (*utrwal)(int fd);                                       // the file's data, as fdatasync
    int (*utrwal_folder)(int fd);                                // a folder open for reading, as fsync
};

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
    //   takes the owner, group, permissions and extended attributes (the ACL among them) of the
    //   file it replaces first, and loses those the file has not (an ACL of the folder).
    // - Where the file has more than one name (hard links), where the folder refuses the
    //   temporary file or the rename (a read-only folder, another user's file in a sticky folder,
    //   a file mounted on its own, a name too long for the suffix), or the temporary file cannot
    //   take all that the file has, the file is written in place, so that no failure the save
    //   can see loses the previous text: the file-size limit is checked first, the part of the
    //   text beyond the old end is written first (a full disk or the limit shows there, and that
    //   part is cut off again), and only then is the old text overwritten, a copy of it held in
    //   memory and put back if that write fails; the file is cut to the text's length and flushed
    //   to the disk. A save in place needs to read the file and memory for the copy; only a kill
    //   or a crash in the middle of it, or a disk that fails again while the old text is put
    //   back, can leave it part written.
    // - A save that gives the folder a new name (the rename, a file it made) flushes the folder
    //   to the disk after it, so that the name survives a crash too. An error of that flush is a
    //   failed save, although the name already shows the whole new text; a folder that cannot be
    //   opened for reading or a file system that cannot flush a folder is no failure.
    // - A failure leaves no temporary file; a file that the write made through a link is removed.
    // - SIGINT, SIGQUIT, SIGTERM and SIGHUP are held while the file is written: one that arrives
    //   meanwhile takes effect when the save has ended, so that the file is the old one or the
    //   new one and no temporary file is left (only SIGKILL or a crash can cut a save off).
    std::int16_t Zapisz(const char* nazwa, const char* tekst, std::size_t dlugosc) noexcept;

    // The calls of every later save (Wywolania_systemu() gives the system's own back); returns
    // the calls they replace. For tests: not to be changed while a save runs.
    static Wywolania_zapisu Nadaj_wywolania(const Wywolania_zapisu& wywolania);
    // The system's own calls: write, fdatasync, fsync.
    static Wywolania_zapisu Wywolania_systemu();

    // Why the last Zapisz failed: the errno value of the failing call, or 0 when the reason is a
    // fixed text (Podaj_opis); 0 and an empty text after a success.
    int Podaj_blad() const { return blad; }
    const char* Podaj_opis() const { return opis; }

private:
    int blad = 0;
    const char* opis = "";
};
