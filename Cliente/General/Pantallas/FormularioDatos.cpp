/*
 * Base of entry forms: Escape and the window's close box both go through Salir, which asks only
 * when CambiosSinGuardar finds a change. Ejecutar and Tomar wrap user actions so the record is
 * shown again and the requested focus restored afterwards, even when the action throws. Mapear
 * ties each box to its record row and keeps the pair in mapeadas_, the state that MostrarCajas and
 * Cerrable later read. Mapear must run before MostrarCajas has anything to refresh.
 */
#include "FormularioDatos.h"

#include <algorithm>

#include <QPushButton>

#include "General/Pantallas/VistaDomicilio.h"
#include "General/Pantallas/generalControles.h"
#include "general.h"
#include "ui/Anfitrion.h"
#include "ui/CajaNum.h"
#include "ui/Colores.h"
#include "ui/Foco.h"
#include "ui/FormularioMDI.h"
#include "ui/Mensajes.h"
#include "ui/TablaControles.h"
#include "ui/Teclas.h"

// The form sees Escape before its cancel button does, and Enter moves on as Tab.
FormularioDatos::FormularioDatos(const QString& nombre) : Formulario(nombre, ui::TipoFormulario::Hijo, ui::Intro::ComoTab) {
    setKeyPreview(true);
}

// Counts the model's own flag and also a box whose edited text has not reached the record yet.
bool FormularioDatos::CambiosSinGuardar() const { return Modificado() || ui::Foco::Editado(*this); }

bool FormularioDatos::SalirSinGuardar(const QString& titulo) {
    const QString pregunta = SegunIdioma(QStringLiteral("Hay cambios sin guardar. ¿Desea salir sin guardarlos?"),
                                         QStringLiteral("Gorde gabeko aldaketak daude. Gorde gabe irten nahi duzu?"));
    return ui::MsgBox(pregunta, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, titulo) == ui::mb::Yes;
}

// Escape in an open pick list only closes the list, and a cancel button that cannot be pressed
// leaves nothing to ask about.
void FormularioDatos::Form_KeyPress(int16_t& KeyAscii) {
    // Escape in an open pick list only closes the list, so the early return leaves it alone.
    if (KeyAscii != ui::tecla::Escape || HayListaVisible()) return;
    const QPushButton* cancelar = BotonCancelar();
    if (!cancelar || !cancelar->isVisible() || !cancelar->isEnabled()) return;
    // The box being edited hands its text over first, without its check.
    EntregarEdicion();
    // Setting KeyAscii to 0 swallows the Escape, so the cancel button is not pressed and the form
    // stays.
    if (!Salir()) KeyAscii = 0;
}

void FormularioDatos::Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) {
    // Only the close box (MenuControl) asks; other unload modes pass without a question.
    if (modoDescarga == ui::modo::MenuControl && !Salir()) cancelar = 1;
}

bool FormularioDatos::Salir() { return !CambiosSinGuardar() || SalirSinGuardar(Caption()); }

void FormularioDatos::Ejecutar(const std::function<void()>& accion) {
    try {
        accion();
    } catch (...) {
        // On a throw the screen is brought back in line with the record before the error goes on.
        PresentarRegistro();
        Enfocar(FocoPedido());
        throw;
    }
    // An action that started unloading the form leaves nothing to redraw.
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
    // Redraws only when the take changed the record; the result feeds the box's check.
    if (tomado && fase() < ui::Fase::Descargando) PresentarRegistro();
    return tomado;
}

void FormularioDatos::Mapear(const ui::Controles& controles, CajasRegistro cajas) {
    for (CajaRegistro& fila : cajas) {
        auto* caja = controles.Dar<ui::CajaTexto>(fila.caja);
        if (fila.tomar) AlSalir(caja, [caja, tomar = fila.tomar] { return tomar(caja->Text()); }, fila.comprobar);
        // A box closed to the user passes the focus on when a click puts it there.
        if (fila.abierta) {
            ui::Conectar(caja, &ui::CajaTexto::GotFocus, this, [caja] {
                // A locked box passes the focus on, so a click cannot leave the user in it.
                if (caja->Locked()) ui::EnviarTab();
            });
        }
        mapeadas_.emplace_back(caja, std::move(fila));
    }
}

void FormularioDatos::MostrarCajas() {
    for (const auto& [caja, fila] : mapeadas_) {
        if (fila.abierta) {
            const bool abierta = fila.abierta();
            caja->setLocked(!abierta);
            caja->setBackColor(abierta ? ui::ColorAbierto : ui::ColorBloqueado);
            caja->setTabStop(abierta);
        }
        if (fila.formato) {
            // Only numeric boxes take a format; for other boxes the cast gives null.
            if (auto* numero = qobject_cast<ui::CajaNum*>(caja)) numero->setFormato(fila.formato());
        }
        if (fila.mostrado) PonerTexto(*caja, fila.mostrado());
    }
}

bool FormularioDatos::Cerrable(const ui::CajaTexto* caja) const {
    // True only for a box mapped with an abierta rule.
    return std::any_of(mapeadas_.begin(), mapeadas_.end(),
                       [caja](const auto& mapeada) { return mapeada.first == caja && mapeada.second.abierta; });
}

VistaDomicilio* FormularioDatos::MapearDomicilio(ModeloDomicilio& modelo, ControlesDomicilio controles) {
    // The view is a child of the form, and its actions run through Ejecutar.
    return new VistaDomicilio(modelo, std::move(controles), [this](const std::function<void()>& accion) { Ejecutar(accion); },
                              this);
}

void FormularioDatos::Enfocar(const QString& control) {
    if (control.isEmpty()) return;
    QWidget* w = findChild<QWidget*>(control);
    // An empty, unknown or hidden control leaves the focus where it is.
    if (w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

void FormularioDatos::Subpantalla(const QString& pantalla) {
    EntregarRegistro(pantalla);
    // When Descargar refuses, the other screen is not shown.
    if (!Descargar()) return;
    ui::Formularios().MostrarPantalla(pantalla);
}
