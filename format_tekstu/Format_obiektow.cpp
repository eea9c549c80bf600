#include "format_tekstu/Format_obiektow.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <istream>
#include <new>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "trwalosc/Tekst_w_pamieci.h"

// Reading works on the stream buffer directly: a read that obtains nothing then sets no state
// flag that would stop later reads, and the end of the input is seen as the buffer's end. On the
// text of a loaded file held in memory (Tekst_w_pamieci) the readers look ahead in what is left
// and take what they read in one step; on any other buffer they read character by character and
// go back by asking for the read position. Both ways give the same result on every input.
namespace {

using Znaki = std::char_traits<char>;

bool Koniec(std::streambuf* bufor) { return Znaki::eq_int_type(bufor->sgetc(), Znaki::eof()); }

// White space of the file: the six white-space characters of the "C" locale, whatever locale the
// program has chosen, so that a file reads the same everywhere (and no library call is made per
// character).
bool Bialy(int znak) { return znak == ' ' || (znak >= '\t' && znak <= '\r'); }

// The length of the start of `tekst` that runs up to the character `stop` (not included), at most
// `limit` characters.
std::size_t Do_znaku(std::string_view tekst, char stop, std::size_t limit) {
    limit = std::min(limit, tekst.size());
    if (limit == 0) {
        return 0;
    }
    const void* znaleziony = std::memchr(tekst.data(), stop, limit);
    return znaleziony != nullptr ? static_cast<std::size_t>(static_cast<const char*>(znaleziony) - tekst.data()) : limit;
}

// From position `od` on: the position of the first character that is not white space, and of
// the first that is (the text's length when there is none).
std::size_t Po_bialych(std::string_view tekst, std::size_t od) {
    while (od < tekst.size() && Bialy(tekst[od])) {
        ++od;
    }
    return od;
}
std::size_t Do_bialego(std::string_view tekst, std::size_t od) {
    while (od < tekst.size() && !Bialy(tekst[od])) {
        ++od;
    }
    return od;
}

// Consumes the white space the buffer stands on.
void Pomin_biale(std::streambuf* bufor) {
    while (!Koniec(bufor) && Bialy(bufor->sgetc())) {
        bufor->sbumpc();
    }
}

// Reads characters into tekst until the character `stop` (left unread), the end of the input or
// rozmiar - 1 characters; terminates the text and returns its length.
std::size_t Czytaj_do(std::streambuf* bufor, char stop, char* tekst, std::size_t rozmiar) {
    if (Tekst_w_pamieci* w_pamieci = Tekst_w_pamieci::Z_bufora(bufor)) {
        const std::string_view reszta = w_pamieci->Reszta();
        const std::size_t dlugosc = Do_znaku(reszta, stop, rozmiar - 1);
        if (dlugosc > 0) {
            std::memcpy(tekst, reszta.data(), dlugosc);
        }
        tekst[dlugosc] = '\0';
        w_pamieci->Przesun(dlugosc);
        return dlugosc;
    }
    std::size_t dlugosc = 0;
    while (dlugosc + 1 < rozmiar) {
        const auto znak = bufor->sgetc();
        if (Znaki::eq_int_type(znak, Znaki::eof()) || Znaki::to_char_type(znak) == stop) {
            break;
        }
        tekst[dlugosc++] = Znaki::to_char_type(bufor->sbumpc());
    }
    tekst[dlugosc] = '\0';
    return dlugosc;
}

// Reads the rest of the line, its line feed included.
void Pomin_linie(std::streambuf* bufor) {
    if (Tekst_w_pamieci* w_pamieci = Tekst_w_pamieci::Z_bufora(bufor)) {
        const std::string_view reszta = w_pamieci->Reszta();
        w_pamieci->Przesun(Do_znaku(reszta, '\n', reszta.size()) + 1);
        return;
    }
    while (!Koniec(bufor) && Znaki::to_char_type(bufor->sbumpc()) != '\n') {
    }
}

// When the text begins with the tag etykieta (a name without ">" and without zero characters),
// the number of characters the tag takes, else 0. As the reader of a tag does: the first
// character is not examined; the name runs up to the next ">", to DL_NAZWY - 1 characters or to
// the end of the text, and it is compared as a C string (it ends at a zero character, should the
// text hold one); a match also takes the character after the name (the ">"), when there is one.
[[gnu::noinline]] std::size_t Dlugosc_etykiety_ogolnie(std::string_view tekst, std::string_view etykieta) {
    if (tekst.empty()) {
        return 0;
    }
    const std::string_view po = tekst.substr(1);
    const std::size_t limit = std::min(po.size(), Format_obiektow::DL_NAZWY - 1);
    const std::size_t dlugosc = etykieta.size();
    if (dlugosc > limit || po.compare(0, dlugosc, etykieta) != 0) {
        return 0;
    }
    std::size_t nazwa = dlugosc;
    if (dlugosc < limit && po[dlugosc] != '>') {
        if (po[dlugosc] != '\0') {
            return 0;  // the name goes on
        }
        nazwa = Do_znaku(po, '>', limit);  // the name ends at the zero, but the reader takes it to the ">"
    }
    return 1 + nazwa + (nazwa < po.size() ? 1 : 0);
}

// The same, the usual case (the whole name and its ">" within the text and the name's limit)
// compared in place, anything else the general way above.
std::size_t Dlugosc_etykiety(std::string_view tekst, std::string_view etykieta) {
    const std::size_t dlugosc = etykieta.size();
    if (dlugosc + 1 < tekst.size() && dlugosc < Format_obiektow::DL_NAZWY - 1) {
        const char* const nazwa = tekst.data() + 1;
        if (std::memcmp(nazwa, etykieta.data(), dlugosc) != 0) {
            return 0;
        }
        if (nazwa[dlugosc] == '>') {
            return dlugosc + 2;
        }
    }
    return Dlugosc_etykiety_ogolnie(tekst, etykieta);
}

// True when the next tag is etykieta (a name without ">"); nothing is consumed either way.
bool Przed_etykieta(std::istream& plik_we, const char* etykieta) {
    std::streambuf* bufor = plik_we.rdbuf();
    if (Tekst_w_pamieci* w_pamieci = Tekst_w_pamieci::Z_bufora(bufor)) {
        return Dlugosc_etykiety(w_pamieci->Reszta(), etykieta) > 0;
    }
    const auto pozycja = bufor->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (Format_obiektow::Odtworz_etykiete(plik_we, etykieta) == 0) {
        return false;
    }
    bufor->pubseekpos(pozycja, std::ios_base::in);
    return true;
}

}  // namespace

