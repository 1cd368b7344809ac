/*
 * Prints the vehicle and self-assessment sections of the model 620 page, and the bank copy's lone
 * total, each as a frame function and a values function. Frame functions lay out lines, boxes and
 * Basque/Spanish label pairs relative to the given x and y, passing the Spanish labels with dot
 * leaders to Dibujar as field texts. Value functions read oDecDatos620 and build a QString array
 * ordered by a local enum. They draw it with elements that pick each text by that enum's index.
 */
#include "Vehiculo620.h"

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos620.h"
#include "Tabla.h"
#include "Valores.h"
#include "dinero/FormatoNumero.h"
#include "dinero/Porcentaje.h"

using namespace tabla;

namespace {

const QString kFormatoPotencia = QStringLiteral("##0.00");

// A label and its leader of full stops, right after it or after two blanks.
QString ConPuntosPegados(const char* texto, int puntos) { return QString::fromUtf8(texto) + QString(puntos, QLatin1Char('.')); }
QString ConPuntos(const char* texto, int puntos) {
    return QString::fromUtf8(texto) + QStringLiteral("  ") + QString(puntos, QLatin1Char('.'));
}

// The euro total's span is narrower than the peseta one's, as the form has it.
double AnchoTotal(const QString& moneda) { return moneda == QLatin1String("E") ? 38 : 43; }

// Characters (from 1) of a text, nothing beyond its end.
QString Caracter(const QString& texto, int posicion) { return texto.mid(posicion - 1, 1); }

// Indexes into the values array of ImprimirDatosVehiculo, whose entries must keep this order;
// kCamposVehiculo sizes that array.
enum { kMarca, kPotencia, kGasolina, kDiesel, kCilindrada, kBastidor, kMatricula, kFechaMatricula, kCamposVehiculo };
// Value places for the vehicle section, each centring the text of one field index in bold; the
// petrol and diesel marks print smaller, at 7.
const Elemento kDatosVehiculo[] = {
    Centrado(41, 5, 130, Negrita(9), Campo(kMarca)),
    Centrado(30, 14.5, 40, Negrita(9), Campo(kPotencia)),
    Centrado(108, 14.5, 6, Negrita(7), Campo(kGasolina)),
    Centrado(167, 14.5, 6, Negrita(7), Campo(kDiesel)),
    Centrado(30, 24, 23, Negrita(9), Campo(kCilindrada)),
    Centrado(70, 24, 52, Negrita(9), Campo(kBastidor)),
    Centrado(135, 24, 18, Negrita(9), Campo(kMatricula)),
    Centrado(174, 24, 13, Negrita(9), Campo(kFechaMatricula)),
};

// Indexes into the self-assessment values. The years' cells come right digit first, so kAnos2
// holds the units and kAnos1 the tens.
enum {
    kDia1, kDia2, kMes1, kMes2, kAno1, kAno2, kAnos2, kAnos1, kPrecio, kExento, kBase, kTipo, kCuota, kTotal,
    kCamposAutoliquidacion
};

}  // namespace

QString InvertirFecha(QString& texto) {
    // Trimming first drops the blank that NumeroConSigno puts before a positive number: "
    // 20010305" becomes "20010305", which gives "05032001".
    texto = texto.trimmed();
    return texto.mid(6, 2) + texto.mid(4, 2) + texto.left(4);
}

QString FechaMatriculacion(int32_t fecha) {
    QString texto = NumeroConSigno(fecha);
    const QString invertida = InvertirFecha(texto);
    // The pattern "##-##-####" reads the text as a number: its digits fill the places from the
    // right, a leading zero is not shown and the hyphens always are.
    const qlonglong numero = invertida.toLongLong();
    // Trace for 20010305: the inverted text "05032001" reads as 5032001, so the digits are
    // "5032001", and filling the pattern from the right gives "5-03-2001". A date of 0 leaves no
    // digits and gives "--".
    QString cifras = numero == 0 ? QString() : QString::number(numero < 0 ? -numero : numero);
    QString r;
    const QString patron = QStringLiteral("##-##-####");
    // Walking the pattern from its end, each '#' takes the last remaining digit and every other
    // character is copied; a '#' with no digit left adds nothing.
    for (qsizetype i = patron.size() - 1; i >= 0; --i) {
        if (patron[i] != u'#') {
            r.prepend(patron[i]);
        } else if (!cifras.isEmpty()) {
            r.prepend(cifras.back());
            cifras.chop(1);
        }
    }
    // Digits beyond the pattern's eight places stand in front of it, unformatted.
    r.prepend(cifras);
    if (numero < 0) r.prepend(u'-');
    return r;
}

