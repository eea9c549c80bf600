#include "trwalosc/Tablica_obiektow.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <istream>
#include <new>
#include <ostream>
#include <string_view>

#include "format_tekstu/Format_obiektow.h"
#include "format_tekstu/Granice_definicji.h"
#include "trwalosc/Mapa_klas.h"
#include "trwalosc/Odczyt_pliku.h"
#include "trwalosc/Tekst_do_zapisu.h"
#include "trwalosc/Tekst_w_pamieci.h"
#include "trwalosc/Zapis_pliku.h"

namespace {

const char* const BEZ_MIEJSCA = "the table has no room: a capacity of 1 to 32767 entries, and memory for it, is needed";

}  // namespace

Tablica_obiektow::Tablica_obiektow(std::int16_t _pojemnosc) {
    static_assert(2 * MAX_OB <= SLOTY_WLASNE, "the default table's index must stay at most half full");
    if (_pojemnosc >= 1 && _pojemnosc <= MAX_OB) {
        pojemnosc = _pojemnosc;
        return;
    }
    const auto n = static_cast<std::size_t>(_pojemnosc);
    if (_pojemnosc > MAX_OB && id_obiektow.Przydziel(n) && obiekty.Przydziel(n) && pominiete_przed.Przydziel(n) &&
        wpis_obiektu.Przydziel(n) && definicja_obiektu.Przydziel(n) && indeks.Przydziel(UINT16_MAX + 1U)) {
        maska = UINT16_MAX;
        przesuniecie = 0;
        pojemnosc = _pojemnosc;
        return;
    }
    // No room (a capacity out of range, or no memory for it): the capacity 0 refuses every
    // entry, and the table keeps its own arrays, so nothing points to room it does not have.
    id_obiektow.Zwolnij();
    obiekty.Zwolnij();
    pominiete_przed.Zwolnij();
    wpis_obiektu.Zwolnij();
    definicja_obiektu.Zwolnij();
    indeks.Zwolnij();
    Nadaj_powod(BEZ_MIEJSCA);
}

Tablica_obiektow::~Tablica_obiektow() = default;

bool Tablica_obiektow::Bez_miejsca() {
    if (pojemnosc > 0) {
        return false;
    }
    Nadaj_powod(BEZ_MIEJSCA);
    return true;
}

std::uint16_t Tablica_obiektow::Szczelina(std::int16_t obiekt_ID) const {
    // 40503 is odd, so the product taken modulo 2^16 runs over every 16-bit value once; its top
    // bits spread the consecutive ids of a graph over the slots.
    const auto mieszanie = static_cast<std::uint16_t>(static_cast<std::uint16_t>(obiekt_ID) * 40503U);
    auto szczelina = static_cast<std::uint16_t>(mieszanie >> przesuniecie);
    while (indeks[szczelina] != 0 && id_obiektow[indeks[szczelina] - 1] != obiekt_ID) {
        szczelina = static_cast<std::uint16_t>((szczelina + 1U) & maska);
    }
    return szczelina;
}

