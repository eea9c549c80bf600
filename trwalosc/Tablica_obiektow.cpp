#include "trwalosc/Tablica_obiektow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <new>
#include <istream>
#include <ostream>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Tekst_do_zapisu.h"
#include "trwalosc/Tekst_w_pamieci.h"
#include "trwalosc/Zapis_pliku.h"

std::int16_t Tablica_obiektow::Zarejestruj_obiekt(std::int16_t obiekt_ID, PDC_Obiekt* pdc_obiekt) {
    const void* obecny = Obiekt_ID(obiekt_ID);
    if (pdc_obiekt != nullptr && obecny == static_cast<const void*>(pdc_obiekt)) {
        return 1;
    }
    if (pdc_obiekt == nullptr || obecny != nullptr || ile >= MAX_OB) {
        if (odrzucone < INT16_MAX) {
            ++odrzucone;  // held at the largest count, never wrapped round to none
        }
        return 0;
    }
    id_obiektow[ile] = obiekt_ID;
    obiekty[ile] = pdc_obiekt;
    ++ile;
    return 1;
}

const char* Tablica_obiektow::Podaj_powod() const { return blad_systemu != 0 ? std::strerror(blad_systemu) : powod; }

void Tablica_obiektow::Nadaj_powod(const char* _powod) {
    powod = _powod != nullptr ? _powod : "";
    blad_systemu = 0;
}

void Tablica_obiektow::Nadaj_powod_systemu(int numer_bledu) {
    powod = "";
    blad_systemu = numer_bledu;
}

std::int16_t Tablica_obiektow::Szukaj_ID(std::int16_t obiekt_ID) const { return Obiekt_ID(obiekt_ID) != nullptr ? 1 : 0; }

void* Tablica_obiektow::Obiekt_ID(std::int16_t obiekt_ID) const {
    for (std::int16_t i = 0; i < ile; ++i) {
        if (id_obiektow[i] == obiekt_ID) {
            return static_cast<void*>(obiekty[i]);
        }
    }
    return nullptr;
}

PDC_Obiekt* Tablica_obiektow::operator[](int i) const { return i >= 0 && i < ile ? obiekty[i] : nullptr; }

bool Tablica_obiektow::Ma_formaty() const {
    if (mapa_klas == nullptr || mapa_klas->Podaj_format_tablicy() == nullptr) {
        return false;
    }
    // The table's own format serves the table alone: an object bound to it would be taken for a
    // table, so an object whose class code is the table's has no format either.
    const std::int16_t kod_tablicy = mapa_klas->Kod_klasy_tablicy();
    for (std::int16_t i = 0; i < ile; ++i) {
        const std::int16_t kod_klasy = obiekty[i]->Podaj_kod_klasy();
        if (kod_klasy == kod_tablicy || mapa_klas->Podaj_format_wg_kod(kod_klasy) == nullptr) {
            return false;
        }
    }
    return true;
}

void Tablica_obiektow::Zachowaj(std::ostream& plik_wy) {
    Format_obiektow* format = mapa_klas->Podaj_format_tablicy();
    format->Nadaj_obiekt(this);
    format->Zachowaj(plik_wy);
}

void Tablica_obiektow::Zachowaj_obiekty(std::ostream& plik_wy) {
    for (std::int16_t i = 0; i < ile; ++i) {
        obiekty[i]->Zachowaj_wg_tablicy(plik_wy, this);
    }
}

void Tablica_obiektow::Odtworz(std::istream& plik_we) {
    poczatek_odczytu = ile;
    pominiete = 0;
    wpisy_pliku = 0;
    umieszczone = 0;
    porzucone_powiazania = 0;
    const std::int16_t przed = odrzucone;
    Format_obiektow* format = mapa_klas->Podaj_format_tablicy();
    format->Nadaj_obiekt(this);
    format->Odtworz(plik_we, this);
    // The entries that the load could not place are in no register: a later save of the table
    // misses none of the library's objects for them.
    odrzucone_przy_odczycie = static_cast<std::int16_t>(odrzucone_przy_odczycie + (odrzucone - przed));
}

void Tablica_obiektow::Odtworz_wpis(std::int16_t ID_obiektu, std::int16_t kod_klasy) {
    if (wpisy_pliku < INT32_MAX) {
        ++wpisy_pliku;
    }
    const std::int16_t przed = ile;
    // The id -1 marks no object in the file (a missing id reads as -1): no link could name such
    // an object and a save would refuse it, so the entry gives none.
    if (mapa_klas != nullptr && ID_obiektu != -1) {
        mapa_klas->Odtworz_obiekt(ID_obiektu, kod_klasy, this);
    }
    if (ile == przed) {
        if (pominiete < INT32_MAX) {
            ++pominiete;
        }
        return;
    }
    // Objects beyond the first that one entry registered follow it with no definition between.
    umieszczone += ile - przed;
    pominiete_przed[przed] = pominiete;
    for (std::int16_t i = przed + 1; i < ile; ++i) {
        pominiete_przed[i] = 0;
    }
    pominiete = 0;
}

