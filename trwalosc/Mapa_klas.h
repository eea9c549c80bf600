// The generic class map: the formats of an application indexed by class code, and the hooks with
// which an object table creates the objects of a file being loaded and mends their links, with
// the steps every creation hook takes (Przyjmij, Umiesc_lub_cofnij). The map owns the list but
// destroys the formats only when asked (Usun_formaty): a program's formats live as long as the
// program. The base map has no formats and its hooks do nothing.
#pragma once

#include <cstdint>

#include "format_tekstu/Format_obiektow.h"
#include "kolekcje/PDC_Obiekt.h"
#include "kolekcje/TKol1.h"
#include "kolekcje/TKol4.h"
#include "trwalosc/Tablica_obiektow.h"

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
    // table (Umiesc_lub_cofnij, or Przyjmij for an object that exists already). An object whose
    // registration the table refuses (Zarejestruj_obiekt gives 0) is destroyed again and kept
    // nowhere: the table reads no definition into it and skips the definition of its entry.
    virtual void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow);
    // Called by the table after the second pass of every load: makes null every link of the
    // loaded objects that breaks a rule the application's operations rely on, and returns how
    // many links it made null. A map whose classes link to each other in pairs overrides it to make
    // null the links that a damaged file leaves one-sided.
    virtual std::int32_t Uzgodnij_powiazania(Tablica_obiektow* _tablica_obiektow);

    // Destroys every format of the map and leaves it with none. For a map that owns its formats
    // because it ends before the program does (a test's, an example's, a benchmark's map): its
    // destructor or its owner calls it. A program's map, which lives as long as the program,
    // never does.
    void Usun_formaty();

protected:
    // For the creation hook: registers an object that already exists (the register that a file's
    // collection entry stands for) in the table under ID_obiektu and only then gives it that id.
    // False, and the object left as it was, when the table refuses it (its id already held, the
    // table full) or there is no table.
    static bool Przyjmij(PDC_Obiekt& obiekt, std::int16_t ID_obiektu, Tablica_obiektow* _tablica_obiektow) {
        if (_tablica_obiektow == nullptr || _tablica_obiektow->Zarejestruj_obiekt(ID_obiektu, &obiekt) == 0) {
            return false;
        }
        obiekt.Nadaj_obiekt_ID(ID_obiektu);
        return true;
    }
    // For the creation hook: places or undoes a newly created object of a file being loaded. The
    // object is inserted into `rejestr` at `pozycja` and then registered under ID_obiektu
    // (Przyjmij); one that cannot be placed is destroyed and kept nowhere, as no definition would
    // ever fill it: a null object (a failed allocation) or a register that cannot take it, and
    // an object that the table refuses, which is taken out of the register again. True when the
    // object is placed; the register is as it was otherwise.
    template <class T>
    static bool Umiesc_lub_cofnij(TKol1<T>& rejestr, std::int16_t pozycja, T* obiekt, std::int16_t ID_obiektu,
                                  Tablica_obiektow* _tablica_obiektow) {
        if (rejestr.Wstaw_nowy(obiekt, pozycja) == 0) {
            return false;
        }
        if (Przyjmij(*obiekt, ID_obiektu, _tablica_obiektow)) {
            return true;
        }
        rejestr.Usun(pozycja);
        return false;
    }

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
