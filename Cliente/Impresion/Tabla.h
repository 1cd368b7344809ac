#pragma once
#include <cstdint>
#include <span>

#include <QImage>
#include <QString>

namespace impresora {
class Printer;
}

// A printed page as data: a table of items (what, where in millimetres, in which font, which
// text) drawn in order by one loop. A frame, its labels and the values that fill it are each a
// table; code is left for what a page computes (the value texts, which rows to print).
//
//   enum { kDni, kNombre, kCampos };                      // the values the page computes
//   const tabla::Elemento kValores[] = {
//       tabla::Centrado(18.41, 3, 18.5, tabla::Negrita(9), tabla::Campo(kDni)),
//       tabla::Centrado(71.41, 3, 94, tabla::Negrita(9), tabla::Campo(kNombre)),
//   };
//   QString valores[kCampos] = {dni, nombre};
//   tabla::Dibujar({p, 0, y, 8, valores}, kValores);
namespace tabla {

// The font of a text item: Arial, black, not underlined, at a size, bold or not, italic or not.
// A size of 0 keeps the font the printer has, as a routine that sets no font prints.
struct Letra {
    double tamano = 0;
    bool negrita = false;
    bool cursiva = false;
};
constexpr Letra Recta(double tamano) { return {tamano, false, false}; }
constexpr Letra Cursiva(double tamano) { return {tamano, false, true}; }
constexpr Letra Negrita(double tamano) { return {tamano, true, false}; }
constexpr Letra NegritaCursiva(double tamano) { return {tamano, true, true}; }
constexpr Letra kComoEsta{};

// The text of an item: a literal (UTF-8, the form's own wording) or the value of a field, a
// number into the values the table is drawn with.
struct Valor {
    const char* literal = nullptr;
    int campo = -1;
    constexpr Valor() = default;
    constexpr Valor(const char* texto) : literal(texto) {}
};
constexpr Valor Campo(int numero) {
    Valor v;
    v.campo = numero;
    return v;
}

// A leader of N full stops, as a literal for a text item: kPuntos<15>.texto.
template <int N>
struct Puntos {
    char texto[N + 1] = {};
    constexpr Puntos() {
        for (int i = 0; i < N; ++i) texto[i] = '.';
    }
};
template <int N>
constexpr Puntos<N> kPuntos{};

// Draw widths of lines and boxes, in printer dots: a number, the outer width the table is drawn
// with, or the width the printer has.
constexpr int16_t kExterior = -1;
constexpr int16_t kGrosorActual = 0;

struct Elemento {
    enum class Tipo { Linea, Recuadro, Relleno, Texto, Centrado, Derecha, Par, ParCentrado, Separador, Imagen, Fuente, Grosor };
    Tipo tipo = Tipo::Linea;
    // Lines and boxes: the two points. Texts: (x1, y1); a centred text or pair spans x2 from
    // x1. A pair: the Basque text at (x1, y1), the Spanish one at (x2, y2), or centred, both
    // from x1 over x2 at y1 and y2.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Letra letra;
    int16_t grosor = kGrosorActual;
    Valor texto;
    Valor texto2;
    int imagen = -1;
};

// Lines and boxes, from (x1, y1) to (x2, y2), in a draw width.
constexpr Elemento Linea(double x1, double y1, double x2, double y2, int16_t grosor = kGrosorActual) {
    return {Elemento::Tipo::Linea, x1, y1, x2, y2, {}, grosor, {}, {}, -1};
}
constexpr Elemento Recuadro(double x1, double y1, double x2, double y2, int16_t grosor = kGrosorActual) {
    return {Elemento::Tipo::Recuadro, x1, y1, x2, y2, {}, grosor, {}, {}, -1};
}
// Light grey inside and border.
constexpr Elemento Relleno(double x1, double y1, double x2, double y2, int16_t grosor = kGrosorActual) {
    return {Elemento::Tipo::Relleno, x1, y1, x2, y2, {}, grosor, {}, {}, -1};
}
// Four dashes below (x, y), in the width the printer has.
constexpr Elemento Separador(double x, double y) { return {Elemento::Tipo::Separador, x, y, 0, 0, {}, kGrosorActual, {}, {}, -1}; }

// A text from x, anchored at y (its top 0.35 of its height above y).
constexpr Elemento Texto(double x, double y, Letra letra, Valor texto) {
    return {Elemento::Tipo::Texto, x, y, 0, 0, letra, kGrosorActual, texto, {}, -1};
}
// A text centred in the span from x over ancho, its top at y.
constexpr Elemento Centrado(double x, double y, double ancho, Letra letra, Valor texto) {
    return {Elemento::Tipo::Centrado, x, y, ancho, 0, letra, kGrosorActual, texto, {}, -1};
}
// A text ending at x, its top at y.
constexpr Elemento Derecha(double x, double y, Letra letra, Valor texto) {
    return {Elemento::Tipo::Derecha, x, y, 0, 0, letra, kGrosorActual, texto, {}, -1};
}

// A bilingual label at a size, not bold: the Basque text italic anchored at (x, yEu), the Spanish
// text upright at (x, yEs) below it.
constexpr Elemento Par(double x, double yEu, double yEs, double tamano, Valor eu, Valor es) {
    return {Elemento::Tipo::Par, x, yEu, x, yEs, Recta(tamano), kGrosorActual, eu, es, -1};
}
// The same two texts on one line, each at its own x.
constexpr Elemento ParEnLinea(double xEu, double xEs, double y, double tamano, Valor eu, Valor es) {
    return {Elemento::Tipo::Par, xEu, y, xEs, y, Recta(tamano), kGrosorActual, eu, es, -1};
}
// Both texts centred in the span from x over ancho, their tops at yEu and yEs.
constexpr Elemento ParCentrado(double x, double ancho, double yEu, double yEs, double tamano, Valor eu, Valor es) {
    return {Elemento::Tipo::ParCentrado, x, yEu, ancho, yEs, Recta(tamano), kGrosorActual, eu, es, -1};
}

// Picture number n of the table's pictures, at (x, y), at its own size.
constexpr Elemento Imagen(double x, double y, int n) { return {Elemento::Tipo::Imagen, x, y, 0, 0, {}, kGrosorActual, {}, {}, n}; }

// The font or the draw width the printer keeps for what follows (and for whoever prints after
// the table), without drawing anything.
constexpr Elemento Fuente(Letra letra) { return {Elemento::Tipo::Fuente, 0, 0, 0, 0, letra, kGrosorActual, {}, {}, -1}; }
constexpr Elemento Grosor(int16_t grosor) { return {Elemento::Tipo::Grosor, 0, 0, 0, 0, {}, grosor, {}, {}, -1}; }

// What a table is drawn with: the printer; the origin its places are counted from; the outer
// draw width the caller gives; the values of its fields and its pictures, by number.
struct Hoja {
    impresora::Printer& p;
    double x = 0;
    double y = 0;
    int16_t grosorExterior = 8;
    std::span<const QString> campos = {};
    std::span<const QImage> imagenes = {};
};

// Draws the items in order. A field or picture number the table was not given raises 9.
void Dibujar(const Hoja& hoja, std::span<const Elemento> elementos);

// A text item for a value that must stay inside its cell: as it is when the text is no wider
// than `hueco` millimetres, else half a point smaller at a time until it fits (5 points at
// least), lowered so that it stands on the line it had.
Elemento Ajustado(impresora::Printer& p, Elemento e, const QString& texto, double hueco);

}  // namespace tabla
