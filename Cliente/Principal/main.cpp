#include <QApplication>

#include "General/Compartido.h"
#include "General/Pantallas/EntornoPrograma.h"
#include "General/Pantallas/TraduccionQt.h"
#include "General/Pantallas/frmInicio.h"
#include "General/generalInicio.h"
#include "MDIQuelva.h"
#include "Pantallas.h"
#include "SvrOrbeLib/Entorno.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "ui/Anfitrion.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"
#include "win32/Version.h"

QUELVA_SELLO_VERSION(QUELVA_VERSION);

int main(int argc, char** argv) {
    ui::AplicacionProtegida app(argc, argv);
    // The program ends when its main window unloads, not when the splash, the last window for a
    // moment, goes.
    app.setQuitOnLastWindowClosed(false);
    ui::EstablecerTituloAplicacion(QStringLiteral("Quelvaro"));
    SvrOrbeLib::RegistrarClases();
    RegistrarPantallas();
    EntornoPrograma entorno;
    SvrOrbeLib::InstalarEntorno(&entorno);

    Arranque arranque;
    arranque.carpetaPrograma = CarpetaPrograma();
    arranque.Mensaje = [](const QString& texto) { ui::MsgBox(texto, ui::mb::OKOnly); };
    // The settings are read by now: Qt's own dialogs speak the user's language from the splash on.
    arranque.MostrarInicio = [] {
        TraducirQt();
        (new frmInicio)->Mostrar();
    };
    arranque.CerrarInicio = [] {
        if (auto* inicio = ui::Formularios().Buscar<frmInicio>()) inicio->Descargar();
    };
    arranque.MostrarPrincipal = [] { (new MDIQuelva)->Mostrar(); };
    try {
        Main(arranque);
    } catch (const vb::Error& e) {
        // A failed start-up ends the program, after saying why.
        ui::MostrarError(e);
        return 1;
    }
    if (!MDIQuelva::Actual()) return 0;
    return app.exec();
}
