#pragma once
#include <cstdint>

#include <QString>

namespace impresora {
class Printer;
}

// Sections 2 and 3 of the model 620 page, the vehicle and the self-assessment, and the total
// alone that takes their place on the bank copy. Frames take their place and size; values take
// the top y and print at the places of frames drawn at x 20 with width 169. Amounts print in
// euros (dinero::Uso::Pagina).

// The vehicle's frame and labels. Leaves the draw width 6 and the font Arial 5, not bold,
// upright.
void ImprimirMarcoVehiculo(impresora::Printer& p, double x, double y, double ancho, double alto, int16_t grosor);
// The vehicle's values from oDecDatos620, in Arial bold.
void ImprimirDatosVehiculo(impresora::Printer& p, double y);

// The self-assessment's frame and labels: transfer date, years, price and exempt mark on the
// left; base, rate, quota and total on the right. Leaves the draw width 6 and the font Arial 5,
// not bold, upright.
void ImprimirMarcoAutoliquidacion620(impresora::Printer& p, double x, double y, double ancho, double alto,
                                     int16_t grosor);
// The self-assessment's values from oDecDatos620, in Arial bold. The quota and the total both
// show the total: the model has no rebate.
void ImprimirDatosAutoliquidacion620(impresora::Printer& p, double y);

// The bank copy's total: the frame and labels of the total cell alone, where the full page has
// it, and the total in it.
void ImprimirMarcoTotalBanco620(impresora::Printer& p, double x, double y, double ancho, double alto,
                                int16_t grosor);
void ImprimirDatosTotalBanco620(impresora::Printer& p, double y);

// A date's decimal text yyyymmdd reordered as ddmmyyyy. The text is first trimmed, in the
// caller's variable too; positions beyond the end of a shorter text give nothing ("0" gives "0").
QString InvertirFecha(QString& texto);

// A first registration date (yyyymmdd) as the form prints it, day-month-year with the day's
// leading zero dropped: 20010305 gives "5-03-2001"; 0 gives the hyphens alone.
QString FechaMatriculacion(int32_t fecha);
