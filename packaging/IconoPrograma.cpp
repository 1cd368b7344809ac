// Draws the program's logo as the desktop's icon: a scalable SVG and PNGs of the sizes given, from
// the same painting the program's windows show.
//   IconoPrograma <file.svg> <folder> <size>...   writes <folder>/<size>x<size>.png for each size
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "General/Imagenes.h"

namespace {

bool EscribirSvg(const QString& fichero) {
    constexpr int lado = 256;
    QSvgGenerator svg;
    svg.setFileName(fichero);
    svg.setSize(QSize(lado, lado));
    svg.setViewBox(QRect(0, 0, lado, lado));
    svg.setTitle(QStringLiteral("Quelvaro"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    p.setRenderHint(QPainter::Antialiasing);
    Imagenes::PintarLogo(p, lado);
    return p.end();
}

bool EscribirPng(const QString& fichero, int lado) {
    QImage imagen(lado, lado, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    Imagenes::PintarLogo(p, lado);
    p.end();
    return imagen.save(fichero, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // No screen is needed to paint into files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: IconoPrograma <file.svg> <folder> <size>...\n");
        return 2;
    }
    if (!EscribirSvg(QString::fromLocal8Bit(argv[1]))) return 1;
    for (int i = 3; i < argc; ++i) {
        const int lado = QByteArray(argv[i]).toInt();
        const QString png = QStringLiteral("%1/%2x%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(lado);
        if (lado <= 0 || !EscribirPng(png, lado)) return 1;
    }
    return 0;
}
