#include "Formulario.h"

#include <algorithm>
#include <cassert>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <QTimer>

#include "Anfitrion.h"
#include "Foco.h"
#include "Guardia.h"
#include "ListaSeleccion.h"
#include "Twips.h"

namespace ui {
namespace {

std::function<bool()>& Esperando() {
    static std::function<bool()> esperando;
    return esperando;
}

std::function<const Formulario*()>& Cancelacion() {
    static std::function<const Formulario*()> cancelando;
    return cancelando;
}

}  // namespace

void Formulario::PrestarEspera(std::function<bool()> enCurso) { Esperando() = std::move(enCurso); }

void Formulario::PrestarCancelacion(std::function<const Formulario*()> cancelando) {
    Cancelacion() = std::move(cancelando);
}

bool Ciclo::Permitido(Fase desde, Fase hacia) {
    using enum Fase;
    switch (hacia) {
    case Abriendo: return desde == Nueva;
    case Abierta: return desde == Abriendo || desde == Cancelando || desde == Entregando || desde == Descargando;
    case Cancelando: return desde == Abriendo || desde == Abierta;
    case Entregando: return desde == Abriendo || desde == Abierta || desde == Cancelando;
    case Descargando: return desde == Entregando;
    case Descargada: return desde == Descargando;
    case Nueva: return false;
    }
    return false;
}

void Ciclo::Pasar(Fase hacia) {
    assert(Permitido(fase_, hacia) && "a form's phase moved along no arrow of its drawing");
    fase_ = hacia;
}

void Formulario::Pasar(Fase hacia) {
    ciclo_.Pasar(hacia);
    AsegurarFase();
}

void Formulario::AsegurarFase() const {
#ifndef NDEBUG
    const Anfitrion& a = Anfitrion::Actual();
    const bool registrado = std::any_of(a.cargados_.begin(), a.cargados_.end(), [this](const QPointer<Formulario>& f) { return f == this; });
    assert((!Cargado() || registrado) && "a loaded form is among the host's loaded forms");
    switch (fase()) {
    case Fase::Abriendo:
        assert((tipo_ == TipoFormulario::Principal || !a.Cerrando()) && "no form opens while the program closes");
        break;
    case Fase::Cancelando:
        assert(Cancelacion() && Cancelacion()() == this && "a form is cancelling only while the gate delivers its press");
        break;
    case Fase::Descargando: {
        const std::vector<Formulario*> cargados = a.Cargados();
        assert((tipo_ != TipoFormulario::Principal ||
                std::none_of(cargados.begin(), cargados.end(), [](const Formulario* f) { return f->Tipo() == TipoFormulario::Hijo; })) &&
               "the main window goes after its working screens");
        (void)cargados;
        break;
    }
    case Fase::Nueva:
    case Fase::Abierta:
    case Fase::Entregando:
    case Fase::Descargada:
        break;
    }
    (void)registrado;
#endif
}

Formulario::Formulario(const QString& nombre, TipoFormulario tipo, Intro intro)
    : QWidget(nullptr), tipo_(tipo), intro_(intro) {
    setObjectName(nombre);
    Anfitrion::Actual();  // the key conventions are in place before the first form exists
    if (tipo == TipoFormulario::Emergente) setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
}

Formulario::~Formulario() {
    if (Cargado()) Anfitrion::Actual().Quitar(this);
}

Formulario* Formulario::De(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* forma = qobject_cast<Formulario*>(w)) return forma;
        if (w->isWindow()) break;
    }
    return nullptr;
}

QWidget* Formulario::Marco() { return subventana_ ? static_cast<QWidget*>(subventana_) : this; }

void Formulario::Cargar() {
    Anfitrion& a = Anfitrion::Actual();
    if (fase() != Fase::Nueva || (a.Cerrando() && tipo_ != TipoFormulario::Principal)) return;
    a.Registrar(this);
    Pasar(Fase::Abriendo);
    bool cargada = false;
    Proteger([this, &cargada] {
        Form_Load();
        cargada = true;
    });
    // A form whose loading failed is half built: once the error has been shown, it goes.
    if (!cargada) Descargar(modo::Codigo);
}