void Tablica_obiektow::Odtworz_obiekty(std::istream& plik_we) {
    for (std::int16_t i = poczatek_odczytu; i < ile; ++i) {
        for (std::int32_t n = 0; n < pominiete_przed[i]; ++n) {
            Format_obiektow::Pomin_definicje(plik_we);
        }
        obiekty[i]->Odtworz_wg_tablicy(plik_we, this);
    }
}

bool Tablica_obiektow::Wpisy_do_zapisu() {
    if (odrzucone > odrzucone_przy_odczycie) {
        Nadaj_powod("an object is missing from the table: its id was taken or the table was full");
        return false;
    }
    for (std::int16_t i = 0; i < ile; ++i) {
        if (id_obiektow[i] == -1) {
            Nadaj_powod("an object has the id -1, which marks a missing link");
            return false;
        }
    }
    return true;
}

int Tablica_obiektow::Zbierz(Tekst_do_zapisu& tekst) {
    if (!Ma_formaty()) {
        Nadaj_powod("the class map has no format for a class of the table");
        return 0;
    }
    if (!Wpisy_do_zapisu()) {
        return 0;
    }
    tekst.Zeruj_odmowe();
    std::ostream plik_wy(&tekst);
    // A format of the class map's may throw: the save then ends, with the exception's reason.
    try {
        Zachowaj(plik_wy);
        Zachowaj_obiekty(plik_wy);
    } catch (...) {
        Nadaj_powod_wyjatku();
        return 0;
    }
    if (plik_wy.bad()) {
        Nadaj_powod_systemu(ENOMEM);  // a text in memory fails only for want of memory
        return 0;
    }
    if (plik_wy.fail()) {
        // A writer refused a text that would not read back as written.
        Nadaj_powod(tekst.Podaj_odmowe() != nullptr ? tekst.Podaj_odmowe() : Format_obiektow::ZLE_SLOWO);
        return 0;
    }
    return 1;
}

int Tablica_obiektow::Zapisz_do(std::ostream& plik_wy) {
    if (!plik_wy.good()) {
        Nadaj_powod("the output cannot be written");
        return 0;
    }
    // Into the text of a save that the stream writes to directly, the save is gathered in place,
    // and a refused one is cut off again.
    if (Tekst_do_zapisu* wprost = Bufor_wprost<Tekst_do_zapisu>(plik_wy)) {
        const std::size_t przed = wprost->Dlugosc();
        if (Zbierz(*wprost) != 1) {
            wprost->Obetnij(przed);
            return 0;
        }
        Nadaj_powod("");
        return 1;
    }
    // Elsewhere gathered first, so that a refused save writes nothing into the stream.
    Tekst_do_zapisu tekst;
    if (Zbierz(tekst) != 1) {
        return 0;
    }
    plik_wy.write(tekst.Dane(), static_cast<std::streamsize>(tekst.Dlugosc()));
    plik_wy.flush();
    if (!plik_wy.good()) {
        Nadaj_powod_systemu(EIO);
        return 0;
    }
    Nadaj_powod("");
    return 1;
}

void Tablica_obiektow::Nadaj_powod_wyjatku() {
    // Called in a handler: the exception being handled is thrown again to tell its kind.
    try {
        throw;
    } catch (const std::bad_alloc&) {
        Nadaj_powod_systemu(ENOMEM);
    } catch (const std::exception& wyjatek) {
        const char* opis = wyjatek.what();
        std::size_t dlugosc = 0;
        for (; opis != nullptr && opis[dlugosc] != '\0' && dlugosc + 1 < sizeof powod_wyjatku; ++dlugosc) {
            powod_wyjatku[dlugosc] = opis[dlugosc];
        }
        powod_wyjatku[dlugosc] = '\0';
        Nadaj_powod(dlugosc > 0 ? powod_wyjatku : "a format threw an exception without a text");
    } catch (...) {
        Nadaj_powod("a format threw an exception that is not a standard one");
    }
}

namespace {

const char* const BEZ_MAPY = "no class map with a format for the table";

}  // namespace

