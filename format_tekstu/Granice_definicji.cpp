#include "format_tekstu/Granice_definicji.h"

#include <cstring>
#include <utility>

namespace {

constexpr char POCZATEK[] = "<Definicja_obiektu>";
constexpr char KONIEC[] = "<\\Definicja_obiektu>";

enum class Linia { inna, poczatek, koniec };

// The start of the line after the one that ends at `koniec_linii`.
std::size_t Nastepna(std::string_view tekst, std::size_t koniec_linii) {
    return koniec_linii < tekst.size() ? koniec_linii + 1 : koniec_linii;
}

// True when the line that starts at `od` is `wzor` up to its line end. (A template, so that the
// comparison is of a known length.)
template <std::size_t N>
bool Cala_linia(std::string_view tekst, std::size_t od, const char (&wzor)[N]) {
    const std::size_t za = od + N - 1;
    if (za > tekst.size() || std::memcmp(tekst.data() + od, wzor, N - 1) != 0) {
        return false;
    }
    return za == tekst.size() || tekst[za] == '\n' ||
           (tekst[za] == '\r' && (za + 1 == tekst.size() || tekst[za + 1] == '\n'));
}

// The start of the line after a begin or end line (`wzor`) that starts at `od`.
template <std::size_t N>
std::size_t Za_linia(std::string_view tekst, std::size_t od, const char (&)[N]) {
    std::size_t za = od + N - 1;
    if (za < tekst.size() && tekst[za] == '\r') {
        ++za;
    }
    return za < tekst.size() ? za + 1 : za;
}

// What the line that starts at `od` is.
Linia Rodzaj(std::string_view tekst, std::size_t od) {
    if (od + 1 >= tekst.size() || tekst[od] != '<') {
        return Linia::inna;
    }
    if (tekst[od + 1] == 'D') {
        return Cala_linia(tekst, od, POCZATEK) ? Linia::poczatek : Linia::inna;
    }
    return tekst[od + 1] == '\\' && Cala_linia(tekst, od, KONIEC) ? Linia::koniec : Linia::inna;
}

// The first begin or end line that starts at `od` (a line start) or after it: its start and its
// kind; the text's length and inna when there is none. Both lines hold a "j" (at the same place
// after their "<" or "<\"), a letter rare elsewhere, which is looked for in the text, so the
// lines between are not walked one by one.
std::pair<std::size_t, Linia> Nastepna_granica(std::string_view tekst, std::size_t od) {
    constexpr std::size_t J = std::string_view(POCZATEK).find('j');
    static_assert(std::string_view(KONIEC).find('j') == J + 1);
    for (std::size_t szukaj = od + J; szukaj < tekst.size();) {
        const void* znalezione = std::memchr(tekst.data() + szukaj, 'j', tekst.size() - szukaj);
        if (znalezione == nullptr) {
            break;
        }
        const auto gdzie = static_cast<std::size_t>(static_cast<const char*>(znalezione) - tekst.data());
        for (std::size_t przed = J; przed <= J + 1; ++przed) {
            if (gdzie < od + przed) {
                continue;
            }
            const std::size_t poczatek = gdzie - przed;
            const Linia rodzaj = poczatek == 0 || tekst[poczatek - 1] == '\n' ? Rodzaj(tekst, poczatek) : Linia::inna;
            if (rodzaj != Linia::inna) {
                return {poczatek, rodzaj};
            }
        }
        szukaj = gdzie + 1;
    }
    return {tekst.size(), Linia::inna};
}

}  // namespace

std::size_t Granice_definicji::Koniec_linii(std::string_view tekst, std::size_t od) {
    if (od >= tekst.size()) {
        return tekst.size();
    }
    const void* znak = std::memchr(tekst.data() + od, '\n', tekst.size() - od);
    return znak != nullptr ? static_cast<std::size_t>(static_cast<const char*>(znak) - tekst.data()) : tekst.size();
}

bool Granice_definicji::Linia_jest(std::string_view tekst, std::size_t od, std::size_t do_, std::string_view wzor) {
    std::size_t dlugosc = do_ - od;
    if (dlugosc == wzor.size() + 1 && tekst[do_ - 1] == '\r') {
        --dlugosc;
    }
    return dlugosc == wzor.size() && std::memcmp(tekst.data() + od, wzor.data(), dlugosc) == 0;
}

std::int32_t Granice_definicji::Liczba_linii(std::string_view tekst) {
    std::int32_t linie = 0;
    for (std::size_t od = 0; od < tekst.size(); od = Nastepna(tekst, Koniec_linii(tekst, od))) {
        if (linie < INT32_MAX) {
            ++linie;
        }
    }
    return linie;
}

Granice_definicji Granice_definicji::Znajdz(std::string_view tekst) {
    Granice_definicji g;
    if (tekst.empty()) {
        return g;
    }
    if (Rodzaj(tekst, 0) != Linia::poczatek) {
        g.pierwsza_poczatkiem = false;
        // Lines before a begin line that comes before any end line belong to no definition.
        const auto [granica, rodzaj] = Nastepna_granica(tekst, Nastepna(tekst, Koniec_linii(tekst, 0)));
        if (rodzaj == Linia::poczatek) {
            g.poczatek = granica;
            g.linie_przed = Liczba_linii(tekst.substr(0, granica));
            g.pierwsza_poczatkiem = true;
        }
    }
    g.tresc = g.pierwsza_poczatkiem ? Za_linia(tekst, g.poczatek, POCZATEK) : Nastepna(tekst, Koniec_linii(tekst, 0));
    while (Rodzaj(tekst, g.tresc) == Linia::poczatek) {
        ++g.zdublowane;
        g.tresc = Za_linia(tekst, g.tresc, POCZATEK);
    }
    const auto [granica, rodzaj] = Nastepna_granica(tekst, g.tresc);
    g.koniec = g.za = granica;
    if (rodzaj == Linia::koniec) {
        g.za = Za_linia(tekst, granica, KONIEC);
        g.z_koncem = true;
    }
    return g;
}
