#pragma once
#include "Listas/cEstadoDeclaraciones.h"

// The state of the list of all declarations, kept between its visits: its sort (ORDEN 1 to 7,
// the grid column + 1, with its direction), its criteria, the chosen declaration and its mode
// ("C" open, "E" delete). One instance, oDecLista().
class cDecLista : public cEstadoDeclaraciones {};
