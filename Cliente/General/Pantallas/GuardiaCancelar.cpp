#include "GuardiaCancelar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "ui/Formulario.h"
#include "ui/Guardia.h"

GuardiaCancelar::GuardiaCancelar(QAbstractButton& cancelar, QObject* parent) : QObject(parent), cancelar_(&cancelar) {
    cancelar.setFocusPolicy(Qt::StrongFocus);
    cancelar.installEventFilter(this);
    // The click comes right after the release: the form is closing, the look-up is dropped.
    connect(&cancelar, &QAbstractButton::clicked, this, [this] { pendiente_ = nullptr; });
}

void GuardiaCancelar::Cerrar() {
    cerrado_ = true;
    pendiente_ = nullptr;
}

// The focus already belongs to the control that takes it when the one that loses it hears of it.
void GuardiaCancelar::AlSalir(std::function<void()> consulta) {
    // A form on its way out (Escape, its close box) looks nothing up, as for a click on Cancelar.
    auto* forma = qobject_cast<ui::Formulario*>(parent());
    if (cerrado_ || (forma && forma->Saliendo())) return;
    const bool pulsando = QApplication::mouseButtons().testFlag(Qt::LeftButton);
    if (pulsando && cancelar_ && QApplication::focusWidget() == cancelar_) {
        pendiente_ = std::move(consulta);
        return;
    }
    consulta();
}

void GuardiaCancelar::AlSalir(QWidget& caja, std::function<void()> comprobacion) {
    AlSalir([this, caja = QPointer<QWidget>(&caja), comprobacion = std::move(comprobacion)] {
        rechazada_ = false;
        comprobacion();
        rechazada_ = caja && caja->hasFocus();
    });
}

bool GuardiaCancelar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        AlSoltar();
    return QObject::eventFilter(objeto, evento);
}

// The button gets the release wherever the mouse is; whether the release is a click is known
// only once the button has told its click.
void GuardiaCancelar::AlSoltar() {
    if (!pendiente_) return;
    QTimer::singleShot(0, this, [this] {
        auto consulta = std::move(pendiente_);
        pendiente_ = nullptr;
        if (consulta && !cerrado_) ui::Proteger(consulta);
    });
}