void Formulario::Mostrar() {
    Anfitrion& a = Anfitrion::Actual();
    if (a.Cerrando()) return;
    Cargar();
    if (!Cargado()) return;
    // The window puts the focus somewhere of its own as it comes up; the form takes the user's
    // once that has settled.
    if (fase() == Fase::Abriendo) QTimer::singleShot(0, this, [this] { Asentar(); });
    Formulario* principal = a.FormaPrincipal();
    switch (tipo_) {
    case TipoFormulario::Hijo:
        if (principal && principal != this) {
            if (!subventana_) {
                subventana_ = a.AreaPrincipal()->addSubWindow(this);
                subventana_->setAttribute(Qt::WA_DeleteOnClose, false);
            }
            subventana_->showMaximized();
            a.AreaPrincipal()->setActiveSubWindow(subventana_);
        } else {
            show();
        }
        a.ActivarHijo(this);
        break;
    case TipoFormulario::Dialogo:
        if (principal && principal != this && parentWidget() != principal) setParent(principal, Qt::Dialog);
        [[fallthrough]];
    case TipoFormulario::Emergente:
    case TipoFormulario::Principal:
        show();
        raise();
        activateWindow();
        a.ActivarVentana(this);
        break;
    }
    // The control that has the focus is drawn so from the first moment, not only once Tab has
    // moved it: the user sees what Enter and Space act on.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void Formulario::MostrarModal() {
    Anfitrion& a = Anfitrion::Actual();
    if (a.Cerrando()) return;
    Cargar();
    if (!Cargado()) return;
    QPointer<Formulario> yo(this);
    QEventLoop bucle;
    bucleModal_ = &bucle;
    setWindowModality(Qt::ApplicationModal);
    Mostrar();
    if (yo && yo->Cargado() && yo->isVisible()) bucle.exec(QEventLoop::DialogExec);
    if (yo) {
        yo->bucleModal_ = nullptr;
        yo->setWindowModality(Qt::NonModal);
    }
    a.VolverAPrincipal();
}

