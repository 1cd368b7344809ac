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
#include "General/Pantallas/gAyudaVentana.h"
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

// A screen of one of the main tasks, with its page of the help (Spanish, Basque) for F1.
template <class F>
void Registrar(const char* nombre, const char* ayuda, const char* laguntza) {
    ui::Formularios().RegistrarPantalla(QLatin1String(nombre), [ayuda, laguntza] {
        F* f = new F();
        AsignarAyuda(*f, QLatin1String(ayuda), QLatin1String(laguntza));
        return f;
    });
}

}  // namespace

void RegistrarPantallas() {
    Registrar<MDIQuelva>("MDIQuelva");
    Registrar<FrmIdioma>("FrmIdioma");
    Registrar<frmAbout>("frmAbout");
    Registrar<frmPreferencias>("frmPreferencias");
    Registrar<FrmDecNueva>("FrmDecNueva");
    Registrar<FrmDeclaracion60X>("FrmDeclaracion60X", "rellenar.html#60x", "bete.html#60x");
    Registrar<FrmDeclaracion620>("FrmDeclaracion620", "rellenar.html#620", "bete.html#620");
    Registrar<FrmPreDatos>("FrmPreDatos");
    Registrar<FrmPreSeleccion>("FrmPreSeleccion");
    Registrar<FrmConSeleccion>("FrmConSeleccion");
    Registrar<FrmTerDatos>("FrmTerDatos", "intervinientes.html#datos", "partaideak.html#datos");
    Registrar<FrmTerLista>("FrmTerLista", "intervinientes.html#lista", "partaideak.html#lista");
    Registrar<frmConDatos>("frmConDatos");
    Registrar<FrmConLista>("FrmConLista");
    Registrar<FrmDecLista>("FrmDecLista");
    Registrar<FrmConDeclaraciones>("FrmConDeclaraciones");
    Registrar<FrmPreDeclaraciones>("FrmPreDeclaraciones");
    Registrar<FrmPreLista>("FrmPreLista");
    Registrar<FrmImOf>("FrmImOf", "imprimir.html", "inprimatu.html");
    Registrar<FrmTraspaso>("FrmTraspaso");
    Registrar<FrmExportar>("FrmExportar");
    Registrar<frmimport>("frmimport");
    Registrar<FrmVersionCheck>("FrmVersionCheck");
    Registrar<FrmSinConexion>("FrmSinConexion");
}
