#pragma once
#include <string>
#include <vector>

#include "Entorno.h"
#include "Exporta.h"

namespace SvrOrbeLib {

// Reads a chooser's filter written as pairs "description|patterns|description|patterns", the
// patterns separated by ";". A description's own list in brackets is dropped, patterns are
// kept once each, and a bare extension such as "mdb" is not a pattern. An entry left without
// patterns is dropped.
ORBE_EXPORTA std::vector<FiltroFicheros> LeerFiltro(const std::string& filtro);

}  // namespace SvrOrbeLib
