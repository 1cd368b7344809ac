#pragma once
#include <string>

// The network module, a library of its own beside the program, loaded at the first download:
// most runs never download anything, and loading the network library with all it stands on is a
// good part of the time the program takes to show its main window.
namespace win32::red {

// Fetches an absolute http or https address into the text, following redirections, and blocks
// until the answer is complete while the event loop runs for everything but the user's input;
// false when the address cannot be reached, answers an error status or takes longer than the
// wait. Needs the application object.
using FuncionDescarga = bool (*)(const char* direccion, std::string* contenido);

// The module's one export, of that type.
inline constexpr const char* kDescarga = "quelva_DescargarURL";

}  // namespace win32::red
