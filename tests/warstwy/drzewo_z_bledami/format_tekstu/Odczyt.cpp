// A framework source without a header of its own name that includes a class of the library.
#include "biblioteka/TTytul.h"
#include "format_tekstu/Format_obiektow.h"
