#pragma once
#include <string>
#include <system_error>

#include "Exporta.h"

namespace vb {

// A system call on a file failed: the file (or the folder) it was about and the system's error
// number, in code().
class VB_EXPORTA FalloFichero : public std::system_error {
public:
    FalloFichero(std::string fichero, int codigo);
    const std::string& Fichero() const { return fichero_; }

private:
    std::string fichero_;
};

}  // namespace vb
