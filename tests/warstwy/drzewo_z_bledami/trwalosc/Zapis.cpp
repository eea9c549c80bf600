// A framework file that reaches the programs by a path relative to its own folder.
#include "../programy/Rejestry.h"
#include "trwalosc/Tablica_obiektow.h"
