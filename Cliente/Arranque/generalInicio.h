#pragma once
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <thread>

#include <QString>

#include "General/Carpetas.h"
#include "vb/Error.h"
#include "vb/FicheroJunto.h"

// Start-up of the program and the reading of its settings.

class PasosPrevios;

// What start-up needs of the windows; the program gives its own, a test gives none or its own.
struct Arranque {
    QString carpetaPrograma;
    // A message box with only an OK button and no icon.
    std::function<void(const QString& texto)> Mensaje;
    // The splash: returns once its wait (and the update check it may run) is over.
    std::function<void()> MostrarInicio;
    std::function<void()> CerrarInicio;
    // The main window, after which the event loop runs the program.
    std::function<void()> MostrarPrincipal;
    // The steps before the splash, when they were started ahead; Main waits for them.
    PasosPrevios* previos = nullptr;
};

// The start-up's steps before the splash (the named mutex, the version, the paths, the marks of the
// databases, the upgrade of the user database and the settings) show nothing when the program's version can be read, and
// need no toolkit: started on a thread of their own before the application object is made, they
// run while the toolkit starts. When the version cannot be read they stop after it, since its
// message comes before the rest and needs a window; Main goes on from where they stopped. A
// failure of theirs reaches the user from Main, at the point where it happened.
class PasosPrevios {
public:
    explicit PasosPrevios(const QString& carpetaPrograma);
    ~PasosPrevios();
    PasosPrevios(const PasosPrevios&) = delete;
    PasosPrevios& operator=(const PasosPrevios&) = delete;

    // How far they went; known once the thread is over.
    struct Avance {
        bool version = false;
        // The paths, the upgrade and the settings.
        bool datos = false;
        std::exception_ptr error;
    };
    const Avance& Esperar();
    // Whether they wait now for the marks of the databases, which only another copy that holds
    // one alone (a restore) makes them do.
    bool Marcando() const { return marcando_; }

private:
    Avance avance_;
    std::atomic<bool> marcando_ = false;
    std::thread hilo_;
};

// How long start-up waits for another process that holds one of its databases alone (another copy's
// restore takes a few seconds) before it ends, saying that the file is held.
inline constexpr std::chrono::milliseconds kEsperaMarca{30000};

// The whole start-up, in its one order: the named mutex, the program's version, the paths, the
// marks of both databases, the upgrade of the user database, the settings, the splash and the
// main window.
void Main(const Arranque& arranque);

// One of the two databases could not be used: the error as it rose (the same number and source,
// and the description start-up gives it), with the cause told in the user's words, in Spanish and
// in Basque, since the language is kept in the user database and may not be known yet.
class BaseInutilizable : public vb::Error {
public:
    enum class Base { Usuario, Referencia };
    BaseInutilizable(const vb::Error& error, std::string descripcion, Base base, const QString& ruta);
    // The user's data folder or database could not be made or cannot be written, as the system
    // said: the causes as given, the system's text for the log.
    BaseInutilizable(const vb::FalloFichero& fallo, QString castellano, QString euskera);

    const QString& Castellano() const { return castellano_; }
    const QString& Euskera() const { return euskera_; }
    // The error's own description, as the engine gave it, without a procedure's name in front.
    const QString& TextoMotor() const { return motor_; }

private:
    QString castellano_, euskera_, motor_;
};
// What a start-up that ends on it says: that the program cannot start and why, in Spanish and then
// in Basque, then the engine's own text, each after a blank line.
QString MensajeArranqueFallido(const BaseInutilizable& e);

// Has the data server bring the user database's structure up to date, showing the hourglass
// meanwhile when asked to and there is a screen. A failure rises as BaseInutilizable.
void ComprobarBDVersion(bool relojDeArena = true);
// Why a file cannot stand in for the user database: the check of the structure that start-up's
// upgrade makes, run on a copy of the file so that the file stays as it is. Nothing when it can.
std::optional<QString> MotivoBaseNoValida(const QString& fichero);
// The update address, the language, the update-at-start setting and the date range. A failure of
// the database read rises as BaseInutilizable, its number, source and description unchanged.
void LeerConfiguracion();
// The version of the program file in the folder, into VersionPrograma, VersionProducto and
// the version parts of oActOnline(); false when the file carries no readable version.
bool LeerVersionPrograma(const QString& carpetaPrograma);
