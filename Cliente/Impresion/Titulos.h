#pragma once

namespace impresora {
class Printer;
}

// The numbered section headings of the printed forms: a 3.5 x 4 mm box with the section's
// number, then its title, Basque in italics and Spanish upright after a slash, all in 9-point
// Arial, not bold, black; the box in draw width 6. Each leaves that width and the font upright.

// A heading as data: its number, where its titles stand from the box's top-left corner, and the
// titles.
struct TituloSeccion {
    const char* numero;
    double dxEu;
    double dxEs;
    double dy;
    const char* eu;
    const char* es;
};

// Draws a heading with its box's top-left corner at (x, y).
void ImprimirTitulo(impresora::Printer& p, const TituloSeccion& titulo, double x, double y);

// Headings placed by their caller, at the box's top-left corner.
void ImprimirTituloIdentificacion(impresora::Printer& p, double x, double y);
void ImprimirTituloAutoliquidacion(impresora::Printer& p, double x, double y);
void ImprimirTituloPresentador(impresora::Printer& p, double x, double y);
void ImprimirTituloVehiculo(impresora::Printer& p, double x, double y);
// The section 2 headings of the 60A, 60T and 60S pages, each at its fixed place.
void ImprimirTituloActoJuridico(impresora::Printer& p);
void ImprimirTituloTransmisionPatrimonial(impresora::Printer& p);
void ImprimirTituloOperacionSocietaria(impresora::Printer& p);
