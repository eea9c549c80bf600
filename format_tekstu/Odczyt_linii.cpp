// The reading primitives of one line of the tagged text: tags, values up to the next "<", ids,
// the begin and end lines of a definition, the class name line and a single character. Each is
// written once, on a view of the text (Czytanie.h), and run on any input through Na_widoku.
#include <cstring>
#include <istream>
#include <memory>
#include <new>
#include <string_view>

#include "format_tekstu/Czytanie.h"
#include "format_tekstu/Format_obiektow.h"

namespace czytanie {

bool Etykieta_ogolnie(std::string_view& tekst, std::string_view etykieta) {
    if (tekst.empty()) {
        return false;
    }
    const std::string_view po = tekst.substr(1);
    const std::size_t nazwa = Do_znaku(po, '>', Format_obiektow::DL_NAZWY - 1);
    const std::string_view znaki = po.substr(0, nazwa);
    if (znaki.substr(0, znaki.find('\0')) != etykieta) {
        return false;
    }
    tekst.remove_prefix(1 + nazwa + (nazwa < po.size() ? 1 : 0));
    return true;
}

bool Przed_etykieta(std::string_view tekst, std::string_view etykieta) { return Etykieta(tekst, etykieta); }

std::string_view Wartosc(std::string_view& tekst, std::size_t* koniec_linii) {
    // One pass for the "<" that ends the value and its first line feed: a value is short, and
    // seldom holds a line feed but its last character.
    const std::size_t limit = std::min(tekst.size(), Format_obiektow::DL_NAZWY - 1);
    std::size_t dlugosc = 0;
    std::size_t linia = std::string_view::npos;
    for (; dlugosc < limit && tekst[dlugosc] != '<'; ++dlugosc) {
        if (tekst[dlugosc] == '\n' && linia == std::string_view::npos) {
            linia = dlugosc;
        }
    }
    if (koniec_linii != nullptr) {
        *koniec_linii = linia == std::string_view::npos ? dlugosc : linia;
    }
    const std::string_view wartosc = tekst.substr(0, dlugosc);
    tekst.remove_prefix(dlugosc);
    return wartosc;
}

namespace {

// The value with one final line end removed.
std::string_view Bez_konca_linii(std::string_view wartosc) {
    if (!wartosc.empty() && wartosc.back() == '\n') {
        wartosc.remove_suffix(1);
        if (!wartosc.empty() && wartosc.back() == '\r') {
            wartosc.remove_suffix(1);  // the line end of a file saved with carriage returns
        }
    }
    return wartosc;
}

}  // namespace

std::string_view Wartosc_bez_konca_linii(std::string_view& tekst) { return Bez_konca_linii(Wartosc(tekst)); }

namespace {

// Notes the lines that the value `wartosc`, read from the text, runs on over: those after its
// first line end (at `pierwszy`), but for one final line end.
void Zbadaj_wartosc(std::string_view wartosc, std::size_t pierwszy, Tekst_w_pamieci& w_tekscie) {
    if (pierwszy + 1 >= wartosc.size()) {
        return;
    }
    std::int32_t linie = 0;
    for (const char znak : wartosc.substr(pierwszy, wartosc.size() - 1 - pierwszy)) {
        linie += znak == '\n' ? 1 : 0;
    }
    // From the start of the line after the value's own to the end of the value.
    const std::size_t od = w_tekscie.Pozycja() + static_cast<std::size_t>(wartosc.data() - w_tekscie.Reszta().data());
    w_tekscie.Odnotuj_pominiete(od + pierwszy + 1, linie);
}

}  // namespace

std::string_view Wartosc(std::string_view& tekst, Tekst_w_pamieci& w_tekscie) {
    std::size_t pierwszy = 0;
    const std::string_view wartosc = Wartosc(tekst, &pierwszy);
    Zbadaj_wartosc(wartosc, pierwszy, w_tekscie);
    return wartosc;
}

std::string_view Wartosc_bez_konca_linii(std::string_view& tekst, Tekst_w_pamieci& w_tekscie) {
    return Bez_konca_linii(Wartosc(tekst, w_tekscie));
}

bool Znak(std::string_view& tekst) {
    if (tekst.empty()) {
        return false;
    }
    // A line end written as a carriage return and a line feed (as some editors save a file) is
    // skipped as one character.
    tekst.remove_prefix(tekst.size() > 1 && tekst[0] == '\r' && tekst[1] == '\n' ? 2 : 1);
    return true;
}

void Linia(std::string_view& tekst) {
    tekst.remove_prefix(std::min(Do_znaku(tekst, '\n', tekst.size()) + 1, tekst.size()));
}

}  // namespace czytanie

namespace {

// A value into nazwa, a room of DL_NAZWY characters, one final line end removed; false when the
// input had ended.
bool Czytaj_wartosc(std::string_view& tekst, Tekst_w_pamieci& w_tekscie, char* nazwa) {
    const bool koniec = tekst.empty();
    const std::string_view wartosc = czytanie::Wartosc_bez_konca_linii(tekst, w_tekscie);
    if (!wartosc.empty()) {
        std::memcpy(nazwa, wartosc.data(), wartosc.size());
    }
    nazwa[wartosc.size()] = '\0';
    return !koniec;
}

// The class name line: the tag when it is there (`bez_etykiety` tells when not), then the value.
std::string_view Nazwa_klasy(std::string_view& tekst, Tekst_w_pamieci& w_tekscie, bool& bez_etykiety) {
    bez_etykiety = !czytanie::Etykieta(tekst, "Nazwa_klasy");
    return czytanie::Wartosc_bez_konca_linii(tekst, w_tekscie);
}

}  // namespace

