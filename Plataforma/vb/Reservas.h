#pragma once
#include <string>

#include "Exporta.h"

namespace vb {

// A file of the program itself, or a folder and all it holds (its installed files, its reference
// database, its help): never a writer's target of this copy, whatever account the program runs as.
// Installed (`instalado`), read-only to the accounts that run it, nothing is made beside it: its
// folder is the installation's, where a copy run by root would otherwise leave a file the package
// does not know. Otherwise (a built program's reference database, in a folder the copy can write)
// another installation could replace it, and the copy marks it as any database it works on.
VB_EXPORTA void ReservarAlPrograma(const std::string& ruta, bool instalado = true);

// Whether the file `ruta` names is one of the program's own, or lies in a folder of its own.
bool ReservadoAlPrograma(const std::string& ruta);
// Whether it is one of the program's installed files, beside which nothing is made.
bool InstaladoConElPrograma(const std::string& ruta);

}  // namespace vb
