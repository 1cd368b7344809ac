#include "Acto.h"

#include <QRegularExpression>

#include <array>
#include <span>
#include <vector>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/Servidores.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "Tabla.h"

using namespace tabla;

namespace {

// The act block, from (0, y): fields 0 and 1 the identification row's captions.
const Elemento kMarcoActo[] = {
    Recuadro(0.1, 0, 196.5, 34.5, kExterior),
    Linea(0.1, 9, 196.5, 9, 6),
    Par(2.5, 5.5, 7.5, 5, "Agiri publikoa", "Documento público"),
    Recuadro(21, 5, 26, 8.5),
    Par(29, 5.5, 7.5, 5, "Pribatua", "Privado"),
    Recuadro(37, 5, 42, 8.5),
    Linea(44, 0, 44, 9),
    Par(45.5, 1, 3, 5, "Kontzeptua", "Concepto"),
    Linea(180, 0, 180, 9),
    Par(182.5, 1, 3, 5, "Gakoa", "Clave"),
    Linea(0.1, 17.5, 196.5, 17.5),
    Par(2.5, 10, 12, 5, "Notarioa - Fedemailea", "Notario - Fedatario"),
    Linea(139, 9, 139, 17.5),
    Par(141, 10, 12, 5, "Protokolo zk.", "Nro. de Protocolo"),
    Linea(0.1, 26, 196.5, 26),
    Par(2.5, 18.5, 20.5, 5, Campo(0), Campo(1)),
    Par(2.5, 27, 29, 5, "Katastroko erreferentzia", "Referencia catastral"),
    Recuadro(0.1, 30.5, 5.5, 34.5),
    Separador(32.8, 26),
    Separador(65.5, 26),
    Separador(130.8, 26),
    Separador(163.5, 26),
    Centrado(0.1, 30.5, 4.5, Recta(9), "A"),
    Linea(98.3, 26, 98.3, 34.5),
    Par(99, 27, 29, 5, "OHZ ordainagiriaren zenbakia", "Nº de recibo del I.B.I."),
    Recuadro(98.3, 30.5, 102.8, 34.5),
    Centrado(98.3, 30.5, 4.5, Recta(9), "B"),
};

// The operation block of 60S, from (0, y).
const Elemento kMarcoActo60S[] = {
    Recuadro(21, 0, 191.5, 26, 8),
    Linea(21, 9, 191.5, 9, 6),
    Par(22.5, 5.5, 7.5, 5, "Agiri publikoa", "Documento público"),
    Recuadro(42, 5, 47, 8.5),
    Par(50, 5.5, 7.5, 5, "Pribatua", "Privado"),
    Recuadro(58, 5, 63, 8.5),
    Linea(65, 0, 65, 9),
    Par(66.5, 1, 3, 5, "Kontzeptua", "Concepto"),
    Linea(182, 0, 182, 9),
    Par(183.5, 1, 3, 5, "Gakoa", "Clave"),
    Linea(21, 17.5, 191.5, 17.5),
    Par(22.5, 10, 12, 5, "Notarioa - Fedemailea", "Notario - Fedatario"),
    Linea(149, 9, 149, 17.5),
    Par(151, 10, 12, 5, "Protokolo zk.", "Nro. de Protocolo"),
    Par(22.5, 18.5, 20.5, 5, "Eragiketaren Identifikazioa", "Identificación de la operación"),
};

// The values of the act, in the order they print; the operation block prints the first eight.
enum {
    kPublico, kPrivado, kConcepto, kClave, kNotario, kProtocolo, kIdentificacion1, kIdentificacion2,
    kCatastro1, kCatastro2, kCatastro3, kRecibo1, kRecibo2, kRecibo3, kCampos
};

const Elemento kDatosActo[] = {
    Centrado(21, 5.12, 5, Negrita(8), Campo(kPublico)),
    Centrado(37, 5.12, 5, Negrita(8), Campo(kPrivado)),
    Centrado(44, 5, 136, Negrita(9), Campo(kConcepto)),
    Centrado(183, 5, 6, Negrita(9), Campo(kClave)),
    Centrado(2.5, 12, 136, Negrita(9), Campo(kNotario)),
    Centrado(140, 12, 56, Negrita(9), Campo(kProtocolo)),
    Centrado(2.5, 18.5, 193.5, Negrita(9), Campo(kIdentificacion1)),
    Centrado(2.5, 21.5, 193.5, Negrita(9), Campo(kIdentificacion2)),
    Centrado(2.5, 30, 38, Negrita(9), Campo(kCatastro1)),
    Centrado(33, 30, 32, Negrita(9), Campo(kCatastro2)),
    Centrado(66, 30, 32, Negrita(9), Campo(kCatastro3)),
    Centrado(99, 30, 38, Negrita(9), Campo(kRecibo1)),
    Centrado(131, 30, 32, Negrita(9), Campo(kRecibo2)),
    Centrado(164, 30, 32, Negrita(9), Campo(kRecibo3)),
};

const Elemento kDatosActo60S[] = {
    Centrado(42, 5.12, 5, Negrita(8), Campo(kPublico)),
    Centrado(58, 5.12, 5, Negrita(8), Campo(kPrivado)),
    Centrado(74, 5, 100, Negrita(9), Campo(kConcepto)),
    Centrado(183, 5, 6, Negrita(9), Campo(kClave)),
    Centrado(39, 12, 108, Negrita(9), Campo(kNotario)),
    Centrado(163, 12, 25, Negrita(9), Campo(kProtocolo)),
    Centrado(51, 18.5, 136.5, Negrita(9), Campo(kIdentificacion1)),
    Centrado(51, 21.5, 136.5, Negrita(9), Campo(kIdentificacion2)),
};

// The room of the concept's description: its cell less half a millimetre on each side; on the
// 60S block the description is centred 58 mm from the cell's right edge.
constexpr double kHuecoConcepto = 135;
constexpr double kHuecoConcepto60S = 115;

// The concept of the declaration at its accrual date, in the user's language, or an empty
// concept when the catalogue has none at that date. Looked up for the page alone: printing must
// not clear the concept code of a declaration that is still open, or a later save would lose
// it.
cConcepto ConceptoImpreso(cDecDatos60x& d) {
    cConcepto concepto;
    concepto.Inicializa();
    const int32_t fechacon = d.ObtenerFechaConcepto();
    vb::Variant datos;
    if (servidores::Declaraciones(RutaBDLec())
            ->ObtenerDatosConcepto(d.MODELO().toStdString(), d.CODCON().toStdString(), fechacon, datos, Idioma()))
        concepto.ActualizaConcepto(datos);
    return concepto;
}

// The description as the cell shows it, whole and in capitals: the catalogue pads a description
// to the length of its other language's, for the lists, which on the page would leave a gap
// before the code part. With its code part a description runs to some 57 characters: a cut at a
// fixed length would leave half a word, or half the code part, on the form.
QString DescripcionImpresa(const QString& descripcion) {
    QString texto = descripcion.trimmed().toUpper();
    static const QRegularExpression kBlancos(QStringLiteral(" {2,}"));
    return texto.replace(kBlancos, QStringLiteral(" "));
}

std::array<QString, kCampos> ValoresActo() {
    cDecDatos60x& d = oDecDatos60x();
    const QString marca = QStringLiteral("X");
    const cConcepto concepto = ConceptoImpreso(d);
    return {d.TIPODOC() == QLatin1String("1") ? marca : QString(),
            d.TIPODOC() == QLatin1String("2") ? marca : QString(),
            DescripcionImpresa(concepto.NOMBRE()),
            concepto.T_EXT(),
            d.NOTFED(),
            d.NUMPRO(),
            d.IDENTIFICACION(0),
            d.IDENTIFICACION(1),
            d.REFCAT(0),
            d.REFCAT(1),
            d.REFCAT(2),
            d.RECIBI(0),
            d.RECIBI(1),
            d.RECIBI(2)};
}

// The values by a table, the concept's description kept inside its cell.
void ImprimirValores(impresora::Printer& p, double y, std::span<const Elemento> tabla, double huecoConcepto) {
    const auto valores = ValoresActo();
    std::vector<Elemento> elementos(tabla.begin(), tabla.end());
    for (Elemento& e : elementos)
        if (e.texto.campo == kConcepto) e = Ajustado(p, e, valores[kConcepto], huecoConcepto);
    Dibujar({p, 0, y, 8, valores}, elementos);
}

}  // namespace

void ImprimirMarcoActo(impresora::Printer& p, double y, const QString& captionEu, const QString& captionEs,
                       int16_t grosor) {
    const QString captions[] = {captionEu, captionEs};
    Dibujar({p, 0, y, grosor, captions}, kMarcoActo);
}

void ImprimirMarcoActo60S(impresora::Printer& p, double y) { Dibujar({p, 0, y}, kMarcoActo60S); }

void ImprimirDatosActo(impresora::Printer& p, double y) { ImprimirValores(p, y, kDatosActo, kHuecoConcepto); }

void ImprimirDatosActo60S(impresora::Printer& p, double y) { ImprimirValores(p, y, kDatosActo60S, kHuecoConcepto60S); }
