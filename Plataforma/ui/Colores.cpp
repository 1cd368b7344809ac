/*
 * Turns the forms' colour numbers into Qt colours and back; a number with the top bit set is read
 * from the application's palette at each call, so it follows palette changes.
 */
#include "Colores.h"

#include <QApplication>
#include <QPalette>

#include "Errores.h"
#include "vb/Error.h"

namespace ui {
namespace {

// Only the low byte arrives here; an index without a case raises the property-value error instead
// of falling back to some colour.
QColor ColorDeSistema(uint32_t indice) {
    const QPalette p = QApplication::palette();
    switch (indice) {
    case 0x05: return p.color(QPalette::Base);
    case 0x08: return p.color(QPalette::Text);
    case 0x09: return p.color(QPalette::HighlightedText);
    case 0x0C: return p.color(QPalette::Dark);
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x0E: return p.color(QPalette::HighlightedText);
    case 0x0F: return p.color(QPalette::Button);
    case 0x10: return p.color(QPalette::Mid);
    case 0x11: return p.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return p.color(QPalette::ButtonText);
    case 0x14: return p.color(QPalette::Light);
    default:
        throw vb::Error(kErrValorPropiedad, "Quelvaro", "Valor de propiedad no válido: color de sistema " +
                                             std::to_string(indice));
    }
}

}  // namespace

QColor AColor(ColorVB color) {
    // 0x8000000E gives index 0x0E, the highlighted text; 0x80C0FF lacks the top bit and gives red
    // 0xFF, green 0xC0, blue 0x80.
    if (color & 0x80000000u) return ColorDeSistema(color & 0xFFu);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The result never has the top bit set, so a system colour taken through AColor and back becomes
// the fixed RGB it had then.
ColorVB DeColor(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

}  // namespace ui
