#pragma once
// Texts that do not fit their boxes. A window test calls TextosRecortados on a window shown in
// each language and expects nothing: every label, button, check box, option button, frame title
// and list entry is measured in its own font against the room its box gives it, and the window's
// caption against its title bar.
//
//   EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << idioma;
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "ui/Boton.h"

namespace prueba {

namespace recortes {

inline QString Quien(const QWidget& w, const QString& texto) {
    return w.objectName() + QStringLiteral(" «") + QString(texto).replace(QLatin1Char('\n'), QLatin1Char('|')) +
           QStringLiteral("»");
}

inline QString Falta(const char* que, int necesita, int tiene) {
    return QStringLiteral(" needs %1 px %2, has %3").arg(necesita).arg(QLatin1String(que)).arg(tiene);
}

// Room and need of a text drawn with its access key, in the widget's font.
inline void Medir(const QWidget& w, const QString& texto, const QRect& sitio, int extraAncho, QStringList& r) {
    const QSize necesita = QFontMetrics(w.font()).size(Qt::TextShowMnemonic, texto);
    if (necesita.width() + extraAncho > sitio.width())
        r << Quien(w, texto) + Falta("wide", necesita.width() + extraAncho, sitio.width());
    if (necesita.height() > sitio.height()) r << Quien(w, texto) + Falta("high", necesita.height(), sitio.height());
}

inline void Etiqueta(const QLabel& l, QStringList& r) {
    const QString texto = l.text();
    if (texto.isEmpty() || (l.textFormat() != Qt::PlainText && Qt::mightBeRichText(texto))) return;
    const QRect sitio = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    if (!l.wordWrap()) return Medir(l, texto, sitio, 0, r);
    // Wrapped at blanks: no word may be wider than the box, and all the lines must fit its height.
    const QFontMetrics medida(l.font());
    for (const QString& palabra : QString(texto).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' '))) {
        const int ancho = medida.horizontalAdvance(palabra);
        if (ancho > sitio.width()) r << Quien(l, palabra) + Falta("wide", ancho, sitio.width());
    }
    const int alto = l.heightForWidth(l.width());
    if (alto > l.height()) r << Quien(l, texto) + Falta("high", alto, l.height());
}

inline void Boton(const QAbstractButton& b, QStringList& r) {
    if (b.text().isEmpty()) return;
    QStyleOptionButton opcion;
    opcion.initFrom(&b);
    opcion.text = b.text();
    opcion.icon = b.icon();
    opcion.iconSize = b.iconSize();
    QStyle::SubElement contenido = QStyle::SE_PushButtonContents;
    int icono = 0;
    if (qobject_cast<const QCheckBox*>(&b)) contenido = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&b)) contenido = QStyle::SE_RadioButtonContents;
    else if (!b.icon().isNull()) icono = b.iconSize().width() + 4;
    // A graphical button draws its picture above its caption, not beside it.
    if (const auto* boton = qobject_cast<const ui::Boton*>(&b); boton && boton->Grafico()) icono = 0;
    const QRect sitio = b.style()->subElementRect(contenido, &opcion, &b);
    // A button with a picture draws its caption without the blanks that once made room for it.
    QString texto = b.text();
    if (icono) texto.remove(QRegularExpression(QStringLiteral("^ +")));
    Medir(b, texto, sitio, icono, r);
}

inline void Marco(const QGroupBox& g, QStringList& r) {
    if (g.title().isEmpty()) return;
    const int ancho = QFontMetrics(g.font()).size(Qt::TextShowMnemonic, g.title()).width();
    // The title is drawn inside the frame's own margins.
    const int sitio = g.width() - 2 * g.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    if (ancho > sitio) r << Quien(g, g.title()) + Falta("wide", ancho, sitio);
}

// A list may reach past the window's edge: its entries must fit the part of it that shows, and
// the list needs no bar to scroll them sideways.
inline void Lista(const QListWidget& l, const QWidget& ventana, QStringList& r) {
    if (l.horizontalScrollBar()->isVisibleTo(&l)) r << l.objectName() + QStringLiteral(" scrolls its entries sideways");
    const QPoint origen = l.viewport()->mapTo(&ventana, QPoint(0, 0));
    const QRect visible = QRect(origen, l.viewport()->size()) & ventana.rect();
    // A list wholly on view that scrolls up and down brings the entries below into view by its bar.
    const bool desplazable = l.verticalScrollBar()->isVisibleTo(&l) && visible.height() == l.viewport()->height();
    for (int i = 0; i < l.count(); ++i) {
        const QListWidgetItem* e = l.item(i);
        const int icono = e->icon().isNull() ? 0 : l.iconSize().width() + 6;
        const int ancho = QFontMetrics(l.font()).horizontalAdvance(e->text()) + icono + 8;
        if (ancho > visible.width()) r << Quien(l, e->text()) + Falta("wide", ancho, visible.width());
        const int abajo = l.visualItemRect(e).translated(origen).bottom();
        if (abajo > visible.bottom() && !desplazable)
            r << Quien(l, e->text()) + Falta("down", abajo, visible.bottom());
    }
}

