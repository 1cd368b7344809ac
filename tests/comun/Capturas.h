#pragma once
// Screenshots of the program's windows, as a user sees them, written to the screenshots' folder
// (CarpetaCapturas.h).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "CarpetaCapturas.h"
#include "Recortes.h"
#include "ui/CajasMensaje.h"
#include "ui/Rejilla.h"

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

// The program's message box showing `m`, taken while it is open and then closed; `recortados`
// takes the texts the open box cuts (TextosRecortados: none when every text shows whole).
inline QImage CajaDeMensaje(const ui::Mensaje& m, QStringList& recortados) {
    QImage imagen;
    QTimer::singleShot(0, [&imagen, &recortados] {
        auto* caja = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!caja) return;
        imagen = ConTitulo(*caja);
        recortados = TextosRecortados(*caja);
        caja->reject();
    });
    ui::CajasMensaje().Mostrar(m);
    return imagen;
}
inline QImage CajaDeMensaje(const ui::Mensaje& m) {
    QStringList recortados;
    return CajaDeMensaje(m, recortados);
}

// Writes the picture as <nombre>.png in the screenshots' folder; false when it cannot.
inline bool GuardarCaptura(const QImage& imagen, const QString& nombre) {
    return !imagen.isNull() && imagen.save(CarpetaCapturas() + QLatin1Char('/') + nombre + QStringLiteral(".png"), "PNG");
}


namespace capturas {

// A caption without the mark of its access key ("&&" stays one "&") and without the blanks that
// make room for a button's picture.
inline QString SinMarca(const QString& texto) {
    QString r;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&') && i + 1 < texto.size()) ++i;
        r += texto[i];
    }
    return r.trimmed();
}

// The heading and the rows in view of a grid, its columns of no width left out.
inline void Celdas(const ui::Rejilla& g, QStringList& r) {
    std::vector<int32_t> filas{0};
    for (int32_t f = g.TopRow(); f < g.Rows() && f < g.TopRow() + g.FilasVisibles(); ++f) filas.push_back(f);
    for (int32_t f : filas)
        for (int32_t c = 0; c < g.Cols(); ++c)
            if (g.ColWidth(c) > 0 && !g.TextMatrix(f, c).isEmpty()) r << g.TextMatrix(f, c);
}

inline void Textos(const QWidget& w, QStringList& r) {
    if (!w.windowTitle().isEmpty()) r << w.windowTitle();
    if (const auto* l = qobject_cast<const QLabel*>(&w)) r << SinMarca(l->text());
    else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) r << SinMarca(b->text());
    else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) r << SinMarca(g->title());
    else if (const auto* e = qobject_cast<const QLineEdit*>(&w)) r << e->text();
    else if (const auto* c = qobject_cast<const QComboBox*>(&w)) r << c->currentText();
    else if (const auto* g = qobject_cast<const ui::Rejilla*>(&w)) Celdas(*g, r);
    else if (const auto* l = qobject_cast<const QListWidget*>(&w))
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    else if (qobject_cast<const QMenuBar*>(&w) || qobject_cast<const QMenu*>(&w))
        for (const QAction* a : w.actions())
            if (a->isVisible()) r << SinMarca(a->text());
}

}  // namespace capturas

// The texts a window shows the user: its title and, of its children that some part of the screen
// shows (none of a window squeezed to nothing), the titles, the texts of labels, buttons and menus
// (without the mark of their access key), frames, boxes and lists, and the cells a grid shows.
inline QStringList TextosALaVista(const QWidget& ventana) {
    QStringList r;
    if (!ventana.isVisible()) return r;
    capturas::Textos(ventana, r);
    for (const QWidget* w : ventana.findChildren<QWidget*>())
        if (w->isVisible() && !w->visibleRegion().isEmpty()) capturas::Textos(*w, r);
    r.removeAll(QString());
    return r;
}

// Those of the texts that the window does not show; none when it shows them all. The pictures'
// makers ask it of every window they picture, with the texts that tell the window and its
// language:
//   EXPECT_EQ(prueba::NoMostrados(*m_, {"Presentador", "Aceptar"}), QStringList()) << idioma;
inline QStringList NoMostrados(const QWidget& ventana, const QStringList& textos) {
    const QStringList vistos = TextosALaVista(ventana);
    QStringList r;
    for (const QString& t : textos)
        if (!vistos.contains(t)) r << t;
    return r;
}

}  // namespace prueba
