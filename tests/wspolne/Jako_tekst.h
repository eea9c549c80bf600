// The text that operator<< writes for an object, as a string, so that a test can compare what an
// object prints without touching the console.
#pragma once

#include <sstream>
#include <string>

template <class T>
std::string Jako_tekst(const T& obiekt) {
    std::ostringstream a;
    a << obiekt;
    return a.str();
}
