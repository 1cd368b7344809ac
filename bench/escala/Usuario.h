#pragma once
// The user at the mouse and the keyboard, as the bench drives the program's windows.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace escala {

// Lets the events now waiting run (the paints among them) and the forms unloaded meanwhile go.
inline void Esperar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void Pulsar(QAbstractButton* boton) {
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(boton->width() - 6, boton->height() / 2));
    Esperar();
}

// A click in the centre of a cell of a grid.
inline void Clic(ui::Rejilla& g, int32_t fila, int32_t columna) {
    const QPoint origen = g.viewport()->pos();
    const QPoint centro(ui::APixeles(g.ColPos(columna) + g.ColWidth(columna) / 2) - origen.x(),
                        ui::APixeles(g.RowPos(fila) + g.RowHeight(fila) / 2) - origen.y());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centro);
    Esperar();
}

// Keys typed into the widget with the focus, then Enter.
inline void Teclear(const QString& texto) {
    for (QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Esperar();
}

}  // namespace escala
