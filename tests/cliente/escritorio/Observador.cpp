/*
 * Counts the mouse presses the program handles and, on each lone Shift press, writes a fresh
 * report of the focus, the form and its controls to the test's file. The filter only watches: it
 * hands every event on unchanged, so what the user types and clicks still reaches the program.
 */
#include "Observador.h"

#include <QAbstractItemView>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTextStream>

#include "comun/FocoCerradas.h"
#include "ui/Combo.h"
#include "ui/Formulario.h"

namespace prueba {

bool Observador::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        const auto* clic = static_cast<const QMouseEvent*>(evento);
        // A press that travels up to parent widgets meets the filter again with the same
        // timestamp, so it is counted once.
        if (clic->timestamp() != ultimoClic_) {
            ultimoClic_ = clic->timestamp();
            ++clics_;
        }
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<const QKeyEvent*>(evento);
        // Auto-repeated Shifts are skipped, so a held key writes once, and the timestamp check
        // keeps a press seen again by parents from writing twice.
        if (tecla->key() == Qt::Key_Shift && !tecla->isAutoRepeat() && tecla->timestamp() != ultima_) {
            ultima_ = tecla->timestamp();
            Escribir();
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void Observador::Escribir() {
    const ui::Formulario* forma = nullptr;
    // Walks up from the focused widget to its nearest form; with no focus, or focus outside any
    // form, the "forma" line stays empty.
    for (QWidget* w = QApplication::focusWidget(); w && !forma; w = w->parentWidget()) forma = qobject_cast<ui::Formulario*>(w);
    // The report goes to a temporary file that replaces the old one only at commit, so the test
    // never reads half of it; if it cannot open, nothing is written and the count does not
    // advance.
    QSaveFile f(fichero_);
    if (!f.open(QIODevice::WriteOnly)) return;
    QTextStream s(&f);
    s << "vez " << ++vez_ << '\n' << "tiempo " << ultima_ << '\n' << "clics " << clics_ << '\n' << "foco " << NombreDelFoco() << '\n' << "forma "
      << (forma ? forma->objectName() : QString()) << '\n';
    // The window that holds the program until it is answered (a chooser, a message box), by its
    // name or, when it has none, its kind, and the words of a message box on one line.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal) s << "modal " << (modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className()) : modal->objectName()) << '\n';
    if (const auto* caja = qobject_cast<const QMessageBox*>(modal)) s << "caja " << caja->text().simplified() << '\n';
    if (forma) {
        for (const ControlEnOrden& c : Orden(*forma))
            s << c.nombre << '\t' << c.lugar.x() << '\t' << c.lugar.y() << '\t' << c.lugar.width() << '\t' << c.lugar.height() << '\t'
              << int(c.abierto) << '\t' << int(c.cerrado) << '\n';
        // What each box shows, and where on the screen the entry a dropped-down list marks lies.
        for (const QLineEdit* caja : forma->findChildren<QLineEdit*>())
            if (Nombrado(*caja) && caja->isVisible()) s << "texto " << caja->objectName() << '\t' << caja->text() << '\n';
        for (const ui::Combo* lista : forma->findChildren<ui::Combo*>()) {
            if (!lista->isVisible()) continue;
            s << "texto " << lista->objectName() << '\t' << lista->currentText() << '\n';
            const QAbstractItemView* vista = lista->view();
            // The screen point is written only while the list is dropped down.
            if (!vista->isVisible()) continue;
            const QPoint punto = vista->viewport()->mapToGlobal(vista->visualRect(vista->currentIndex()).center());
            s << "emergente " << punto.x() << ' ' << punto.y() << '\n';
        }
    }
    s.flush();
    f.commit();
}

}  // namespace prueba
