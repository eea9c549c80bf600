/*
 * Opens a file, checks its kind on the descriptor and reads it into the text's put area, then
 * makes it readable from the start. Failures travel as errno values in blad, and the text is
 * emptied on each of them.
 */
#include "trwalosc/Odczyt_pliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "trwalosc/Tekst_w_pamieci.h"

namespace {

// Reads the whole file open as `deskryptor`, whose size is `rozmiar`, into tekst. 0 when it is
// read, else the errno value of what failed.
int Wczytaj_tekst(int deskryptor, off_t rozmiar, Tekst_w_pamieci& tekst) {
    // Where off_t is wider than size_t, a huge size would be cut short by the cast below.
    if (static_cast<std::uintmax_t>(rozmiar) > SIZE_MAX) {
        return ENOMEM;
    }
    const auto do_przeczytania = static_cast<std::size_t>(rozmiar);
    // An empty file needs no room.
    char* const miejsce = do_przeczytania > 0 ? tekst.Miejsce_na(do_przeczytania) : nullptr;
    if (do_przeczytania > 0 && miejsce == nullptr) {
        return ENOMEM;
    }
    std::size_t przeczytane = 0;
    // One read may return fewer bytes than asked for, so it repeats from where the last one
    // stopped; an interrupted call is simply retried.
    while (przeczytane < do_przeczytania) {
        const ssize_t n = read(deskryptor, miejsce + przeczytane, do_przeczytania - przeczytane);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errno;
        }
        // End of file before the expected size: the file shrank, and only the bytes read are added
        // below.
        if (n == 0) {
            break;
        }
        przeczytane += static_cast<std::size_t>(n);
    }
    tekst.Dopisane(przeczytane);
    tekst.Czytaj_od_poczatku();
    return 0;
}

}  // namespace

std::int16_t Odczyt_pliku::Odczytaj(const char* nazwa, Tekst_w_pamieci& tekst) noexcept {
    blad = 0;
    opis = "";
    tekst.Oproznij();
    if (nazwa == nullptr || nazwa[0] == '\0') {
        blad = ENOENT;
        return 0;
    }
    const int deskryptor = open(nazwa, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (deskryptor < 0) {
        blad = errno;
        return 0;
    }
    struct stat stan {};
    // errno is stored at once, before close can change it.
    blad = fstat(deskryptor, &stan) != 0 ? errno : 0;
    if (blad == 0 && S_ISDIR(stan.st_mode)) {
        blad = EISDIR;
    }
    const bool zwykly = blad == 0 && S_ISREG(stan.st_mode);
    if (zwykly) {
        blad = Wczytaj_tekst(deskryptor, stan.st_size, tekst);
    }
    close(deskryptor);
    if (blad != 0) {
        tekst.Oproznij();
        return 0;
    }
    // Reached with blad still 0, so the reason is given as a text instead of an errno value.
    if (!zwykly) {
        opis = "not a regular file";
        return 0;
    }
    return 1;
}
