#include "trwalosc/Tablica_obiektow.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Mapa_klas.h"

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
    Format_obiektow* format = mapa_klas->Podaj_format_tablicy();
    format->Nadaj_obiekt(this);
    format->Odtworz(plik_we, this);
}

void Tablica_obiektow::Odtworz_obiekty(std::istream& plik_we) {
    for (std::int16_t i = 0; i < ile; ++i) {
        obiekty[i]->Odtworz_wg_tablicy(plik_we, this);
    }
}

int Tablica_obiektow::Zapisz_do(std::ostream& plik_wy) {
    if (!Ma_formaty()) {
        return 0;
    }
    Zachowaj(plik_wy);
    Zachowaj_obiekty(plik_wy);
    return plik_wy.good() ? 1 : 0;
}

int Tablica_obiektow::Odczytaj_z(std::istream& plik_we) {
    if (mapa_klas == nullptr || mapa_klas->Podaj_format_tablicy() == nullptr) {
        return 0;
    }
    Odtworz(plik_we);
    // The creation hook may have registered an object whose class has no format: its definition
    // could not be read, so the load stops before the definitions.
    if (!Ma_formaty()) {
        return 0;
    }
    Odtworz_obiekty(plik_we);
    return plik_we.bad() ? 0 : 1;
}

namespace {

// Where a save to `nazwa` must land: a link is written through to the file it names, also when
// that file does not exist yet (the save creates it), so the link itself is never replaced.
// False for a chain of links that does not end (a loop) or cannot be read.
bool Cel_zapisu(const char* nazwa, std::string& cel) {
    constexpr int MAX_DOWIAZAN = 40;
    cel = nazwa;
    for (int i = 0; i < MAX_DOWIAZAN; ++i) {
        struct stat opis {};
        if (lstat(cel.c_str(), &opis) != 0 || !S_ISLNK(opis.st_mode)) {
            return true;
        }
        char tresc[PATH_MAX];
        const ssize_t dlugosc = readlink(cel.c_str(), tresc, sizeof tresc);
        if (dlugosc <= 0 || static_cast<std::size_t>(dlugosc) >= sizeof tresc) {
            return false;
        }
        std::string nastepny(tresc, static_cast<std::size_t>(dlugosc));
        const std::size_t ukosnik = cel.rfind('/');
        if (nastepny.front() != '/' && ukosnik != std::string::npos) {
            nastepny.insert(0, cel, 0, ukosnik + 1);  // relative to the folder of the link
        }
        cel = std::move(nastepny);
    }
    return false;
}

// The permissions for the saved file: those of the file it replaces, else the usual ones of a
// new file under the process's umask.
bool Uprawnienia_zapisu(const std::string& cel, mode_t& tryb) {
    struct stat opis {};
    if (stat(cel.c_str(), &opis) == 0) {
        if (!S_ISREG(opis.st_mode) || access(cel.c_str(), W_OK) != 0) {
            return false;  // not a file, or one that this user may not write
        }
        tryb = opis.st_mode & 07777;
        return true;
    }
    const mode_t maska = umask(0);
    umask(maska);
    tryb = 0666 & ~maska;
    return true;
}

}  // namespace

int Tablica_obiektow::Zapisz(const char* nazwa) {
    // An empty name names no file (the temporary file would land in the working folder).
    if (nazwa == nullptr || nazwa[0] == '\0' || !Ma_formaty()) {
        return 0;
    }
    std::string cel;
    mode_t tryb = 0;
    if (!Cel_zapisu(nazwa, cel) || !Uprawnienia_zapisu(cel, tryb)) {
        return 0;
    }
    std::string szablon = cel + ".XXXXXX";
    std::vector<char> tymczasowy(szablon.begin(), szablon.end());
    tymczasowy.push_back('\0');
    const int deskryptor = mkstemp(tymczasowy.data());
    if (deskryptor < 0) {
        return 0;
    }
    bool udany = fchmod(deskryptor, tryb) == 0;
    if (udany) {
        std::ofstream plik_wy(tymczasowy.data(), std::ios::out | std::ios::trunc);
        udany = plik_wy.is_open() && Zapisz_do(plik_wy) == 1;
        plik_wy.close();
        udany = udany && !plik_wy.fail();
    }
    // The text reaches the disk before the rename makes it the file: a crash in between leaves
    // the previous file, never a truncated new one.
    udany = udany && fdatasync(deskryptor) == 0;
    udany = close(deskryptor) == 0 && udany;
    if (udany && std::rename(tymczasowy.data(), cel.c_str()) == 0) {
        return 1;
    }
    unlink(tymczasowy.data());
    return 0;
}

int Tablica_obiektow::Odczytaj(const char* nazwa) {
    if (nazwa == nullptr || mapa_klas == nullptr || mapa_klas->Podaj_format_tablicy() == nullptr) {
        return 0;
    }
    struct stat opis {};
    if (stat(nazwa, &opis) == 0 && S_ISDIR(opis.st_mode)) {
        return 0;
    }
    std::ifstream plik_we(nazwa);
    if (!plik_we.is_open()) {
        return 0;
    }
    // A tag that does not match makes the reader return to where the tag began, which on a file
    // stream is a seek of the file each time; a file of the usual size is therefore read whole
    // and both passes run on its text in memory. A larger file is read from the stream itself.
    constexpr std::size_t MAX_W_PAMIECI = std::size_t{1} << 20;
    std::string tekst;
    char bufor[8192];
    for (std::streamsize n = 0; tekst.size() <= MAX_W_PAMIECI && (n = plik_we.rdbuf()->sgetn(bufor, sizeof bufor)) > 0;) {
        tekst.append(bufor, static_cast<std::size_t>(n));
    }
    if (tekst.size() > MAX_W_PAMIECI) {
        plik_we.seekg(0);
        return plik_we ? Odczytaj_z(plik_we) : 0;
    }
    std::istringstream plik_w_pamieci(std::move(tekst));
    return Odczytaj_z(plik_w_pamieci);
}
