#pragma once
#include <cstdint>

#include <QString>

namespace dinero {

// The errors it raises, numbered as the platform's own number formatting numbered them.
constexpr int32_t kErrFormatoNoAdmitido = 5;  // a display pattern the formatter lacks
constexpr int32_t kErrTiposNoCoinciden = 13;  // a text that is not a number where one is read

// A number written with a display pattern of "0" (digit always shown) and "#" (digit shown
// when significant) places, "," in the whole part for thousands grouping and "." before the
// decimals: "###,###,###,##0.00", "#0.00", "00", "#####", "#,###". The text uses the Spanish
// separators whatever the system's locale (a point between thousands, a comma before the
// decimals). Halves round away from zero on the value's 15 significant digits; a value that
// shows no digit gives the empty text ("#####" of 0), and so does infinity or NaN. An empty pattern writes the number plainly.
QString FormatearNumero(double valor, const QString& formato);

// A number as the boxes show it: points group thousands, a comma comes before the decimals;
// the empty text is 0. Anything else raises 13.
double LeerNumero(const QString& texto);
// The same number in units of its last decimal, `decimales` of them: "1.234,56" with 2 decimals
// is 123456, "1.234" with none is 1234; more decimals than that round half away from zero.
int64_t LeerUnidades(const QString& texto, int decimales);

}  // namespace dinero
