// A scope guard over the console's key wait: it puts the given function in place of the current
// wait and puts the previous one back when the scope ends, so printing in a test never blocks on
// the keyboard and the next test gets the wait it had.
#pragma once

#include "konsola/Konsola.h"

class Straz_czekania {
public:
    explicit Straz_czekania(konsola::Czekanie czekanie);
    ~Straz_czekania();
    Straz_czekania(const Straz_czekania&) = delete;
    Straz_czekania& operator=(const Straz_czekania&) = delete;

private:
    konsola::Czekanie poprzednie;
};
