/*
 * Moves text between streams, files and strings without formatting, so whitespace and line ends
 * stay as they are.
 */
#include "wspolne/Strumienie.h"

#include <fstream>
#include <iterator>

// Stream buffer iterators skip no whitespace, as istream_iterator would by default.
std::string Reszta(std::istream& plik_we) {
    return std::string(std::istreambuf_iterator<char>(plik_we), std::istreambuf_iterator<char>());
}

std::string Czytaj_plik(const std::string& sciezka) {
    std::ifstream we(sciezka, std::ios::binary);
    return Reszta(we);
}

void Pisz_plik(const std::string& sciezka, const std::string& tekst) {
    std::ofstream wy(sciezka, std::ios::binary | std::ios::trunc);
    wy << tekst;
}
