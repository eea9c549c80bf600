// The console text of the peer's graph: each struct printed exactly as demo_odczyt prints the
// library's class it mirrors (the same lines, each ended by std::endl), and a register printed
// as demo_odczyt prints one: every element, one key wait after each, then one end of line.
#pragma once

#include <iostream>
#include <vector>

#include "Graf_boost.h"
#include "konsola/Konsola.h"

namespace graf_boost {

std::ostream& operator<<(std::ostream& a, const Tytul& k);
std::ostream& operator<<(std::ostream& a, const Pozycja& k);
std::ostream& operator<<(std::ostream& a, const Klient& k);
std::ostream& operator<<(std::ostream& a, const Wypozyczenie& k);
std::ostream& operator<<(std::ostream& a, const Rezerwacja& k);

// Prints one register to the console through the console layer's key wait.
template <class T>
void Drukuj_rejestr(const std::vector<T*>& rejestr) {
    for (const T* element : rejestr) {
        std::cout << *element;
        konsola::Czekaj_na_klawisz();
    }
    std::cout << std::endl;
}

}  // namespace graf_boost
