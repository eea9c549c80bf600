// The generic class map: the formats of an application indexed by class code, and the hooks with
// which an object table creates the objects of a file being loaded and mends their links. The map
// owns the list but never destroys the formats: they live as long as the program. The base map
// has no formats and its hooks do nothing.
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
    // Destroys the list and none of the formats.
    virtual ~Mapa_klas() = default;

    // The format of a class code, or null when the code has none.
    Format_obiektow* Podaj_format_wg_kod(std::int16_t kod_klasy) const { return formaty.Podaj(kod_klasy); }
    // The format of the object table itself: the format of Kod_klasy_tablicy().
    Format_obiektow* Podaj_format_tablicy() { return Podaj_format_wg_kod(Kod_klasy_tablicy()); }
    // The format for an object of this class code: as Podaj_format_wg_kod, but never the table's
    // own format, which serves only the table.
    Format_obiektow* Podaj_format_obiektu(std::int16_t kod_klasy) {
        return kod_klasy == Kod_klasy_tablicy() ? nullptr : Podaj_format_wg_kod(kod_klasy);
    }
    // The number of formats: the class codes 0 to that number - 1.
    std::int16_t Podaj_liczbe_formatow() const { return formaty.Podaj_ile(); }

    // The class code under which the map keeps the object table's format; KOD_TABLICY (0) unless
    // overridden.
    virtual std::int16_t Kod_klasy_tablicy() { return PDC_Obiekt::KOD_TABLICY; }
    // The creation hook, called for each entry of a file's table section while it is loaded. A
    // derived map creates an empty object of the class, gives it the id and registers it in the
    // table. An object whose registration the table refuses (Zarejestruj_obiekt gives 0) is
    // destroyed again and kept nowhere: the table reads no definition into it and skips the
    // definition of its entry.
    virtual void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow);
    // Called by the table after the second pass of every load: makes null every link of the
    // loaded objects that breaks a rule the application's operations rely on, and returns how
    // many links it made null. A map whose classes link to each other in pairs overrides it to make
    // null the links that a damaged file leaves one-sided.
    virtual std::int32_t Uzgodnij_powiazania(Tablica_obiektow* _tablica_obiektow);

protected:
    // Appends a format under the next class code; a derived map registers its formats in its
    // constructor, in ascending class code from 0 without gaps. A null format (a failed allocation)
    // or a list that cannot grow adds nothing and returns false; the format, if any, is destroyed
    // then, so no null format is ever registered and the codes stay gapless.
    bool Dodaj_format(Format_obiektow* format) { return Dodaj_format(formaty.Podaj_ile(), format); }
    // The same, for the format of class code `kod_klasy` (its class's KOD_KLASY), which must be the
    // next code: a format offered under any other code is refused and destroyed like a null one,
    // so a map whose list of formats disagrees with its classes' codes saves and loads nothing.
    bool Dodaj_format(std::int16_t kod_klasy, Format_obiektow* format);

    TKol4<Format_obiektow> formaty;
};
