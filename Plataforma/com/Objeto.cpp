#include "Objeto.h"
// Filled in with the loader.
