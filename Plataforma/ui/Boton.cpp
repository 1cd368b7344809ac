#include "Boton.h"

#include <QEvent>
#include <QMouseEvent>

#include "ListaImagenes.h"

namespace ui {

// The button takes the focus on a click itself, after MouseDown, so that a form hears of the
// press before the box being left hears of the focus going.
Boton::Boton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
}

Boton::Boton(const QString& caption, QWidget* parent) : Boton(parent) { setText(caption); }

void Boton::setImagenes(const ListaImagenes* lista, int numero) {
    lista_ = lista;
    numero_ = numero;
    PonerImagen();
}

void Boton::setImagenFija(const QPixmap& imagen) {
    lista_ = nullptr;
    numero_ = 0;
    setIcon(QIcon(imagen));
}

void Boton::PonerImagen() {
    if (!lista_) return;
    const QPixmap& imagen = lista_->Imagen(isEnabled() ? numero_ : numero_ + 8);
    // The disabled picture is drawn as it is, not greyed by the style.
    QIcon icono;
    icono.addPixmap(imagen, QIcon::Normal);
    icono.addPixmap(imagen, QIcon::Disabled);
    setIcon(icono);
}

void Boton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) PonerImagen();
}

void Boton::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        emit MouseDown();
        setFocus(Qt::MouseFocusReason);
    }
    QPushButton::mousePressEvent(e);
}

}  // namespace ui
