#pragma once
// The user at the keyboard and the mouse, as the window tests drive the forms: keys to the widget
// with the focus, boxes typed over and left with Tab, buttons clicked, menus opened, grids
// clicked and searched, and the windows the program runs modally answered.
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>

#include "Programa.h"
#include "comun/Plazo.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace prueba {

inline QWidget* Foco() { return QApplication::focusWidget(); }

// The text typed key by key; a letter beyond ASCII (á, ñ) comes as a Spanish keyboard sends it:
// the key of its capital (Qt's keys of Latin-1 are their codes) with the letter as text.
inline void Teclas(const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(Foco(), c.toLatin1());
            continue;
        }
        const char16_t mayuscula = c.toUpper().unicode();
        const auto tecla = mayuscula <= 0xFF ? static_cast<Qt::Key>(mayuscula) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, Foco(), tecla, QString(c), Qt::NoModifier);
    }
    Esperar();
}

inline void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = {}) {
    QTest::keyClick(Foco(), tecla, mod);
    Esperar();
}

// Clicks the box (or the text of an editable list) and types over its text.
inline void Sobrescribir(QWidget* caja, const QString& texto) {
    caja->setFocus(Qt::MouseFocusReason);
    Esperar();
    if (auto* lista = qobject_cast<QComboBox*>(caja); lista && lista->lineEdit()) lista->lineEdit()->selectAll();
    else static_cast<QLineEdit*>(caja)->selectAll();
    if (texto.isEmpty()) Tecla(Qt::Key_Delete);
    Teclas(texto);
}

// The same, and leaves the box with Tab.
inline void Rellenar(QWidget* caja, const QString& texto) {
    Sobrescribir(caja, texto);
    Tecla(Qt::Key_Tab);
}

// A click on the close box in the title bar of a working screen's window.
inline void CerrarVentana(QWidget& f) {
    auto* ventana = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    ASSERT_TRUE(ventana);
    QStyleOptionTitleBar o;
    o.initFrom(ventana);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = ventana->windowFlags();
    o.titleBarState = ventana->windowState();
    o.rect = QRect(0, 0, ventana->width(), ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, ventana));
    const QRect cerrar = ventana->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, ventana);
    // The window marks the button under the pointer as the mouse comes over it (QTest's own
    // move sets the cursor, which the offscreen platform does not follow).
    const QPointF punto(cerrar.center());
    QMouseEvent mover(QEvent::MouseMove, punto, ventana->mapToGlobal(punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ventana, &mover);
    QTest::mouseClick(ventana, Qt::LeftButton, {}, cerrar.center());
    Esperar();
}

// A click on a button's caption, or on the box or circle of a check box or option (a click past
// the end of an option's caption does not reach it).
inline void Pulsar(QAbstractButton* boton) {
    const int x = qobject_cast<QPushButton*>(boton) ? boton->width() - 6 : 8;
    QTest::mouseClick(boton, Qt::LeftButton, {}, QPoint(x, boton->height() / 2));
    Esperar();
}

// The entry of a drop-down list whose text ends with `final`, reached with the arrow keys from
// the one shown; false when the list has no such entry.
inline bool ElegirEnLista(QComboBox* lista, const QString& final) {
    const int i = lista->findText(final, Qt::MatchEndsWith);
    if (i < 0) return false;
    lista->setFocus(Qt::MouseFocusReason);
    Esperar();
    while (lista->currentIndex() < i) Tecla(Qt::Key_Down);
    while (lista->currentIndex() > i) Tecla(Qt::Key_Up);
    return true;
}

// The user opens the menus that lead to the item, from the menu bar down, and clicks it. False,
// with nothing clicked, when a menu on the way or the item itself is closed or hidden.
inline bool ElegirMenu(QAction* item) {
    std::vector<QMenu*> camino;
    for (QAction* a = item;;) {
        QMenu* menu = nullptr;
        for (QObject* o : a->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(o))) break;
        if (!menu) break;
        camino.insert(camino.begin(), menu);
        a = menu->menuAction();
    }
    bool abierto = true;
    for (QMenu* menu : camino) {
        abierto = abierto && menu->menuAction()->isEnabled() && menu->menuAction()->isVisible();
        if (!abierto) break;
        // Opening a menu sets its items, as the user's click does.
        menu->popup(QPoint(0, 0));
        Esperar();
    }
    for (auto m = camino.rbegin(); m != camino.rend(); ++m) (*m)->hide();
    if (!abierto || !item->isEnabled() || !item->isVisible()) return false;
    item->trigger();
    Esperar();
    return true;
}

