// Replaces the console's key wait, for the life of the object, with one that only counts the
// waits; the count starts at zero. The count is one per program, so only one Liczone_czekanie
// may be alive at a time.
#pragma once

#include "wspolne/Straz_czekania.h"

class Liczone_czekanie {
public:
    Liczone_czekanie();
    Liczone_czekanie(const Liczone_czekanie&) = delete;
    Liczone_czekanie& operator=(const Liczone_czekanie&) = delete;

    // The key waits since construction or since the last Zeruj.
    int Ile() const;
    void Zeruj();

private:
    Straz_czekania straz;
};