std::int16_t Tablica_obiektow::Zarejestruj_obiekt(std::int16_t obiekt_ID, PDC_Obiekt* pdc_obiekt) {
    const std::uint16_t szczelina = Szczelina(obiekt_ID);
    const void* obecny = indeks[szczelina] != 0 ? static_cast<void*>(obiekty[indeks[szczelina] - 1]) : nullptr;
    if (pdc_obiekt != nullptr && obecny == static_cast<const void*>(pdc_obiekt)) {
        return 1;
    }
    if (pdc_obiekt == nullptr || obecny != nullptr || ile >= pojemnosc) {
        if (odrzucone < INT32_MAX) {
            ++odrzucone;  // held at the largest count, never wrapped round to none
        }
        return 0;
    }
    id_obiektow[ile] = obiekt_ID;
    obiekty[ile] = pdc_obiekt;
    ++ile;
    indeks[szczelina] = ile;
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

std::int16_t Tablica_obiektow::Szukaj_ID(std::int16_t obiekt_ID) const {
    return Obiekt_ID(obiekt_ID) != nullptr ? 1 : 0;
}

void* Tablica_obiektow::Obiekt_ID(std::int16_t obiekt_ID) const {
    // Ids are distinct among the entries, so the entry the index holds is the first with the id.
    const std::int16_t pozycja = indeks[Szczelina(obiekt_ID)];
    return pozycja != 0 ? static_cast<void*>(obiekty[pozycja - 1]) : nullptr;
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

namespace {

// Runs czytaj(std::istream&) with a stream that reads `tekst`: plik_we when it reads it, else one
// made for it (plik_we then reads a copy of its own rest, Tekst_w_pamieci::Na_tekscie).
template <class Czytaj>
void Na_strumieniu(Tekst_w_pamieci& tekst, std::istream& plik_we, Czytaj&& czytaj) {
    if (plik_we.rdbuf() == &tekst) {
        czytaj(plik_we);
        return;
    }
    std::istream we(&tekst);
    czytaj(we);
}

using Rodzaj = Ustalenia_odczytu::Rodzaj;

}  // namespace

void Tablica_obiektow::Odtworz(std::istream& plik_we) {
    Tekst_w_pamieci::Na_tekscie(plik_we, [&](Tekst_w_pamieci& tekst) {
        Na_strumieniu(tekst, plik_we, [&](std::istream& we) { Odtworz_tekst(tekst, we); });
    });
    odczytywany = nullptr;
}

void Tablica_obiektow::Odtworz_tekst(Tekst_w_pamieci& tekst, std::istream& plik_we) {
    poczatek_odczytu = ile;
    pominiete = 0;
    wpisy_pliku = 0;
    umieszczone = 0;
    porzucone_powiazania = 0;
    ustalenia.Wyczysc();
    odczytywany = &tekst;
    const std::int32_t przed = odrzucone;
    Czytaj_definicje(tekst, plik_we, mapa_klas->Podaj_format_tablicy(), this, -1);
    // The entries that the load could not place are in no register: a later save of the table
    // misses none of the library's objects for them.
    odrzucone_przy_odczycie += odrzucone - przed;
}

void Tablica_obiektow::Odtworz_wpis(std::int16_t ID_obiektu, std::int16_t kod_klasy) {
    Odtworz_wpis(ID_obiektu, kod_klasy, odczytywany != nullptr ? odczytywany->Pozycja() : 0);
}

void Tablica_obiektow::Odtworz_wpis(std::int16_t ID_obiektu, std::int16_t kod_klasy, std::size_t pozycja) {
    if (wpisy_pliku < INT32_MAX) {
        ++wpisy_pliku;
    }
    const std::int16_t przed = ile;
    // The id -1 marks no object in the file (a missing id reads as -1): no link could name such
    // an object and a save would refuse it, so the entry gives none.
    if (mapa_klas != nullptr && ID_obiektu != -1 && kod_klasy != -1) {
        mapa_klas->Odtworz_obiekt(ID_obiektu, kod_klasy, this);
    }
    if (ile == przed) {
        if (pominiete < INT32_MAX) {
            ++pominiete;
        }
        const Rodzaj rodzaj = ID_obiektu == -1             ? Rodzaj::Brak_ID
                              : Szukaj_ID(ID_obiektu) == 1 ? Rodzaj::Powtorzony_ID
                              : ile >= pojemnosc           ? Rodzaj::Tablica_pelna
                                                           : Rodzaj::Nieznana_klasa;
        Odnotuj_wpis(rodzaj, pozycja, wpisy_pliku, kod_klasy, ID_obiektu);
        return;
    }
    // Objects beyond the first that one entry registered follow it with no definition between.
    umieszczone += ile - przed;
    for (std::int16_t i = przed; i < ile; ++i) {
        pominiete_przed[i] = i == przed ? pominiete : 0;
        wpis_obiektu[i] = wpisy_pliku;
        definicja_obiektu[i] = 0;
    }
    pominiete = 0;
}

void Tablica_obiektow::Odtworz_obiekty(std::istream& plik_we) {
    Tekst_w_pamieci::Na_tekscie(plik_we, [&](Tekst_w_pamieci& tekst) {
        Na_strumieniu(tekst, plik_we, [&](std::istream& we) { Odtworz_obiekty_tekstu(tekst, we); });
    });
    odczytywany = nullptr;
}

void Tablica_obiektow::Odtworz_obiekty_tekstu(Tekst_w_pamieci& tekst, std::istream& plik_we) {
    odczytywany = &tekst;
    for (std::int16_t i = poczatek_odczytu; i < ile; ++i) {
        for (std::int32_t n = 0; n < pominiete_przed[i]; ++n) {
            Czytaj_definicje(tekst, plik_we, nullptr, nullptr, -2);
        }
        Czytaj_definicje(tekst, plik_we, mapa_klas->Podaj_format_obiektu(obiekty[i]->Podaj_kod_klasy()),
                         static_cast<void*>(obiekty[i]), i);
    }
    for (std::int32_t n = 0; n < pominiete; ++n) {
        Czytaj_definicje(tekst, plik_we, nullptr, nullptr, -2);
    }
    // What follows the last definition belongs to none.
    const std::string_view reszta = tekst.Reszta();
    if (!reszta.empty()) {
        Odnotuj(Rodzaj::Linie_poza_definicja, tekst.Pozycja(), -2, Granice_definicji::Liczba_linii(reszta));
        tekst.Przesun(reszta.size());
    }
}

void Tablica_obiektow::Czytaj_definicje(Tekst_w_pamieci& tekst, std::istream& plik_we, Format_obiektow* format,
                                        void* obiekt, std::int16_t i) {
    const std::size_t baza = tekst.Pozycja();
    const std::string_view reszta = tekst.Reszta();
    if (reszta.empty()) {
        if (i >= 0) {
            definicja_obiektu[i] = baza;  // where it would have begun: the end of the text
            Odnotuj(Rodzaj::Brak_definicji, baza, i);
        }
        return;
    }
    const Granice_definicji g = Granice_definicji::Znajdz(reszta);
    if (i >= 0) {
        definicja_obiektu[i] = baza + g.poczatek;
    }
    if (g.linie_przed > 0) {
        Odnotuj(Rodzaj::Linie_poza_definicja, baza, i, g.linie_przed);
    }
    if (format == nullptr) {
        tekst.Przejdz_do(baza + g.za);  // a discarded definition is skipped whole
        return;
    }
    if (!g.pierwsza_poczatkiem) {
        Odnotuj(Rodzaj::Linie_pominiete, baza + g.poczatek, i, 1);  // taken as the begin line, not read
    }
    if (g.zdublowane > 0) {
        Odnotuj(Rodzaj::Linie_pominiete, baza + Granice_definicji::Koniec_linii(reszta, g.poczatek) + 1, i,
                g.zdublowane);
    }
    tekst.Nadaj_granice(baza + g.tresc, baza + g.koniec);
    tekst.Zeruj_braki();
    czytany = i;
    format->Nadaj_obiekt(obiekt);
    format->Odtworz(plik_we, this);
    czytany = -1;
    if (tekst.Pominiete_linie() > 0) {
        Odnotuj(Rodzaj::Linie_pominiete, tekst.Pominiete_od(), i, tekst.Pominiete_linie());
    }
    const std::string_view pozostale = tekst.Reszta();
    if (!pozostale.empty()) {
        Odnotuj(Rodzaj::Linie_pominiete, tekst.Pozycja(), i, Granice_definicji::Liczba_linii(pozostale));
    }
    // The last line of the definition: its end line, or the line before its end.
    const std::size_t ostatnia = g.z_koncem ? baza + g.koniec : baza + (g.koniec > 0 ? g.koniec - 1 : 0);
    if (tekst.Zabraklo()) {
        Odnotuj(Rodzaj::Brak_wartosci, ostatnia, i);
    }
    if (!g.z_koncem) {
        Odnotuj(Rodzaj::Brak_konca, ostatnia, i);
    }
    tekst.Zdejmij_granice();
    tekst.Przejdz_do(baza + g.za);
}

void Tablica_obiektow::Odnotuj_pominiete_linie(std::size_t pozycja, std::int32_t linie) {
    Odnotuj(Rodzaj::Linie_pominiete, pozycja, czytany, linie);
}

void Tablica_obiektow::Odnotuj_porzucone_powiazanie(Rodzaj rodzaj, std::int16_t cel_ID, const PDC_Obiekt* obiekt) {
    std::int16_t i = czytany;
    if (obiekt != nullptr) {
        // The object's entry of this load, found through the index by the id it keeps from its
        // entry; -2 for an object with no entry of this load.
        const auto wpis = static_cast<std::int16_t>(indeks[Szczelina(obiekt->Podaj_obiekt_ID())] - 1);
        i = wpis >= poczatek_odczytu && obiekty[wpis] == obiekt ? wpis : std::int16_t{-2};
    }
    // While the definition is read, the link's own line: the one its line end closed.
    std::size_t pozycja = 0;
    if (i >= 0 && i == czytany && odczytywany != nullptr) {
        pozycja = odczytywany->Pozycja() > 0 ? odczytywany->Pozycja() - 1 : 0;
    } else if (i >= 0) {
        pozycja = definicja_obiektu[i];
    }
    Odnotuj(rodzaj, pozycja, i, cel_ID);
}

void Tablica_obiektow::Odnotuj(Rodzaj rodzaj, std::size_t pozycja, std::int16_t i, std::int32_t ile_) {
    if (i >= 0 && i < ile) {
        Odnotuj_wpis(rodzaj, pozycja, wpis_obiektu[i], obiekty[i]->Podaj_kod_klasy(), id_obiektow[i], ile_);
    } else if (i == -1) {
        Odnotuj_wpis(rodzaj, pozycja, 0, mapa_klas != nullptr ? mapa_klas->Kod_klasy_tablicy() : std::int16_t{0}, -1,
                     ile_);
    } else {
        Odnotuj_wpis(rodzaj, pozycja, 0, -1, -1, ile_);
    }
}

void Tablica_obiektow::Odnotuj_wpis(Rodzaj rodzaj, std::size_t pozycja, std::int32_t wpis, std::int16_t kod_klasy,
                                    std::int16_t obiekt_ID, std::int32_t ile_) {
    Ustalenia_odczytu::Ustalenie ustalenie;
    ustalenie.rodzaj = rodzaj;
    // Only a finding that is kept needs its line, which is counted in the text.
    if (ustalenia.Podaj_ile() < Ustalenia_odczytu::MAX_USTALEN && odczytywany != nullptr) {
        const std::size_t linia = odczytywany->Numer_linii(pozycja);
        ustalenie.linia = linia < INT32_MAX ? static_cast<std::int32_t>(linia) : INT32_MAX;
    }
    ustalenie.wpis = wpis;
    ustalenie.kod_klasy = kod_klasy;
    ustalenie.obiekt_ID = obiekt_ID;
    ustalenie.ile = ile_;
    ustalenia.Dodaj(ustalenie);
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
    if (Bez_miejsca()) {
        return 0;
    }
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
    czytany = -1;  // no definition is being read any more
    try {
        if (mapa_klas != nullptr) {
            porzucone_powiazania = mapa_klas->Uzgodnij_powiazania(this);
        }
    } catch (...) {
        // The reason stays that of the first exception.
    }
    odczytywany = nullptr;
    return 0;
}

int Tablica_obiektow::Odczytaj_przebiegi(std::istream& plik_we) {
    Nadaj_powod("");
    if (Bez_miejsca()) {
        return 0;
    }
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
    Tekst_w_pamieci& tekst = *Tekst_w_pamieci::Z_bufora(plik_we.rdbuf());
    Odtworz_tekst(tekst, plik_we);
    // The creation hook may have registered an object whose class has no format: its definition
    // could not be read, so the load stops before the definitions.
    if (!Ma_formaty()) {
        odczytywany = nullptr;
        Nadaj_powod("an object of the file has a class without a format");
        return 0;
    }
    Odtworz_obiekty_tekstu(tekst, plik_we);
    porzucone_powiazania = mapa_klas->Uzgodnij_powiazania(this);
    odczytywany = nullptr;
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

int Tablica_obiektow::Odczytaj(const char* nazwa) {
    Nadaj_powod("");
    if (nazwa == nullptr || nazwa[0] == '\0') {
        Nadaj_powod_systemu(ENOENT);
        return 0;
    }
    if (Bez_miejsca()) {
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
