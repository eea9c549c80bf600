// The library class map of a program run, handed the program's five registers (Rejestry.h), into
// which it loads. The first call creates it on the heap; every call returns the same map, which
// lives until the program ends and is never destroyed (its formats serve every save and load of
// the run). Null only when it could not be allocated; a table without a class map then refuses to
// save or load.
#pragma once

#include "biblioteka/Mapa_bibl.h"

// The map of the run, made at the first call; null when it could not be allocated.
Mapa_bibl* Podaj_mape_bibl();
