/*
 * Draws section 3, the self-assessment, together with the bank copy's total, a two-language text
 * line, the signature box and the payment frame. Each printer fills a table of Elemento entries
 * and hands it to Dibujar at the origin (0, y). The frame printers pass their grosor where the
 * value printers pass 8. The value printers read oDecDatos60x and supply an array of texts, which
 * each Campo(k) in the table picks by index k. A frame and its values are drawn at the same y.
 */
#include "Autoliquidacion.h"

#include <array>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Tabla.h"
#include "dinero/Porcentaje.h"

using namespace tabla;

namespace {

// Section 3's values, in the order they print.
enum {
    // The order here must match the order of the texts in ImprimirDatosAutoliquidacion, because
    // Campo(k) takes element k; kCampos sizes that array.
    kDia1, kDia2, kMes1, kMes2, kAno1, kAno2, kAno3, kAno4, kValorDeclarado, kExento, kNoSujeto, kBeneficio,
    kBaseImponible, kPorcentajeReduccion, kReduccion, kBaseLiquidable, kTipo, kCuota, kPorcentajeBonificacion,
    kBonificacion, kTotal, kCampos
};

// Each date digit is centred in one of the 5 mm cells at x 40 to 75 that the frame draws. The
// amounts end at 185, inside boxes that reach 191.5 or 196.5. The percentages are centred in the
// 108 to 128 column, just before the "%" cell.
const Elemento kDatosAutoliquidacion[] = {
    Centrado(40, 5, 5, Negrita(9), Campo(kDia1)),
    Centrado(45, 5, 5, Negrita(9), Campo(kDia2)),
    Centrado(50, 5, 5, Negrita(9), Campo(kMes1)),
    Centrado(55, 5, 5, Negrita(9), Campo(kMes2)),
    Centrado(60, 5, 5, Negrita(9), Campo(kAno1)),
    Centrado(65, 5, 5, Negrita(9), Campo(kAno2)),
    Centrado(70, 5, 5, Negrita(9), Campo(kAno3)),
    Centrado(75, 5, 5, Negrita(9), Campo(kAno4)),
    // The declared value ends well inside its box, as the form has it.
    Derecha(65, 12, Negrita(9), Campo(kValorDeclarado)),
    Centrado(40, 21.5, 5, Negrita(8), Campo(kExento)),
    Centrado(40, 29.5, 5, Negrita(8), Campo(kNoSujeto)),
    Centrado(11, 42.5, 69, Negrita(9), Campo(kBeneficio)),
    Derecha(185, 4, Negrita(9), Campo(kBaseImponible)),
    Centrado(108, 11.5, 20, Negrita(9), Campo(kPorcentajeReduccion)),
    Derecha(185, 12, Negrita(9), Campo(kReduccion)),
    Derecha(185, 20, Negrita(9), Campo(kBaseLiquidable)),
    Centrado(108, 28.5, 20, Negrita(9), Campo(kTipo)),
    Derecha(185, 28.5, Negrita(9), Campo(kCuota)),
    Centrado(108, 36.5, 20, Negrita(9), Campo(kPorcentajeBonificacion)),
    Derecha(185, 36.5, Negrita(9), Campo(kBonificacion)),
    Derecha(185, 44.5, Negrita(9), Campo(kTotal)),
};

// The bank copy's total, from (0, y).
const Elemento kMarcoTotalBanco[] = {
    Recuadro(108, 42, 191.5, 50, kExterior),
    Linea(159, 42, 159, 50, 6),
    Par(110, 44.5, 47.5, 6, "Ordaintzekoa, guztira", "Total a Ingresar"),
    Texto(133, 47.5, Recta(6), kPuntos<29>.texto),
};

// The signature box, from (0, y).
const Elemento kMarcoFirma[] = {
    Recuadro(0.1, 0, 196.5, 18.3, kExterior),
    ParCentrado(1.21, 195, 1, 3, 5, "Subjektu pasibo edo aurkezlearen izenpea", "Firma del sujeto pasivo o presentador"),
};

// The payment frame, from (0, y): picture 0 the side label.
const Elemento kMarcoIngreso[] = {
    Recuadro(0.1, 0, 196.5, 24, kExterior),
    Grosor(6),
    Imagen(1, 4, 0),
    Linea(14, 0, 14, 24),
    Linea(14, 8.5, 196.63, 8.5),
    ParCentrado(14, 182.63, 1.5, 4, 6,
                "Ordainketa entitate laguntzaileetan egingo da (banku, aurrezki kutxa edo kreditu kooperatibetan)",
                "El Ingreso se efectuará en Entidades Colaboradoras (bancos, cajas de ahorro o cooperativas de crédito)"),
    ParEnLinea(20, 37, 21, 5, "Zigilua eta Sinadura", "/ Sello y Firma"),
    ParEnLinea(67, 85, 21, 5, "Entitatearen gakoa", "/ Clave entidad"),
    ParEnLinea(114, 119, 21, 5, "Data", "/ Fecha  "),
    ParEnLinea(158, 168, 21, 5, "Zenbatekoa", "/ Importe"),
};

// The accrual date's digits, one per cell: characters 7 and 8 (day), 5 and 6 (month), 1 to 4
// (year) of its decimal text; a shorter text leaves the cells it lacks empty.
std::array<QString, 8> CifrasFecha(int32_t fecha) {
    // Positions count from 1, as mid counts from 0 after the - 1. A shorter text gives empty cells
    // because mid past its end returns an empty string. A zero date prints "0" in the first year
    // cell and leaves the other seven empty.
    const QString t = QString::number(fecha);
    std::array<QString, 8> cifras;
    const int posiciones[] = {7, 8, 5, 6, 1, 2, 3, 4};
    for (size_t i = 0; i < cifras.size(); ++i) cifras[i] = t.mid(posiciones[i] - 1, 1);
    return cifras;
}

}  // namespace

