/*
 * Writes the percentage through the shared number formatter with its fixed two-decimal pattern.
 */
#include "Porcentaje.h"

#include "FormatoNumero.h"

namespace dinero {

QString Porcentaje::Texto() const { return FormatearNumero(valor_, QLatin1String(kPatron)); }

}  // namespace dinero