std::int16_t Format_obiektow::Odtworz_etykiete_bez_zamkniecia(std::istream& plik_we, std::string_view etykieta) {
    bool jest = false;
    czytanie::Na_widoku(plik_we, [&](std::string_view& tekst) { return jest = czytanie::Etykieta(tekst, etykieta); });
    return jest ? 1 : 0;
}

void Format_obiektow::Odtworz_nazwe(std::istream& plik_we, char (&nazwa)[DL_NAZWY]) {
    czytanie::Na_widoku(plik_we, [&](std::string_view& tekst, Tekst_w_pamieci& w_tekscie) {
        return Czytaj_wartosc(tekst, w_tekscie, nazwa);
    });
}

std::unique_ptr<char[]> Format_obiektow::Odtworz_nazwe(std::istream& plik_we) {
    std::unique_ptr<char[]> nazwa(new (std::nothrow) char[DL_NAZWY]);
    if (nazwa != nullptr) {
        czytanie::Na_widoku(plik_we, [&](std::string_view& tekst, Tekst_w_pamieci& w_tekscie) {
            return Czytaj_wartosc(tekst, w_tekscie, nazwa.get());
        });
    }
    return nazwa;
}

std::int16_t Format_obiektow::Odtworz_ID(std::istream& plik_we) {
    std::int16_t id = -1;
    czytanie::Na_widoku(plik_we, [&](std::string_view& tekst, Tekst_w_pamieci& w_tekscie) {
        if (!czytanie::Etykieta(tekst, "id")) {
            return false;
        }
        id = czytanie::Liczba_z(czytanie::Wartosc(tekst, w_tekscie));
        return true;
    });
    return id;
}

namespace {

// Reads the tag of a definition's begin or end line when it is there, then one character (the
// line end) whatever it is. In a definition that the object table bounds, the table reads its
// begin lines and its end line: at its start the begin line reads nothing, and the end line never
// reads anything (what is left is the table's to skip).
void Linia_definicji(std::istream& plik_we, std::string_view etykieta, bool poczatek) {
    Tekst_w_pamieci::Na_tekscie(plik_we, [&](Tekst_w_pamieci& tekst) {
        if (poczatek ? tekst.Na_poczatku() : tekst.W_granicach()) {
            return;
        }
        std::string_view reszta = tekst.Reszta();
        const std::size_t przed = reszta.size();
        czytanie::Etykieta(reszta, etykieta);
        czytanie::Znak(reszta);
        tekst.Przesun(przed - reszta.size());
    });
}

}  // namespace

void Format_obiektow::Odtworz_poczatek_def(std::istream& plik_we) {
    Linia_definicji(plik_we, "Definicja_obiektu", true);
}

void Format_obiektow::Odtworz_koniec_def(std::istream& plik_we) {
    Linia_definicji(plik_we, "\\Definicja_obiektu", false);
}

namespace {

// The value of a class name line into nazwa, a room of DL_NAZWY characters, or nowhere (null).
// A definition without its class name line misses a value.
void Czytaj_nazwe_klasy(std::istream& plik_we, char* nazwa) {
    bool bez_etykiety = false;
    czytanie::Na_widoku(plik_we, [&](std::string_view& tekst, Tekst_w_pamieci& w_tekscie) {
        const bool koniec = tekst.empty();
        const std::string_view wartosc = Nazwa_klasy(tekst, w_tekscie, bez_etykiety);
        if (nazwa != nullptr) {
            if (!wartosc.empty()) {
                std::memcpy(nazwa, wartosc.data(), wartosc.size());
            }
            nazwa[wartosc.size()] = '\0';
        }
        return !koniec;
    });
    if (bez_etykiety) {
        Format_obiektow::Odnotuj_brak(plik_we);
    }
}

}  // namespace

std::unique_ptr<char[]> Format_obiektow::Odtworz_nazwe_klasy(std::istream& plik_we) {
    std::unique_ptr<char[]> nazwa(new (std::nothrow) char[DL_NAZWY]);
    if (nazwa != nullptr) {
        Czytaj_nazwe_klasy(plik_we, nazwa.get());
    }
    return nazwa;
}

void Format_obiektow::Odtworz_nazwe_klasy(std::istream& plik_we, char (&nazwa)[DL_NAZWY]) {
    Czytaj_nazwe_klasy(plik_we, nazwa);
}

void Format_obiektow::Pomin_nazwe_klasy(std::istream& plik_we) { Czytaj_nazwe_klasy(plik_we, nullptr); }

void Format_obiektow::Odnotuj_brak(std::istream& plik_we) {
    if (Tekst_w_pamieci* tekst = Tekst_w_pamieci::Z_bufora(plik_we.rdbuf())) {
        tekst->Odnotuj_brak();
    }
}

void Format_obiektow::Pomin_znak(std::istream& plik_we) { czytanie::Na_widoku(plik_we, czytanie::Znak); }
