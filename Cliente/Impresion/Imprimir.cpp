/*
 * Thin wrappers that turn the pages' placements into calls on the printer object. Each sets the
 * current position from the given point, often using the text's width or height measured in the
 * font already set on p, then prints or draws there.
 */
#include "Imprimir.h"

#include "impresora/Printer.h"

using impresora::Caja;

void DibujarLinea(impresora::Printer& p, double x1, double y1, double x2, double y2) { p.Line(x1, y1, x2, y2); }

void DibujarRecuadro(impresora::Printer& p, double x1, double y1, double x2, double y2) {
    p.Line(x1, y1, x2, y2, 0, Caja::Contorno);
}

void DibujarRecuadroRelleno(impresora::Printer& p, double x1, double y1, double x2, double y2) {
    p.Line(x1, y1, x2, y2, kGrisRelleno, Caja::Rellena);
}

void ImprimirCentrado(impresora::Printer& p, double x, double y, double ancho, const QString& texto) {
    // With x 10, ancho 40 and a text 20 wide, the text starts at 10 + 20 - 10 = 20 and ends at 40,
    // centred on 30.
    p.setCurrentX(x + ancho / 2 - p.TextWidth(texto) / 2);
    p.setCurrentY(y);
    p.Print(texto);
}

void ImprimirTexto(impresora::Printer& p, double x, double y, const QString& texto) {
    p.setCurrentX(x);
    p.setCurrentY(y - 0.35 * p.TextHeight(texto));
    p.Print(texto);
}

void ImprimirDerecha(impresora::Printer& p, double x, double y, const QString& texto) {
    p.setCurrentX(x - p.TextWidth(texto));
    p.setCurrentY(y);
    p.Print(texto);
}

void DibujarSeparadorVertical(impresora::Printer& p, double x, double y) {
    // For i from 0 to 3 the dashes run 0.5–1.5, 2.5–3.5, 4.5–5.5 and 6.5–7.5 mm below y.
    for (int i = 0; i < 4; ++i) DibujarLinea(p, x, y + 0.5 + 2 * i, x, y + 1.5 + 2 * i);
}

void ImprimirTira(impresora::Printer& p, const QImage& tira, double y) { p.PaintPicture(tira, 0, y); }

void ImprimirPar(impresora::Printer& p, double xEu, double yEu, double xEs, double yEs, const QString& eu,
                 const QString& es) {
    p.setFontItalic(true);
    ImprimirTexto(p, xEu, yEu, eu);
    p.setFontItalic(false);
    ImprimirTexto(p, xEs, yEs, es);
}

void ImprimirParCentrado(impresora::Printer& p, double x, double ancho, double yEu, double yEs, const QString& eu,
                         const QString& es) {
    p.setFontItalic(true);
    ImprimirCentrado(p, x, yEu, ancho, eu);
    p.setFontItalic(false);
    ImprimirCentrado(p, x, yEs, ancho, es);
}