// A form the user acted on before it settled (a press of Cancelar, Escape, its close box) is the
// user's already once it stays, with the focus where the user left it.
void Formulario::Asentar() {
    if (fase() != Fase::Abriendo) return;
    if (primerControl_) {
        primerControl_->setFocus(Qt::OtherFocusReason);
    } else if (!isAncestorOf(QApplication::focusWidget())) {
        // However it was opened, the focus stands in the window, so that its access keys, Enter
        // and Escape act from the first key: on the control the form chose as it loaded or
        // activated (which a window that the window system has yet to make the active one only
        // holds for then), else on the first control of its tab order that takes it.
        const auto toma = [this](QWidget* w) { return w && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled(); };
        QWidget* destino = toma(focusWidget()) ? focusWidget() : nullptr;
        for (QWidget* w = nextInFocusChain(); !destino && w && w != this; w = w->nextInFocusChain())
            if (toma(w) && (w->focusPolicy() & Qt::TabFocus)) destino = w;
        if (destino) destino->setFocus(Qt::OtherFocusReason);
    }
    // An option stands for its group: the focus that the window put on one of a group's options goes
    // to the chosen one, the choice the user starts from, as Tab into the group would.
    if (auto* opcion = qobject_cast<QAbstractButton*>(focusWidget()); opcion && opcion->autoExclusive() && !opcion->isChecked()) {
        for (auto* otra : opcion->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (otra->autoExclusive() && otra->isChecked() && otra->isVisibleTo(this) && otra->isEnabled()) otra->setFocus(Qt::OtherFocusReason);
    }
    Pasar(Fase::Abierta);
}

void Formulario::Ocultar() {
    Marco()->hide();
    if (bucleModal_) bucleModal_->exit();
}

bool Formulario::Descargar(int16_t modoDescarga) {
    if (!Cargado()) return true;
    // Deciding already, or going.
    if (Saliendo()) return false;
    Anfitrion& a = Anfitrion::Actual();
    const bool principal = tipo_ == TipoFormulario::Principal;
    // The main window deciding whether it goes is the program closing (Anfitrion::Cerrando).
    Pasar(Fase::Entregando);
    // What the box being left shows reaches its record before the form decides anything. The box
    // of a working screen of the main window is handed over by its screen, which may go too: a
    // box is checked by the phase of the form it lies in.
    if (principal) {
        for (Formulario* f : a.Cargados())
            if (f->tipo_ == TipoFormulario::Hijo) f->EntregarEdicion();
    }
    Proteger([this] { Foco::Confirmar(*this); });
    int16_t cancelar = 0;
    Proteger([&] { Form_QueryUnload(cancelar, modoDescarga); });
    // The main window's working screens go before it does; any of them may keep it open.
    if (principal && !cancelar) {
        for (Formulario* f : a.Cargados())
            if (f->tipo_ == TipoFormulario::Hijo && !f->Descargar(modo::FormularioMDI)) cancelar = 1;
    }
    if (!cancelar) {
        Pasar(Fase::Descargando);
        Proteger([&] { Form_Unload(cancelar); });
    }
    if (cancelar) {
        Pasar(Fase::Abierta);
        return false;
    }
    Pasar(Fase::Descargada);
    a.Quitar(this);
    if (bucleModal_) bucleModal_->exit();
    emit Descargado();
    Marco()->hide();
    Marco()->deleteLater();
    if (principal) {
        a.DescargarTodos(QString(), modo::FormularioMDI);
        // The program ends with its main window (a test that drives forms runs no event loop).
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
    } else if (tipo_ != TipoFormulario::Hijo) {
        a.VolverAPrincipal();
    }
    return true;
}

void Formulario::EntregarEdicion() {
    // A form that is going, or deciding whether it goes, is in the phase already.
    const bool pasa = Cargado() && !Saliendo();
    if (pasa) Pasar(Fase::Entregando);
    Proteger([this] { Foco::Confirmar(*this); });
    if (pasa && fase() == Fase::Entregando) Pasar(Fase::Abierta);
}

bool Formulario::EmpezarCancelar() {
    if (fase() != Fase::Abierta && fase() != Fase::Abriendo) return false;
    Pasar(Fase::Cancelando);
    return true;
}

bool Formulario::TerminarCancelar() {
    // Cancelar's handler may have kept the form after a question (Abierta already), or unloaded it.
    if (fase() == Fase::Cancelando) Pasar(Fase::Abierta);
    return fase() == Fase::Abierta;
}

bool Formulario::SeComprueba(const QWidget& control) {
    const Formulario* forma = De(const_cast<QWidget*>(&control));
    return !forma || forma->Comprueba();
}

Formulario::Cierre Formulario::DestinoDeCierre(const QWidget& ventana, bool delSistema) {
    if (delSistema && Esperando() && Esperando()()) return Cierre::Aguarda;
    const auto* forma = qobject_cast<const Formulario*>(&ventana);
    return forma && forma->Cargado() && !forma->Saliendo() ? Cierre::Decide : Cierre::Libre;
}

void Formulario::Mover(int left, int top) { move(APixeles(left), APixeles(top)); }

void Formulario::Dimensionar(int width, int height) { resize(APixeles(width), APixeles(height)); }

bool Formulario::SinComprobar(const QAbstractButton* boton) const {
    if (boton && boton == cancelar_) return true;
    for (const auto& b : sinComprobar_)
        if (b == boton) return true;
    return false;
}

bool Formulario::HayListaVisible() const {
    for (ListaSeleccion* l : findChildren<ListaSeleccion*>())
        if (l->isVisibleTo(this)) return true;
    return false;
}

void Formulario::closeEvent(QCloseEvent* e) {
    switch (DestinoDeCierre(*this, e->spontaneous())) {
    case Cierre::Aguarda:
        // Kept by the wait, which sees the window system's close before the window does.
        return e->ignore();
    case Cierre::Libre: return e->accept();
    case Cierre::Decide: return e->setAccepted(Descargar(modo::MenuControl));
    }
}

bool Formulario::event(QEvent* e) {
    if (isWindow() && Cargado()) {
        if (e->type() == QEvent::WindowActivate) Anfitrion::Actual().ActivarVentana(this);
        else if (e->type() == QEvent::WindowDeactivate && tipo_ == TipoFormulario::Emergente)
            QMetaObject::invokeMethod(this, [this] { Descargar(modo::Codigo); }, Qt::QueuedConnection);
    }
    return QWidget::event(e);
}

}  // namespace ui
