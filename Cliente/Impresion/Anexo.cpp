#include "Anexo.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Cabecera.h"
#include "Ilustraciones.h"
#include "Pagina.h"
#include "Tabla.h"
#include "Terceros/Instancias.h"
#include "Valores.h"
#include "impresora/Printer.h"
#include "dinero/Porcentaje.h"

using namespace tabla;

namespace {

constexpr int32_t kFilasPorRol = 10;
constexpr double kX = 10;
constexpr double kY = 28;
// The transferors' rows stand 110 mm below the subjects' ones.
constexpr double kDesplazamientoTransmitentes = 110;

// The header, from (6, 0): fields 0 and 1 the finance department's name in Basque and in
// Spanish, picture 0 the emblem.
const Elemento kCabecera[] = {
    Imagen(0, 0, 0),
    Texto(17, 4.5, Negrita(7), kCuerpoEu),
    Texto(17, 7, Negrita(7), kCuerpoEs),
    Texto(0, 17.5, Recta(6), Campo(0)),
    Texto(0, 21.5, Recta(6), Campo(1)),
    Texto(15, 25, Negrita(6), kDireccionWeb),
    Texto(58, 5, Cursiva(12), "Inprimakiaren eraskina"),
    Texto(102, 5, Recta(12), "/ Anexo al impreso"),
    Texto(54, 12, Cursiva(11), "Subjektu pasiboen zerrenda"),
    Texto(103, 12, Recta(11), "/ Relación de sujetos pasivos"),
    Texto(138, 5, Recta(19), "60A/60S/60T/620"),
};

// One row's frame from its top-left corner: an outline of two lines of 4 mm, the lower one
// starting 43 mm in, and its cells.
const Elemento kMarcoFila[] = {
    Linea(0, 0, 179, 0, 8),
    Linea(0, 0, 0, 4),
    Linea(0, 4, 43, 4),
    Linea(43, 4, 43, 8),
    Linea(43, 8, 179, 8),
    Linea(179, 0, 179, 8),
    Recuadro(0, 0, 15, 4, 2),
    Recuadro(15, 0, 43, 4),
    Recuadro(43, 0, 131, 4),
    Recuadro(131, 0, 162, 4),
    Recuadro(162, 0, 179, 4),
    Recuadro(43, 4, 137, 8),
    Recuadro(137, 4, 179, 8),
};

const Elemento kMarcoFirma[] = {Recuadro(0, 0, 179, 20, 8)};

const Elemento kEtiquetas[] = {
    Texto(4, 1, Cursiva(4), "Part. Koef."),
    Texto(4, 2.5, Recta(4), "Coef. Part."),
    Texto(25.5, 1, Cursiva(4), "NA/IFZ"),
    Texto(25, 2.5, Recta(4), "DNI/CIF"),
    Texto(88, 1, Recta(4), "/  Apellidos y nombre o razón social"),
    Texto(88, 5, Recta(4), "/  Nombre de la calle y número"),
    Texto(147, 1, Recta(4), "/  Provincia"),
    Texto(152, 5, Cursiva(4), "Udalerria"),
    Texto(158, 5, Recta(4), "/  Municipio"),
    Texto(168, 1, Cursiva(4), "Posta kodea"),
    Texto(168, 2.5, Recta(4), "Cód. postal"),
    Texto(55, 116, Cursiva(11), "Eskualdatzaileen zerrenda"),
    Texto(102, 116, Recta(11), "/  Relación de transmitentes"),
    Texto(59, 221, Cursiva(6), "Subjektu pasibo edo aurkezlearen izenpea"),
    Texto(100, 221, Recta(6), "/  Firma del sujeto pasivo o presentador"),
};

// Three Basque labels of the heading row are wider than the room before their Spanish
// partners: each ends 1 mm before its partner instead of running into it. Field 0 and 1: their
// places.
struct EtiquetaEu {
    double x;
    double y;
    double xEs;
    const char* texto;
};
const EtiquetaEu kEtiquetasEu[] = {
    {66, 1, 88, "Deiturak eta izena edo enpresaren izena"},
    {72, 5, 88, "Kalearen izena eta zenbakia"},
    {141, 1, 147, "Probintzia"},
};

// The number and the "%" of row k (from 1) of a block that starts dy below the origin; they
// stand on every row, filled or not. A number of two digits ends before the row's frame.
const Elemento kPorcentajeFila[] = {Texto(12.5, 1.5, Recta(7), "%")};

enum { kPorcentaje, kDni, kNombre, kCalle, kProvincia, kMunicipio, kCodigoPostal, kCampos };
const Elemento kFila[] = {
    Centrado(0, 0.5, 15, Negrita(8), Campo(kPorcentaje)),
    Centrado(15, 0.5, 28, Negrita(8), Campo(kDni)),
    Centrado(43, 0.5, 88, Negrita(8), Campo(kNombre)),
    Centrado(43, 4.5, 94, Negrita(8), Campo(kCalle)),
    Centrado(131, 0.5, 31, Negrita(8), Campo(kProvincia)),
    // The municipality's span starts 5 mm inside its cell, as the form has it.
    Centrado(142, 4.5, 31, Negrita(8), Campo(kMunicipio)),
    Centrado(162, 0.5, 17, Negrita(8), Campo(kCodigoPostal)),
};

// The room each value of a row has, by field: its cell less half a millimetre on each side. The
// municipality is centred 20.5 mm from its cell's left edge, which gives it 41 mm.
constexpr double kHueco[kCampos] = {14, 27, 87, 93, 30, 40, 16};

QImage TiraAnexo(const QString& copia) {
    if (copia == QLatin1String("BO")) return Ilustraciones::Borrador();
    if (copia == QLatin1String("AD")) return Ilustraciones::Administracion();
    if (copia == QLatin1String("IF")) return Ilustraciones::Informatica();
    if (copia == QLatin1String("IT")) return Ilustraciones::Interesado();
    // The registry copy's annex pages carry the registry's strip, as the other copies carry
    // theirs, so that a loose annex page tells which copy it belongs to.
    if (copia == QLatin1String("RE")) return Ilustraciones::Registro();
    return {};
}

void ImprimirCabeceraAnexo(impresora::Printer& p, double x, double y) {
    const std::array<QString, 2> hacienda = NombresHacienda();
    const QImage logo[] = {Ilustraciones::Logo()};
    Dibujar({p, x, y, 8, hacienda, logo}, kCabecera);
}

void DibujarMarcoFilaAnexo(impresora::Printer& p, double x, double y) { Dibujar({p, x, y, 8}, kMarcoFila); }

void DibujarMarcoFirmaAnexo(impresora::Printer& p, double x, double y) { Dibujar({p, x, y, 8}, kMarcoFirma); }

// The x from which a text in the font starts: x, or further left so that it ends at limite.
double AntesDe(impresora::Printer& p, Letra letra, const QString& texto, double x, double limite) {
    Dibujar({p, 0, 0, 8}, std::array{Fuente(letra)});
    return std::min(x, limite - p.TextWidth(texto));
}

void ImprimirEtiquetasAnexo(impresora::Printer& p, double x, double y) {
    Dibujar({p, x, y, 8}, kEtiquetas);
    for (const EtiquetaEu& e : kEtiquetasEu) {
        const QString texto[] = {QString::fromUtf8(e.texto)};
        const Elemento etiqueta[] = {
            Texto(AntesDe(p, Cursiva(4), texto[0], e.x, e.xEs - 1), e.y, Cursiva(4), Campo(0))};
        Dibujar({p, x, y, 8, texto}, etiqueta);
    }
    for (const double bloque : {0.0, kDesplazamientoTransmitentes})
        for (int k = 1; k <= kFilasPorRol; ++k) {
            const QString numero[] = {QString::number(k)};
            const Elemento fila[] = {Texto(AntesDe(p, Recta(7), numero[0], -3, -0.5), 1.5, Recta(7), Campo(0))};
            Dibujar({p, x, y + bloque + 10 * k, 8, numero}, fila);
            Dibujar({p, x, y + bloque + 10 * k, 8}, kPorcentajeFila);
        }
}

std::array<QString, kCampos> ValoresFila(const cTerceros& t) {
    QString calle = t.DIRECCION();
    if (t.NUMERO() != 0) calle += QStringLiteral("    ") + QString::number(t.NUMERO());
    const QString provincia = t.TIPODOMI() == QLatin1String("N") ? NombreProvincia(t.CODPROV()) : t.NOMPROV();
    const QString municipio = t.CODPROV() == QLatin1String("20") ? NombreMunicipio(t.CODMUN()) : t.NOMMUN();
    return {dinero::Porcentaje(t.PORCEN()).Texto(), t.DNI(), t.NOMBRE(), calle, provincia, municipio,
            t.CODPOS()};
}

// The live parties of page k of one role, each on its row from the block's first one.
void ImprimirFilas(impresora::Printer& p, double x, double y, const ColeccionTerceros& partes, int32_t pagina) {
    const std::vector<const cTerceros*> vivos = partes.Vivos();
    const size_t desde = static_cast<size_t>(pagina - 1) * kFilasPorRol;
    double t = y;
    for (size_t i = desde; i < vivos.size() && i < desde + kFilasPorRol; ++i) {
        t += 10;
        const auto valores = ValoresFila(*vivos[i]);
        std::array<Elemento, std::size(kFila)> fila;
        for (size_t k = 0; k < fila.size(); ++k) {
            const auto campo = static_cast<size_t>(kFila[k].texto.campo);
            fila[k] = Ajustado(p, kFila[k], valores[campo], kHueco[campo]);
        }
        Dibujar({p, x, t, 8, valores}, fila);
    }
}

void ImprimirDatosAnexo(impresora::Printer& p, double x, double y, int32_t pagina) {
    ImprimirFilas(p, x, y, colSujetosPasivos(), pagina);
    ImprimirFilas(p, x, y + kDesplazamientoTransmitentes, colTransmitentes(), pagina);
}

}  // namespace

void ImprimirAnexo(impresora::Printer& p, const QString& copia, int32_t pagina) {
    EsperarAntesDePagina(p);
    ImprimirPagina(p, [&] {
        p.setFontName(QStringLiteral("arial"));
        p.setForeColor(0);
        ImprimirCabeceraAnexo(p, 6, 0);
        const QImage tira = TiraAnexo(copia);
        if (!tira.isNull()) p.PaintPicture(tira, 0, 100);
        for (int i = 0; i <= 21; ++i)
            if (i != 11) DibujarMarcoFilaAnexo(p, kX, kY + 10 * i);
        DibujarMarcoFirmaAnexo(p, kX, 248);
        ImprimirEtiquetasAnexo(p, kX, kY);
        ImprimirDatosAnexo(p, kX, kY, pagina);
    });
}

int32_t PaginasAnexo() {
    const int32_t mayor = std::max(colSujetosPasivos().NumeroVivos(), colTransmitentes().NumeroVivos());
    return mayor <= 1 ? 0 : (mayor - 1) / kFilasPorRol + 1;
}
