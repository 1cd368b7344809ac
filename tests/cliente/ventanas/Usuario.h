#pragma once
// The user at the keyboard and the mouse, as the window tests drive the forms: keys to the widget
// with the focus, boxes typed over and left with Tab, buttons clicked.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "Programa.h"

namespace prueba {

inline QWidget* Foco() { return QApplication::focusWidget(); }

inline void Teclas(const QString& texto) {
    QTest::keyClicks(Foco(), texto);
    Esperar();
}

inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = {}) {
    QTest::keyClick(Foco(), tecla, mod);
    Esperar();
}

// Clicks the box, types over its text and leaves it with Tab.
inline void Rellenar(QWidget* caja, const QString& texto) {
    caja->setFocus(Qt::MouseFocusReason);
    Esperar();
    static_cast<QLineEdit*>(caja)->selectAll();
    if (texto.isEmpty()) Tecla(Qt::Key_Delete);
    Teclas(texto);
    Tecla(Qt::Key_Tab);
}

inline void Pulsar(QAbstractButton* boton) {
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(boton->width() - 6, boton->height() / 2));
    Esperar();
}

// Counts the times a widget is shown.
class Apariciones : public QObject {
public:
    explicit Apariciones(QWidget* w) { w->installEventFilter(this); }
    int veces = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++veces;
        return false;
    }
};

}  // namespace prueba
