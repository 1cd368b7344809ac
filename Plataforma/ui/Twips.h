#pragma once
#include <QRect>

class QWidget;

namespace ui {

// Geometry is given in twips, as the forms are laid out: 15 twips to a pixel at 100 %.
constexpr int TwipsPorPixel = 15;

constexpr int APixeles(int twips) { return (twips + (twips >= 0 ? TwipsPorPixel / 2 : -TwipsPorPixel / 2)) / TwipsPorPixel; }
constexpr int ATwips(int pixeles) { return pixeles * TwipsPorPixel; }

QRect RectanguloEnPixeles(int left, int top, int width, int height);
// Moves and sizes a widget within its parent, all four values in twips.
void Colocar(QWidget& w, int left, int top, int width, int height);
// Position and size of a widget within its parent, in twips.
QRect RectanguloEnTwips(const QWidget& w);

}  // namespace ui
