// A file of the library that includes the programs, in angle brackets.
#include <new>
#include <programy/Rejestry.h>

#include "biblioteka/Mapa_bibl.h"
#include "format_tekstu/Format_tytulu.h"
