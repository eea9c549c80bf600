// Printing a register: every element with its own printer, one key wait after each element
// (the collection printer), then one end of line.
#pragma once

#include <ostream>

#include "kolekcje/TKol1.h"
#include "konsola/Strumienie_konsoli.h"

template <class T>
void Drukuj_rejestr(const TKol1<T>& k) {
    konsola::Wyjscie() << k << std::endl;
}