void Format_obiektow::Odtworz(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    Odtworz_poczatek_def(plik_we);
    Pomin_nazwe_klasy(plik_we);
    Odtworz_atrybuty(plik_we);
    Odtworz_powiazania(plik_we, tablica_obiektow);
    Odtworz_koniec_def(plik_we);
}

void Format_obiektow::Odtworz_powiazania(std::istream&, Tablica_obiektow*) {}
void Format_obiektow::Odtworz_atrybuty(std::istream&) {}
void Format_obiektow::Nadaj_obiekt(void*) {}

namespace {

// Odtworz_etykiete on any stream buffer but a text in memory: the tag is read character by
// character and the buffer is sent back when it does not match. (Kept out of the reader of a
// text in memory, so that the common way stays short.)
[[gnu::noinline]] std::int16_t Etykieta_z_bufora(std::streambuf* bufor, std::string_view etykieta) {
    if (bufor == nullptr || Koniec(bufor)) {
        return 0;
    }
    // A tag that does not match must leave the input as it was, which needs a position to return
    // to; an input that cannot report one (a pipe) matches no tag and loses nothing.
    const auto pozycja = bufor->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (pozycja == std::streambuf::pos_type(std::streambuf::off_type(-1))) {
        return 0;
    }
    bufor->sbumpc();  // the "<" of the tag, not examined
    char znaki[Format_obiektow::DL_NAZWY];
    Czytaj_do(bufor, '>', znaki, Format_obiektow::DL_NAZWY);
    if (std::string_view(znaki) == etykieta) {
        bufor->sbumpc();  // the ">"
        return 1;
    }
    bufor->pubseekpos(pozycja, std::ios_base::in);
    return 0;
}

}  // namespace

std::int16_t Format_obiektow::Odtworz_etykiete_bez_zamkniecia(std::istream& plik_we, std::string_view etykieta) {
    std::streambuf* bufor = plik_we.rdbuf();
    if (Tekst_w_pamieci* w_pamieci = Tekst_w_pamieci::Z_bufora(bufor)) {
        const std::size_t dlugosc = Dlugosc_etykiety(w_pamieci->Reszta(), etykieta);
        w_pamieci->Przesun(dlugosc);
        return dlugosc > 0 ? 1 : 0;
    }
    return Etykieta_z_bufora(bufor, etykieta);
}

