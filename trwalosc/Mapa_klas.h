// The generic class map: the formats of an application indexed by class code, the creation hook
// that makes an empty object for each entry of a file's table section while it is loaded, and
// the repair hook that the table calls once the definitions of a load are read.
// A derived map registers its formats in its constructor, in ascending class code from 0 without
// gaps (Dodaj_format), and overrides Odtworz_obiekt: create the object, give it the id, register
// it in the table. An object whose registration the table refuses (Zarejestruj_obiekt gives 0)
// is destroyed again and kept nowhere: the table reads no definition into it and skips the
// definition of its entry. A map whose classes link to each other in pairs overrides
// Uzgodnij_powiazania to make the links a damaged file leaves one-sided null. The map owns the
// list but never destroys the formats: they live as long as the program. The base map has no
// formats and its hooks do nothing.
#pragma once

#include <cstdint>

#include "format_tekstu/Format_obiektow.h"
#include "kolekcje/TKol4.h"

class Tablica_obiektow;

class Mapa_klas {
public:
    Mapa_klas() = default;
    Mapa_klas(const Mapa_klas&) = delete;
    Mapa_klas& operator=(const Mapa_klas&) = delete;
    virtual ~Mapa_klas() = default;

    // The format of a class code, or null when the code has none.
    Format_obiektow* Podaj_format_wg_kod(std::int16_t kod_klasy) const { return formaty.Podaj(kod_klasy); }
    Format_obiektow* Podaj_format_tablicy() { return Podaj_format_wg_kod(Kod_klasy_tablicy()); }
    // The format for an object of this class code: as Podaj_format_wg_kod, but never the table's
    // own format, which serves only the table.
    Format_obiektow* Podaj_format_obiektu(std::int16_t kod_klasy) {
        return kod_klasy == Kod_klasy_tablicy() ? nullptr : Podaj_format_wg_kod(kod_klasy);
    }
    std::int16_t Podaj_liczbe_formatow() const { return formaty.Podaj_ile(); }

    virtual std::int16_t Kod_klasy_tablicy() { return 0; }
    virtual void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow);
    // Called by the table after the second pass of every load: makes null every link of the
    // loaded objects that breaks a rule the application's operations rely on, and returns how
    // many links it made null.
    virtual std::int32_t Uzgodnij_powiazania(Tablica_obiektow* _tablica_obiektow);

protected:
    // Appends a format under the next class code. A null format (a failed allocation) or a list
    // that cannot grow adds nothing and returns false; the format, if any, is destroyed then, so
    // no null format is ever registered and the codes stay gapless.
    bool Dodaj_format(Format_obiektow* format);

    TKol4<Format_obiektow> formaty;
};
