/*
 * Wraps a system errno value with its file name, which also serves as the message.
 */
#include "FalloFichero.h"

namespace vb {

FalloFichero::FalloFichero(std::string fichero, int codigo)
    : std::system_error(codigo, std::generic_category(), fichero), fichero_(std::move(fichero)) {}

}  // namespace vb
