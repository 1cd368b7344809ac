/*
 * Registers each screen of the program with the form host under its name, as a factory that makes
 * a new screen on every call. Screens given two help pages get them attached as they are made, and
 * those of them that are dialogs also get an F1 of their own. Screens registered with a name only
 * carry no page, so MostrarAyudaDe on them opens the contents.
 */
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
#include "Arranque/Pantallas/FrmIdioma.h"
#include "frmAbout.h"
#include "Arranque/Pantallas/frmPreferencias.h"
#include "gAyudaVentana.h"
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

// The plain form: the screen has no help page of its own.
template <class F>
void Registrar(const char* nombre) {
    // The factory makes a new F on each call and hands it to the host; the name given here is the
    // one other screens open it by.
    ui::Formularios().RegistrarPantalla(QLatin1String(nombre), [] { return new F(); });
}

// A screen with its page of the help (Spanish, Basque) for F1. A dialog answers F1 itself: the
// main window's F1 does not reach a window that blocks it.
template <class F>
void Registrar(const char* nombre, const char* ayuda, const char* laguntza) {
    // The lambda keeps the two pointers, not copies of the text, so only strings that last as long
    // as the registrations may be passed, as the literals below do.
    ui::Formularios().RegistrarPantalla(QLatin1String(nombre), [ayuda, laguntza] {
        F* f = new F();
        // The pages are put on the screen as it is made, before the host can show it, so F1 finds
        // them the first time.
        AsignarAyuda(*f, QLatin1String(ayuda), QLatin1String(laguntza));
        // Tipo() is read right after construction, so a dialog must take its type in its own
        // constructor, as frmAbout passes Dialogo to Formulario.
        if (f->Tipo() == ui::TipoFormulario::Dialogo) AtenderF1(*f);
        return f;
    });
}

}  // namespace

void RegistrarPantallas() {
    Registrar<MDIQuelva>("MDIQuelva");
    Registrar<FrmIdioma>("FrmIdioma");
    Registrar<frmAbout>("frmAbout");
    // The pair is Spanish then Basque; a part after '#' is a place inside the page, so
    // "utilidades.html#preferencias" opens utilidades.html at preferencias.
    Registrar<frmPreferencias>("frmPreferencias", "utilidades.html#preferencias", "aukerak.html#lehentasunak");
    Registrar<FrmDecNueva>("FrmDecNueva");
    Registrar<FrmDeclaracion60X>("FrmDeclaracion60X", "rellenar.html#60x", "bete.html#60x");
    Registrar<FrmDeclaracion620>("FrmDeclaracion620", "rellenar.html#620", "bete.html#620");
    Registrar<FrmPreDatos>("FrmPreDatos", "contribuyentes.html#presentadores", "zergadunak.html#aurkezleak");
    Registrar<FrmPreSeleccion>("FrmPreSeleccion", "contribuyentes.html#presentadores", "zergadunak.html#aurkezleak");
    Registrar<FrmConSeleccion>("FrmConSeleccion", "contribuyentes.html", "zergadunak.html");
    Registrar<FrmTerDatos>("FrmTerDatos", "intervinientes.html#datos", "partaideak.html#datos");
    Registrar<FrmTerLista>("FrmTerLista", "intervinientes.html#lista", "partaideak.html#lista");
    Registrar<frmConDatos>("frmConDatos", "contribuyentes.html", "zergadunak.html");
    Registrar<FrmConLista>("FrmConLista", "contribuyentes.html", "zergadunak.html");
    Registrar<FrmDecLista>("FrmDecLista", "declaraciones.html", "aitorpenak.html");
    Registrar<FrmConDeclaraciones>("FrmConDeclaraciones", "contribuyentes.html", "zergadunak.html");
    Registrar<FrmPreDeclaraciones>("FrmPreDeclaraciones", "contribuyentes.html#presentadores", "zergadunak.html#aurkezleak");
    Registrar<FrmPreLista>("FrmPreLista", "contribuyentes.html#presentadores", "zergadunak.html#aurkezleak");
    Registrar<FrmImOf>("FrmImOf", "imprimir.html", "inprimatu.html");
    Registrar<FrmTraspaso>("FrmTraspaso", "utilidades.html#traspasar", "aukerak.html#lekualdatu");
    Registrar<FrmExportar>("FrmExportar", "utilidades.html#exportar", "aukerak.html#esportatu");
    // The import screen shares the export screen's pages.
    Registrar<frmimport>("frmimport", "utilidades.html#exportar", "aukerak.html#esportatu");
    // Registered with a name only, like the main window, the language chooser, the about window
    // and the model chooser.
    Registrar<FrmVersionCheck>("FrmVersionCheck");
    Registrar<FrmSinConexion>("FrmSinConexion");
}