// Acts once on the window that `buscar` finds as soon as it is up, while the program runs it
// modally; a window that does not come within the time fails the test (a time of 0 waits for a
// window that may not come). Made before the action that opens the window, kept until that
// action returns.
class AlAparecer {
public:
    AlAparecer(std::function<QWidget*()> buscar, std::function<void(QWidget&)> hacer, int plazoMs = kPlazoMs)
        : buscar_(std::move(buscar)), hacer_(std::move(hacer)) {
        reloj_.start();
        temporizador_.setInterval(10);
        QObject::connect(&temporizador_, &QTimer::timeout, [this, plazoMs] {
            QWidget* w = buscar_();
            if (!w || !w->isVisible()) {
                if (plazoMs > 0 && reloj_.elapsed() > plazoMs) {
                    temporizador_.stop();
                    ADD_FAILURE() << "the awaited window did not show";
                }
                return;
            }
            temporizador_.stop();
            visto_ = true;
            hacer_(*w);
        });
        temporizador_.start();
    }
    bool Visto() const { return visto_; }

private:
    std::function<QWidget*()> buscar_;
    std::function<void(QWidget&)> hacer_;
    QTimer temporizador_;
    QElapsedTimer reloj_;
    bool visto_ = false;
};

// The modal window up now, if it is of the class.
template <class W>
W* Modal() {
    return qobject_cast<W*>(QApplication::activeModalWidget());
}

// Runs `abrir` (the click or the menu item that brings up a file chooser) and, in the chooser, pastes
// the file's path into the name box and presses Enter; an empty path leaves the chooser with
// Escape. Answers the chooser's title. Pasting rather than typing keeps the chooser's completer,
// filled while the folder is read, from taking the keys.
inline QString ElegirFichero(const std::function<void()>& abrir, const QString& fichero) {
    QString titulo;
    AlAparecer elegir([] { return Modal<QFileDialog>(); }, [&](QWidget& w) {
        auto& d = static_cast<QFileDialog&>(w);
        titulo = d.windowTitle();
        auto* caja = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!caja) {
            ADD_FAILURE() << "the file chooser has no name box";
            return d.reject();
        }
        if (fichero.isEmpty()) return QTest::keyClick(caja, Qt::Key_Escape);
        // The chooser reads its folder after it shows and may put its own name back meanwhile:
        // the path is pasted again until it stays.
        for (int i = 0; i < 100; ++i) {
            caja->setText(fichero);
            QTest::qWait(20);
            if (caja->text() == fichero) break;
        }
        QTest::keyClick(caja, Qt::Key_Return);
        // A chooser still open (the name refused) is closed, so the test goes on.
        if (d.isVisible()) {
            ADD_FAILURE() << "the file chooser did not take " << fichero.toStdString();
            d.reject();
        }
    });
    abrir();
    EXPECT_TRUE(elegir.Visto()) << "no file chooser came up";
    return titulo;
}

// The grid of a list screen, as the user clicks it: the centre of a cell in the grid's viewport.
inline QPoint Centro(ui::Rejilla& g, int32_t fila, int32_t columna) {
    const QPoint origen = g.viewport()->pos();
    return QPoint(ui::APixeles(g.ColPos(columna) + g.ColWidth(columna) / 2) - origen.x(),
                  ui::APixeles(g.RowPos(fila) + g.RowHeight(fila) / 2) - origen.y());
}
inline void Clic(ui::Rejilla& g, int32_t fila, int32_t columna) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, Centro(g, fila, columna));
    Esperar();
}
inline void DobleClic(ui::Rejilla& g, int32_t fila, int32_t columna) {
    Clic(g, fila, columna);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, Centro(g, fila, columna));
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, Centro(g, fila, columna));
    Esperar();
}
// A criterion typed over the criteria row of a list in search mode, left with Enter.
inline void Criterio(ui::Rejilla& g, int32_t columna, const QString& texto) {
    Clic(g, 1, columna);
    Teclas(texto);
    Tecla(Qt::Key_Return);
}
// A column of the rows with data, as shown.
inline QStringList Columna(ui::Rejilla& g, int32_t columna, int32_t filas) {
    QStringList r;
    for (int32_t f = 1; f <= filas && f < g.Rows(); ++f) r << g.TextMatrix(f, columna);
    return r;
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
