#pragma once
#include <cstdint>

#include <QImage>
#include <QString>

namespace impresora {
class Printer;
}

// The lower half of the 60A, 60T and 60S pages: section 3, the self-assessment (accrual date,
// declared value, exempt and not-subject marks, ground of the tax benefit, bases, reduction,
// rate, tax due, rebate and total), or on the bank copy the total alone; then the signature
// box and the frame where the bank records the payment. Every routine takes the top y of its
// block; frames and values of a block take the same y. Amounts print in euros, ending at x 185.

// Section 3's frame and labels, 50 mm deep from x 11; it and its three value boxes reach x 196.5
// across the page (anchoCompleto) or x 191.5. Leaves the draw width 6 and the font Arial 5, not
// bold, upright.
void ImprimirMarcoAutoliquidacion(impresora::Printer& p, double y, int16_t grosor, bool anchoCompleto);
// Section 3's values from oDecDatos60x, in Arial bold.
void ImprimirDatosAutoliquidacion(impresora::Printer& p, double y);

// The bank copy's total to pay: its frame and labels (the box from y + 42 to y + 50, x 108 to
// 191.5), and the total centred in its cell.
void ImprimirMarcoTotalBanco(impresora::Printer& p, double y, int16_t grosor);
void ImprimirDatosTotalBanco(impresora::Printer& p, double y);

// Two texts, the Basque one italic at y and the Spanish one upright 2.5 mm below, at a size.
// Leaves italics off.
void ImprimirLineaTexto(impresora::Printer& p, double y, const QString& textoEu, const QString& textoEs,
                        double tamano);

// The box for the signature of the subject liable or the presenter, 18.3 mm deep across the
// page. Leaves italics off, size 5.
void ImprimirMarcoFirma(impresora::Printer& p, double y, int16_t grosor);

// The payment frame, 24 mm deep across the page, with its side picture, the notice of where to
// pay and the labels the bank fills in. Leaves the draw width 6 and italics off, size 5.
void ImprimirMarcoIngreso(impresora::Printer& p, double y, const QImage& lado, int16_t grosor);
