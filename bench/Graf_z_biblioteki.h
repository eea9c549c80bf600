// The library's graph, as the benchmark registers hold it, copied into the peer's plain structs:
// the same objects in the same register order, the same fields, every link to the copy of the
// object it points to. What the peer saves is then the very graph the object table saves.
#pragma once

#include "Biblioteka_pomiarowa.h"
#include "Graf_boost.h"

// Fills the empty `graf` with a copy of every element of `rejestry` and links the copies.
void Przepisz_graf(const Rejestry_pomiarowe& rejestry, graf_boost::Rejestry& graf);