namespace {

// The value up to the next "<" (at most DL_NAZWY - 1 characters), consumed: seen in place in a
// text in memory, else read into `miejsce`, a room of DL_NAZWY characters.
std::string_view Wartosc(std::istream& plik_we, char* miejsce) {
    std::streambuf* bufor = plik_we.rdbuf();
    if (bufor == nullptr) {
        return {};
    }
    if (Tekst_w_pamieci* w_pamieci = Tekst_w_pamieci::Z_bufora(bufor)) {
        const std::string_view reszta = w_pamieci->Reszta();
        const std::string_view wartosc = reszta.substr(0, Do_znaku(reszta, '<', Format_obiektow::DL_NAZWY - 1));
        w_pamieci->Przesun(wartosc.size());
        return wartosc;
    }
    return std::string_view(miejsce, Czytaj_do(bufor, '<', miejsce, Format_obiektow::DL_NAZWY));
}

// A value into nazwa, a room of DL_NAZWY characters, one final line end removed.
void Czytaj_wartosc(std::istream& plik_we, char* nazwa) {
    std::string_view wartosc = Wartosc(plik_we, nazwa);
    if (!wartosc.empty() && wartosc.back() == '\n') {
        wartosc.remove_suffix(1);
        if (!wartosc.empty() && wartosc.back() == '\r') {
            wartosc.remove_suffix(1);  // the line end of a file saved with carriage returns
        }
    }
    if (wartosc.data() != nazwa && !wartosc.empty()) {
        std::memcpy(nazwa, wartosc.data(), wartosc.size());
    }
    nazwa[wartosc.size()] = '\0';
}

// A decimal integer at the start of the text, as Na_liczbe converts it; the text ends at its
// end or at a zero character.
std::int16_t Liczba_z(std::string_view tekst) {
    std::size_t i = Po_bialych(tekst, 0);
    const bool ujemna = i < tekst.size() && tekst[i] == '-';
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ++i;
    }
    long wartosc = 0;
    for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
        if (wartosc <= INT16_MAX + 1L) {
            wartosc = wartosc * 10 + (tekst[i] - '0');
        }
    }
    if (ujemna) {
        wartosc = -wartosc;
    }
    if (wartosc > INT16_MAX) {
        return INT16_MAX;
    }
    if (wartosc < INT16_MIN) {
        return INT16_MIN;
    }
    return static_cast<std::int16_t>(wartosc);
}

}  // namespace

void Format_obiektow::Odtworz_nazwe(std::istream& plik_we, char (&nazwa)[DL_NAZWY]) { Czytaj_wartosc(plik_we, nazwa); }

std::unique_ptr<char[]> Format_obiektow::Odtworz_nazwe(std::istream& plik_we) {
    std::unique_ptr<char[]> nazwa(new (std::nothrow) char[DL_NAZWY]);
    if (nazwa != nullptr) {
        Czytaj_wartosc(plik_we, nazwa.get());
    }
    return nazwa;
}

std::int16_t Format_obiektow::Na_liczbe(const char* tekst) { return Liczba_z(tekst); }

std::int16_t Format_obiektow::Odtworz_liczbe_z_nazwy(std::istream& plik_we) {
    char miejsce[DL_NAZWY];
    return Liczba_z(Wartosc(plik_we, miejsce));
}

std::int16_t Format_obiektow::Odtworz_ID(std::istream& plik_we) {
    if (Odtworz_etykiete(plik_we, "id") == 0) {
        return -1;
    }
    return Odtworz_liczbe_z_nazwy(plik_we);
}

void Format_obiektow::Odtworz_poczatek_def(std::istream& plik_we) {
    Odtworz_etykiete(plik_we, "Definicja_obiektu");
    Pomin_znak(plik_we);
}

void Format_obiektow::Odtworz_koniec_def(std::istream& plik_we) {
    Odtworz_etykiete(plik_we, "\\Definicja_obiektu");
    Pomin_znak(plik_we);
}

void Format_obiektow::Pomin_definicje(std::istream& plik_we) {
    std::streambuf* bufor = plik_we.rdbuf();
    if (bufor == nullptr) {
        return;
    }
    Pomin_linie(bufor);
    // Tags are looked for at the start of a line only: a value inside the definition is never
    // taken for one.
    while (!Koniec(bufor)) {
        if (Odtworz_etykiete(plik_we, "\\Definicja_obiektu") == 1) {
            Pomin_linie(bufor);
            return;
        }
        if (Przed_etykieta(plik_we, "Definicja_obiektu")) {
            return;
        }
        Pomin_linie(bufor);
    }
}

