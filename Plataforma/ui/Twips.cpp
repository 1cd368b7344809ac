/*
 * Converts widget geometry between twips and pixels; APixeles rounds to the nearest pixel, so 100
 * twips places at 7 pixels and reads back as 105.
 */
#include "Twips.h"

#include <QWidget>

namespace ui {

QRect RectanguloEnPixeles(int left, int top, int width, int height) {
    return QRect(APixeles(left), APixeles(top), APixeles(width), APixeles(height));
}

void Colocar(QWidget& w, int left, int top, int width, int height) {
    w.setGeometry(RectanguloEnPixeles(left, top, width, height));
}

QRect RectanguloEnTwips(const QWidget& w) {
    const QRect g = w.geometry();
    return QRect(ATwips(g.x()), ATwips(g.y()), ATwips(g.width()), ATwips(g.height()));
}

}  // namespace ui
