// A header of the programs, which may include anything below it.
#pragma once

#include "biblioteka/Mapa_bibl.h"
