/*
 * Draws each section heading as a three-item table placed at the box's top-left corner: the box,
 * the number centred in its 3.5 mm width, and both titles on one line at the heading's offsets.
 * The constants hold those offsets and texts. The last three routines also fix the heading's place
 * on the page.
 */
#include "Titulos.h"

#include "Tabla.h"

using namespace tabla;

namespace {

// For example, Identificación puts the Basque title at x+6 and the Spanish title, which starts
// with its slash, at x+27, both at y+1. Operación societaria sits at dy 2 instead.
const TituloSeccion kIdentificacion{"1", 6, 27, 1, "Identifikazioa", "/  Identificación"};
const TituloSeccion kAutoliquidacion{"3", 7, 29, 1, "Autolikidazioa", "/  Autoliquidación"};
const TituloSeccion kPresentador{"4", 6.5, 23.5, 1, "Aurkezlea", "/  Presentador"};
const TituloSeccion kVehiculo{"2", 5, 42, 1, "Ibilgailuaren ezaugarriak", "/  Características del vehículo"};
const TituloSeccion kActoJuridico{"2", 6, 52, 1, "Egintza Juridiko Dokumentatua", "/  Acto Jurídico Documentado"};
const TituloSeccion kTransmisionPatrimonial{"2", 7, 40, 1, "Ondare Eskualdaketa", "/  Transmisión Patrimonial"};
const TituloSeccion kOperacionSocietaria{"2", 5, 33, 2, "Sozietate eragiketa", "/  Operación societaria"};

}  // namespace

void ImprimirTitulo(impresora::Printer& p, const TituloSeccion& t, double x, double y) {
    const Elemento titulo[] = {
        Recuadro(0, 0, 3.5, 4, 6),
        Centrado(0, 0.1, 3.5, Recta(9), t.numero),
        ParEnLinea(t.dxEu, t.dxEs, t.dy, 9, t.eu, t.es),
    };
    // Only the origin is given, and no item uses kExterior, so the outer width is never applied.
    Dibujar({p, x, y}, titulo);
}

void ImprimirTituloIdentificacion(impresora::Printer& p, double x, double y) { ImprimirTitulo(p, kIdentificacion, x, y); }
void ImprimirTituloAutoliquidacion(impresora::Printer& p, double x, double y) { ImprimirTitulo(p, kAutoliquidacion, x, y); }
void ImprimirTituloPresentador(impresora::Printer& p, double x, double y) { ImprimirTitulo(p, kPresentador, x, y); }
void ImprimirTituloVehiculo(impresora::Printer& p, double x, double y) { ImprimirTitulo(p, kVehiculo, x, y); }
// These are fixed page places in millimetres, so these headings cannot be moved by their callers.
void ImprimirTituloActoJuridico(impresora::Printer& p) { ImprimirTitulo(p, kActoJuridico, 45, 94); }
void ImprimirTituloTransmisionPatrimonial(impresora::Printer& p) { ImprimirTitulo(p, kTransmisionPatrimonial, 64, 95); }
void ImprimirTituloOperacionSocietaria(impresora::Printer& p) { ImprimirTitulo(p, kOperacionSocietaria, 63, 97); }
