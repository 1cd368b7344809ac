/*
 * Draws the 620 page through the tabla helpers. Each frame is a constant array of Elemento placed
 * relative to the frame's corner and drawn by Dibujar with the frame's origin, the outer width,
 * and arrays of texts or pictures. Campo elements pick their text from those arrays by index.
 * Frames and values are drawn in separate passes, ImprimirMarcos then ImprimirValores, at the same
 * y positions; on the bank copy both passes skip the seller, vehicle, self-assessment and
 * presenter. The three person frames share one value layout, kDatosPersona, filled from a
 * ValoresPersona built from the declaration, a party record or the presenter record.
 */
#include "Modelo620.h"

#include <array>

#include "Cabecera.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos620.h"
#include "Ilustraciones.h"
#include "Imprimir.h"
#include "Pagina.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Tabla.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Titulos.h"
#include "Valores.h"
#include "Vehiculo620.h"
#include "impresora/Printer.h"

using namespace tabla;

namespace {

constexpr int16_t kGrosorExterior = 8;

// The values of a person frame, in the order they print.
enum { kDni, kNombre, kCalle, kNumero, kLetra, kEscalera, kPiso, kMano, kMunicipio, kCodigoPostal, kProvincia, kCampos };
using ValoresPersona = std::array<QString, kCampos>;

// Each entry centres one value in bold 9 over its cell, Campo choosing the value by its enum
// index. The x and width pairs follow the cells of ImprimirMarcoPersona620: for example, the
// number is centred from 118 over 14 mm and so fills the cell between the lines at 118 and 132.
const Elemento kDatosPersona[] = {
    Centrado(18.41, 4, 18.5, Negrita(9), Campo(kDni)),
    Centrado(85, 4, 108, Negrita(9), Campo(kNombre)),
    Centrado(30, 13, 88, Negrita(9), Campo(kCalle)),
    Centrado(118, 14.5, 14, Negrita(9), Campo(kNumero)),
    Centrado(138, 13, 8, Negrita(9), Campo(kLetra)),
    Centrado(156, 13, 6, Negrita(9), Campo(kEscalera)),
    Centrado(168, 13, 4, Negrita(9), Campo(kPiso)),
    Centrado(180, 13, 12, Negrita(9), Campo(kMano)),
    Centrado(18, 22.5, 90, Negrita(9), Campo(kMunicipio)),
    Centrado(107, 23.5, 8, Negrita(9), Campo(kCodigoPostal)),
    Centrado(128, 22.5, 56, Negrita(9), Campo(kProvincia)),
};

// A party's values after its identity number and name; its house number in plain digits.
ValoresPersona ValoresTercero(const QString& dni, const QString& nombre, const cTerDatos& t) {
    const Lugar lugar = LugarTercero(t);
    // A house number of 0 prints as an empty cell rather than "0".
    return {dni,        nombre,     t.DOMICILIOT(),  t.NUMEROT() == 0 ? QString() : QString::number(t.NUMEROT()),
            t.LETRAT(), t.ESCALERAT(), t.PISOT(),    t.MANOT(),
            lugar.municipio, t.CODPOST(), lugar.provincia};
}

void ImprimirValores(impresora::Printer& p, double y, const ValoresPersona& valores) {
    // Draws with origin (0, y), so each Centrado x in kDatosPersona is also the page x.
    Dibujar({p, 0, y, kGrosorExterior, valores}, kDatosPersona);
}

QString Q(const char* texto) { return QString::fromUtf8(texto); }
QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

void ImprimirMarcos(impresora::Printer& p, bool banco, const QString& copia) {
    // The header spans the full 193 mm width and is 35 mm tall, starting 3 mm down.
    ImprimirCabecera620(p, 0, 3, 193, 35, Q("Ibilgailu Erabilien Salerosketa"), Q("Compra-venta de Vehículos Usados"),
                        QStringLiteral("620"), kGrosorExterior);
    ImprimirTituloIdentificacion(p, 70, 41);
    // The buyer frame is drawn on every copy. The bank copy then goes straight to the total,
    // signature and payment frames, which are placed and sized differently from the full page's:
    // the signatures at 226 and 18 tall, against 224 and 23 tall.
    ImprimirMarcoPersona620(p, 0, 46, 193, 28, Ilustraciones::Comprador(), kGrosorExterior);
    if (banco) {
        ImprimirMarcoTotalBanco620(p, 20, 150, 169, 35, kGrosorExterior);
        ImprimirMarcoFirmas620(p, 0, 226, 193, 18, kGrosorExterior);
        ImprimirMarcoPago620(p, 0, 247, 193, 17, Ilustraciones::Justificante(), kGrosorExterior, copia);
        return;
    }
    ImprimirMarcoPersona620(p, 0, 78, 193, 28, Ilustraciones::Vendedor(), kGrosorExterior);
    ImprimirTituloVehiculo(p, 55, 109);
    ImprimirMarcoVehiculo(p, 20, 114, 169, 28, kGrosorExterior);
    ImprimirTituloAutoliquidacion(p, 68, 145);
    ImprimirMarcoAutoliquidacion620(p, 20, 150, 169, 35, kGrosorExterior);
    ImprimirTituloPresentador(p, 70, 188);
    ImprimirMarcoPersona620(p, 0, 193, 193, 28, Ilustraciones::Presentador(), kGrosorExterior);
    ImprimirMarcoFirmas620(p, 0, 224, 193, 23, kGrosorExterior);
    ImprimirMarcoPago620(p, 0, 250, 193, 22, Ilustraciones::Justificante(), kGrosorExterior, copia);
}

void ImprimirValores(impresora::Printer& p, bool banco) {
    ImprimirDatosComprador(p, 46);
    if (banco) {
        // 149.5 is half a millimetre above the 150 of the frames drawn by ImprimirMarcos.
        ImprimirDatosTotalBanco620(p, 149.5);
        return;
    }
    ImprimirDatosVendedor(p, 78);
    ImprimirDatosVehiculo(p, 113);
    ImprimirDatosAutoliquidacion620(p, 149.5);
    ImprimirDatosPresentador620(p, 193);
}

}  // namespace

