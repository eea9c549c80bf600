// A format of the library: it may include the library and the framework.
#include "biblioteka/TTytul.h"
#include "format_tekstu/Format_PDC_obiektow.h"
#include "format_tekstu/Format_tytulu.h"
