#include "Pantallas.h"

#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "Contribuyentes/Pantallas/FrmConSeleccion.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "Declaraciones/Pantallas/FrmDecLista.h"
#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/Pantallas/FrmDeclaracion620.h"
#include "Declaraciones/Pantallas/FrmDeclaracionesPersona.h"
#include "Declaraciones/Pantallas/FrmPreSeleccion.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Declaraciones/Pantallas/FrmTerLista.h"
#include "General/Pantallas/FrmIdioma.h"
#include "General/Pantallas/frmAbout.h"
#include "General/Pantallas/frmPreferencias.h"
#include "Impresion/Pantallas/FrmImOf.h"
#include "MDIQuelva.h"
#include "Presentadores/Pantallas/FrmPreDatos.h"
#include "Presentadores/Pantallas/FrmPreLista.h"
#include "Utilidades/Pantallas/FrmExportar.h"
#include "Utilidades/Pantallas/FrmSinConexion.h"
#include "Utilidades/Pantallas/FrmTraspaso.h"
#include "Utilidades/Pantallas/FrmVersionCheck.h"
#include "Utilidades/Pantallas/frmimport.h"
#include "ui/Anfitrion.h"

namespace {

template <class F>
void Registrar(const char* nombre) {
    ui::Formularios().RegistrarPantalla(QLatin1String(nombre), [] { return new F(); });
}

}  // namespace

void RegistrarPantallas() {
    Registrar<MDIQuelva>("MDIQuelva");
    Registrar<FrmIdioma>("FrmIdioma");
    Registrar<frmAbout>("frmAbout");
    Registrar<frmPreferencias>("frmPreferencias");
    Registrar<FrmDecNueva>("FrmDecNueva");
    Registrar<FrmDeclaracion60X>("FrmDeclaracion60X");
    Registrar<FrmDeclaracion620>("FrmDeclaracion620");
    Registrar<FrmPreDatos>("FrmPreDatos");
    Registrar<FrmPreSeleccion>("FrmPreSeleccion");
    Registrar<FrmConSeleccion>("FrmConSeleccion");
    Registrar<FrmTerDatos>("FrmTerDatos");
    Registrar<FrmTerLista>("FrmTerLista");
    Registrar<frmConDatos>("frmConDatos");
    Registrar<FrmConLista>("FrmConLista");
    Registrar<FrmDecLista>("FrmDecLista");
    Registrar<FrmConDeclaraciones>("FrmConDeclaraciones");
    Registrar<FrmPreDeclaraciones>("FrmPreDeclaraciones");
    Registrar<FrmPreLista>("FrmPreLista");
    Registrar<FrmImOf>("FrmImOf");
    Registrar<FrmTraspaso>("FrmTraspaso");
    Registrar<FrmExportar>("FrmExportar");
    Registrar<frmimport>("frmimport");
    Registrar<FrmVersionCheck>("FrmVersionCheck");
    Registrar<FrmSinConexion>("FrmSinConexion");
}