void ImprimirMarcoVehiculo(impresora::Printer& p, double x, double y, double ancho, double alto, int16_t grosor) {
    // Three rows of equal height: for alto 30, the rules fall at 10 and 20.
    const double r1 = static_cast<float>(alto) / 3.0f;
    const double r2 = 2.0f * static_cast<float>(alto) / 3.0f;
    // Spanish labels of the two engine boxes, with dot leaders; Campo(0) and Campo(1) in the frame
    // take their text from this array.
    const QString motores[] = {ConPuntosPegados("Motor gasolina", 15), ConPuntosPegados("Motor diesel", 18)};
    const Elemento marco[] = {
        Recuadro(0, 0, ancho, alto, kExterior),
        Linea(0, r1, ancho, r1, 6),
        Par(1, 1.3, 3.38, 5, "Marka - Modeloa - Mota", "Marca - Modelo - Tipo"),
        Linea(157, 0, 157, r1),
        Relleno(157.4, 0.4, ancho - 0.4, r1 - 0.4),
        Par(158, 1, 3, 5, "Gakoa", "Clave"),
        Linea(0, r2, ancho, r2),
        Par(1, r1 + 1, r1 + 3, 5, "Potentzia", "Potencia"),
        Linea(50, r1, 50, r2),
        Par(60, r1 + 3, r1 + 6, 7, "Gasolinako motorea", Campo(0)),
        Recuadro(88, r1 + 4, 94, r1 + 7),
        Linea(110, r1, 110, r2),
        Par(120, r1 + 3, r1 + 6, 7, "Diesel motorea", Campo(1)),
        Recuadro(147, r1 + 4, 153, r1 + 7),
        Par(1, r2 + 1, r2 + 3, 5, "Zilindrada", "Cilindrada"),
        Linea(34, r2, 34, alto),
        Par(35, r2 + 1, r2 + 3, 5, "Txasis zk.", "Nro. de bastidor"),
        Linea(103, r2, 103, alto),
        Par(104, r2 + 1, r2 + 3, 5, "Matrikula zk.", "Nro. de matrícula"),
        Linea(138, r2, 138, alto),
        Par(139, r2 + 1, r2 + 3, 5, "Matrikulazio data", "Fecha de matriculación"),
    };
    Dibujar({p, x, y, grosor, motores}, marco);
}

void ImprimirDatosVehiculo(impresora::Printer& p, double y) {
    const cDecDatos620& d = oDecDatos620();
    const QString valores[kCamposVehiculo] = {
        d.MARCA(),
        dinero::FormatearNumero(d.POTENCIA(), kFormatoPotencia),
        d.GASOLINA(),
        d.DIESEL(),
        NumeroConSigno(d.CILINDRADA()),
        d.NBASTIDOR(),
        d.NMATRICULA(),
        FechaMatriculacion(d.FECHAMAT()),
    };
    Dibujar({p, 0, y, 8, valores}, kDatosVehiculo);
}

void ImprimirMarcoAutoliquidacion620(impresora::Printer& p, double x, double y, double ancho, double alto,
                                     int16_t grosor) {
    // Row heights by quarters: for alto 36, the rules fall at 9, 18 and 27.
    const double q1 = alto / 4, q2 = alto / 2, q3 = 3 * alto / 4;
    // Spanish labels, in the order that Campo(0) to Campo(7) in the frame read them.
    const QString espanol[] = {
        ConPuntos("Fecha de la transmisión", 44), ConPuntos("Años de circulación", 87),
        ConPuntos("Precio de compra-venta", 44),  ConPuntos("Exento", 17),
        ConPuntos("Base imponible", 35),          ConPuntos("Tasa impositiva", 80),
        ConPuntos("Cuota", 48),                   ConPuntos("Total a ingresar", 34),
    };
    const Elemento marco[] = {
        Recuadro(0, 0, ancho, alto, kExterior),
        Linea(56, q1, 86, q1, 6),
        Linea(130, q1, ancho, q1),
        Linea(56, q2, 86, q2),
        Linea(130, q2, ancho, q2),
        Linea(0, q3, 86, q3),
        // The top of the total cell, in the heavier width.
        Linea(130, q3, ancho, q3, kExterior),
        Linea(56, 0, 56, q1, 6),
        Linea(56, q2, 56, q3),
        // The transfer date's six cells: short ticks between the digits of a pair, longer ones
        // between the pairs; the last runs on as the left edge of the years' two cells.
        Linea(61, alto / 6, 61, q1),
        Linea(66, alto / 8, 66, q1),
        Linea(71, alto / 6, 71, q1),
        Linea(76, alto / 8, 76, q2),
        Linea(81, alto / 6, 81, q1),
        Linea(81, q1 + alto / 6, 81, q2),
        Linea(86, 0, 86, alto),
        Linea(130, 0, 130, q1),
        Linea(130, q2, 130, q3),
        Linea(130, q3, 130, alto, kExterior),
        Linea(155, q1, 155, q2, 6),
        Par(10, q1 - 4, q1 - 2, 5, "Aldaketa data", Campo(0)),
        Par(10, q2 - 4, q2 - 2, 5, "Zirkulazio urteak", Campo(1)),
        Par(10, q3 - 4, q3 - 2, 5, "Salerosketa prezioa", Campo(2)),
        Par(20, alto - 6, alto - 3, 7, "Salbuetsita", Campo(3)),
        Recuadro(45, alto - 5, 51, alto - 2),
        Par(96, q1 - 4, q1 - 2, 5, "Oinarri ezargarria", Campo(4)),
        Par(96, q2 - 4, q2 - 2, 5, "Zerga tasa", Campo(5)),
        Par(96, q3 - 4, q3 - 2, 5, "Kuota", Campo(6)),
        Par(96, alto - 4, alto - 2, 5, "Ordaindu beharrekoa guztira", Campo(7)),
    };
    Dibujar({p, x, y, grosor, espanol}, marco);
}

