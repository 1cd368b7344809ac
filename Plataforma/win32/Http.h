#pragma once
#include <string>

#include "red/Red.h"

namespace win32 {

// Fetches a web address (http or https) into memory, as the platform's download call fetches it
// into a file, and blocks until the answer is complete: the event loop runs meanwhile for
// everything but the user's input. A redirection is followed. Fallida when the address is no
// absolute http or https address, cannot be reached, answers an error status or gives no whole
// answer within `plazoMs`, the whole exchange counted; Inservible when an answer came that cannot
// be used (its headers or its body longer than red::kMaximoBytes, cut short, its end in doubt, or
// redirections that go round in a loop); AlCierre when the answer's end was told only by the close
// of its connection. The text is written only when the answer was Leida or AlCierre. Needs the
// application object.
red::Resultado DescargarURL(const std::string& direccion, std::string& contenido, int plazoMs = red::kMaximoMs);

}  // namespace win32
