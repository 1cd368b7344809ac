#include "ArranquePrograma.h"

#include <chrono>
#include <csignal>
#include <future>
#include <optional>

#include <QCoreApplication>
#include <QPointer>

#include "General/Compartido.h"
#include "General/OtraCopia.h"
#include "General/general.h"
#include "General/Pantallas/TraduccionQt.h"
#include "Arranque/Pantallas/frmInicio.h"
#include "Arranque/generalInicio.h"
#include "MDIQuelva.h"
#include "Pantallas.h"
#include "SvrOrbeLib/CopiaBase.h"
#include "General/MotivoFallo.h"
#include "SvrOrbeLib/Entorno.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "ui/Anfitrion.h"
#include "ui/Espera.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"
#include "vb/Marcas.h"

ArranquePrograma::ArranquePrograma() {
    // A write past the size a file may reach fails (EFBIG) and is told in words, instead of ending
    // the program.
    signal(SIGXFSZ, SIG_IGN);
    ui::EstablecerTituloAplicacion(QStringLiteral("Quelvaro"));
    // A screen that only reads, opened while another copy holds the file for a long piece of work,
    // meets the lock past the wait where no form catches it: what could not be done heads the box,
    // whose description says why in the vocabulary's words.
    ui::ExplicarError(vb::motor::Locked, [] {
        return SegunIdioma(QStringLiteral("No se han podido leer los datos de la base de datos de trabajo."),
                           QStringLiteral("Ezin izan dira lan datu baseko datuak irakurri."));
    });
    // The engine's errors are told by their cause in words; its own text goes to the log.
    ui::DescribirError(DescripcionParaElUsuario);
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

namespace {

// Beside another copy of the program that is saving into the user's data (a long import holds
// them for seconds) or restoring a backup over them (which holds them alone), the start-up's steps
// wait for it: the splash comes first meanwhile, and says so. The steps run on their own thread,
// started here when `main` did not start them ahead and another copy works on the data, while the
// windows paint. Nothing is shown when they are done without waiting. The borderless splash's
// close, the user's only way to give up, is kept until the other copy lets go: true when it was
// asked, and the program then ends.
bool EsperarPasosPrevios(const QString& carpetaPrograma, PasosPrevios*& previos, std::optional<PasosPrevios>& propios,
                         QPointer<frmInicio>& inicio) {
    const std::string datos = (RutaDeTablas(carpetaPrograma) + QStringLiteral("QuelvaMod.mdb")).toStdString();
    if (!previos) {
        if (!SvrOrbeLib::OcupadaPorOtraConexion(datos) && !vb::MarcadoEnUso(datos)) return false;
        previos = &propios.emplace(carpetaPrograma);
    }
    ui::Espera espera;
    auto hechos = std::async(std::launch::async, [previos] { previos->Esperar(); });
    while (hechos.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (!inicio && (previos->Marcando() || SvrOrbeLib::OcupadaPorOtraConexion(datos))) {
            inicio = new frmInicio;
            inicio->MostrarEsperando();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    espera.Terminar();
    return inicio && espera.CierrePedido(*inicio);
}

}  // namespace

ArranquePrograma::Resultado ArranquePrograma::Arrancar(const QString& carpetaPrograma, PasosPrevios* previos) {
    std::optional<PasosPrevios> propios;
    QPointer<frmInicio> esperando;
    if (EsperarPasosPrevios(carpetaPrograma, previos, propios, esperando)) {
        delete esperando;
        return Resultado::Terminado;
    }
    Arranque arranque;
    arranque.carpetaPrograma = carpetaPrograma;
    arranque.previos = previos;
    arranque.Mensaje = [](const QString& texto) { ui::MsgBox(texto, ui::mb::OKOnly); };
    // The settings are read by now: Qt's own dialogs speak the user's language from the splash on.
    arranque.MostrarInicio = [esperando] {
        TraducirQt();
        (esperando ? esperando.data() : new frmInicio)->Mostrar();
    };
    arranque.CerrarInicio = [] {
        if (auto* inicio = ui::Formularios().Buscar<frmInicio>()) inicio->Descargar();
    };
    arranque.MostrarPrincipal = [] { (new MDIQuelva)->Mostrar(); };
    try {
        Main(arranque);
    } catch (const BaseInutilizable& e) {
        delete esperando;
        ui::MsgBox(MensajeArranqueFallido(e), ui::mb::Critical);
        return Resultado::Fallido;
    } catch (const vb::Error& e) {
        delete esperando;
        // A failed start-up ends the program, after saying why.
        ui::MostrarError(e);
        return Resultado::Fallido;
    }
    if (!MDIQuelva::Actual()) return Resultado::Terminado;
    return Resultado::Principal;
}
