#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "Variant.h"
#include "Exporta.h"

namespace vb {

// Conversions with the runtime's rules: numeric text is accepted, fractions round half to
// even, Empty gives 0 (or ""), Null raises 94, text that is no number raises 13 and a value
// that does not fit raises 6.
VB_EXPORTA int16_t CInt(const Variant& v);
VB_EXPORTA int32_t CLng(const Variant& v);
VB_EXPORTA uint8_t CByte(const Variant& v);
VB_EXPORTA float CSng(const Variant& v);
VB_EXPORTA double CDbl(const Variant& v);
VB_EXPORTA bool CBool(const Variant& v);
// Numbers without group separators, with a point and a leading "-"; Single to 7 significant
// digits, Double to 15; True/False as "True"/"False"; Empty as "".
VB_EXPORTA std::string CStr(const Variant& v);

// The number a text begins with: blanks, tabs and line feeds are ignored wherever they stand,
// reading stops at the first character that cannot continue a number, a point is the decimal
// separator, an exponent (E or D) may follow, "&H" and "&O" begin hexadecimal and octal
// numbers; 0 when there is none. A number too large for a Double raises 6.
VB_EXPORTA double Val(const std::string& text);
// Blanks around a number allowed; empty or all-blank text is not numeric. Numbers are numeric,
// Empty is, Null is not.
VB_EXPORTA bool IsNumeric(const Variant& v);
// IsNumeric of a String holding the text, asked of the text where it lies.
VB_EXPORTA bool IsNumericText(std::string_view text);

}  // namespace vb
