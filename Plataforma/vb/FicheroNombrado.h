#pragma once
#include <string>

#include "Exporta.h"

namespace vb {

// The file a name stands for: the file a symbolic link names (through every link on the way, a
// relative one read from the link's folder), or the name itself. The file need not exist.
VB_EXPORTA std::string FicheroNombrado(const std::string& ruta);

}  // namespace vb