std::unique_ptr<char[]> Format_obiektow::Odtworz_nazwe_klasy(std::istream& plik_we) {
    Odtworz_etykiete(plik_we, "Nazwa_klasy");
    return Odtworz_nazwe(plik_we);
}

void Format_obiektow::Odtworz_nazwe_klasy(std::istream& plik_we, char (&nazwa)[DL_NAZWY]) {
    Odtworz_etykiete(plik_we, "Nazwa_klasy");
    Odtworz_nazwe(plik_we, nazwa);
}

void Format_obiektow::Pomin_nazwe_klasy(std::istream& plik_we) {
    Odtworz_etykiete(plik_we, "Nazwa_klasy");
    char miejsce[DL_NAZWY];
    Wartosc(plik_we, miejsce);
}

bool Format_obiektow::Odtworz_liczbe(std::istream& plik_we, std::int16_t& wartosc) {
    // As the stream's formatted input of a decimal integer reads it: a stream that is not good
    // reads nothing (its fail and end flags are cleared, so that it stays readable; a broken
    // stream stays broken, so that the load can report it); the stream it is tied to is flushed;
    // white space is skipped, then an optional sign and every digit that follows are consumed.
    // Digits are needed, and a value within 16 bits.
    if (!plik_we.good()) {
        plik_we.clear(plik_we.rdstate() & std::ios_base::badbit);
        return false;
    }
    if (std::ostream* powiazany = plik_we.tie()) {
        powiazany->flush();
    }
    std::streambuf* bufor = plik_we.rdbuf();
    Pomin_biale(bufor);
    if (Koniec(bufor)) {
        return false;
    }
    const char znak = Znaki::to_char_type(bufor->sgetc());
    const bool ujemna = znak == '-';
    if (ujemna || znak == '+') {
        bufor->sbumpc();
    }
    bool cyfry = false;
    long liczba = 0;
    for (auto c = bufor->sgetc(); !Znaki::eq_int_type(c, Znaki::eof()) && c >= '0' && c <= '9'; c = bufor->snextc()) {
        cyfry = true;
        if (liczba <= INT16_MAX + 1L) {
            liczba = liczba * 10 + (c - '0');  // held just above the range: every later digit is read all the same
        }
    }
    if (ujemna) {
        liczba = -liczba;
    }
    if (!cyfry || liczba < INT16_MIN || liczba > INT16_MAX) {
        return false;
    }
    wartosc = static_cast<std::int16_t>(liczba);
    return true;
}

void Format_obiektow::Odtworz_slowo(std::istream& plik_we, char* tekst, std::size_t rozmiar) {
    if (tekst == nullptr || rozmiar == 0) {
        return;
    }
    tekst[0] = '\0';
    std::streambuf* bufor = plik_we.rdbuf();
    if (bufor == nullptr) {
        return;
    }
    if (Tekst_w_pamieci* w_pamieci = Tekst_w_pamieci::Z_bufora(bufor)) {
        const std::string_view reszta = w_pamieci->Reszta();
        const std::size_t poczatek = Po_bialych(reszta, 0);
        const std::size_t koniec = Do_bialego(reszta, poczatek);
        const std::size_t dlugosc = std::min(koniec - poczatek, rozmiar - 1);
        if (dlugosc > 0) {
            std::memcpy(tekst, reszta.data() + poczatek, dlugosc);
        }
        tekst[dlugosc] = '\0';
        w_pamieci->Przesun(koniec);
        return;
    }
    Pomin_biale(bufor);
    std::size_t dlugosc = 0;
    while (!Koniec(bufor) && !Bialy(bufor->sgetc())) {
        const char znak = Znaki::to_char_type(bufor->sbumpc());
        if (dlugosc + 1 < rozmiar) {
            tekst[dlugosc++] = znak;
        }
    }
    tekst[dlugosc] = '\0';
}

void Format_obiektow::Pomin_znak(std::istream& plik_we) {
    if (std::streambuf* bufor = plik_we.rdbuf()) {
        // A line end written as a carriage return and a line feed (as some editors save a file)
        // is skipped as one character.
        if (Znaki::to_char_type(bufor->sbumpc()) == '\r' && !Koniec(bufor) && Znaki::to_char_type(bufor->sgetc()) == '\n') {
            bufor->sbumpc();
        }
    }
}

std::ostream& operator<<(std::ostream& a, const Format_obiektow&) { return a; }
