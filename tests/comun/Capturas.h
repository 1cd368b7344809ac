#pragma once
// Screenshots of the program's windows, as a user sees them. They are written to docs/ when the
// test binary was given QUELVA_DOCS (the folder) and the environment asks for them with
// QUELVA_DOCS set; to a temporary folder otherwise.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace prueba {

// Height of the title bar the pictures draw over a window, in pixels.
constexpr int kAltoTitulo = 26;

inline QString CarpetaCapturas() {
#ifdef QUELVA_DOCS
    const QString carpeta = qEnvironmentVariableIsSet("QUELVA_DOCS") ? QStringLiteral(QUELVA_DOCS) : QDir::tempPath();
#else
    const QString carpeta = QDir::tempPath();
#endif
    QDir().mkpath(carpeta);
    return carpeta;
}

// The window with a title bar bearing its caption and icon (the offscreen platform draws no
// frame); a window without a title bar (a splash, a pop-up) as it is, with no bar.
inline QImage ConTitulo(QWidget& ventana) {
    QCoreApplication::processEvents();
    const QImage imagen = ventana.grab().toImage();
    const Qt::WindowFlags f = ventana.windowFlags();
    if (f.testFlag(Qt::FramelessWindowHint) || ventana.windowType() == Qt::SplashScreen) return imagen;
    constexpr int titulo = kAltoTitulo;
    QImage r(imagen.width(), imagen.height() + titulo, QImage::Format_RGB32);
    QPainter p(&r);
    p.fillRect(0, 0, r.width(), titulo, QColor(0x1F, 0x5E, 0x8C));
    int x = 8;
    if (!ventana.windowIcon().isNull()) {
        p.drawPixmap(6, 5, ventana.windowIcon().pixmap(16, 16));
        x = 28;
    }
    p.setPen(Qt::white);
    QFont negrita = p.font();
    negrita.setBold(true);
    p.setFont(negrita);
    p.drawText(QRect(x, 0, r.width() - x, titulo), Qt::AlignVCenter | Qt::AlignLeft, ventana.windowTitle());
    p.drawImage(0, titulo, imagen);
    return r;
}

// Writes the picture as <nombre>.png in the screenshots' folder; false when it cannot.
inline bool GuardarCaptura(const QImage& imagen, const QString& nombre) {
    return !imagen.isNull() && imagen.save(CarpetaCapturas() + QLatin1Char('/') + nombre + QStringLiteral(".png"), "PNG");
}

}  // namespace prueba