void ImprimirModelo620(impresora::Printer& p, const QString& copia) {
    // The pause falls before the page is opened, once per copy.
    EsperarAntesDePagina(p);
    const bool banco = copia == QLatin1String("BA");
    ImprimirPagina(p, [&] {
        ImprimirMarcos(p, banco, copia);
        // The strip sits at y 120 on every copy of 620, the bank copy included.
        ImprimirEjemplarYTira(p, copia, 120);
        ImprimirValores(p, banco);
    });
}

void ImprimirCabecera620(impresora::Printer& p, double x, double y, double ancho, double alto, const QString& tituloEu,
                         const QString& tituloEs, const QString& modelo, int16_t grosor) {
    p.setScaleMode(impresora::escala::Milimetros);
    const Elemento marco[] = {Recuadro(0, 0, ancho, alto, kExterior)};
    Dibujar({p, x, y, grosor}, marco);
    ImprimirMembrete(p, y + 5);
    const QString campos[] = {tituloEu, tituloEs, modelo};
    // The model number and the office's names are centred over a span 1 mm wider than their cell.
    const double celda = ancho - 164;
    // Campo(0), Campo(1) and Campo(2) pick from campos: the Basque title, the Spanish title and
    // the model number.
    const Elemento celdas[] = {
        Linea(51, 0, 51, alto, 6),
        Centrado(51, 3, 114, Cursiva(9), kImpuestoEu),
        Centrado(51, 7, 114, Recta(9), kImpuestoEs),
        Centrado(51, 14, 115, Cursiva(9), Campo(0)),
        Centrado(51, 17.5, 115, Recta(9), Campo(1)),
        Centrado(51, 22, 115, Cursiva(9), kDeclaracionEu),
        Centrado(51, 25.5, 115, Recta(9), kDeclaracionEs),
        Linea(165, 0, 165, alto),
        Centrado(165, 0.5, celda, Negrita(30), Campo(2)),
        Linea(165, 14, ancho, 14),
        Centrado(165, 14.5, celda, Cursiva(7), "Likidazio Bulegoa"),
        Centrado(165, 17.5, celda, Recta(7), "Oficina Liquidadora"),
        Linea(165, 22, ancho, 22),
    };
    Dibujar({p, x, y, grosor, campos}, celdas);
}

