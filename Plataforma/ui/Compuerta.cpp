#include "Compuerta.h"

#include <utility>

#include <QAbstractButton>
#include <QMouseEvent>

#include "Foco.h"
#include "Formulario.h"
#include "Guardia.h"

namespace ui {
namespace {

bool EsPulsacion(const QEvent& e) {
    switch (e.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
}

// The form whose button that leaves the boxes unchecked (Cancelar...), shown and enabled, the
// widget is or lies on.
Formulario* FormaQueCancela(QObject* receptor) {
    auto* w = qobject_cast<QWidget*>(receptor);
    Formulario* forma = w ? Formulario::De(w) : nullptr;
    for (QWidget* b = w; forma && b && b != forma; b = b->parentWidget()) {
        const auto* boton = qobject_cast<QAbstractButton*>(b);
        if (boton && forma->SinComprobar(boton)) return boton->isVisible() && boton->isEnabled() ? forma : nullptr;
    }
    return nullptr;
}

int Boton(const QEvent& e) { return static_cast<int>(static_cast<const QMouseEvent&>(e).button()); }

}  // namespace

Compuerta& Compuerta::Actual() {
    static Compuerta unica;
    return unica;
}

void Compuerta::Empieza(QObject* receptor, QEvent* evento) {
    if (!EsPulsacion(*evento)) return;
    pulsaciones_.push_back({evento, false});
    if (evento->type() != QEvent::MouseButtonPress) return;
    // A new press of the mouse: whatever an earlier one left waiting for its release, which never
    // came (it went to a message box), is over.
    tragando_ = 0;
    if (cancelando_) TerminaCancelar();
    if (!evento->spontaneous() || Boton(*evento) != Qt::LeftButton) return;
    if (Formulario* forma = FormaQueCancela(receptor)) {
        EmpiezaCancelar(*forma);
        if (cancelando_) botonCancelar_ = Qt::LeftButton;
    }
}

void Compuerta::Termina(QEvent* evento) {
    if (!pulsaciones_.empty() && pulsaciones_.back().evento == evento) pulsaciones_.pop_back();
    if (evento->type() == QEvent::MouseButtonRelease && botonCancelar_ && Boton(*evento) == botonCancelar_)
        TerminaCancelar();
}

bool Compuerta::Traga(QObject* receptor, QEvent* evento) {
    // The window of the platform hands the mouse's events on to its widgets and keeps its own
    // account of the button that is down: only the widgets miss the refused press.
    if (!receptor->isWidgetType()) return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (pulsaciones_.empty() || pulsaciones_.back().evento != evento || !pulsaciones_.back().rechazada) return false;
        tragando_ = Boton(*evento);
        break;
    case QEvent::MouseButtonRelease:
        if (!tragando_ || Boton(*evento) != tragando_) return false;
        tragando_ = 0;
        break;
    default: return false;
    }
    // Taken: it reaches no widget, not even the ones under the one it was for.
    evento->accept();
    return true;
}

void Compuerta::Rechazo() {
    if (!pulsaciones_.empty()) pulsaciones_.back().rechazada = true;
}

bool Compuerta::Rechazada() const { return !pulsaciones_.empty() && pulsaciones_.back().rechazada; }

void Compuerta::EmpiezaCancelar(Formulario& forma) {
    if (forma.fase() != Fase::Abierta && forma.fase() != Fase::Abriendo) return;
    cancelando_ = &forma;
    forma.ciclo_.Pasar(Fase::Cancelando);
    botonCancelar_ = 0;
}

void Compuerta::TerminaCancelar() {
    const QPointer<Formulario> forma = std::exchange(cancelando_, nullptr);
    const QPointer<const QWidget> control = std::exchange(aplazado_, nullptr);
    Foco* foco = std::exchange(focoAplazado_, nullptr);
    botonCancelar_ = 0;
    if (!forma) return;
    // The press ended with the form there, or Cancelar's handler kept it: it is the user's.
    if (forma->fase() == Fase::Cancelando) forma->ciclo_.Pasar(Fase::Abierta);
    // A form that went (or is going) has nothing more to check.
    if (forma->fase() != Fase::Abierta) return;
    if (control && foco) Proteger([foco] { foco->Avisar(); });
}

bool Compuerta::Aplaza(const QWidget& control, Foco& foco) {
    if (!cancelando_ || cancelando_->fase() != Fase::Cancelando || !cancelando_->isAncestorOf(&control)) return false;
    aplazado_ = &control;
    focoAplazado_ = &foco;
    return true;
}

}  // namespace ui
