#include "programy/Mapa_programu.h"

#include <new>

Mapa_bibl* Podaj_mape_bibl() {
    // Held by a pointer with static storage for the whole run, so the map stays reachable.
    static Mapa_bibl* const mapa_bibl = new (std::nothrow) Mapa_bibl;
    return mapa_bibl;
}
