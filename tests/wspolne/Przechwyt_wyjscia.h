// Captures the console's standard output stream (konsola::Wyjscie) for the life of the object:
// what the code under test prints goes into a buffer of the capture instead of the standard
// output, and the stream gets its own buffer back when the capture ends.
#pragma once

#include <sstream>
#include <streambuf>
#include <string>

class Przechwyt_wyjscia {
public:
    Przechwyt_wyjscia();
    ~Przechwyt_wyjscia();
    Przechwyt_wyjscia(const Przechwyt_wyjscia&) = delete;
    Przechwyt_wyjscia& operator=(const Przechwyt_wyjscia&) = delete;

    // What was printed since the capture began or since the last call; the buffer is emptied.
    std::string Zabierz();

private:
    std::ostringstream bufor;
    std::streambuf* poprzedni;
};
