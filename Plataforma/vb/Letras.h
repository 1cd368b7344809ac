#pragma once
#include <cstdint>

#include "Exporta.h"

namespace vb {

// A Latin letter written with a mark (accent, diaeresis, cedilla, caron, stroke, ring, dot,
// hook...): á, Ö, ç, Š, ł, ễ. `llana` is its plain letter in lower case; `marca` tells its mark
// apart from the letter's other marked forms (1, 2, ...; à 1, á 2, â 3, ã 4, ä 5, å 6), and is the
// same for its small and its capital form. Ñ is a letter of its own in Spanish, not an N with a
// mark. For any other character `llana` is 0.
struct LetraMarcada {
    char llana = 0;
    uint8_t marca = 0;
};

VB_EXPORTA LetraMarcada Marcada(char32_t c);

// A Latin letter that has no mark and is none of the 26 (ß, æ, œ, þ, ð, ĳ), as it is spelt with
// plain letters, in lower case: "ss", "ae", "oe", "th", "d", "ij", the same for its small and its
// capital form. nullptr for any other character.
VB_EXPORTA const char* Deletreada(char32_t c);

}  // namespace vb
