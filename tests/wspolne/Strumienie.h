// Whole texts of streams and files: the unread rest of a stream, and a file read or written
// whole, byte for byte.
#pragma once

#include <istream>
#include <string>

// Everything left to read in plik_we; the stream is read to its end.
std::string Reszta(std::istream& plik_we);

// The whole content of the file; empty when it cannot be opened.
std::string Czytaj_plik(const std::string& sciezka);

// Makes the file hold exactly tekst.
void Pisz_plik(const std::string& sciezka, const std::string& tekst);
