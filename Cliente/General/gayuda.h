#pragma once
#include <cstdint>

// Key filter of the free-text boxes: the code of the typed character comes back upper-cased when
// the character is admitted, and as 0 (the key is refused) when it is not. A Latin letter written
// with a mark (á, ö, è, ø, š, ł...) comes back as its plain capital, so a name typed with its
// accents loses only the marks and no letter; Ñ and Ç are letters the boxes keep. Backspace (8) is
// kept. No admitted character is a quote, which the server's SQL relies on.
int16_t FiltrarCaracter(int16_t codigo);
