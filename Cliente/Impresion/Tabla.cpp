/*
 * Runs the tables declared in Tabla.h. Dibujar walks the items in order, and DibujarUno shifts
 * each point by the sheet origin. It sets on the printer the font or draw width that an item asks
 * for, then calls the shared drawing routines. Font and width stay on the printer after each item,
 * so an item with kComoEsta or kGrosorActual inherits them from the item before it or from the
 * caller. Ajustado shrinks a text item's font until it fits.
 */
#include "Tabla.h"

#include "Imprimir.h"
#include "impresora/Printer.h"
#include "vb/Error.h"

namespace tabla {

namespace {

QString Texto(const Hoja& h, const Valor& v) {
    // A literal wins over a field number. A Valor that has neither a literal nor a field keeps
    // campo -1 and raises SubscriptOutOfRange.
    if (v.literal) return QString::fromUtf8(v.literal);
    if (v.campo < 0 || v.campo >= static_cast<int>(h.campos.size()))
        vb::Raise(vb::err::SubscriptOutOfRange, "Impresion");
    return h.campos[v.campo];
}

void PonerLetra(impresora::Printer& p, const Letra& l) {
    // A size of 0 or less leaves the printer's whole font untouched, so the bold and italic flags
    // of a kComoEsta item are ignored too.
    if (l.tamano <= 0) return;
    p.setFontName(QStringLiteral("arial"));
    p.setFontSize(l.tamano);
    p.setFontBold(l.negrita);
    p.setFontItalic(l.cursiva);
    p.setFontUnderline(false);
    p.setForeColor(0);
}

void PonerGrosor(const Hoja& h, int16_t grosor) {
    if (grosor == kExterior) h.p.setDrawWidth(h.grosorExterior);
    else if (grosor != kGrosorActual) h.p.setDrawWidth(grosor);
}

void DibujarUno(const Hoja& h, const Elemento& e) {
    impresora::Printer& p = h.p;
    // The second point is shifted too, but Centrado and ParCentrado pass the unshifted e.x2
    // because there it is a span width, not a place.
    const double x1 = h.x + e.x1, y1 = h.y + e.y1;
    const double x2 = h.x + e.x2, y2 = h.y + e.y2;
    switch (e.tipo) {
    case Elemento::Tipo::Linea:
        PonerGrosor(h, e.grosor);
        DibujarLinea(p, x1, y1, x2, y2);
        break;
    case Elemento::Tipo::Recuadro:
        PonerGrosor(h, e.grosor);
        DibujarRecuadro(p, x1, y1, x2, y2);
        break;
    case Elemento::Tipo::Relleno:
        PonerGrosor(h, e.grosor);
        DibujarRecuadroRelleno(p, x1, y1, x2, y2);
        break;
    case Elemento::Tipo::Separador:
        // A separator never changes the draw width.
        DibujarSeparadorVertical(p, x1, y1);
        break;
    case Elemento::Tipo::Texto:
        PonerLetra(p, e.letra);
        ImprimirTexto(p, x1, y1, Texto(h, e.texto));
        break;
    case Elemento::Tipo::Centrado:
        PonerLetra(p, e.letra);
        ImprimirCentrado(p, x1, y1, e.x2, Texto(h, e.texto));
        break;
    case Elemento::Tipo::Derecha:
        PonerLetra(p, e.letra);
        ImprimirDerecha(p, x1, y1, Texto(h, e.texto));
        break;
    case Elemento::Tipo::Par:
        PonerLetra(p, e.letra);
        ImprimirPar(p, x1, y1, x2, y2, Texto(h, e.texto), Texto(h, e.texto2));
        break;
    case Elemento::Tipo::ParCentrado:
        PonerLetra(p, e.letra);
        ImprimirParCentrado(p, x1, e.x2, y1, y2, Texto(h, e.texto), Texto(h, e.texto2));
        break;
    case Elemento::Tipo::Imagen:
        if (e.imagen < 0 || e.imagen >= static_cast<int>(h.imagenes.size()))
            vb::Raise(vb::err::SubscriptOutOfRange, "Impresion");
        p.PaintPicture(h.imagenes[e.imagen], x1, y1);
        break;
    case Elemento::Tipo::Fuente:
        PonerLetra(p, e.letra);
        break;
    case Elemento::Tipo::Grosor:
        PonerGrosor(h, e.grosor);
        break;
    }
}

}  // namespace

void Dibujar(const Hoja& hoja, std::span<const Elemento> elementos) {
    for (const Elemento& e : elementos) DibujarUno(hoja, e);
}

Elemento Ajustado(impresora::Printer& p, Elemento e, const QString& texto, double hueco) {
    // The height is measured at the starting size. Each pass lowers the font by 0.5 until the text
    // fits or the size reaches 5. For example, a 9-point text that fits at 8 takes two passes, and
    // y1 grows by the height it lost. An item with size 0 sets no font and never enters the loop,
    // so it is returned unchanged.
    constexpr double kTamanoMinimo = 5;
    PonerLetra(p, e.letra);
    const double alto = p.TextHeight(texto);
    while (e.letra.tamano > kTamanoMinimo && p.TextWidth(texto) > hueco) {
        e.letra.tamano -= 0.5;
        PonerLetra(p, e.letra);
    }
    e.y1 += alto - p.TextHeight(texto);
    return e;
}

}  // namespace tabla
