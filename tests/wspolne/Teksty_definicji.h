// Texts of definitions for the tests of formats: lines joined as the formats write them, the
// first lines of a definition, and a format bound to one object writing its definition or
// reading one into it.
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>

#include "kolekcje/PDC_Obiekt.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Strumienie.h"

// The lines joined, each ended with a newline, as the formats write them.
inline std::string Linie(std::initializer_list<std::string> linie) {
    std::string tekst;
    for (const std::string& linia : linie) {
        tekst += linia;
        tekst += '\n';
    }
    return tekst;
}

// The first three lines of a definition: begin, class name, object id.
inline std::string Naglowek(const std::string& klasa, int id) {
    return Linie({"<Definicja_obiektu>", "<Nazwa_klasy>" + klasa, "<Obiekt_ID><id>" + std::to_string(id)});
}

// The end line of a definition.
inline const std::string KONIEC_DEF = "<\\Definicja_obiektu>\n";
// What follows a definition in the test inputs; a read that stays in step leaves exactly it.
inline const std::string NASTEPNA_DEF = "<Definicja_obiektu>\n";

// The definition that format F writes for obiekt.
template <class F, class T>
std::string Zapis(T& obiekt) {
    F format;
    format.Nadaj_obiekt(static_cast<PDC_Obiekt*>(&obiekt));
    std::ostringstream wy;
    format.Zachowaj(wy);
    return wy.str();
}

// Reads tekst into obiekt through format F, resolving links through tablica; returns the text
// left unread.
template <class F, class T>
std::string Odczyt(T& obiekt, const std::string& tekst, Tablica_obiektow* tablica) {
    F format;
    format.Nadaj_obiekt(static_cast<PDC_Obiekt*>(&obiekt));
    std::istringstream we(tekst);
    format.Odtworz(we, tablica);
    return Reszta(we);
}
