#pragma once
#include <cstdint>

// Key filter of the free-text boxes: the code of the typed character (Latin-1) comes back
// upper-cased when the character is admitted, and as 0 (the key is refused) when it is not; an
// accented vowel (á, à, ä, é, í, ó, ú, ü) comes back as its plain capital. Backspace (8) is
// kept. No admitted character is a quote, which the server's SQL relies on.
int16_t FiltrarCaracter(int16_t codigo);
