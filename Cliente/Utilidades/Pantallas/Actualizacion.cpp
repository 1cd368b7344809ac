/*
 * Helpers the update-check windows share for their size, font, colour and placement.
 */
#include "Actualizacion.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/Twips.h"

namespace actualizacion_ventanas {

QString TextoContinuar() { return QStringLiteral("Aurrera\njarraitu...\nContinuar..."); }

void Centrar(QWidget& ventana, const QWidget* sobre) {
    QRect area;
    if (sobre) area = sobre->frameGeometry();
    else if (const QScreen* pantalla = QGuiApplication::primaryScreen()) area = pantalla->geometry();
    // With no parent and no primary screen, the area stays invalid and the window is not moved;
    // otherwise the window's centre goes to the area's centre.
    if (area.isValid()) ventana.move(area.center() - ventana.rect().center());
}

void Preparar(QWidget& ventana, int anchoTwips, int altoTwips) {
    ventana.setFixedSize(ui::APixeles(anchoTwips), ui::APixeles(altoTwips));
    QFont fuente = ventana.font();
    // The font is set to 8 points, whatever the window's font was.
    fuente.setPointSizeF(8);
    ventana.setFont(fuente);
}

void Colorear(QWidget& control, const QColor& color, QPalette::ColorRole papel) {
    QPalette p = control.palette();
    p.setColor(papel, color);
    control.setPalette(p);
}

}  // namespace actualizacion_ventanas
