// A framework header that reaches up into the library; a commented include counts for nothing.
#pragma once

#include <cstdint>

#include "biblioteka/TTytul.h"
#include "kolekcje/TKol1.h"
// #include "programy/Rejestry.h"
