// A framework format that includes a format of the library.
#include "format_tekstu/Format_kolekcji.h"
#include "format_tekstu/Format_obiektow.h"
#  include   "format_tekstu/Format_tytulu.h"
