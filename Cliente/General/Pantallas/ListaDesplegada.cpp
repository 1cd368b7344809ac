/*
 * Keeps an editable combo's open list in step with typing. A filter on the list view sends typed
 * keys to the combo's line edit and then highlights the first item that starts with the text. Tab
 * and Backtab close the list and are passed on to the combo. De keeps one object per combo as its
 * direct child, and the combo owns it.
 */
#include "ListaDesplegada.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/Combo.h"
#include "ui/Teclas.h"

ListaDesplegada& ListaDesplegada::De(ui::Combo& combo) {
    // Only direct children are searched, so a ListaDesplegada owned by a nested widget is not
    // reused.
    if (auto* hecha = combo.findChild<ListaDesplegada*>(QString(), Qt::FindDirectChildrenOnly)) return *hecha;
    return *new ListaDesplegada(combo);
}

ListaDesplegada::ListaDesplegada(ui::Combo& combo) : QObject(&combo), combo_(combo) {
    combo.view()->installEventFilter(this);
}

void ListaDesplegada::Seguir() {
    const QLineEdit* edicion = combo_.lineEdit();
    // A combo that is not editable, or empty text, leaves the current item as it is.
    if (!edicion || edicion->text().isEmpty()) return;
    for (int i = 0; i < combo_.count(); ++i) {
        if (!combo_.itemText(i).startsWith(edicion->text(), Qt::CaseInsensitive)) continue;
        const QModelIndex indice = combo_.model()->index(i, combo_.modelColumn());
        combo_.view()->setCurrentIndex(indice);
        combo_.view()->scrollTo(indice);
        return;
    }
}

bool ListaDesplegada::eventFilter(QObject* objeto, QEvent* evento) {
    // Without a line edit, every key goes to the list as usual.
    if (evento->type() != QEvent::KeyPress || !combo_.lineEdit()) return QObject::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
        combo_.hidePopup();
        // A new event is sent to the combo after the popup hides, so the combo handles the focus
        // move; the original is consumed.
        QKeyEvent paso(QEvent::KeyPress, tecla->key(), tecla->modifiers());
        QApplication::sendEvent(&combo_, &paso);
        return true;
    }
    const int16_t codigo = ui::CodigoDeTecla(*tecla);
    // Only Backspace and codes above 31 count as typing; Alt combinations and control keys stay
    // with the list.
    const bool escrito = codigo == ui::tecla::Retroceso || codigo > 31;
    if (!escrito || (tecla->modifiers() & Qt::AltModifier)) return QObject::eventFilter(objeto, evento);
    QKeyEvent copia(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->text());
    QApplication::sendEvent(combo_.lineEdit(), &copia);
    Seguir();
    return true;
}
