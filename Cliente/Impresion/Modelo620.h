#pragma once
#include <cstdint>

#include <QImage>
#include <QString>

namespace impresora {
class Printer;
}

// The page of model 620, the sale of a used vehicle: header, buyer, seller, vehicle,
// self-assessment, presenter, signatures and payment. The bank copy ("BA") is a reduced page
// with the buyer and the total to pay alone.

// One copy of the page as one print job, after the pause every 620 page makes. The print run
// has loaded the declaration into oDecDatos620, its first subject liable into oTerDatos, its
// first transferor into oTerDatosTR and the presenter (or its emptied fields) into oPreDatos.
void ImprimirModelo620(impresora::Printer& p, const QString& copia);

// The framed header from (x, y): letterhead cell, the tax's and the model's names, the model
// number over the liquidating office's cell. Sets millimetres. Leaves the draw width 6 and the
// font Arial 7, not bold, upright.
void ImprimirCabecera620(impresora::Printer& p, double x, double y, double ancho, double alto, const QString& tituloEu,
                         const QString& tituloEs, const QString& modelo, int16_t grosor);
// The frame of the buyer, the seller or the presenter, in three rows, with its side picture.
// Leaves the draw width 6 and the font Arial 5, not bold, upright.
void ImprimirMarcoPersona620(impresora::Printer& p, double x, double y, double ancho, double alto,
                             const QImage& lado, int16_t grosor);
// The values of the three person frames, in Arial 9 bold, at the places of frames drawn at x 0
// with width 193. The buyer's identity number and name come from the declaration, its address
// from oTerDatos; the seller is oTerDatosTR, the presenter oPreDatos.
void ImprimirDatosComprador(impresora::Printer& p, double y);
void ImprimirDatosVendedor(impresora::Printer& p, double y);
void ImprimirDatosPresentador620(impresora::Printer& p, double y);
// The box for the signatures of the buyer, the seller and the presenter. Leaves italics off,
// size 5.
void ImprimirMarcoFirmas620(impresora::Printer& p, double x, double y, double ancho, double alto, int16_t grosor);
// The payment frame with its side picture, at its top on the bank copy, 4 mm lower on the
// others. Leaves the draw width 6 and the font Arial 5, not bold, upright.
void ImprimirMarcoPago620(impresora::Printer& p, double x, double y, double ancho, double alto, const QImage& lado,
                          int16_t grosor, const QString& copia);
