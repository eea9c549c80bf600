// TZadanie: a task of a small work plan, the persistent class of the framework's example (class
// code 2). It has a name of at most 19 characters, a priority, and a borrowed link to the task
// that must be done before it (null for a task that waits for nothing). It knows nothing of
// files: its format, Format_zadania, writes and reads it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kolekcje/PDC_Obiekt.h"

class TZadanie final : public PDC_Obiekt {
public:
    static constexpr std::size_t DL_NAZWY = 20;

    // A task of the name (cut to DL_NAZWY - 1 characters), the priority and the task before it.
    TZadanie(const char* _nazwa, std::int16_t _priorytet, TZadanie* _poprzednik)
        : priorytet(_priorytet), poprzednik(_poprzednik) {
        Nadaj_nazwe(_nazwa);
    }
    ~TZadanie() = default;

    // The class code of tasks in a saved file: the first code the framework leaves to an
    // application. The map keeps the task format under it and creates tasks by it.
    static constexpr std::int16_t KOD_KLASY = PIERWSZY_KOD_APLIKACJI;
    // KOD_KLASY.
    std::int16_t Podaj_kod_klasy() const override { return KOD_KLASY; }

    // The name, the priority and the task before it (null for none).
    const char* Podaj_nazwe() const { return nazwa; }
    std::int16_t Podaj_priorytet() const { return priorytet; }
    TZadanie* Podaj_poprzednika() const { return poprzednik; }

    // Copies at most DL_NAZWY - 1 characters and always terminates; null gives an empty name.
    void Nadaj_nazwe(const char* _nazwa) {
        std::size_t i = 0;
        for (; _nazwa != nullptr && _nazwa[i] != '\0' && i + 1 < DL_NAZWY; ++i) {
            nazwa[i] = _nazwa[i];
        }
        nazwa[i] = '\0';
    }
    // Set the priority and the task before it.
    void Nadaj_priorytet(std::int16_t _priorytet) { priorytet = _priorytet; }
    void Nadaj_poprzednika(TZadanie* _poprzednik) { poprzednik = _poprzednik; }

private:
    char nazwa[DL_NAZWY] = {};
    std::int16_t priorytet;
    TZadanie* poprzednik;
};
