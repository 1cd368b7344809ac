#pragma once
// Screenshots of the program's windows, as a user sees them, written to the screenshots' folder
// (CarpetaCapturas.h).
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "CarpetaCapturas.h"

namespace prueba {

// Height of the title bar the pictures draw over a window, in pixels.
constexpr int kAltoTitulo = 26;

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

// The window with its title bar and one menu of its menu bar open over it, as the user sees it
// when that menu drops down.
inline QImage ConMenu(QWidget& ventana, QMenuBar& barra, QMenu& menu) {
    QImage imagen = ConTitulo(ventana);
    QPainter p(&imagen);
    const QRect item = barra.actionGeometry(menu.menuAction());
    menu.popup(barra.mapToGlobal(item.bottomLeft()));
    QCoreApplication::processEvents();
    const QPoint donde = ventana.mapFromGlobal(menu.pos()) + QPoint(0, kAltoTitulo);
    p.drawImage(donde, menu.grab().toImage());
    menu.hide();
    return imagen;
}

// Writes the picture as <nombre>.png in the screenshots' folder; false when it cannot.
inline bool GuardarCaptura(const QImage& imagen, const QString& nombre) {
    return !imagen.isNull() && imagen.save(CarpetaCapturas() + QLatin1Char('/') + nombre + QStringLiteral(".png"), "PNG");
}


}  // namespace prueba
