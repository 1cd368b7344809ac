#pragma once
#include <memory>
#include <vector>

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include "Primitiva.h"

class QPainter;
class QPrinter;

namespace impresora {

// Where the printer's finished jobs go. A job reaches its destination whole, when the page ends
// it: a job given up half way never does.
class Destino {
public:
    virtual ~Destino() = default;
    virtual void Enviar(const Trabajo& trabajo) = 0;
    // Dots per inch of the device: the unit of draw widths and of the pixel scale.
    virtual double PuntosPorPulgada() const = 0;
    virtual QString Nombre() const = 0;
};

// Keeps every job as it was drawn, for tests that look at each primitive.
class Grabacion : public Destino {
public:
    explicit Grabacion(double puntosPorPulgada = 600) : ppp_(puntosPorPulgada) {}
    void Enviar(const Trabajo& trabajo) override { trabajos_.push_back(trabajo); }
    double PuntosPorPulgada() const override { return ppp_; }
    QString Nombre() const override { return QStringLiteral("Grabación"); }

    const std::vector<Trabajo>& Trabajos() const { return trabajos_; }

private:
    double ppp_;
    std::vector<Trabajo> trabajos_;
};

// Writes each job to a PDF file of its own in a folder: <nombre>-1.pdf, <nombre>-2.pdf, ...
// on A4 paper with the unprintable margins of a usual office printer, at 600 dots per inch.
class DestinoPdf : public Destino {
public:
    DestinoPdf(QString carpeta, QString nombre);
    void Enviar(const Trabajo& trabajo) override;
    double PuntosPorPulgada() const override { return 600; }
    QString Nombre() const override { return nombre_; }

    const QStringList& Ficheros() const { return ficheros_; }
    // The page and its margins, the same for every file.
    static QPageLayout Pagina();

private:
    QString carpeta_;
    QString nombre_;
    QStringList ficheros_;
};

// A printer of the system, through its print service; an empty name is the default printer.
class DestinoSistema : public Destino {
public:
    explicit DestinoSistema(const QString& impresora = {});
    ~DestinoSistema() override;
    void Enviar(const Trabajo& trabajo) override;
    double PuntosPorPulgada() const override;
    QString Nombre() const override;

    // The settings the jobs are printed with, which the printer dialog changes.
    QPrinter& Configuracion() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

// Draws a job on a painter whose origin is the top-left corner of the printable area, at the
// given number of device pixels to a millimetre; draw widths are device pixels.
void Pintar(QPainter& p, const Trabajo& trabajo, double pixelesPorMm);

}  // namespace impresora
