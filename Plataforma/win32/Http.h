#pragma once
#include <string>

#include "red/Red.h"

namespace win32 {

// Fetches a web address (http or https) into memory, as the platform's download call fetches it
// into a file, and blocks until the answer is complete: the event loop runs meanwhile for
// everything but the user's input. A redirection is followed. Fallida when the address is no
// absolute http or https address, cannot be reached or answers an error status; Inservible when
// the answer is longer than red::kMaximoBytes, is not complete within red::kMaximoMs or its
// redirections go round in a loop; the text is written only when the answer was Leida. Needs the
// application object.
red::Resultado DescargarURL(const std::string& direccion, std::string& contenido);

}  // namespace win32
