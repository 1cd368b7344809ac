#pragma once
#include <cstdint>
#include <vector>

#include <QImage>
#include <QString>

#include "Fuente.h"

namespace impresora {

// One drawing the printer made, in millimetres from the top-left corner of the printable area.
struct Primitiva {
    enum class Tipo { Linea, Recuadro, RecuadroRelleno, Texto, Imagen };

    Tipo tipo = Tipo::Linea;
    // A line from (x1, y1) to (x2, y2); a box between those corners as given; the character
    // cell of a text (top-left, and top-left plus its width and height); a picture's place and
    // its far corner.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t color = 0;   // blue in the high byte, red in the low one
    int16_t grosor = 1;   // lines and boxes: the draw width, in printer dots

    // Texts: the text, the font the program set, the family that draws it and the baseline.
    QString texto;
    Fuente fuente;
    QString familia;
    double base = 0;

    QImage imagen;  // pictures

    // Middle of a text's width or of a box.
    double CentroX() const { return (x1 + x2) / 2; }
};

// One print job: the drawings of one page, in the order they were made.
using Trabajo = std::vector<Primitiva>;

}  // namespace impresora
