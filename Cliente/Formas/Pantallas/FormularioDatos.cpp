#include "FormularioDatos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "General/general.h"
#include "ui/Anfitrion.h"
#include "ui/CajaTexto.h"
#include "ui/Foco.h"
#include "ui/FormularioMDI.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"
#include "ui/Teclas.h"

namespace {

// A box closed to the user passes the focus on when a click (or Shift+Tab) puts it there, as one
// Tab from the box, the next control in the form's order. The Tab goes only while the box still
// has the focus: the window may move the focus on by itself meanwhile (as it opens), and a Tab
// sent then would leave the control the user is in.
void PasarSiCerrada(ui::CajaTexto* caja) {
    ui::Conectar(caja, &ui::CajaTexto::GotFocus, caja, [caja] {
        if (!caja->Locked()) return;
        QTimer::singleShot(0, caja, [caja] {
            if (!caja->hasFocus() || !caja->Locked()) return;
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(caja, &tab);
        });
    });
}

}  // namespace

// The form sees Escape before its cancel button does, and Enter moves on as Tab.
FormularioDatos::FormularioDatos(const QString& nombre)
    : Formulario(nombre, ui::TipoFormulario::Hijo, ui::Intro::ComoTab),
      mapa_([this](const std::function<bool()>& tomar) { return Tomar(tomar); },
            [this](const std::function<void()>& accion) { Ejecutar(accion); }) {
    setKeyPreview(true);
}

bool FormularioDatos::CambiosSinGuardar() const { return Modificado() || ui::Foco::Editado(*this); }

bool FormularioDatos::SalirSinGuardar(const QString& titulo) {
    const QString pregunta = SegunIdioma(QStringLiteral("Hay cambios sin guardar. ¿Desea salir sin guardarlos?"),
                                         QStringLiteral("Gorde gabeko aldaketak daude. Gorde gabe irten nahi duzu?"));
    return ui::MsgBox(pregunta, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, titulo) == ui::mb::Yes;
}

// Escape in an open pick list only closes the list, and a cancel button that cannot be pressed
// leaves nothing to ask about.
void FormularioDatos::Form_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != ui::tecla::Escape || HayListaVisible()) return;
    const QPushButton* cancelar = BotonCancelar();
    if (!cancelar || !cancelar->isVisible() || !cancelar->isEnabled()) return;
    EntregarEdicion();
    if (!Salir()) KeyAscii = 0;
}

void FormularioDatos::Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) {
    if (modoDescarga == ui::modo::MenuControl && !Salir()) cancelar = 1;
}

bool FormularioDatos::Salir() { return !CambiosSinGuardar() || SalirSinGuardar(Caption()); }

void FormularioDatos::Ejecutar(const std::function<void()>& accion) {
    try {
        accion();
    } catch (...) {
        PresentarRegistro();
        Enfocar(FocoPedido());
        throw;
    }
    if (fase() >= ui::Fase::Descargando) return;
    PresentarRegistro();
    Enfocar(FocoPedido());
}

bool FormularioDatos::Tomar(const std::function<bool()>& tomar) {
    bool tomado = false;
    try {
        tomado = tomar();
    } catch (...) {
        PresentarRegistro();
        Enfocar(FocoPedido());
        throw;
    }
    if (tomado && fase() < ui::Fase::Descargando) PresentarRegistro();
    return tomado;
}

void FormularioDatos::Mapear(const ui::Controles& controles, CajasRegistro cajas) {
    mapa_.Mapear(controles, std::move(cajas));
    for (ui::CajaTexto* caja : findChildren<ui::CajaTexto*>()) PasarSiCerrada(caja);
}

void FormularioDatos::MostrarCajas() { mapa_.Mostrar(); }


void FormularioDatos::Enfocar(const QString& control) {
    if (control.isEmpty()) return;
    QWidget* w = findChild<QWidget*>(control);
    if (w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void FormularioDatos::Subpantalla(const QString& pantalla) {
    EntregarRegistro(pantalla);
    if (!Descargar()) return;
    ui::Formularios().MostrarPantalla(pantalla);
}
