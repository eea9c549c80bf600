// A scope guard over the collections' resize function: it puts the given function in place of
// the current one and puts the previous one back when the scope ends, also when a failed check
// leaves the test early. Odmawiajacy_realokator is the resize that always fails, as realloc does
// when memory is short.
#pragma once

#include <cstddef>

#include "kolekcje/TKol_baza.h"

class Straz_realokatora {
public:
    explicit Straz_realokatora(TKol_baza::Realokator realokator);
    ~Straz_realokatora();
    Straz_realokatora(const Straz_realokatora&) = delete;
    Straz_realokatora& operator=(const Straz_realokatora&) = delete;

private:
    TKol_baza::Realokator poprzedni;
};

// Refuses every resize and leaves the block as it was.
void* Odmawiajacy_realokator(void* blok, std::size_t bajty);
