#pragma once
#include <cstdint>

#include <QString>

namespace impresora {
class Printer;
}

// Section 2 of the 60A, 60T and 60S pages, which identifies the act or operation declared: the
// kind of document, the tax concept and its key, the notary and the protocol number, the two
// lines that identify the act and, on the 60A and 60T pages, the cadastral references and the
// property-tax receipts. Frame and values take the same top y.

// The act block of 60A and 60T, 34.5 mm deep across the page; the identification row carries
// the two captions. Leaves the draw width 6 and the font Arial 9, not bold, upright.
void ImprimirMarcoActo(impresora::Printer& p, double y, const QString& captionEu, const QString& captionEs,
                       int16_t grosor);
// The operation block of 60S, 26 mm deep from x 21 to 191.5, without the row of references.
// Leaves the draw width 6 and the font Arial 5, not bold, upright.
void ImprimirMarcoActo60S(impresora::Printer& p, double y);

// The values of the declaration in oDecDatos60x, in Arial bold. The concept is the one that
// applies at the accrual date, looked up for the page alone: a concept the catalogue lacks at
// that date leaves the concept and key cells empty, and the declaration and its concept stay
// as they were. Its description prints whole, in capitals, in the user's language, smaller when
// it is wider than its cell.
void ImprimirDatosActo(impresora::Printer& p, double y);
void ImprimirDatosActo60S(impresora::Printer& p, double y);
