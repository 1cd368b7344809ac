#pragma once
#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

// What the two windows of the update check share: their look (texts of both languages at once,
// in dark blue) and their place.
namespace actualizacion_ventanas {

// "Aurrera jarraitu... Continuar...", the caption of the button that closes either window.
QString TextoContinuar();
// Their common frame: the size in twips, and the small font of their texts.
void Preparar(QWidget& ventana, int anchoTwips, int altoTwips);
// Puts the window in the middle of `sobre` (the screen when there is none).
void Centrar(QWidget& ventana, const QWidget* sobre);
// One colour of a control's palette: blue headings and address, dark blue titles, black versions.
void Colorear(QWidget& control, const QColor& color, QPalette::ColorRole papel = QPalette::WindowText);
// The dark blue of their headings.
inline void AzulOscuro(QWidget& control) { Colorear(control, QColor(0, 0, 0x80)); }

}  // namespace actualizacion_ventanas
