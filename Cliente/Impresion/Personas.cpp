/*
 * Prints a person block as two tables drawn with tabla::Dibujar from the same y: a fixed frame
 * whose third-cell labels and side picture the caller supplies, and a value table. The two value
 * tables are built at compile time from one layout and differ only in the third cell's place. Each
 * public routine gathers ten values from the data singletons into a ValoresPersona and hands them
 * to one drawing helper. The order of that array, the enum and the Campo numbers of the layout
 * must all agree, or a value lands in another cell.
 */
#include "Personas.h"

#include <array>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDatos.h"
#include "Tabla.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Valores.h"

using namespace tabla;

namespace {

// The frame, from (0, y): fields 0 and 1 the third cell's labels, picture 0 the side label.
const Elemento kMarcoPersona[] = {
    Recuadro(0.1, 0, 196.5, 24.96, kExterior),
    Imagen(1, 1, 0),
    Linea(8, 0, 8, 24.96, 6),
    Linea(8.15, 7.9, 39, 7.9, kExterior),
    Linea(39, 0, 39, 8.03),
    Linea(39, 8.03, 196.63, 8.03, 6),
    Par(10, 1.3, 3.38, 5, "NA / IFK", "DNI / CIF"),
    Par(40.36, 1.3, 3.38, 5, "Deiturak eta Izena / Enpresaren Izena", "Apellidos y Nombre / Razón Social"),
    Linea(166, 0, 166, 8.03),
    Par(167.65, 1.3, 3.38, 5, Campo(0), Campo(1)),
    Linea(8, 16.1, 196.63, 16.1, 6),
    Par(10, 9, 11, 5, "Helbidea: Kalea edo Plaza", "Domicilio: Calle o Plaza"),
    Linea(153, 8.03, 153, 16.1),
    Par(154.95, 9, 11, 5, "Zenbakia", "Número"),
    Linea(168, 8.03, 168, 16.1),
    Par(169.95, 9, 11, 5, "Oina", "Piso"),
    Linea(181, 8.03, 181, 16.1),
    Par(182.95, 9, 11, 5, "Aldea", "Mano"),
    Par(10, 17, 19, 5, "Udalerria", "Municipio"),
    Par(97.95, 17, 19, 5, "Posta Kodea", "Cód. Postal"),
    Linea(96, 16.1, 96, 24.96),
    Linea(112, 16.1, 112, 24.96),
    Par(113.95, 17, 19, 5, "Probintzia", "Provincia"),
};

// The values of a person, in the order they print.
enum { kDni, kNombre, kTercera, kCalle, kNumero, kPiso, kMano, kMunicipio, kCodigoPostal, kProvincia, kCampos };
using ValoresPersona = std::array<QString, kCampos>;

// The values' places from (0, y); only the third cell differs between the parties and the
// presenter. The number and the postal code stand lower than the rest of their rows.
constexpr std::array<Elemento, kCampos> DatosPersona(double xTercera, double anchoTercera) {
    // Each Centrado spans its cell from x over a width; the number starts 1.2 mm lower than its
    // row and the postal code 1.5 mm lower.
    return {
        Centrado(18.41, 3, 18.5, Negrita(9), Campo(kDni)),
        Centrado(71.41, 3, 94, Negrita(9), Campo(kNombre)),
        Centrado(xTercera, 3, anchoTercera, Negrita(9), Campo(kTercera)),
        Centrado(30, 11, 114, Negrita(9), Campo(kCalle)),
        Centrado(158, 12.2, 8, Negrita(9), Campo(kNumero)),
        Centrado(174, 11, 6, Negrita(9), Campo(kPiso)),
        Centrado(188, 11, 8, Negrita(9), Campo(kMano)),
        Centrado(18, 19, 80, Negrita(9), Campo(kMunicipio)),
        Centrado(100, 20.5, 8, Negrita(9), Campo(kCodigoPostal)),
        Centrado(123, 19, 65, Negrita(9), Campo(kProvincia)),
    };
}
// The parties' third cell runs from 184 to 191.5 mm, room for a count; the presenter's runs from
// 176 to 194 mm, room for a telephone. Both lie right of the frame's divider at 166.
constexpr auto kDatosTercero = DatosPersona(184, 7.5);
constexpr auto kDatosPresentador = DatosPersona(176, 18);

// A party's values after its identity number, name and third cell.
ValoresPersona ValoresTercero(const QString& dni, const QString& nombre, const QString& tercera, const cTerDatos& t) {
    // Only the house number passes through NumeroCasa; municipality and province come from
    // LugarTercero, and the other values print as stored.
    const Lugar lugar = LugarTercero(t);
    return {dni,        nombre,    tercera,         t.DOMICILIOT(), NumeroCasa(t.NUMEROT()), t.PISOT(),
            t.MANOT(), lugar.municipio, t.CODPOST(), lugar.provincia};
}

void ImprimirValores(impresora::Printer& p, double y, const ValoresPersona& valores, std::span<const Elemento> tabla) {
    // The origin is x 0; the outer width 8 is given but no value item is a line or box, so no draw
    // width is set.
    Dibujar({p, 0, y, 8, valores}, tabla);
}

}  // namespace

void ImprimirMarcoPersona(impresora::Printer& p, double y, const QString& terceraEu, const QString& terceraEs,
                          const QImage& lado, int16_t grosor) {
    // These fill Campo(0) and Campo(1) of kMarcoPersona, and the image fills picture 0. grosor is
    // the outer width, used by the items marked kExterior: the outer box and the line under the
    // first cell.
    const QString etiquetas[] = {terceraEu, terceraEs};
    const QImage imagenes[] = {lado};
    Dibujar({p, 0, y, grosor, etiquetas, imagenes}, kMarcoPersona);
}

void ImprimirDatosSujetoPasivo(impresora::Printer& p, double y) {
    const cDecDatos60x& d = oDecDatos60x();
    const cTerDatos& t = oTerDatos();
    // The count goes into the third cell as digits; for example, two stored subjects liable print
    // "2".
    const QString sujetos = QString::number(t.NumeroTerceros(QStringLiteral("S")));
    ImprimirValores(p, y, ValoresTercero(d.DNISP(), d.NOMBRESP(), sujetos, t), kDatosTercero);
}

void ImprimirDatosTransmitente(impresora::Printer& p, double y) {
    const cTerDatos& t = oTerDatosTR();
    const int32_t transmitentes = t.NumeroTerceros(QStringLiteral("T"));
    // With no stored transferors the count is an empty string, so the third cell stays blank
    // instead of showing 0.
    const QString cuenta = transmitentes > 0 ? QString::number(transmitentes) : QString();
    ImprimirValores(p, y, ValoresTercero(t.DNIT(), t.NOMBRET(), cuenta, t), kDatosTercero);
}

void ImprimirDatosPresentador(impresora::Printer& p, double y) {
    const cPreDatos& pr = oPreDatos();
    const Lugar lugar = LugarPresentador(pr);
    // The telephone sits third, in the kTercera slot, so it prints in the presenter's wider third
    // cell.
    const ValoresPersona valores = {pr.DNIP(),  pr.NOMBREP(),    pr.TELEFONOP(), pr.DOMICILIOP(), NumeroCasa(pr.NUMEROP()),
                             pr.PISOP(), pr.MANOP(),      lugar.municipio, pr.CODPOSP(),   lugar.provincia};
    ImprimirValores(p, y, valores, kDatosPresentador);
}
