// The file format of a task: the class name "TZadanie", the attribute block "<" name and
// priority (one value a line), and one link line "<TZadanie><id>N" naming the task that comes
// first (-1 for none). Reading resolves that id through the object table being loaded; an id of
// no task gives a null link.
#pragma once

#include <iosfwd>

#include "TZadanie.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_zadania final : public Format_PDC_obiektow<TZadanie> {
public:
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    void Odtworz_atrybuty(std::istream& plik_we) override;
    void Zachowaj_powiazania(std::ostream& plik_wy) override;
    void Odtworz_powiazania(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
};
