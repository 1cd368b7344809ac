#pragma once
#include <cstdint>

#include <QImage>
#include <QString>

namespace impresora {
class Printer;
}

// The drawing primitives of the printed pages. Places are millimetres from the top-left corner
// of the printer's printable area (the pages set millimetres first); each primitive draws in the
// printer's current font, draw width and colours unless it says otherwise, and changes only
// what it says.

// Light grey of the shaded cells.
constexpr uint32_t kGrisRelleno = 0xE0E0E0;

// A straight line in the fore colour.
void DibujarLinea(impresora::Printer& p, double x1, double y1, double x2, double y2);
// The outline, in black, of the box with those opposite corners.
void DibujarRecuadro(impresora::Printer& p, double x1, double y1, double x2, double y2);
// The box with those opposite corners, border and inside light grey.
void DibujarRecuadroRelleno(impresora::Printer& p, double x1, double y1, double x2, double y2);

// The text centred in the span from x to x + ancho, its top at y. A text wider than the span
// overhangs it equally on both sides; nothing is cut.
void ImprimirCentrado(impresora::Printer& p, double x, double y, double ancho, const QString& texto);
// The text from x, its top 0.35 of its height above y: y is the line's anchor.
void ImprimirTexto(impresora::Printer& p, double x, double y, const QString& texto);
// The text ending at x, its top at y.
void ImprimirDerecha(impresora::Printer& p, double x, double y, const QString& texto);

// Four dashes of 1 mm below (x, y), 1 mm apart, the first from y + 0.5, in the current width.
void DibujarSeparadorVertical(impresora::Printer& p, double x, double y);
// A copy's strip: the picture at the page's left edge from y, at its own size.
void ImprimirTira(impresora::Printer& p, const QImage& tira, double y);

// Every label of the forms is a pair, Basque first: the Basque text in italics and the Spanish
// text upright, in the current face and size, both placed by ImprimirTexto, one under the other
// or side by side. Leaves italics off.
void ImprimirPar(impresora::Printer& p, double xEu, double yEu, double xEs, double yEs, const QString& eu,
                 const QString& es);
// The same pair, each text centred in the span from x to x + ancho, its top at its y.
void ImprimirParCentrado(impresora::Printer& p, double x, double ancho, double yEu, double yEs, const QString& eu,
                         const QString& es);
