#include "programy/Mapa_programu.h"

#include <new>

#include "programy/Rejestry.h"

Mapa_bibl* Podaj_mape_bibl() {
    // Held by a pointer with static storage for the whole run, so the map stays reachable. It
    // loads into the program's five registers.
    static Mapa_bibl* const mapa_bibl = new (std::nothrow) Mapa_bibl(Podaj_rejestry());
    return mapa_bibl;
}
