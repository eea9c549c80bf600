#include "Zapis_trwaly.h"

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
    const mode_t maska = umask(0);
    umask(maska);
    return 0666 & ~maska;
}

bool Pisz(int deskryptor, std::string_view tekst) {
    while (!tekst.empty()) {
        const ssize_t zapisane = write(deskryptor, tekst.data(), tekst.size());
        if (zapisane <= 0) {
            return false;
        }
        tekst.remove_prefix(static_cast<std::size_t>(zapisane));
    }
    return true;
}

}  // namespace

int Zapisz_trwale(const char* nazwa, std::string_view tekst) {
    std::string tymczasowy = std::string(nazwa) + ".XXXXXX";
    const int deskryptor = mkstemp(tymczasowy.data());
    if (deskryptor < 0) {
        return 0;
    }
    bool udany = fchmod(deskryptor, Uprawnienia(nazwa)) == 0 && Pisz(deskryptor, tekst) && fdatasync(deskryptor) == 0;
    udany = close(deskryptor) == 0 && udany;
    if (udany && std::rename(tymczasowy.c_str(), nazwa) == 0) {
        return 1;
    }
    unlink(tymczasowy.c_str());
    return 0;
}
