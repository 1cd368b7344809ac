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

// What a job is called: the document it belongs to and the part of that document it holds
// ("60A-000123" and "interesado"). Either may be empty.
struct Titulo {
    QString documento;
    QString parte;

    // Both joined by a dash, or the one there is.
    QString Completo() const {
        if (documento.isEmpty() || parte.isEmpty()) return documento + parte;
        return documento + QLatin1Char('-') + parte;
    }
};

// Where the printer's finished jobs go. A job reaches its destination whole, when the page ends
// it: a job given up half way never does.
class Destino {
public:
    virtual ~Destino() = default;
    virtual void Enviar(const Trabajo& trabajo, const Titulo& titulo) = 0;
    // Dots per inch of the device: the unit of draw widths and of the pixel scale.
    virtual double PuntosPorPulgada() const = 0;
    virtual QString Nombre() const = 0;
    // A printer, whose print service is given time between jobs; a file needs none.
    virtual bool EsImpresora() const { return false; }
};

// Keeps every job as it was drawn, with its title: a printer for tests that look at each
// primitive.
class Grabacion : public Destino {
public:
    explicit Grabacion(double puntosPorPulgada = 600) : ppp_(puntosPorPulgada) {}
    void Enviar(const Trabajo& trabajo, const Titulo& titulo) override {
        trabajos_.push_back(trabajo);
        titulos_.append(titulo.Completo());
    }
    double PuntosPorPulgada() const override { return ppp_; }
    QString Nombre() const override { return QStringLiteral("Grabación"); }
    bool EsImpresora() const override { return true; }

    const std::vector<Trabajo>& Trabajos() const { return trabajos_; }
    const QStringList& Titulos() const { return titulos_; }

private:
    double ppp_;
    std::vector<Trabajo> trabajos_;
    QStringList titulos_;
};

// Writes each job to a PDF file of its own in a folder, named after the destination and the
// part of the document the job holds (<nombre>-interesado.pdf), or numbered when the job does
// not say (<nombre>-1.pdf, <nombre>-2.pdf, ...); a file of that name is replaced once the new one
// is written whole (EscribirEntero), and is left as it was when it cannot be. The first job
// removes what killed runs left in the folder (vb::QuitarRestos). A4 paper with the unprintable
// margins of a usual office printer, at 600 dots per inch.
class DestinoPdf : public Destino {
public:
    DestinoPdf(QString carpeta, QString nombre);
    void Enviar(const Trabajo& trabajo, const Titulo& titulo) override;
    double PuntosPorPulgada() const override { return 600; }
    QString Nombre() const override { return nombre_; }

    const QString& Carpeta() const { return carpeta_; }
    // The file the next job of that title goes to.
    QString Fichero(const Titulo& titulo) const;
    // The files written so far, in order.
    const QStringList& Ficheros() const { return ficheros_; }
    // The page and its margins, the same for every file.
    static QPageLayout Pagina();

private:
    QString carpeta_;
    QString nombre_;
    QStringList ficheros_;
    bool restosQuitados_ = false;
};

// A printer of the system, through its print service; an empty name is the default printer.
// The print queue shows each job by its title.
class DestinoSistema : public Destino {
public:
    explicit DestinoSistema(const QString& impresora = {});
    ~DestinoSistema() override;
    void Enviar(const Trabajo& trabajo, const Titulo& titulo) override;
    double PuntosPorPulgada() const override;
    QString Nombre() const override;
    bool EsImpresora() const override { return true; }

    // The settings the jobs are printed with, which the printer dialog changes.
    QPrinter& Configuracion() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

// Draws a job on a painter whose origin is the top-left corner of the printable area, at the
// given number of device pixels to a millimetre; draw widths are device pixels.
void Pintar(QPainter& p, const Trabajo& trabajo, double pixelesPorMm);

}  // namespace impresora
