#pragma once
#include <cstdint>

#include <QColor>

namespace ui {

// Colours are numbers with blue in the high byte and red in the low one (&H80C0FF is red 255,
// green 192, blue 128). A number with the top bit set names a colour of the system instead
// (&H8000000E, the highlighted text), which follows the application's palette.
using ColorVB = uint32_t;

constexpr ColorVB ColorBloqueado = 0xE0E0E0;   // a box closed to the user
constexpr ColorVB ColorAbierto = 0xFFFFFF;     // a box open to the user
constexpr ColorVB ColorFilaElegida = 0x80C0FF; // the chosen row of a list

constexpr ColorVB SistemaVentana = 0x80000005;
constexpr ColorVB SistemaTextoVentana = 0x80000008;
constexpr ColorVB SistemaTextoTitulo = 0x80000009;
constexpr ColorVB SistemaEspacioTrabajo = 0x8000000C;
constexpr ColorVB SistemaResaltado = 0x8000000D;
constexpr ColorVB SistemaTextoResaltado = 0x8000000E;
constexpr ColorVB SistemaBoton = 0x8000000F;
constexpr ColorVB SistemaTextoBoton = 0x80000012;

constexpr ColorVB RGB(int r, int g, int b) {
    return static_cast<ColorVB>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// A system colour this layer does not know raises 380 (invalid property value).
QColor AColor(ColorVB color);
ColorVB DeColor(const QColor& color);

}  // namespace ui
