#pragma once
// The pointer is set by the screens and by the saves of the logic: it lives with the logic.
#include "General/Puntero.h"
