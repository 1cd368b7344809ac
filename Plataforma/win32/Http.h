#pragma once
#include <string>

#include "red/Red.h"

namespace win32 {

// Fetches a web address (http or https) into memory, as the platform's download call fetches it
// into a file, and blocks until the answer is complete: the event loop runs meanwhile for
// everything but the user's input. A redirection is followed. Fallida when the address is no
// absolute http or https address, cannot be reached, answers an error status or gives no whole
// answer within `plazoMs`, the whole exchange counted; Inservible when the answer's headers or its
// body are longer than red::kMaximoBytes or its redirections go round in a loop; the text is
// written only when the answer was Leida. Needs the application object.
red::Resultado DescargarURL(const std::string& direccion, std::string& contenido, int plazoMs = red::kMaximoMs);

}  // namespace win32
