#pragma once
#include <cstdint>

// Error numbers the printer layer raises.
namespace impresora::err {

// A property given a value the printer does not take: a scale mode it does not know, a draw
// width or a font size below its least value.
constexpr int32_t ValorNoValido = 380;
// The printer cannot print: no installed face draws the font asked for, or the device refused
// or failed the job.
constexpr int32_t ErrorImpresora = 482;
// The printer dialog was cancelled by the user, raised when the caller asks for it.
constexpr int32_t DialogoCancelado = 32755;
// The printer dialog could not be shown.
constexpr int32_t DialogoFallido = -32768;

}  // namespace impresora::err
