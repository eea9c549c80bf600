// Skipping what a load does not read: one whole definition, found by its bounds
// (Granice_definicji), as the object table skips the definition of an entry that gave no object.
#include <istream>
#include <string_view>

#include "format_tekstu/Czytanie.h"
#include "format_tekstu/Format_obiektow.h"
#include "format_tekstu/Granice_definicji.h"

void Format_obiektow::Pomin_definicje(std::istream& plik_we) {
    czytanie::Na_widoku(plik_we, [](std::string_view& tekst) {
        tekst.remove_prefix(Granice_definicji::Znajdz(tekst).za);
        return true;
    });
}
