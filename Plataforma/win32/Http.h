#pragma once
#include <optional>
#include <string>

namespace win32 {

// Fetches a web address (http or https) into memory, as the platform's download call fetches it
// into a file, and blocks until the answer is complete: the event loop runs meanwhile for
// everything but the user's input. Nothing when the address is no absolute http or https
// address, cannot be reached, answers an error status or takes longer than the wait; a
// redirection is followed. Needs the application object.
std::optional<std::string> DescargarURL(const std::string& direccion);

}  // namespace win32
