// The class map of the example: the object table's format (code 0), the collection format
// (code 1) and the task format (code 2). While a file is loaded, its creation hook takes the
// file's first collection to be the plan it was given, and creates every task empty, gives it
// its saved id, appends it to the plan and registers it in the table. Unlike a program's map,
// which lives until the program ends, this one is a plain object of main and destroys its
// formats with itself.
#pragma once

#include <cstdint>

#include "TZadanie.h"
#include "kolekcje/TKol3.h"
#include "trwalosc/Mapa_klas.h"

class Mapa_zadan final : public Mapa_klas {
public:
    explicit Mapa_zadan(TKol3<TZadanie>& _plan);
    ~Mapa_zadan() override;

    void Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) override;

private:
    TKol3<TZadanie>& plan;
    bool plan_zwiazany = false;
};
