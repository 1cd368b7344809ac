#include "ComprobarActualizacion.h"

#include "Actualizacion/ActualizacionOnline.h"
#include "General/Reloj.h"
#include "General/cActOnline.h"
#include "General/Compartido.h"
#include "ui/Anfitrion.h"
#include "ui/Espera.h"
#include "General/general.h"
#include "ui/FormularioMDI.h"
#include "ui/Mensajes.h"

namespace {

bool PreferenciasVisibles() {
    const ui::Formulario* preferencias = ui::Formularios().Buscar(QStringLiteral("frmPreferencias"));
    return preferencias && preferencias->isVisible();
}

}  // namespace

void ComprobarActualizacion() {
    if (!HayDireccionActualizacion()) {
        // Only the user who asked for the look in the preferences hears why nothing was looked at.
        const cActOnline::Rechazo& rechazada = oActOnline().Rechazada;
        if (!PreferenciasVisibles()) return;
        if (!rechazada.first.isEmpty())
            ui::MsgBox(SegunIdioma(rechazada.first, rechazada.second), ui::mb::Exclamation);
        else
            ui::MsgBox(SegunIdioma(QStringLiteral("No se puede buscar una versión nueva: no hay configurada ninguna dirección de actualizaciones."),
                                   QStringLiteral("Ezin da bertsio berririk bilatu: ez dago eguneratzeen helbiderik konfiguratuta.")),
                       ui::mb::Information);
        return;
    }
    // The outcome is told over the window that asked for the look; a close asked of a window
    // meanwhile is done after it.
    ui::Espera espera;
    Reloj::Esperar(1, true);
    const VentanaActualizacion ventana = BuscarActualizacion(PreferenciasVisibles());
    espera.Terminar();
    switch (ventana) {
    case VentanaActualizacion::SinConexion:
        ui::Formularios().Pantalla(QStringLiteral("FrmSinConexion"))->MostrarModal();
        break;
    case VentanaActualizacion::Version:
        ui::Formularios().Pantalla(QStringLiteral("FrmVersionCheck"))->MostrarModal();
        oActOnline().SitAct = actualizacion::kRecibida;
        break;
    case VentanaActualizacion::Ninguna:
        break;
    }
    espera.Cumplir();
}
