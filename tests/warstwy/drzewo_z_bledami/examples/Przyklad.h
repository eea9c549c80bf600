// The example's own header, beside it.
#pragma once

#include "trwalosc/Mapa_klas.h"