// anchoCompleto moves the outline and the right edge of the reduction, rate and rebate boxes from
// 191.5 out to 196.5.
void ImprimirMarcoAutoliquidacion(impresora::Printer& p, double y, int16_t grosor, bool anchoCompleto) {
    // The frame and its value boxes end at r; the labels of the left and middle columns carry
    // their leaders.
    const double r = anchoCompleto ? 196.5 : 191.5;
    // Built on each call rather than kept static, because r changes the boxes' right edge.
    const Elemento marco[] = {
        Recuadro(11, 0, r, 50, kExterior),
        Linea(80, 0, 80, 50, 6),
        Linea(159, 0, 159, 50),
        Par(14, 4, 6.5, 6, "Sortzapen data", "Fecha de devengo"),
        Texto(34, 6.5, Recta(7), kPuntos<5>.texto),
        Par(14, 12, 14.5, 6, "Aitortutako balioa", "Valor declarado"),
        Par(14, 21, 23.5, 6, "Salbuetsia", "Exento"),
        Texto(25, 23.5, Recta(7), kPuntos<15>.texto),
        Par(14, 29, 31.5, 6, "Zergari lotugabea", "No sujeto"),
        Linea(11, 35, 80, 35),
        // The accrual date's eight cells: two for the day, two for the month, four for the year.
        Recuadro(40, 0, 80, 9),
        Linea(50, 5, 50, 9),
        Linea(60, 5, 60, 9),
        Linea(45, 7, 45, 9),
        Linea(55, 7, 55, 9),
        Linea(65, 7, 65, 9),
        Linea(70, 7, 70, 9),
        Linea(75, 7, 75, 9),
        Recuadro(40, 9, 80, 17),
        Recuadro(40, 21, 45, 25),
        Recuadro(40, 29, 45, 33),
        ParCentrado(11, 68, 36, 38.5, 6, "Onura fiskalaren funtsa", "Fundamento del beneficio fiscal"),
        Par(82, 4, 6.5, 6, "Oinarri ezargarria", "Base imponible"),
        Texto(98, 6.5, Recta(7), kPuntos<75>.texto),
        Par(82, 12, 14.5, 6, "Murrizpena", "Reducción"),
        Texto(97, 14.5, Recta(7), kPuntos<9>.texto),
        Par(82, 21, 23.5, 6, "Oinarri likidagarria", "Base liquidable"),
        Texto(99, 23.5, Recta(7), kPuntos<74>.texto),
        Par(82, 29, 31.5, 6, "Tasa", "Tipo"),
        Texto(88, 31.5, Recta(7), kPuntos<22>.texto),
        Par(82, 38, 40.5, 6, "Hobaria", "Bonificación"),
        Texto(94, 40.5, Recta(7), kPuntos<14>.texto),
        // Reduction, rate and rebate: percentage, "%" and amount.
        Recuadro(108, 9, r, 17),
        Linea(128, 9, 128, 17),
        Linea(133, 9, 133, 17),
        Recuadro(108, 26, r, 34),
        Linea(128, 26, 128, 34),
        Linea(133, 26, 133, 34),
        Recuadro(108, 34, r, 42),
        Linea(128, 34, 128, 42),
        Linea(133, 34, 133, 42),
        Centrado(128, 11.5, 5, Recta(7), "%"),
        Centrado(128, 28.5, 5, Recta(7), "%"),
        Centrado(128, 36.5, 5, Recta(7), "%"),
        Par(136, 12.5, 15, 5, "Zenbatekoa", "Importe.............................."),
        Par(136, 29.5, 32, 5, "Kuota", "Cuota................................."),
        Par(136, 38, 40.5, 5, "Zenbatekoa", "Importe.............................."),
        Par(110, 44.5, 47.5, 5, "Ordaintzekoa, guztira", "Total a Ingresar"),
        Texto(133, 47.5, Recta(5), kPuntos<29>.texto),
    };
    // Every element is placed relative to (0, y), with grosor as the drawing width.
    Dibujar({p, 0, y, grosor}, marco);
}