void ImprimirMarcoPersona620(impresora::Printer& p, double x, double y, double ancho, double alto,
                             const QImage& lado, int16_t grosor) {
    // Three rows of a third of the frame each, in single precision as the form computes them.
    const double r1 = static_cast<float>(alto) / 3.0f;
    const double r2 = 2.0f * static_cast<float>(alto) / 3.0f;
    // The row lines and labels follow r1 and r2 and so scale with alto. The column lines and
    // labels stand at fixed x; only the outer box and the row lines that run to ancho follow the
    // width.
    const Elemento marco[] = {
        Recuadro(0, 0, ancho, alto, kExterior),
        Imagen(0.5, 2, 0),
        Linea(9, 0, 9, alto, 6),
        Linea(9, r1, 53, r1, kExterior),
        Linea(53, 0, 53, r1, kExterior),
        Linea(53, r1, ancho, r1, 6),
        Linea(9, r2, ancho, r2, 6),
        Linea(118, r1, 118, r2),
        Linea(132, r1, 132, r2),
        Linea(147, r1, 147, r2),
        Linea(163, r1, 163, r2),
        Linea(173, r1, 173, r2),
        Linea(103, r2, 103, alto),
        Linea(118, r2, 118, alto),
        Par(10, 1.3, 3.38, 5, "NA / IFK", "DNI / CIF"),
        Par(54, 1.3, 3.38, 5, "Deiturak eta Izena / Enpresaren Izena", "Apellidos y Nombre / Razón Social"),
        Par(10, r1 + 1, r1 + 3, 5, "Helbidea: Kalea edo Plaza", "Domicilio: Calle o Plaza"),
        Par(119, r1 + 1, r1 + 3, 5, "Zenbakia", "Número"),
        Par(133, r1 + 1, r1 + 3, 5, "Letra", "Letra"),
        Par(148, r1 + 1, r1 + 3, 5, "Eskailera", "Escalera"),
        Par(164, r1 + 1, r1 + 3, 5, "Oina", "Piso"),
        Par(174, r1 + 1, r1 + 3, 5, "Aldea", "Mano"),
        Par(10, r2 + 1, r2 + 3, 5, "Udalerria", "Municipio"),
        Par(104, r2 + 1, r2 + 3, 5, "Posta Kodea", "Cód. Postal"),
        Par(119, r2 + 1, r2 + 3, 5, "Probintzia", "Provincia"),
    };
    // The frame's one picture, its side picture lado.
    const QImage imagenes[] = {lado};
    Dibujar({p, x, y, grosor, {}, imagenes}, marco);
}

void ImprimirDatosComprador(impresora::Printer& p, double y) {
    const cDecDatos620& d = oDecDatos620();
    ImprimirValores(p, y, ValoresTercero(d.DNISP(), d.NOMBRESP(), oTerDatos()));
}

void ImprimirDatosVendedor(impresora::Printer& p, double y) {
    const cTerDatos& t = oTerDatosTR();
    // The seller's identity number and name come from the same record as its address.
    ImprimirValores(p, y, ValoresTercero(t.DNIT(), t.NOMBRET(), t));
}

void ImprimirDatosPresentador620(impresora::Printer& p, double y) {
    const cPreDatos& pr = oPreDatos();
    const Lugar lugar = LugarPresentador(pr);
    // The presenter fills the same eleven values in the same order as ValoresTercero, with its
    // number passed through NumeroCasa.
    const ValoresPersona valores = {pr.DNIP(),      pr.NOMBREP(),   pr.DOMICILIOP(), NumeroCasa(pr.NUMEROP()),
                                    pr.LETRAP(),    pr.ESCALERAP(), pr.PISOP(),      pr.MANOP(),
                                    lugar.municipio, pr.CODPOSP(),  lugar.provincia};
    ImprimirValores(p, y, valores);
}

void ImprimirMarcoFirmas620(impresora::Printer& p, double x, double y, double ancho, double alto, int16_t grosor) {
    // The blanks spread the three captions over the box.
    const QString firmas[] = {
        QStringLiteral("Eroslearen sinadura") + Blancos(40) + QStringLiteral("Saltzailearen sinadura") + Blancos(40) +
            QStringLiteral("Aurkezlearen sinadura"),
        QStringLiteral("Firma del comprador") + Blancos(41) + QStringLiteral("Firma del vendedor") + Blancos(40) +
            QStringLiteral("Firma del presentador"),
    };
    const Elemento marco[] = {
        Recuadro(0, 0, ancho, alto, kExterior),
        ParCentrado(0, ancho, 1, 3, 5, Campo(0), Campo(1)),
    };
    Dibujar({p, x, y, grosor, firmas}, marco);
}

void ImprimirMarcoPago620(impresora::Printer& p, double x, double y, double ancho, double alto, const QImage& lado,
                          int16_t grosor, const QString& copia) {
    // The captions of the bottom row stand 3 mm above the frame's foot: at 19 in the full page's
    // 22, and at 14 in the bank copy's 17.
    const double pie = alto - 3;
    const Elemento marco[] = {
        Recuadro(0, 0, ancho, alto, kExterior),
        Grosor(6),
        Linea(16, 0, 16, alto),
        Linea(16, 3, ancho, 3),
        ParEnLinea(50, 100, 1, 6, "Ordainketa Banku edota Aurrezki Kutxan egingo da",
                   "/  El Ingreso se efectuará en Bancos y/o Cajas de Ahorro"),
        ParEnLinea(26, 44, pie, 5, "Zigilua eta Sinadura", "/  Sello y Firma"),
        ParEnLinea(73, 91, pie, 5, "Entitatearen gakoa", "/  Clave Entidad"),
        ParEnLinea(111, 116, pie, 5, "Data", "/  Fecha  "),
        ParEnLinea(154, 165, pie, 5, "Zenbatekoa", "/  Importe"),
        Imagen(0.5, copia == QLatin1String("BA") ? 0 : 4, 0),
    };
    const QImage imagenes[] = {lado};
    Dibujar({p, x, y, grosor, {}, imagenes}, marco);
}
