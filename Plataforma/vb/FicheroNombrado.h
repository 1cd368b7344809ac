#pragma once
#include <string>

namespace vb {

// The file a name stands for: the file a symbolic link names (through every link on the way, a
// relative one read from the link's folder), or the name itself. The file need not exist.
std::string FicheroNombrado(const std::string& ruta);

}  // namespace vb