void ImprimirDatosAutoliquidacion620(impresora::Printer& p, double y) {
    const cDecDatos620& d = oDecDatos620();
    const QString& m = d.MONEDA();
    // The transfer date's decimal yyyymmdd text. Positions 7-8 are the day, 5-6 the month and 3-4
    // the last two digits of the year, so 20010305 fills the cells with 0 5 0 3 0 1.
    const QString fecha = QString::number(d.FECHATRA());
    const QString anos = QString::number(d.ANOS());
    // The order follows the enum above; a years value of 15 puts "5" in kAnos2 and "1" in kAnos1.
    const QString valores[kCamposAutoliquidacion] = {
        Caracter(fecha, 7), Caracter(fecha, 8), Caracter(fecha, 5), Caracter(fecha, 6),
        Caracter(fecha, 3), Caracter(fecha, 4),
        // One digit fills the right cell alone; of more than two only the last prints.
        anos.right(1), anos.size() == 2 ? anos.left(1) : QString(),
        d.PRECIOCV().Texto(dinero::Uso::Pagina),
        d.EXENTO(),
        d.BASEI().Texto(dinero::Uso::Pagina),
        dinero::Porcentaje(d.TIPOIMP()).Texto(),
        d.TOTAL().Texto(dinero::Uso::Pagina),
        d.TOTAL().Texto(dinero::Uso::Pagina),
    };
    const Elemento datos[] = {
        Centrado(76, 5, 5, Negrita(9), Campo(kDia1)),
        Centrado(81, 5, 5, Negrita(9), Campo(kDia2)),
        Centrado(86, 5, 5, Negrita(9), Campo(kMes1)),
        Centrado(91, 5, 5, Negrita(9), Campo(kMes2)),
        Centrado(96, 5, 5, Negrita(9), Campo(kAno1)),
        Centrado(101, 5, 5, Negrita(9), Campo(kAno2)),
        Centrado(101, 14, 5, Negrita(9), Campo(kAnos2)),
        Centrado(96, 14, 5, Negrita(9), Campo(kAnos1)),
        Centrado(76, 22.5, 30, Negrita(9), Campo(kPrecio)),
        Centrado(65.5, 30.6, 5, Negrita(7), Campo(kExento)),
        Centrado(146, 5, 43, Negrita(9), Campo(kBase)),
        Centrado(171, 13, 18, Negrita(9), Campo(kTipo)),
        Centrado(146, 21.5, 43, Negrita(9), Campo(kCuota)),
        Centrado(146, 30.5, AnchoTotal(m), Negrita(9), Campo(kTotal)),
    };
    Dibujar({p, 0, y, 8, valores}, datos);
}

void ImprimirMarcoTotalBanco620(impresora::Printer& p, double x, double y, double ancho, double alto,
                                int16_t grosor) {
    const QString espanol[] = {ConPuntos("Total a ingresar", 34)};
    // Only the bottom-right quarter of the self-assessment frame is drawn, so the total lands
    // where the full page has it.
    const Elemento marco[] = {
        Recuadro(86, 3 * alto / 4, ancho, alto, kExterior),
        Linea(130, 3 * alto / 4, 130, alto, 6),
        Par(96, alto - 4, alto - 2, 5, "Ordaindu beharrekoa guztira", Campo(0)),
    };
    Dibujar({p, x, y, grosor, espanol}, marco);
}

void ImprimirDatosTotalBanco620(impresora::Printer& p, double y) {
    const cDecDatos620& d = oDecDatos620();
    const QString total[] = {d.TOTAL().Texto(dinero::Uso::Pagina)};
    // Same place and the same currency-dependent width as the total cell on the full page.
    const Elemento valor[] = {Centrado(146, 30.5, AnchoTotal(d.MONEDA()), Negrita(9), Campo(0))};
    Dibujar({p, 0, y, 8, total}, valor);
}
