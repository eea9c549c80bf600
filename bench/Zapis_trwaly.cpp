/*
 * Replaces a file by writing a temporary one and renaming it over the target. The temporary name
 * is the target's plus a suffix, which keeps both in one folder, because rename works only within
 * one file system. The first step that fails skips the rest, so the rename happens only once the
 * data is flushed and the descriptor closed.
 */
#include "Zapis_trwaly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

mode_t Uprawnienia(const char* nazwa) {
    struct stat opis {};
    if (stat(nazwa, &opis) == 0) {
        return opis.st_mode & 07777;
    }
    // The umask can be read only by setting it, so it is put back at once. A mask of 022 gives a
    // new file 0644.
    const mode_t maska = umask(0);
    umask(maska);
    return 0666 & ~maska;
}

bool Pisz(int deskryptor, std::string_view tekst) {
    // write may accept only part of the text, so the loop goes on with the remainder.
    while (!tekst.empty()) {
        const ssize_t zapisane = write(deskryptor, tekst.data(), tekst.size());
        if (zapisane <= 0) {
            return false;
        }
        tekst.remove_prefix(static_cast<std::size_t>(zapisane));
    }
    return true;
}

// Flushes the folder of `nazwa` to the disk, so that the new name survives a crash.
bool Utrwal_folder(const char* nazwa) {
    const std::string sciezka(nazwa);
    const std::size_t ukosnik = sciezka.rfind('/');
    // The slash is kept, so "/plik" gives "/" rather than an empty name.
    const std::string folder = ukosnik == std::string::npos ? "." : sciezka.substr(0, ukosnik + 1);
    const int deskryptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (deskryptor < 0) {
        return false;
    }
    const bool udany = fsync(deskryptor) == 0;
    return close(deskryptor) == 0 && udany;
}

}  // namespace

int Zapisz_trwale(const char* nazwa, std::string_view tekst) {
    std::string tymczasowy = std::string(nazwa) + ".XXXXXX";
    const int deskryptor = mkstemp(tymczasowy.data());
    if (deskryptor < 0) {
        return 0;
    }
    bool udany = fchmod(deskryptor, Uprawnienia(nazwa)) == 0 && Pisz(deskryptor, tekst) && fdatasync(deskryptor) == 0;
    // close stands first in the condition so that the descriptor is released even after an earlier
    // failure.
    udany = close(deskryptor) == 0 && udany;
    if (udany && std::rename(tymczasowy.c_str(), nazwa) == 0) {
        return Utrwal_folder(nazwa) ? 1 : 0;
    }
    unlink(tymczasowy.c_str());
    return 0;
}
