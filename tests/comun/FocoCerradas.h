#pragma once
// Where the focus may go after a click on a box closed to the user (locked, worked out or only
// shown): on to the next control open to the user after it in the form's order, never back up the
// form and never past an open one. The form's controls are given in the order its table asks for,
// with their places in the window and whether Tab stops at them now.
#include <algorithm>
#include <vector>

#include <QApplication>
#include <QVariant>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/CajaTexto.h"
#include "ui/Combo.h"
#include "ui/TablaControles.h"

namespace prueba {

struct ControlEnOrden {
    QString nombre;
    QRect lugar;   // in the window's coordinates
    bool abierto;  // Tab stops at it: shown, enabled and open to the user
    bool cerrado;  // a box closed to the user
};

// What is wrong with the focus on `destino` after a click on `cerrada`; empty when nothing is.
inline QString FalloDelFoco(const std::vector<ControlEnOrden>& orden, const QString& cerrada, const QString& destino) {
    qsizetype i = -1, j = -1;
    for (qsizetype k = 0; k < qsizetype(orden.size()); ++k) {
        if (orden[k].nombre == cerrada) i = k;
        if (orden[k].nombre == destino) j = k;
    }
    if (i < 0) return cerrada + QStringLiteral(" has no place in the form's order");
    if (destino == cerrada) return QStringLiteral("the focus stayed in the closed box");
    if (j < 0) return QStringLiteral("the focus went to ") + destino + QStringLiteral(", out of the form's order");
    if (!orden[j].abierto) return QStringLiteral("the focus went to ") + destino + QStringLiteral(", which is not open");
    if (j < i) return QStringLiteral("the focus went back to ") + destino + QStringLiteral(", before the box in the form's order");
    for (qsizetype k = i + 1; k < j; ++k)
        if (orden[k].abierto) return QStringLiteral("the focus skipped ") + orden[k].nombre + QStringLiteral(" for ") + destino;
    if (orden[j].lugar.bottom() < orden[i].lugar.top())
        return QStringLiteral("the focus went up the form, to ") + destino;
    return QString();
}

// A control's own name, not the inner parts the toolkit names "qt_...".
inline bool Nombrado(const QWidget& w) { return !w.objectName().isEmpty() && !w.objectName().startsWith(QLatin1String("qt_")); }

// The form's named controls shown, in the order its table asks for (never read from the focus chain
// that the table was made into, which a fault in the making would rewrite too): the rows by their
// tab positions, and a box whose row gives it none right after the row with one before it in the
// table, behind that row's own.
inline std::vector<ControlEnOrden> Orden(const QWidget& forma) {
    struct Fila {
        int fila;
        int tab;
        QWidget* control;
    };
    std::vector<Fila> tabla;
    for (QWidget* w : forma.findChildren<QWidget*>()) {
        const QVariant fila = w->property(ui::kPropiedadFila);
        if (fila.isValid()) tabla.push_back({fila.toInt(), w->property(ui::kPropiedadTab).toInt(), w});
    }
    std::sort(tabla.begin(), tabla.end(), [](const Fila& a, const Fila& b) { return a.fila < b.fila; });
    struct Lugar {
        int tab;
        bool sinLugarPropio;
        QWidget* control;
    };
    std::vector<Lugar> lugares;
    int anterior = -1;
    for (const Fila& f : tabla) {
        if (f.tab >= 0) {
            anterior = f.tab;
            lugares.push_back({f.tab, false, f.control});
        } else if (qobject_cast<ui::CajaTexto*>(f.control) || qobject_cast<ui::Combo*>(f.control)) {
            lugares.push_back({anterior, true, f.control});
        }
    }
    std::stable_sort(lugares.begin(), lugares.end(), [](const Lugar& a, const Lugar& b) {
        return a.tab != b.tab ? a.tab < b.tab : !a.sinLugarPropio && b.sinLugarPropio;
    });
    std::vector<ControlEnOrden> orden;
    for (const Lugar& l : lugares) {
        QWidget* w = l.control;
        if (!Nombrado(*w) || !w->isVisible()) continue;
        auto* caja = qobject_cast<ui::CajaTexto*>(w);
        auto* combo = qobject_cast<ui::Combo*>(w);
        const bool cerrado = (caja && caja->Locked()) || (combo && combo->Locked());
        const bool abierto = w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !cerrado;
        orden.push_back({w->objectName(), QRect(w->mapTo(forma.window(), QPoint(0, 0)), w->size()), abierto, cerrado});
    }
    return orden;
}

// The control that has the focus, by the name of its nearest named ancestor.
inline QString NombreDelFoco() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (Nombrado(*w)) return w->objectName();
    return QStringLiteral("(none)");
}

}  // namespace prueba
