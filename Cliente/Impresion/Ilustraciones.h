#pragma once
#include <QImage>

// The artwork of the printed forms, drawn here for this program. Each picture has the size in
// pixels the forms give it and prints at that size, 96 of its pixels to the inch; it is painted
// six times finer than that, so that its lines and words print sharp. The words of the side
// labels and strips read upwards, the Basque line above the Spanish one. Each call paints a new
// picture.
namespace Ilustraciones {

// The body's emblem, in the letterheads (64 x 54).
QImage Logo();

// Side labels of the person frames: Sujeto Pasivo (27 x 83), Transmitente (27 x 78),
// Presentador (26 x 80), Comprador (30 x 83), Vendedor (31 x 78).
QImage SujetoPasivo();
QImage Transmitente();
QImage Presentador();
QImage Comprador();
QImage Vendedor();
// Side label of the payment frame, Justificante de Ingreso (50 x 56).
QImage Justificante();

// Strips of the administration copy (Talón de Cargo) and of the interested party's copy
// (Carta de Pago), 40 x 200.
QImage TalonCargo();
QImage CartaPago();

// Strips of the annex pages of the draft and of the copies, 24 x 200, narrow enough to stand
// left of the annex's row numbers.
QImage Borrador();
QImage Administracion();
QImage Informatica();
QImage Interesado();
QImage Registro();

// How much finer than their size the pictures are painted.
constexpr int kFinura = 6;

}  // namespace Ilustraciones
