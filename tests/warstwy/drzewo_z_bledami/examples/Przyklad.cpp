// An application of the framework alone that includes the library.
#include "Przyklad.h"
#include "biblioteka/TTytul.h"
