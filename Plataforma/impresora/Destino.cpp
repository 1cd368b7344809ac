/*
 * Paints a print job, a sequence of primitives measured in millimetres, and sends it to PDF files
 * in a folder or to a system printer. Pintar scales millimetres to device units by pixelesPorMm,
 * which each destination derives as its dots per inch over 25.4. DestinoPdf draws each job into
 * memory and writes the file whole, naming it by the job's part or by its position among the files
 * written so far. Its first send clears what vb::QuitarRestos removes from the folder.
 * DestinoSistema keeps one QPrinter across jobs and renames the document for each one.
 */
#include "Destino.h"

#include <cerrno>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "Errores.h"
#include "FicheroEntero.h"
#include "vb/Error.h"
#include "vb/FicheroJunto.h"

namespace impresora {

namespace {

// Unprintable margin of a usual office printer: a sixth of an inch on every side.
constexpr double kMargenMm = 25.4 / 6;

// Colours are stored with red in the low byte, then green, then blue: 0x0000FF gives QColor(255,
// 0, 0).
QColor Color(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

[[noreturn]] void Fallo(const QString& texto) {
    throw vb::Error(err::ErrorImpresora, "Printer", texto.toStdString());
}

void PintarTexto(QPainter& p, const Primitiva& t, double pixelesPorMm) {
    const Medidas m(t.fuente, t.familia);
    p.save();
    p.translate(t.x1 * pixelesPorMm, t.base * pixelesPorMm);
    // Moving the origin to the start of the baseline and scaling by the font's millimetres per
    // pixel times device pixels per millimetre lets the text be drawn at the origin in the drawing
    // font's own units. save and restore keep that transform from reaching the next primitive.
    const double escala = m.MmPorPixel() * pixelesPorMm;
    p.scale(escala, escala);
    p.setFont(m.FuenteDibujo());
    p.setPen(Color(t.color));
    p.drawText(QPointF(0, 0), t.texto);
    p.restore();
}

}  // namespace

void Pintar(QPainter& p, const Trabajo& trabajo, double pixelesPorMm) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Primitiva& d : trabajo) {
        const QPointF a(d.x1 * pixelesPorMm, d.y1 * pixelesPorMm);
        const QPointF b(d.x2 * pixelesPorMm, d.y2 * pixelesPorMm);
        // The width grosor is used as given and is not multiplied by pixelesPorMm.
        const QPen pluma(Color(d.color), d.grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        switch (d.tipo) {
        case Primitiva::Tipo::Linea:
            p.setPen(pluma);
            p.drawLine(a, b);
            break;
        case Primitiva::Tipo::Recuadro:
            p.setPen(pluma);
            // The brush is cleared because a previous filled box leaves its colour set on the
            // painter.
            p.setBrush(Qt::NoBrush);
            // normalized gives a positive size whichever pair of opposite corners the primitive
            // names.
            p.drawRect(QRectF(a, b).normalized());
            break;
        case Primitiva::Tipo::RecuadroRelleno:
            p.setPen(pluma);
            p.setBrush(Color(d.color));
            p.drawRect(QRectF(a, b).normalized());
            break;
        case Primitiva::Tipo::Texto:
            if (!d.texto.isEmpty()) PintarTexto(p, d, pixelesPorMm);
            break;
        case Primitiva::Tipo::Imagen:
            p.drawImage(QRectF(a, b), d.imagen);
            break;
        }
    }
}

DestinoPdf::DestinoPdf(QString carpeta, QString nombre) : carpeta_(std::move(carpeta)), nombre_(std::move(nombre)) {}

// A4 portrait with about 4.23 mm of margin on each side.
QPageLayout DestinoPdf::Pagina() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm), QPageLayout::Millimeter);
}

QString DestinoPdf::Fichero(const Titulo& titulo) const {
    // With no part, the position is used: with two files already written the name ends in -3.pdf.
    const QString parte = titulo.parte.isEmpty() ? QString::number(ficheros_.size() + 1) : titulo.parte;
    return QDir(carpeta_).filePath(nombre_ + QLatin1Char('-') + parte + QStringLiteral(".pdf"));
}

void DestinoPdf::Enviar(const Trabajo& trabajo, const Titulo& titulo) {
    // Done once per destination, before its first file is written.
    if (!restosQuitados_) {
        vb::QuitarRestos(QFile::encodeName(carpeta_).toStdString());
        restosQuitados_ = true;
    }
    const QString fichero = Fichero(titulo);
    QByteArray contenido;
    {
        // The buffer, writer and painter live in this block so that the PDF is finished in memory
        // before its bytes go to disk.
        QBuffer memoria(&contenido);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setResolution(static_cast<int>(PuntosPorPulgada()));
        pdf.setPageLayout(Pagina());
        pdf.setCreator(QStringLiteral("Quelvaro"));
        pdf.setTitle(titulo.Completo());
        // The page is drawn in memory: a painter that cannot start or finish there has found no memory
        // to draw in, and the file is told as not written, as a file the system refused is.
        QPainter p;
        if (!p.begin(&pdf)) throw ErrorFichero(fichero, ENOMEM);
        Pintar(p, trabajo, PuntosPorPulgada() / 25.4);
        if (!p.end()) throw ErrorFichero(fichero, ENOMEM);
    }
    // The file is written only after the whole job has been drawn, and is listed only after it is
    // written. That keeps the numbering in Fichero in step with the files that exist.
    EscribirEntero(fichero, contenido);
    ficheros_.append(fichero);
}

DestinoSistema::DestinoSistema(const QString& impresora) : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // An empty name keeps the printer the system chooses by default.
    if (!impresora.isEmpty()) printer_->setPrinterName(impresora);
    printer_->setDocName(QStringLiteral("Quelvaro"));
    // With full page off, coordinates start inside the printer's printable area rather than at the
    // paper's edge.
    printer_->setFullPage(false);
}

DestinoSistema::~DestinoSistema() = default;

double DestinoSistema::PuntosPorPulgada() const { return printer_->resolution(); }

QString DestinoSistema::Nombre() const { return printer_->printerName(); }

void DestinoSistema::Enviar(const Trabajo& trabajo, const Titulo& titulo) {
    const QString nombre = titulo.Completo();
    // An empty title falls back to the program's name, so a job is never sent unnamed.
    printer_->setDocName(nombre.isEmpty() ? QStringLiteral("Quelvaro") : nombre);
    QPainter p;
    if (!p.begin(printer_.get()))
        Fallo(QStringLiteral("La impresora \"%1\" no admite el trabajo. / \"%1\" inprimagailuak ez du lana onartzen.")
                  .arg(Nombre()));
    Pintar(p, trabajo, PuntosPorPulgada() / 25.4);
    if (!p.end())
        Fallo(QStringLiteral("La impresora \"%1\" no ha terminado el trabajo. / \"%1\" inprimagailuak ez du lana amaitu.")
                  .arg(Nombre()));
}

}  // namespace impresora