void ImprimirDatosAutoliquidacion(impresora::Printer& p, double y) {
    // Every value comes from the one declaration in oDecDatos60x, which is only read here.
    const cDecDatos60x& d = oDecDatos60x();
    const auto fecha = CifrasFecha(d.FECHADEV());
    // Amounts are written for the page by Texto(dinero::Uso::Pagina) and percentages through
    // dinero::Porcentaje. EXENTO, NOSUJETO and BENEFICIO print as they are stored. Any missing
    // initializer would leave an empty QString.
    const QString valores[kCampos] = {
        fecha[0], fecha[1], fecha[2], fecha[3], fecha[4], fecha[5], fecha[6], fecha[7],
        d.VALORD().Texto(dinero::Uso::Pagina),
        d.EXENTO(),
        d.NOSUJETO(),
        d.BENEFICIO(),
        d.BASEI().Texto(dinero::Uso::Pagina),
        dinero::Porcentaje(d.PORRED()).Texto(),
        d.IMPRED().Texto(dinero::Uso::Pagina),
        d.BASEL().Texto(dinero::Uso::Pagina),
        dinero::Porcentaje(d.TIPOIMP()).Texto(),
        d.CUOTA().Texto(dinero::Uso::Pagina),
        dinero::Porcentaje(d.PORBON()).Texto(),
        d.IMPBON().Texto(dinero::Uso::Pagina),
        d.TOTAL().Texto(dinero::Uso::Pagina),
    };
    // Campo(k) in kDatosAutoliquidacion takes valores[k].
    Dibujar({p, 0, y, 8, valores}, kDatosAutoliquidacion);
}

void ImprimirMarcoTotalBanco(impresora::Printer& p, double y, int16_t grosor) {
    Dibujar({p, 0, y, grosor}, kMarcoTotalBanco);
}

void ImprimirDatosTotalBanco(impresora::Printer& p, double y) {
    const cDecDatos60x& d = oDecDatos60x();
    // A peseta total is centred over a wider span than a euro one, as the form has it.
    const double ancho = d.Moneda() == dinero::Moneda::Pesetas ? 32 : 26;
    const QString total[] = {d.TOTAL().Texto(dinero::Uso::Pagina)};
    // A one-element array, so Campo(0) refers to the total.
    const Elemento valor[] = {Centrado(159, 44.5, ancho, Negrita(9), Campo(0))};
    Dibujar({p, 0, y, 8, total}, valor);
}

void ImprimirLineaTexto(impresora::Printer& p, double y, const QString& textoEu, const QString& textoEs,
                        double tamano) {
    const QString textos[] = {textoEu, textoEs};
    // Campo(0) is the Basque text and Campo(1) the Spanish one, set at offsets 0 and 2.5 from y in
    // the given size, from x 1.21.
    const Elemento linea[] = {Par(1.21, 0, 2.5, tamano, Campo(0), Campo(1))};
    Dibujar({p, 0, y, 8, textos}, linea);
}

void ImprimirMarcoFirma(impresora::Printer& p, double y, int16_t grosor) {
    // A fixed box; only y and grosor vary.
    Dibujar({p, 0, y, grosor}, kMarcoFirma);
}

void ImprimirMarcoIngreso(impresora::Printer& p, double y, const QImage& lado, int16_t grosor) {
    const QImage imagenes[] = {lado};
    // The side picture becomes picture 0, drawn by Imagen(1, 4, 0) in the 14 mm left column. The
    // frame has no fields, so the text list is left empty.
    Dibujar({p, 0, y, grosor, {}, imagenes}, kMarcoIngreso);
}
