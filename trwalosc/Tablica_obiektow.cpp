#include "trwalosc/Tablica_obiektow.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <istream>
#include <ostream>

#include "format_tekstu/Format_obiektow.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Odczyt_pliku.h"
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

namespace {

const char* const BEZ_MAPY = "no class map with a format for the table";

}  // namespace

int Tablica_obiektow::Odczytaj_z(std::istream& plik_we) {
    Nadaj_powod("");
    if (mapa_klas == nullptr || mapa_klas->Podaj_format_tablicy() == nullptr) {
        Nadaj_powod(BEZ_MAPY);
        return 0;
    }
    // Any other input is read whole into memory first, as a file is: both passes read one text.
    if (Tekst_w_pamieci::Z_bufora(plik_we.rdbuf()) == nullptr) {
        Tekst_w_pamieci tekst;
        if (plik_we.rdbuf() != nullptr && !tekst.Wczytaj(*plik_we.rdbuf())) {
            Nadaj_powod_systemu(ENOMEM);
            return 0;
        }
        std::istream w_pamieci(&tekst);
        const int wynik = Odczytaj_z(w_pamieci);
        return plik_we.bad() ? (Nadaj_powod("the text could not be read"), 0) : wynik;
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
    try {
        std::ostream plik_wy(&tekst);
        const int wynik = Zapisz_do(plik_wy);
        if (plik_wy.bad()) {
            Nadaj_powod_systemu(ENOMEM);  // a text in memory fails only for want of memory
            return 0;
        }
        if (wynik != 1) {
            return 0;
        }
    } catch (const std::exception&) {
        Nadaj_powod_systemu(ENOMEM);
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
    // The whole text is read into memory and both passes run on it there.
    Tekst_w_pamieci tekst;
    Odczyt_pliku odczyt;
    if (odczyt.Odczytaj(nazwa, tekst) != 1) {
        if (odczyt.Podaj_blad() != 0) {
            Nadaj_powod_systemu(odczyt.Podaj_blad());
        } else {
            Nadaj_powod(odczyt.Podaj_opis());
        }
        return 0;
    }
    std::istream plik_we(&tekst);
    return Odczytaj_z(plik_we);
}
