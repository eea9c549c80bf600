// While a Straz_przydzialu lives, every `new (std::nothrow)` of the test program returns null, as
// it does when memory is short; otherwise it allocates as the ordinary operator new does. The
// switch and the replaced nothrow operator new are in Przydzial.cpp, the object of the target
// testy_przydzial: only the test programs that use this guard link it, and a program that
// replaces the allocation in its own way must not.
#pragma once

class Straz_przydzialu {
public:
    Straz_przydzialu();
    ~Straz_przydzialu();
    Straz_przydzialu(const Straz_przydzialu&) = delete;
    Straz_przydzialu& operator=(const Straz_przydzialu&) = delete;
};