int Tablica_obiektow::Odczytaj_z(std::istream& plik_we) {
    // A format or a hook of the class map's may throw: the load then ends with the exception's
    // reason, the objects it made registered and their links mended as far as the map can.
    try {
        return Odczytaj_przebiegi(plik_we);
    } catch (...) {
        Nadaj_powod_wyjatku();
    }
    try {
        if (mapa_klas != nullptr) {
            porzucone_powiazania = mapa_klas->Uzgodnij_powiazania(this);
        }
    } catch (...) {
        // The reason stays that of the first exception.
    }
    return 0;
}

int Tablica_obiektow::Odczytaj_przebiegi(std::istream& plik_we) {
    Nadaj_powod("");
    if (mapa_klas == nullptr || mapa_klas->Podaj_format_tablicy() == nullptr) {
        Nadaj_powod(BEZ_MAPY);
        return 0;
    }
    Odtworz(plik_we);
    // The creation hook may have registered an object whose class has no format: its definition
    // could not be read, so the load stops before the definitions.
    if (!Ma_formaty()) {
        Nadaj_powod("an object of the file has a class without a format");
        return 0;
    }
    Odtworz_obiekty(plik_we);
    porzucone_powiazania = mapa_klas->Uzgodnij_powiazania(this);
    if (plik_we.bad()) {
        Nadaj_powod("the text could not be read");
        return 0;
    }
    return 1;
}

int Tablica_obiektow::Zapisz(const char* nazwa) {
    if (nazwa == nullptr || nazwa[0] == '\0') {
        Nadaj_powod_systemu(ENOENT);
        return 0;
    }
    // The whole text is gathered in memory and then written with one write: the file is not
    // visible before its rename, so a flush at every line end would gain nothing there.
    Tekst_do_zapisu tekst;
    if (Zbierz(tekst) != 1) {
        return 0;
    }
    Zapis_pliku zapis;
    if (zapis.Zapisz(nazwa, tekst.Dane(), tekst.Dlugosc()) != 1) {
        if (zapis.Podaj_blad() != 0) {
            Nadaj_powod_systemu(zapis.Podaj_blad());
        } else {
            Nadaj_powod(zapis.Podaj_opis());
        }
        return 0;
    }
    Nadaj_powod("");
    return 1;
}

namespace {

// Reads the whole file open as `deskryptor`, whose size is `rozmiar`, into tekst. 0 when it is
// read, else the errno value of what failed.
int Wczytaj_tekst(int deskryptor, off_t rozmiar, Tekst_w_pamieci& tekst) {
    if (static_cast<std::uintmax_t>(rozmiar) > SIZE_MAX) {
        return ENOMEM;
    }
    const auto do_przeczytania = static_cast<std::size_t>(rozmiar);
    if (!tekst.Przydziel(do_przeczytania)) {
        return ENOMEM;
    }
    // A file that shrinks while it is read gives what it still holds; one that grows, what it
    // held when it was opened.
    std::size_t przeczytane = 0;
    while (przeczytane < do_przeczytania) {
        const ssize_t n = read(deskryptor, tekst.Miejsce() + przeczytane, do_przeczytania - przeczytane);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errno;
        }
        if (n == 0) {
            break;
        }
        przeczytane += static_cast<std::size_t>(n);
    }
    tekst.Nadaj_dlugosc(przeczytane);
    return 0;
}

}  // namespace

int Tablica_obiektow::Odczytaj(const char* nazwa) {
    Nadaj_powod("");
    if (nazwa == nullptr || nazwa[0] == '\0') {
        Nadaj_powod_systemu(ENOENT);
        return 0;
    }
    if (mapa_klas == nullptr || mapa_klas->Podaj_format_tablicy() == nullptr) {
        Nadaj_powod(BEZ_MAPY);
        return 0;
    }
    // Opened without waiting, so that a FIFO or a device never blocks the load, and checked on
    // the open descriptor itself, so that the name cannot be swapped for another file between
    // the check and the read.
    const int deskryptor = open(nazwa, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (deskryptor < 0) {
        Nadaj_powod_systemu(errno);
        return 0;
    }
    struct stat opis {};
    int blad = fstat(deskryptor, &opis) != 0 ? errno : 0;
    if (blad == 0 && S_ISDIR(opis.st_mode)) {
        blad = EISDIR;
    }
    const bool zwykly = blad == 0 && S_ISREG(opis.st_mode);
    // The whole text is read into memory and both passes run on it there: the readers return
    // to where a tag began whenever it does not match.
    Tekst_w_pamieci tekst;
    if (zwykly) {
        blad = Wczytaj_tekst(deskryptor, opis.st_size, tekst);
    }
    close(deskryptor);
    if (blad != 0) {
        Nadaj_powod_systemu(blad);
        return 0;
    }
    if (!zwykly) {
        Nadaj_powod("not a regular file");
        return 0;
    }
    std::istream plik_we(&tekst);
    return Odczytaj_z(plik_we);
}
