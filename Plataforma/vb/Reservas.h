#pragma once
#include <string>

#include "Exporta.h"

namespace vb {

// A file of the program itself, or a folder and all it holds (its installed files, its reference
// database, its help): never a writer's target, whatever account the program runs as, and nothing
// is made beside it.
VB_EXPORTA void ReservarAlPrograma(const std::string& ruta);

// Whether the file `ruta` names is one of the program's own, or lies in a folder of its own.
bool ReservadoAlPrograma(const std::string& ruta);

}  // namespace vb
