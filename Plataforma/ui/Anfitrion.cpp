#include "Anfitrion.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "Compuerta.h"
#include "FormularioMDI.h"
#include "Guardia.h"
#include "Teclas.h"
#include "vb/Error.h"

namespace ui {

Anfitrion& Anfitrion::Actual() {
    static Anfitrion* unico = new Anfitrion();
    return *unico;
}

Anfitrion::Anfitrion() { qApp->installEventFilter(this); }

std::vector<Formulario*> Anfitrion::Cargados() const {
    std::vector<Formulario*> r;
    for (const auto& f : cargados_)
        if (f && f->Cargado()) r.push_back(f);
    return r;
}

Formulario* Anfitrion::Buscar(const QString& nombre) const {
    for (Formulario* f : Cargados())
        if (f->Nombre().compare(nombre, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
}

void Anfitrion::RegistrarPantalla(const QString& nombre, Fabrica fabrica) {
    pantallas_[nombre.toUpper()] = std::move(fabrica);
}

bool Anfitrion::PantallaRegistrada(const QString& nombre) const { return pantallas_.count(nombre.toUpper()) > 0; }

void Anfitrion::QuitarPantalla(const QString& nombre) { pantallas_.erase(nombre.toUpper()); }

Formulario* Anfitrion::Pantalla(const QString& nombre) {
    if (Formulario* f = Buscar(nombre)) return f;
    auto it = pantallas_.find(nombre.toUpper());
    if (it == pantallas_.end())
        throw vb::Error(kErrPantallaDesconocida, "ui.Anfitrion", "Pantalla desconocida: " + nombre.toStdString());
    return it->second();
}

Formulario* Anfitrion::MostrarPantalla(const QString& nombre) {
    Formulario* f = Pantalla(nombre);
    f->Mostrar();
    return f;
}

void Anfitrion::DescargarTodos(const QString& excepto, int16_t modoDescarga) {
    for (Formulario* f : Cargados())
        if (f->Nombre().compare(excepto, Qt::CaseInsensitive) != 0) f->Descargar(modoDescarga);
}

Formulario* Anfitrion::HijoActivo() const {
    return hijoActivo_ && hijoActivo_->Cargado() ? hijoActivo_.data() : nullptr;
}

bool Anfitrion::Cerrando() const { return terminado_ || (principal_ && principal_->Saliendo()); }

void Anfitrion::Registrar(Formulario* f) { cargados_.emplace_back(f); }

void Anfitrion::Quitar(Formulario* f) {
    std::erase_if(cargados_, [f](const QPointer<Formulario>& p) { return !p || p == f; });
    if (hijoActivo_ == f) hijoActivo_ = nullptr;
    if (ventanaActiva_ == f) ventanaActiva_ = nullptr;
    if (principal_ == f) {
        terminado_ = f->fase() == Fase::Descargada;
        principal_ = nullptr;
    }
}

FormularioMDI* Anfitrion::Principal() const { return principal_; }

Formulario* Anfitrion::FormaPrincipal() const { return principal_; }

QMdiArea* Anfitrion::AreaPrincipal() const { return principal_ ? principal_->Area() : nullptr; }

void Anfitrion::ActivarHijo(Formulario* f) {
    if (hijoActivo_ == f || !f->Cargado()) return;
    hijoActivo_ = f;
    Proteger([f] { f->Form_Activate(); });
}

// A window of the program became the active one. The main window's activation comes with the
// activation of its working screen, so that whatever the main window does when it is activated
// (its menus) is followed by what the screen does (it closes them again).
void Anfitrion::ActivarVentana(Formulario* f) {
    if (ventanaActiva_ == f || !f->Cargado()) return;
    ventanaActiva_ = f;
    Proteger([f] { f->Form_Activate(); });
    if (f == principal_) {
        if (Formulario* hijo = HijoActivo()) Proteger([hijo] { hijo->Form_Activate(); });
    }
}

void Anfitrion::VolverAPrincipal() {
    if (Cerrando() || !principal_ || !principal_->Cargado()) return;
    ActivarVentana(principal_);
}

// Enter and Escape as a form's buttons take them: Enter presses the button that has the focus
// (which keeps the focus where the button's action left it, as a click does), else the form's
// default button, else moves on as Tab does on a form that asks for it; Escape presses the cancel
// button. An open drop-down list keeps both keys for itself.
bool Anfitrion::PulsarBoton(Formulario& forma, QWidget* receptor, int16_t codigo) {
    if (forma.HayListaVisible() || receptor->window()->windowType() == Qt::Popup) return false;
    auto pulsable = [](QPushButton* b) { return b && b->isVisible() && b->isEnabled(); };
    if (codigo == tecla::Escape) {
        if (!pulsable(forma.BotonCancelar())) return false;
        forma.BotonCancelar()->click();
        return true;
    }
    if (auto* boton = qobject_cast<QPushButton*>(receptor)) {
        boton->click();
        return true;
    }
    if (pulsable(forma.BotonPorDefecto())) {
        Pulsar(forma, *forma.BotonPorDefecto());
        return true;
    }
    if (!forma.EnterComoTab()) return false;
    EnviarTab();
    return true;
}

namespace {

// The access key a key press is, as a caption's "&" names it; empty for a press that is none.
QKeySequence TeclaDeAcceso(const QKeyEvent& tecla) {
    if (!(tecla.modifiers() & Qt::AltModifier) || (tecla.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return {};
    return QKeySequence(QKeyCombination(tecla.modifiers() & ~Qt::KeypadModifier, Qt::Key(tecla.key())));
}

}  // namespace

// What the access key reaches on the form, in its tab order: each button (check boxes and options
// too) shown and enabled whose caption holds it, and the control named by each label whose
// caption holds it. A control reached twice counts once.
std::vector<QWidget*> Anfitrion::DestinosDeTecla(const Formulario& forma, const QKeyEvent& tecla) {
    // The main window's own access keys are those of its menus.
    if (forma.Tipo() == TipoFormulario::Principal) return {};
    const QKeySequence pulsada = TeclaDeAcceso(tecla);
    if (pulsada.isEmpty()) return {};
    auto alcanzable = [](const QWidget* w) { return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; };
    std::vector<QWidget*> destinos;
    auto anadir = [&destinos](QWidget* w) {
        if (std::find(destinos.begin(), destinos.end(), w) == destinos.end()) destinos.push_back(w);
    };
    for (QWidget* w = forma.nextInFocusChain(); w && w != &forma; w = w->nextInFocusChain()) {
        if (!forma.isAncestorOf(w)) continue;
        if (auto* boton = qobject_cast<QAbstractButton*>(w)) {
            if (boton->isVisible() && boton->isEnabled() && QKeySequence::mnemonic(boton->text()) == pulsada) anadir(boton);
        } else if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
            if (etiqueta->isVisible() && alcanzable(etiqueta->buddy()) && QKeySequence::mnemonic(etiqueta->text()) == pulsada)
                anadir(etiqueta->buddy());
        }
    }
    return destinos;
}

// One control reached: a button is pressed, any other takes the focus. Several: the focus moves to
// the next of them after the one that has it, and nothing is pressed, so that the user reaches
// each in turn by pressing the key again.
void Anfitrion::Alcanzar(Formulario& forma, const std::vector<QWidget*>& destinos) {
    if (destinos.size() == 1) {
        if (auto* boton = qobject_cast<QAbstractButton*>(destinos.front())) return Pulsar(forma, *boton);
        return destinos.front()->setFocus(Qt::ShortcutFocusReason);
    }
    const auto actual = std::find(destinos.begin(), destinos.end(), QApplication::focusWidget());
    const auto siguiente = actual == destinos.end() || actual + 1 == destinos.end() ? destinos.begin() : actual + 1;
    (*siguiente)->setFocus(Qt::ShortcutFocusReason);
}

// The access key of a menu of the main window that stays closed while a working screen is open:
// taken by the menu bar, it would hold the keyboard with nothing to open until Escape.
bool Anfitrion::MenuCerrado(const Formulario& forma, const QKeyEvent& tecla) const {
    if (forma.Tipo() == TipoFormulario::Principal || !principal_) return false;
    const QKeySequence pulsada = TeclaDeAcceso(tecla);
    if (pulsada.isEmpty()) return false;
    for (const QMenuBar* barra : principal_->findChildren<QMenuBar*>())
        for (const QAction* menu : barra->actions())
            if (!menu->isEnabled() && QKeySequence::mnemonic(menu->text()) == pulsada) return true;
    return false;
}

void Anfitrion::Pulsar(Formulario& forma, QAbstractButton& boton) {
    const QPointer<QAbstractButton> pulsado = &boton;
    Compuerta& compuerta = Compuerta::Actual();
    const bool cancelar = forma.SinComprobar(&boton);
    if (cancelar) compuerta.EmpiezaCancelar(forma);
    boton.setFocus(Qt::ShortcutFocusReason);
    if (pulsado && pulsado->isVisible() && !compuerta.Rechazada()) pulsado->click();
    if (cancelar) compuerta.TerminaCancelar();
}

void Anfitrion::NuevaEntrega(const QEvent* tecla) { teclaNueva_ = tecla; }

bool Anfitrion::eventFilter(QObject* objeto, QEvent* evento) {
    if (Compuerta::Actual().Traga(objeto, evento)) return true;
    const bool atajo = evento->type() == QEvent::ShortcutOverride;
    if ((evento->type() != QEvent::KeyPress && !atajo) || reenviando_) return false;
    auto* receptor = qobject_cast<QWidget*>(objeto);
    if (!receptor) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // The access keys of a working screen's controls are the screen's, whatever menu of the main
    // window has the same letter, and so are those of the menus closed while it is open: claimed
    // here, they come back as a key press.
    if (atajo) {
        Formulario* forma = Formulario::De(receptor);
        if (!forma || (DestinosDeTecla(*forma, *tecla).empty() && !MenuCerrado(*forma, *tecla))) return false;
        tecla->accept();
        return true;
    }
    // Only the first widget a delivery reaches looks at the key: the same press travelling up to
    // its parents is not a new one. A new delivery is known by its start (NuevaEntrega), never
    // by the event's address, which the next press built on the stack usually shares.
    if (evento != teclaNueva_) return false;
    teclaNueva_ = nullptr;
    return TeclaAnticipada(receptor, tecla);
}

bool Anfitrion::TeclaAnticipada(QWidget* receptor, QKeyEvent* tecla) {
    // A dialog of the platform's own opened over a form keeps its keys, which must not press the
    // form's buttons behind it.
    Formulario* forma = Formulario::De(receptor);
    if (!forma) return false;
    if (const std::vector<QWidget*> destinos = DestinosDeTecla(*forma, *tecla); !destinos.empty()) {
        Alcanzar(*forma, destinos);
        return true;
    }
    // The letter of a closed menu opens nothing, and a box must not take it as typed.
    if (MenuCerrado(*forma, *tecla)) return true;
    const int16_t original = CodigoDeTecla(*tecla);
    if (!original) return false;
    int16_t codigo = original;
    if (forma->KeyPreview()) Proteger([&] { forma->Form_KeyPress(codigo); });
    if (!codigo) return true;
    if (codigo == tecla::Escape || codigo == tecla::Intro) {
        if (PulsarBoton(*forma, receptor, codigo)) return true;
    }
    if (codigo != original && codigo > 31) {
        QKeyEvent cambiada(QEvent::KeyPress, 0, Qt::NoModifier, QString(CaracterDe(codigo)));
        reenviando_ = true;
        QApplication::sendEvent(receptor, &cambiada);
        reenviando_ = false;
        return true;
    }
    return false;
}

}  // namespace ui
