#include "ComprobarActualizacion.h"

#include "ActualizacionOnline.h"
#include "Reloj.h"
#include "cActOnline.h"
#include "Compartido.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"

namespace {

bool PreferenciasVisibles() {
    const ui::Formulario* preferencias = ui::Formularios().Buscar(QStringLiteral("frmPreferencias"));
    return preferencias && preferencias->isVisible();
}

}  // namespace

void ComprobarActualizacion() {
    Reloj::Esperar(1, true);
    switch (BuscarActualizacion(PreferenciasVisibles())) {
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
}
