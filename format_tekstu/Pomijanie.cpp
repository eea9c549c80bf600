// Skipping what a load does not read: one whole definition, as the object table skips the
// definition of an entry that gave no object. Written once on a view of the text (Czytanie.h).
#include <istream>
#include <string_view>

#include "format_tekstu/Czytanie.h"
#include "format_tekstu/Format_obiektow.h"

void czytanie::Definicja(std::string_view& tekst) {
    Linia(tekst);
    // Tags are looked for at the start of a line only: a value inside the definition is never
    // taken for one.
    while (!tekst.empty()) {
        if (Etykieta(tekst, "\\Definicja_obiektu")) {
            Linia(tekst);
            return;
        }
        if (Przed_etykieta(tekst, "Definicja_obiektu")) {
            return;
        }
        Linia(tekst);
    }
}

void Format_obiektow::Pomin_definicje(std::istream& plik_we) {
    czytanie::Na_widoku(plik_we, [](std::string_view& tekst) {
        czytanie::Definicja(tekst);
        return true;
    });
}
