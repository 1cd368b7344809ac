#include "Compuerta.h"

#include <utility>

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>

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

// Whether the mouse event is over the close box in the title bar of a working screen's window.
bool SobreCierre(const QMdiSubWindow& ventana, const QEvent& e) {
    QStyleOptionTitleBar o;
    o.initFrom(&ventana);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = ventana.windowFlags();
    o.titleBarState = ventana.windowState();
    o.rect = QRect(0, 0, ventana.width(), ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &ventana));
    const QPoint punto = static_cast<const QMouseEvent&>(e).position().toPoint();
    return o.rect.contains(punto) &&
           ventana.style()->hitTestComplexControl(QStyle::CC_TitleBar, &o, punto, &ventana) == QStyle::SC_TitleBarCloseButton;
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

bool Compuerta::Cierre(QObject* receptor, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease) return false;
    if (!evento->spontaneous() || Boton(*evento) != Qt::LeftButton) return false;
    auto* ventana = qobject_cast<QMdiSubWindow*>(receptor);
    if (tipo == QEvent::MouseButtonPress) {
        cierre_ = nullptr;
        const auto* forma = ventana ? qobject_cast<const Formulario*>(ventana->widget()) : nullptr;
        if (!forma || !forma->Comprueba() || (ventana->windowFlags() & Qt::FramelessWindowHint) ||
            !SobreCierre(*ventana, *evento))
            return false;
        cierre_ = ventana;
        evento->accept();
        return true;
    }
    if (!cierre_ || cierre_.data() != receptor) return false;
    cierre_ = nullptr;
    evento->accept();
    // Released over the close box, the window is asked to close, as its own click would.
    if (SobreCierre(*ventana, *evento)) Proteger([ventana] { ventana->close(); });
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
