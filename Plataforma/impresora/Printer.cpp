/*
 * Keeps the printer's state and collects each drawing as a Primitiva in millimetres, converting
 * from the scale mode's unit through MmPorUnidad on the way in and back on the way out. Setters
 * check their value before storing it. Measures of the current font are kept until the font
 * changes. EndDoc hands the collected job to the destination.
 */
#include "Printer.h"

#include <QFontDatabase>

#include "Errores.h"
#include "vb/Error.h"

namespace impresora {

namespace {

constexpr double kMmPorPulgada = 25.4;
// The pictures of the forms hold 96 pixels to an inch.
constexpr double kPixelesImagenPorPulgada = 96;

[[noreturn]] void ValorNoValido() { throw vb::Error(err::ValorNoValido, "Printer", "Invalid property value"); }

void ComprobarColor(uint32_t color) {
    if (color > 0xFFFFFF) ValorNoValido();
}

}  // namespace

Printer::Printer(std::shared_ptr<Destino> destino) : Printer(std::move(destino), QFontDatabase::families()) {}

Printer::Printer(std::shared_ptr<Destino> destino, QStringList familias)
    : destino_(std::move(destino)), familias_(std::move(familias)) {}

// A job still open when the printer goes was never ended: it is not sent.
Printer::~Printer() = default;

void Printer::setScaleMode(int16_t modo) {
    switch (modo) {
    case escala::Twips: case escala::Puntos: case escala::Pixeles:
    case escala::Pulgadas: case escala::Milimetros: case escala::Centimetros:
        estado_.scaleMode = modo;
        return;
    default:
        ValorNoValido();
    }
}

// Milimetros falls to the default of 1. At 600 dots per inch a pixel is 25.4/600 ≈ 0.0423 mm, so
// 1440 twips, 72 points and 600 pixels each make 25.4 mm.
double Printer::MmPorUnidad() const {
    switch (estado_.scaleMode) {
    case escala::Twips: return kMmPorPulgada / 1440;
    case escala::Puntos: return kMmPorPulgada / 72;
    case escala::Pixeles: return kMmPorPulgada / destino_->PuntosPorPulgada();
    case escala::Pulgadas: return kMmPorPulgada;
    case escala::Centimetros: return 10;
    default: return 1;
    }
}

QString Printer::Familia(const QString& nombre) const {
    const QString familia = FamiliaQueDibuja(nombre, familias_);
    if (familia.isEmpty())
        throw vb::Error(err::ErrorImpresora, "Printer", TextoSinFamilia(nombre).toStdString());
    return familia;
}

void Printer::setFontName(const QString& nombre) {
    // Called only so that a name no family draws raises 482 before anything is stored; the name is
    // kept as given.
    Familia(nombre);
    estado_.fuente.nombre = nombre;
}

void Printer::setFontSize(double puntos) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative sizes.
    if (!(puntos > 0)) ValorNoValido();
    estado_.fuente.tamano = puntos;
}

void Printer::setForeColor(uint32_t color) {
    ComprobarColor(color);
    estado_.foreColor = color;
}

void Printer::setFillColor(uint32_t color) {
    ComprobarColor(color);
    estado_.fillColor = color;
}

void Printer::setDrawWidth(int16_t puntos) {
    if (puntos < 1) ValorNoValido();
    estado_.drawWidth = puntos;
}

double Printer::CurrentX() const { return Unidades(estado_.xMm); }
void Printer::setCurrentX(double x) { estado_.xMm = Mm(x); }
double Printer::CurrentY() const { return Unidades(estado_.yMm); }
void Printer::setCurrentY(double y) { estado_.yMm = Mm(y); }

const Medidas& Printer::MedidasActuales() const {
    // Any change of name, size or style rebuilds the measures, and the family lookup there can
    // raise 482.
    if (!medidas_ || medidas_->first != estado_.fuente)
        medidas_.emplace(estado_.fuente, Medidas(estado_.fuente, Familia(estado_.fuente.nombre)));
    return medidas_->second;
}

void Printer::Anotar(Primitiva p) { trabajo_.push_back(std::move(p)); }

void Printer::Print(const QString& texto) {
    const Medidas& m = MedidasActuales();
    Primitiva p;
    p.tipo = Primitiva::Tipo::Texto;
    p.x1 = estado_.xMm;
    p.y1 = estado_.yMm;
    p.x2 = p.x1 + m.Ancho(texto);
    p.y2 = p.y1 + m.Alto();
    p.base = p.y1 + m.Ascenso();
    p.color = estado_.foreColor;
    p.texto = texto;
    p.fuente = estado_.fuente;
    p.familia = m.FuenteDibujo().family();
    Anotar(std::move(p));
    // The position goes back to the left edge, one cell down: with a 4.5 mm cell, y goes from 20
    // to 24.5.
    estado_.xMm = 0;
    estado_.yMm += m.Alto();
}

void Printer::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, estado_.foreColor); }

void Printer::Line(double x1, double y1, double x2, double y2, uint32_t color, Caja caja) {
    ComprobarColor(color);
    Primitiva p;
    p.tipo = caja == Caja::No ? Primitiva::Tipo::Linea
           : caja == Caja::Contorno ? Primitiva::Tipo::Recuadro
                                    : Primitiva::Tipo::RecuadroRelleno;
    p.x1 = Mm(x1);
    p.y1 = Mm(y1);
    p.x2 = Mm(x2);
    p.y2 = Mm(y2);
    p.color = color;
    p.grosor = estado_.drawWidth;
    estado_.xMm = p.x2;
    estado_.yMm = p.y2;
    Anotar(std::move(p));
}

void Printer::PaintPicture(const QImage& imagen, double x, double y) {
    Primitiva p;
    p.tipo = Primitiva::Tipo::Imagen;
    p.x1 = Mm(x);
    p.y1 = Mm(y);
    const QSizeF pixeles = imagen.deviceIndependentSize();
    // deviceIndependentSize divides by the device pixel ratio: a 192×96 picture at ratio 2 counts
    // as 96×48 and prints 25.4 mm by 12.7 mm.
    p.x2 = p.x1 + pixeles.width() * kMmPorPulgada / kPixelesImagenPorPulgada;
    p.y2 = p.y1 + pixeles.height() * kMmPorPulgada / kPixelesImagenPorPulgada;
    p.imagen = imagen;
    Anotar(std::move(p));
}

double Printer::TextWidth(const QString& texto) const { return Unidades(MedidasActuales().Ancho(texto)); }

// Every text has the height of the font's character cell.
double Printer::TextHeight(const QString&) const { return Unidades(MedidasActuales().Alto()); }

void Printer::EndDoc() {
    if (trabajo_.empty()) return;
    // The member is cleared after the move, so a throwing destination leaves no job open and a
    // repeated EndDoc sends nothing.
    const Trabajo trabajo = std::move(trabajo_);
    trabajo_.clear();
    try {
        destino_->Enviar(trabajo, titulo_);
    } catch (const vb::Error&) {
        throw;
    } catch (const std::exception& e) {
        throw vb::Error(err::ErrorImpresora, "Printer", e.what());
    }
}

void Printer::KillDoc() { trabajo_.clear(); }

QString Printer::DeviceName() const { return destino_->Nombre(); }

void Printer::setDestino(std::shared_ptr<Destino> destino) {
    // The open job is dropped first so none of it reaches the new destination.
    KillDoc();
    destino_ = std::move(destino);
}

}  // namespace impresora
