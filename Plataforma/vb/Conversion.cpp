#include "Conversion.h"
// Filled in with the runtime's conversion rules.
