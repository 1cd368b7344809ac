#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace impresora {

// A font as the printer holds it: the face the program names, its size in points and style.
struct Fuente {
    QString nombre = QStringLiteral("Arial");
    double tamano = 10;
    bool negrita = false;
    bool cursiva = false;
    bool subrayada = false;

    bool operator==(const Fuente&) const = default;
};

// The installed family that draws a face: the face itself when it is installed, otherwise,
// for a face the pages name that this machine may lack, an installed one with the same
// measures (Arial: Liberation Sans or Arimo). Faces are matched without regard to case. Empty
// when none is installed.
QString FamiliaQueDibuja(const QString& nombre, const QStringList& instaladas);

// The text of the error raised when no installed family draws a face.
QString TextoSinFamilia(const QString& nombre);

// Measures and drawing font of a font in an installed family. Widths come from the face's own
// design (no hinting, no kerning), so a text measures the same on every device and scales
// exactly with the size; pages placed by these measures print alike on paper, in a PDF file
// and in a recording.
class Medidas {
public:
    Medidas(const Fuente& fuente, const QString& familia);

    // Width of a text in millimetres.
    double Ancho(const QString& texto) const;
    // Height of the character cell (ascent and descent) and its ascent, in millimetres.
    double Alto() const { return alto_; }
    double Ascenso() const { return ascenso_; }

    // The font to draw with, at a size in pixels of its own, and the millimetres one of those
    // pixels stands for at the font's size in points.
    const QFont& FuenteDibujo() const { return fuente_; }
    double MmPorPixel() const { return mmPorPixel_; }

private:
    QFont fuente_;
    double mmPorPixel_;
    double alto_;
    double ascenso_;
};

}  // namespace impresora
