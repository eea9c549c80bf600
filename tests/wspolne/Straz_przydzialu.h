// A scope guard over the replaced allocation of Przydzialy.h: while a Straz_przydzialu lives,
// every `new (std::nothrow)` of the test program returns null, as it does when memory is short;
// when it ends, no allocation fails any more. Only a test program that links testy_przydzial
// (the replaced operator new) may use it.
#pragma once

#include "wspolne/Przydzialy.h"

class Straz_przydzialu {
public:
    // From now on every nothrow allocation fails.
    Straz_przydzialu() { przydzialy::Zawiedz(1, true); }
    // From now on none fails.
    ~Straz_przydzialu() { przydzialy::Zawiedz(0); }
    Straz_przydzialu(const Straz_przydzialu&) = delete;
    Straz_przydzialu& operator=(const Straz_przydzialu&) = delete;
};
