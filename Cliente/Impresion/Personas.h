#pragma once
#include <cstdint>

#include <QImage>
#include <QString>

namespace impresora {
class Printer;
}

// The person blocks of the 60A, 60T and 60S pages: one frame for the first subject liable, the
// first transferor and the presenter, 24.96 mm deep across the page from its top y, and the
// values of each. The frame's third cell carries the count of parties of the role, or the
// presenter's telephone.

// The frame and its labels: a side column with the role's picture; identity number, name and
// third cell; street, number, floor and door; municipality, postal code and province. Leaves
// the draw width 6 and the font Arial 5, not bold, upright.
void ImprimirMarcoPersona(impresora::Printer& p, double y, const QString& terceraEu, const QString& terceraEs,
                          const QImage& lado, int16_t grosor);

// The values, in Arial 9 bold. The subject liable: identity number and name of the
// declaration (oDecDatos60x), address from oTerDatos and the count of its stored subjects
// liable, printed also when 0. The transferor: everything from oTerDatosTR, the count only
// when above 0. The presenter: everything from oPreDatos, the telephone in the third cell.
void ImprimirDatosSujetoPasivo(impresora::Printer& p, double y);
void ImprimirDatosTransmitente(impresora::Printer& p, double y);
void ImprimirDatosPresentador(impresora::Printer& p, double y);
