#include "trwalosc/Tablica_obiektow.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Mapa_klas.h"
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
    const std::int16_t przed = odrzucone;
    Format_obiektow* format = mapa_klas->Podaj_format_tablicy();
    format->Nadaj_obiekt(this);
    format->Odtworz(plik_we, this);
    // The entries that the load could not place are in no register: a later save of the table
    // misses none of the library's objects for them.
    odrzucone_przy_odczycie = static_cast<std::int16_t>(odrzucone_przy_odczycie + (odrzucone - przed));
}

void Tablica_obiektow::Odtworz_obiekty(std::istream& plik_we) {
    for (std::int16_t i = 0; i < ile; ++i) {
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

int Tablica_obiektow::Zapisz_do(std::ostream& plik_wy) {
    if (!Ma_formaty()) {
        Nadaj_powod("the class map has no format for a class of the table");
        return 0;
    }
    if (!Wpisy_do_zapisu()) {
        return 0;
    }
    if (!plik_wy.good()) {
        Nadaj_powod("the output cannot be written");
        return 0;
    }
    Zachowaj(plik_wy);
    Zachowaj_obiekty(plik_wy);
    if (plik_wy.bad()) {
        Nadaj_powod_systemu(EIO);
        return 0;
    }
    if (plik_wy.fail()) {
        Nadaj_powod("a text is empty or holds white space, so it would not read back");
        return 0;
    }
    Nadaj_powod("");
    return 1;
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

int Tablica_obiektow::Zapisz(const char* nazwa) {
    if (nazwa == nullptr || nazwa[0] == '\0') {
        Nadaj_powod_systemu(ENOENT);
        return 0;
    }
    // The whole text is gathered in memory and then written with one write: the file is not
    // visible before its rename, so a flush at every line end would gain nothing there.
    std::string tekst;
    try {
        std::ostringstream plik_wy;
        const int wynik = Zapisz_do(plik_wy);
        if (plik_wy.bad()) {
            Nadaj_powod_systemu(ENOMEM);  // a stream in memory fails only for want of memory
            return 0;
        }
        if (wynik != 1) {
            return 0;
        }
        tekst = std::move(plik_wy).str();
    } catch (const std::exception&) {
        Nadaj_powod_systemu(ENOMEM);
        return 0;
    }
    Zapis_pliku zapis;
    if (zapis.Zapisz(nazwa, tekst.data(), tekst.size()) != 1) {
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
