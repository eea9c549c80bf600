// The calls through which a save writes and flushes its file (Zapis_pliku's seam) replaced for the
// length of a scope, and the system's own back after it, so that a test can make them fail,
// write less or wait.
#pragma once

#include "trwalosc/Zapis_pliku.h"

class Wywolania_testu {
public:
    // Every save from now on goes through `wywolania`.
    explicit Wywolania_testu(const Wywolania_zapisu& wywolania) : poprzednie(Zapis_pliku::Nadaj_wywolania(wywolania)) {}
    // Puts back the calls it replaced.
    ~Wywolania_testu() { Zapis_pliku::Nadaj_wywolania(poprzednie); }
    Wywolania_testu(const Wywolania_testu&) = delete;
    Wywolania_testu& operator=(const Wywolania_testu&) = delete;

private:
    Wywolania_zapisu poprzednie;
};
