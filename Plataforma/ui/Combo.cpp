#include "Combo.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "Teclas.h"

namespace ui {

Combo::Combo(QWidget* parent, bool editable)
    : QComboBox(parent), foco_(*this, [this] { emit GotFocus(); }, [this] { emit LostFocus(); }) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
    if (lineEdit()) connect(lineEdit(), &QLineEdit::textEdited, this, [this] { foco_.Editar(); });
}

void Combo::setText(const QString& texto) {
    if (isEditable()) {
        setEditText(texto);
    } else {
        const int i = findText(texto, Qt::MatchExactly);
        setCurrentIndex(i);
    }
}

void Combo::setListIndex(int32_t indice) {
    setCurrentIndex(indice);
    if (indice < 0 && isEditable()) setEditText(QString());
}

void Combo::setLocked(bool bloqueado) {
    bloqueado_ = bloqueado;
    if (lineEdit()) lineEdit()->setReadOnly(bloqueado);
}

void Combo::setBackColor(ColorVB color) {
    fondo_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, AColor(color));
    p.setColor(QPalette::Button, AColor(color));
    setPalette(p);
}

void Combo::showPopup() {
    if (!bloqueado_) QComboBox::showPopup();
}

void Combo::keyPressEvent(QKeyEvent* e) {
    const int16_t original = CodigoDeTecla(*e);
    if (original) {
        int16_t codigo = original;
        emit KeyPress(codigo);
        if (!codigo) return e->accept();
        if (codigo != original && codigo > 31) {
            QKeyEvent cambiada(QEvent::KeyPress, 0, Qt::NoModifier, QString(CaracterDe(codigo)));
            if (!bloqueado_) QComboBox::keyPressEvent(&cambiada);
            return e->accept();
        }
    }
    if (bloqueado_) {
        // A locked combo lets the focus keys through and nothing else.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return QComboBox::keyPressEvent(e);
        return e->accept();
    }
    QComboBox::keyPressEvent(e);
}

// A wheel turned over a form scrolls the form: only the list that holds the focus takes it, as it
// takes its arrow keys, so that no pass of the pointer changes an entry the user never chose.
void Combo::wheelEvent(QWheelEvent* e) {
    if (bloqueado_ || !hasFocus()) return e->ignore();
    QComboBox::wheelEvent(e);
}

void Combo::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    foco_.Entrar(*e);
}

void Combo::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    // Its own list, dropping down, takes the focus into the list: the combo is not left.
    if (view()->isVisible()) return;
    foco_.Salir(*e);
}

}  // namespace ui