// A window's caption, as a desktop's window manager draws it on the title bar: in the bold face
// of the title font, beside the window's icon and its buttons (close, and minimize, maximize and
// help where the window has them), each a square of the bar's height, within a margin at either end.
inline void Titulo(const QWidget& ventana, QStringList& r) {
    const QWidget* marco = ventana.isWindow() ? &ventana : qobject_cast<const QMdiSubWindow*>(ventana.parentWidget());
    const QString texto = marco ? marco->windowTitle() : QString();
    const Qt::WindowFlags banderas = marco ? marco->windowFlags() : Qt::WindowFlags();
    if (texto.isEmpty() || banderas.testFlag(Qt::FramelessWindowHint)) return;
    int cuadros = 2;  // the icon and the close button
    for (Qt::WindowType boton : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        if (banderas.testFlag(boton)) ++cuadros;
    const int cuadro = marco->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, marco);
    const int margen = 2 * marco->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, marco) + 8;
    QFont fuente = QApplication::font("QMdiSubWindowTitleBar");
    fuente.setBold(true);
    const int ancho = QFontMetrics(fuente).horizontalAdvance(texto);
    const int sitio = marco->width() - cuadros * cuadro - margen;
    if (ancho > sitio) r << QStringLiteral("caption «") + texto + QStringLiteral("»") + Falta("wide", ancho, sitio);
}

// The room a button leaves on each side of its picture and caption, drawn side by side in the
// middle of its contents.
inline int Holgura(const QAbstractButton& b) {
    QStyleOptionButton opcion;
    opcion.initFrom(&b);
    opcion.text = b.text();
    const QRect sitio = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, &b);
    const QString texto = QString(b.text()).remove(QRegularExpression(QStringLiteral("^ +")));
    const int ancho = b.iconSize().width() + 4 + QFontMetrics(b.font()).size(Qt::TextShowMnemonic, texto).width();
    return (sitio.width() - ancho) / 2;
}

}  // namespace recortes

// The least room, in pixels, a button with a picture beside its caption leaves between the two
// and each of its edges: the program's buttons leave at least that in either language.
inline constexpr int kHolguraBoton = 4;

// The command buttons of the window with a picture beside their caption that leave less than
// `holgura` pixels between the two and their edges, one line each with the room they leave.
inline QStringList BotonesSinHolgura(const QWidget& ventana, int holgura = kHolguraBoton) {
    QStringList r;
    for (const QPushButton* b : ventana.findChildren<QPushButton*>()) {
        const auto* boton = qobject_cast<const ui::Boton*>(b);
        if (!b->isVisibleTo(&ventana) || b->text().isEmpty() || b->icon().isNull() || (boton && boton->Grafico())) continue;
        const int queda = recortes::Holgura(*b);
        if (queda < holgura) r << recortes::Quien(*b, b->text()) + QStringLiteral(" leaves %1 px a side").arg(queda);
    }
    return r;
}

// Every text of the window's visible controls that its box cuts, one line each; empty when all fit.
// A control that stands partly outside the box that holds it is told as well.
inline QStringList TextosRecortados(const QWidget& ventana) {
    QStringList r;
    recortes::Titulo(ventana, r);
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana)) continue;
        bool conTexto = true;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            conTexto = !l->text().isEmpty();
            recortes::Etiqueta(*l, r);
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            conTexto = !b->text().isEmpty();
            recortes::Boton(*b, r);
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            recortes::Marco(*g, r);
        } else if (auto* lista = qobject_cast<const QListWidget*>(w)) {
            recortes::Lista(*lista, ventana, r);
            conTexto = false;
        } else {
            conTexto = false;
        }
        const QWidget* padre = w->parentWidget();
        if (conTexto && padre && !w->isWindow() && !padre->rect().contains(w->geometry()))
            r << w->objectName() + QStringLiteral(" stands outside ") + padre->objectName();
    }
    return r;
}

}  // namespace prueba
