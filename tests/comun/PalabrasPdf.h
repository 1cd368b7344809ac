#pragma once
// The words of a printed PDF page with their places, as `pdftotext -bbox` (poppler-utils) reads
// them back, in millimetres from the top-left corner of the page's printable area.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "CarpetaCapturas.h"
#include "Plazo.h"
#include "impresora/Destino.h"

struct PalabraPdf {
    QString texto;
    double x1, y1, x2, y2;
};

inline std::vector<PalabraPdf> PalabrasPdf(const QString& fichero) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichero, QStringLiteral("-")});
    p.waitForFinished(prueba::kPlazoMs);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    const QMarginsF margen = impresora::DestinoPdf::Pagina().margins(QPageLayout::Millimeter);
    static const QRegularExpression palabra(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PalabraPdf> palabras;
    constexpr double mmPorPunto = 25.4 / 72;
    for (auto m = palabra.globalMatch(xml); m.hasNext();) {
        const auto c = m.next();
        QString texto = c.captured(5);
        texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        palabras.push_back({texto, c.captured(1).toDouble() * mmPorPunto - margen.left(),
                            c.captured(2).toDouble() * mmPorPunto - margen.top(),
                            c.captured(3).toDouble() * mmPorPunto - margen.left(),
                            c.captured(4).toDouble() * mmPorPunto - margen.top()});
    }
    return palabras;
}

// The first word with that text, or nullptr.
inline const PalabraPdf* BuscarPalabra(const std::vector<PalabraPdf>& palabras, const QString& texto) {
    for (const PalabraPdf& p : palabras)
        if (p.texto == texto) return &p;
    return nullptr;
}

namespace prueba {

// Writes the first page of a printed PDF file as <nombre>.png in the screenshots' folder, as the
// user sees it on paper; false when it cannot (pdftoppm of poppler-utils draws it).
inline bool GuardarPagina(const QString& pdf, const QString& nombre) {
    return QProcess::execute(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                              pdf, CarpetaCapturas() + QLatin1Char('/') + nombre}) == 0;
}

}  // namespace prueba
