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

Compuerta::Compuerta() {
    Foco::Prestar(this);
    Formulario::PrestarCancelacion([this] { return Cancelando(); });
}

Compuerta::~Compuerta() {
    Foco::Prestar(nullptr);
    Formulario::PrestarCancelacion({});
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
        // Only a close the form decides is taken from the title bar: the press must move no focus.
        const QWidget* forma = ventana ? ventana->widget() : nullptr;
        if (!forma || Formulario::DestinoDeCierre(*forma, false) != Formulario::Cierre::Decide ||
            (ventana->windowFlags() & Qt::FramelessWindowHint) || !SobreCierre(*ventana, *evento))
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
    // Set first: the form in Cancelando is the one whose press the gate delivers.
    const QPointer<Formulario> previa = std::exchange(cancelando_, &forma);
    if (forma.EmpezarCancelar()) botonCancelar_ = 0;
    else cancelando_ = previa;
}

void Compuerta::TerminaCancelar() {
    // The form is still the one whose press is delivered while it hears the press ended.
    const QPointer<Formulario> forma = cancelando_;
    const bool suya = forma && forma->TerminarCancelar();
    cancelando_ = nullptr;
    const QPointer<const QWidget> control = std::exchange(aplazado_, nullptr);
    std::function<void()> avisar = std::exchange(avisarAplazado_, nullptr);
    botonCancelar_ = 0;
    // A form that went (or is going) has nothing more to check.
    if (suya && control && avisar) Proteger(avisar);
}

bool Compuerta::Aplaza(const QWidget& control, std::function<void()> avisar) {
    if (!cancelando_ || cancelando_->fase() != Fase::Cancelando || !cancelando_->isAncestorOf(&control)) return false;
    aplazado_ = &control;
    avisarAplazado_ = std::move(avisar);
    return true;
}

const Formulario* Compuerta::Cancelando() const { return cancelando_.data(); }

}  // namespace ui
