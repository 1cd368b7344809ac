#include "CajaTexto.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace ui {

CajaTexto::CajaTexto(QWidget* parent)
    : QLineEdit(parent),
      foco_(*this, [this] { emit GotFocus(); },
            [this] {
                if (AntesDeSalir()) emit LostFocus();
            }) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        // An edit corrected while it is announced is announced again afterwards with the text
        // it had left, which the box no longer shows.
        if (t != text()) return;
        anterior_ = actual_;
        actual_ = t;
    });
    connect(this, &QLineEdit::textEdited, this, &CajaTexto::AlEditar);
}

void CajaTexto::setBackColor(ColorVB color) {
    fondo_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, AColor(color));
    setPalette(p);
}

void CajaTexto::setTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

int CajaTexto::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void CajaTexto::setSelStart(int inicio) {
    deselect();
    setCursorPosition(inicio);
}

void CajaTexto::setSelLength(int largo) {
    const int inicio = SelStart();
    setSelection(inicio, largo);
}

void CajaTexto::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (seleccionarAlEntrar_) {
        selectAll();
        // A mouse press that gave the focus would place the caret right after this.
        if (e->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (hasFocus()) selectAll();
            });
    }
    foco_.Entrar(*e);
}

void CajaTexto::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    foco_.Salir(*e);
}

void CajaTexto::keyPressEvent(QKeyEvent* e) {
    const int16_t original = CodigoDeTecla(*e);
    if (!original) return QLineEdit::keyPressEvent(e);
    int16_t codigo = original;
    emit KeyPress(codigo);
    const bool caracter = codigo > 31 && codigo != 127;
    // What the key writes: one character, or the plain letters of a letter the filter spells.
    QString escrito = caracter ? QString(CaracterDe(codigo)) : QString();
    if (codigo && caracter && filtro_) {
        escrito = FiltrarUno(CaracterDe(codigo), filtro_);
        if (escrito.isEmpty()) codigo = 0;
    }
    if (!codigo) return e->accept();
    if (!caracter && codigo != original) return e->accept();
    // A letter spelt with two goes in whole or not at all: the box's length never cuts it in half.
    if (escrito.size() > 1 && escrito.size() > maxLength() - (text().size() - selectedText().size())) return e->accept();
    // A key whose edit is refused puts the selection back as it was before the key.
    seleccionPrevia_ = {selectionStart(), selectionLength(), cursorPosition()};
    if (!caracter || escrito == QString(CaracterDe(original))) {
        QLineEdit::keyPressEvent(e);
    } else {
        QKeyEvent cambiada(QEvent::KeyPress, 0, Qt::NoModifier, escrito);
        QLineEdit::keyPressEvent(&cambiada);
    }
    seleccionPrevia_.reset();
}

void CajaTexto::Insertado(const QString& previo, const QString& nuevo, int& inicio, int& largo) {
    int p = 0;
    while (p < previo.size() && p < nuevo.size() && previo[p] == nuevo[p]) ++p;
    int s = 0;
    while (s < previo.size() - p && s < nuevo.size() - p &&
           previo[previo.size() - 1 - s] == nuevo[nuevo.size() - 1 - s])
        ++s;
    inicio = p;
    largo = static_cast<int>(nuevo.size()) - p - s;
}

QString CajaTexto::CorregirEdicion(const QString& previo, const QString& nuevo) {
    if (!filtro_) return nuevo;
    int inicio, largo;
    Insertado(previo, nuevo, inicio, largo);
    // A letter spelt with two may not fit where one was pasted: the paste is cut before it, as a
    // paste longer than the box is.
    const QString puesto = Filtrar(nuevo.mid(inicio, largo), filtro_, maxLength() - (nuevo.size() - largo));
    // An edit whose every character is refused leaves the box as it was.
    if (largo > 0 && puesto.isEmpty()) return previo;
    return nuevo.left(inicio) + puesto + nuevo.mid(inicio + largo);
}

void CajaTexto::AlEditar(const QString& nuevo) {
    // Whichever of the two signals came first, the text before the edit is known here.
    const QString previo = actual_ == nuevo ? anterior_ : actual_;
    const QString corregido = CorregirEdicion(previo, nuevo);
    if (corregido != nuevo) {
        const int cursor = cursorPosition();
        const int diferencia = static_cast<int>(nuevo.size() - corregido.size());
        int inicio, largo;
        Insertado(previo, nuevo, inicio, largo);
        QLineEdit::setText(corregido);
        int nuevoCursor = cursor;
        if (cursor >= inicio + largo) nuevoCursor = cursor - diferencia;
        else if (cursor > inicio) nuevoCursor = inicio;
        if (corregido == previo) nuevoCursor = std::min<int>(inicio, corregido.size());
        setCursorPosition(std::clamp<int>(nuevoCursor, 0, corregido.size()));
        if (corregido == previo && seleccionPrevia_) Seleccionar(*seleccionPrevia_);
    }
    if (text() == previo) return;
    foco_.Editar();
    emit Change();
}

void CajaTexto::Seleccionar(const Seleccion& s) {
    if (s.largo > 0) setSelection(s.inicio, s.largo);
    else setCursorPosition(s.cursor);
}

}  // namespace ui
