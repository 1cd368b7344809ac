#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "Destino.h"
#include "Fuente.h"
#include "Primitiva.h"

namespace impresora {

// Scale modes: the unit of positions and sizes.
namespace escala {
constexpr int16_t Twips = 1, Puntos = 2, Pixeles = 3, Pulgadas = 5, Milimetros = 6, Centimetros = 7;
}

// The state of the printer that persists from one call to the next. The current position is
// kept in millimetres, so it stays where it is when the scale mode changes.
struct EstadoImpresora {
    int16_t scaleMode = escala::Twips;
    Fuente fuente;
    uint32_t foreColor = 0;
    uint32_t fillColor = 0;
    int16_t drawWidth = 1;
    double xMm = 0;
    double yMm = 0;

    bool operator==(const EstadoImpresora&) const = default;
};

// How Line draws: a line, the outline of the box with those corners, or the box filled with
// the line's colour.
enum class Caja { No, Contorno, Rellena };

// The printer object the pages draw on. Positions are in the scale mode's unit from the
// top-left corner of the printable area; a text stands with the top of its character cell at
// the current y. The first drawing opens a print job, EndDoc sends it whole to the destination
// and KillDoc gives it up: a job reaches the paper complete or not at all.
class Printer {
public:
    // Fonts are looked for among the families installed on this machine, or among those given.
    explicit Printer(std::shared_ptr<Destino> destino);
    Printer(std::shared_ptr<Destino> destino, QStringList familias);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Twips, points, pixels (printer dots), inches, millimetres or centimetres; another mode
    // raises 380.
    int16_t ScaleMode() const { return estado_.scaleMode; }
    void setScaleMode(int16_t modo);

    // A face that no installed family draws raises 482 with a text that says so, and the font
    // stays as it was.
    QString FontName() const { return estado_.fuente.nombre; }
    void setFontName(const QString& nombre);
    double FontSize() const { return estado_.fuente.tamano; }
    void setFontSize(double puntos);
    bool FontBold() const { return estado_.fuente.negrita; }
    void setFontBold(bool v) { estado_.fuente.negrita = v; }
    bool FontItalic() const { return estado_.fuente.cursiva; }
    void setFontItalic(bool v) { estado_.fuente.cursiva = v; }
    bool FontUnderline() const { return estado_.fuente.subrayada; }
    void setFontUnderline(bool v) { estado_.fuente.subrayada = v; }

    // Colours with blue in the high byte and red in the low one. Boxes are never filled with
    // FillColor (their fill style stays transparent); it is kept for the pages that set it.
    uint32_t ForeColor() const { return estado_.foreColor; }
    void setForeColor(uint32_t color);
    uint32_t FillColor() const { return estado_.fillColor; }
    void setFillColor(uint32_t color);

    // Width of lines and boxes in printer dots, from 1.
    int16_t DrawWidth() const { return estado_.drawWidth; }
    void setDrawWidth(int16_t puntos);

    double CurrentX() const;
    void setCurrentX(double x);
    double CurrentY() const;
    void setCurrentY(double y);

    // Prints the text at the current position and moves to the start of the next line.
    void Print(const QString& texto);
    // A line in the fore colour, or in the colour given as a line, box or filled box; the
    // current position moves to the second point.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, uint32_t color, Caja caja = Caja::No);
    // The picture with its top-left corner at the point, at its own size: 96 of its pixels an
    // inch. A picture painted finer (a device pixel ratio above 1) keeps that size and prints
    // its detail.
    void PaintPicture(const QImage& imagen, double x, double y);
    // Width and height of a text in the current font, in the scale mode's unit.
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto) const;

    // Sends the open job to the destination; nothing to send, nothing sent. A failure of the
    // destination raises 482 and the job is given up.
    void EndDoc();
    // Gives up the open job: nothing of it is sent.
    void KillDoc();
    // True while a job is open.
    bool Imprimiendo() const { return !trabajo_.empty(); }

    // What the next jobs are called: the print queue shows it, and a destination that writes
    // files names them after it. It stays until it is changed.
    const Titulo& TituloTrabajo() const { return titulo_; }
    void setTituloTrabajo(Titulo titulo) { titulo_ = std::move(titulo); }

    // Name of the destination.
    QString DeviceName() const;
    const std::shared_ptr<Destino>& DestinoActual() const { return destino_; }
    // A new destination for the next jobs; an open job is given up.
    void setDestino(std::shared_ptr<Destino> destino);

    // The whole persistent state, to put back after a page that failed half way.
    const EstadoImpresora& Estado() const { return estado_; }
    void Restaurar(const EstadoImpresora& estado) { estado_ = estado; }

private:
    double MmPorUnidad() const;
    double Mm(double unidades) const { return unidades * MmPorUnidad(); }
    double Unidades(double mm) const { return mm / MmPorUnidad(); }
    QString Familia(const QString& nombre) const;
    const Medidas& MedidasActuales() const;
    void Anotar(Primitiva p);

    std::shared_ptr<Destino> destino_;
    QStringList familias_;
    EstadoImpresora estado_;
    Titulo titulo_;
    Trabajo trabajo_;
    mutable std::optional<std::pair<Fuente, Medidas>> medidas_;
};

}  // namespace impresora
