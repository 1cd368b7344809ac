#include "ArranquePrograma.h"

#include <csignal>

#include "General/Compartido.h"
#include "General/OtraCopia.h"
#include "General/general.h"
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

ArranquePrograma::ArranquePrograma() {
    // A write past the size a file may reach fails (EFBIG) and is told as a full disk, instead of
    // ending the program.
    signal(SIGXFSZ, SIG_IGN);
    ui::EstablecerTituloAplicacion(QStringLiteral("Quelvaro"));
    // A screen that only reads, opened while another copy holds the file for a long piece of work,
    // meets the lock past the wait where no form catches it.
    ui::ExplicarError(kErrBloqueada, OtraCopiaGuardando);
    ui::MarcoDeError([] {
        return ui::PalabrasDeError{
            SegunIdioma(QStringLiteral("Se ha producido el error %1.\n\nOrigen: %2\nDescripción: %3"),
                        QStringLiteral("%1 errorea gertatu da.\n\nJatorria: %2\nDeskribapena: %3")),
            SegunIdioma(QStringLiteral("Error desconocido"), QStringLiteral("Errore ezezaguna"))};
    });
    SvrOrbeLib::RegistrarClases();
    RegistrarPantallas();
    anterior_ = SvrOrbeLib::InstalarEntorno(&entorno_);
}

ArranquePrograma::~ArranquePrograma() { SvrOrbeLib::InstalarEntorno(anterior_); }

ArranquePrograma::Resultado ArranquePrograma::Arrancar(const QString& carpetaPrograma, PasosPrevios* previos) {
    Arranque arranque;
    arranque.carpetaPrograma = carpetaPrograma;
    arranque.previos = previos;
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
    } catch (const BaseInutilizable& e) {
        ui::MsgBox(MensajeArranqueFallido(e), ui::mb::Critical);
        return Resultado::Fallido;
    } catch (const vb::Error& e) {
        // A failed start-up ends the program, after saying why.
        ui::MostrarError(e);
        return Resultado::Fallido;
    }
    return MDIQuelva::Actual() ? Resultado::Principal : Resultado::Terminado;
}
