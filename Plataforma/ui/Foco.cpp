#include "Foco.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QWidget>

namespace ui {
namespace {
Foco* actual = nullptr;
Foco::Puerta* puerta = nullptr;

// The control has the focus of its window again, whether that window is active or waits, behind
// a message box, for the activation to come back to it.
bool TieneFocoDeSuVentana(const QWidget& control) {
    const QWidget* foco = control.window()->focusWidget();
    return foco && (foco == &control || foco->focusProxy() == &control);
}

// The menu bar, or a menu it opened.
bool EsMenu(const QWidget& w) { return qobject_cast<const QMenuBar*>(&w) || w.window()->windowType() == Qt::Popup; }
}

Foco::Foco(std::function<void()> entrar, std::function<void()> salir)
    : entrar_(std::move(entrar)), salir_(std::move(salir)) {}

Foco::Foco(const QWidget& control, std::function<void()> entrar, std::function<void()> salir)
    : control_(&control), entrar_(std::move(entrar)), salir_(std::move(salir)) {}

Foco::~Foco() {
    QObject::disconnect(menus_);
    if (actual == this) actual = nullptr;
}

void Foco::Entrar(const QFocusEvent&) {
    if (dentro_) {
        // Back from the menus, or from another window: the same visit goes on.
        QObject::disconnect(menus_);
        return;
    }
    // The control that had the focus when the window lost the activation hears of it now.
    if (actual && actual != this) actual->Dejar();
    actual = this;
    dentro_ = true;
    editado_ = false;
    entregar_ = true;
    entrar_();
}

void Foco::Salir(const QFocusEvent& e) {
    if (!dentro_) return;
    switch (e.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return;
    case Qt::MenuBarFocusReason:
        return AguardarMenus();
    default:
        Dejar();
    }
}

// The focus coming back to the control continues its visit (Entrar); reaching another control of
// ours leaves it through that control's Entrar; reaching anything else (a button clicked while the
// menu bar held the keyboard) leaves it here, while that press is delivered, so that a refusal
// stops the press as any other way out does.
void Foco::AguardarMenus() {
    if (menus_) return;
    menus_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* ahora) {
        if (!ahora || EsMenu(*ahora)) return;
        QObject::disconnect(menus_);
        if (dentro_) Dejar();
    });
}

void Foco::Dejar() {
    QObject::disconnect(menus_);
    dentro_ = false;
    if (actual == this) actual = nullptr;
    if (control_ && puerta && puerta->Aplaza(*control_, [this] { Avisar(); })) return;
    salir_();
    // The gate is asked again: the handler may have been the first to send a press through it.
    if (control_ && puerta && TieneFocoDeSuVentana(*control_)) puerta->Rechazo();
}

void Foco::Prestar(Puerta* p) { puerta = p; }

void Foco::Avisar() {
    if (!dentro_) salir_();
}

Foco* Foco::De(const QWidget& ventana) {
    return actual && actual->control_ && ventana.isAncestorOf(actual->control_) ? actual : nullptr;
}

void Foco::Confirmar(const QWidget& ventana) {
    Foco* foco = De(ventana);
    if (!foco || !foco->entregar_) return;
    foco->entregar_ = false;
    foco->salir_();
}

bool Foco::Editado(const QWidget& ventana) {
    const Foco* foco = De(ventana);
    return foco && foco->editado_;
}

}  // namespace ui
