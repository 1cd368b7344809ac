#include "generalInicio.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QStringList>
#include <QThread>

#include "AvisosTraspaso.h"
#include "Clases.h"
#include "Compartido.h"
#include "MotivoFallo.h"
#include "OtraCopia.h"
#include "Recursos.h"
#include "Reloj.h"
#include "_cTraspaso.h"
#include "cActOnline.h"
#include "cGeneral.h"
#include "general.h"
#include "SvrOrbeLib/CopiaBase.h"
#include "com/Objeto.h"
#include "vb/CarpetasCuenta.h"
#include "vb/Error.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "vb/Marcas.h"
#include "win32/Mutex.h"
#include "win32/Version.h"

namespace {

using Base = BaseInutilizable::Base;

// A database's first bytes, which the engine writes in every file of its own.
bool TieneCabeceraDeBase(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3", 16);
}

// Why the file cannot be used, as the user can act on it: the file is not there, cannot be read,
// is not this program's, or is no database at all; in Spanish and in Basque.
std::pair<QString, QString> Causa(const vb::Error& e, Base base, const QString& ruta) {
    const bool usuario = base == Base::Usuario;
    const QString c = (usuario ? QStringLiteral("el fichero de sus datos (%1)") : QStringLiteral("el fichero de datos de referencia del programa (%1)")).arg(ruta);
    const QString k = (usuario ? QStringLiteral("zure datuen fitxategia (%1)") : QStringLiteral("programaren erreferentziako datuen fitxategia (%1)")).arg(ruta);
    const QFileInfo fichero(ruta);
    std::pair<QString, QString> r;
    if (!fichero.exists())
        r = {QStringLiteral("no se encuentra ") + c, QStringLiteral("ez da aurkitu ") + k};
    else if (!fichero.isReadable() || (usuario && !fichero.isWritable()))
        r = {QStringLiteral("no tiene permiso para abrir ") + c, QStringLiteral("ez duzu baimenik ") + k + QStringLiteral(" irekitzeko")};
    else if (usuario && BloqueadaPorOtraCopia(e))
        // The start-up waited for it longer than a save waits: a long import or data copy.
        r = {QStringLiteral("otra copia del programa está guardando datos en el fichero de sus datos (%1). Espere a que "
                            "termine y vuelva a intentarlo")
                 .arg(ruta),
             QStringLiteral("programaren beste kopia bat datuak gordetzen ari da zure datuen fitxategian (%1). Itxaron "
                            "amaitu arte eta saiatu berriro")
                 .arg(ruta)};
    else if (usuario && e.number() == SvrQuelva::_cTraspaso::EstructuraDesconocida)
        r = {c + QStringLiteral(" no es una base de datos de este programa"), k + QStringLiteral(" ez da programa honen datu-basea")};
    else if (usuario && e.number() == SvrQuelva::_cTraspaso::VersionPosterior)
        // The file is left as it was: the later version still opens it.
        r = {c + QStringLiteral(" es de una versión posterior del programa; instale esa versión o una más reciente"),
             k + QStringLiteral(" programaren bertsio berriago batekoa da; instalatu bertsio hori edo berriagoa")};
    else if (!TieneCabeceraDeBase(ruta))
        r = {c + QStringLiteral(" está dañado o no es una base de datos"), k + QStringLiteral(" hondatuta dago edo ez da datu-basea")};
    else
        r = {QStringLiteral("no se puede abrir ") + c, QStringLiteral("ezin da ") + k + QStringLiteral(" ireki")};
    // The reference data come with the program.
    if (!usuario) {
        r.first += QStringLiteral("; vuelva a instalar el programa");
        r.second += QStringLiteral("; instalatu berriro programa");
    }
    return {r.first + QLatin1Char('.'), r.second + QLatin1Char('.')};
}

// The reads of one database: a failure rises as the database's, unchanged.
void EnBase(Base base, const QString& ruta, const std::function<void()>& leer) {
    try {
        leer();
    } catch (const BaseInutilizable&) {
        throw;
    } catch (const vb::Error& e) {
        throw BaseInutilizable(e, e.description(), base, ruta);
    }
}

// The hourglass while the user database is upgraded, where there is a screen; the usual pointer
// again however the upgrade ends.
class RelojDeArena {
public:
    RelojDeArena() : pantalla_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (pantalla_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RelojDeArena() {
        if (pantalla_) QGuiApplication::restoreOverrideCursor();
    }
    RelojDeArena(const RelojDeArena&) = delete;
    RelojDeArena& operator=(const RelojDeArena&) = delete;

private:
    bool pantalla_;
};

void Llamar(const std::function<void()>& paso) {
    if (paso) paso();
}

}  // namespace

namespace {

// Held, never looked at, until the process ends: a second copy starts as well.
void CrearMutex() { Valores().MutexPrograma = win32::CreateMutex("Quelvaro"); }

// The copies of the user's data that backups and restores killed on their way left beside the
// data and the backup: one listing of each folder; and what killed writers left in any other folder
// they wrote in, with the engine's journal of a copy. A copy another running program still writes
// stays.
void QuitarRestosDeCopias(const QString& carpetaPrograma) {
    SvrOrbeLib::QuitarRestos(RutaBDMod().toStdString());
    SvrOrbeLib::QuitarRestos((CarpetaCopias(carpetaPrograma) + QLatin1String(kCopiaDatos)).toStdString());
    for (const std::string& resto : vb::QuitarRestosRecordados()) std::remove((resto + "-journal").c_str());
}

// The database could not be marked: the file it met (the database, or the lock file beside it) and
// the cause, in Spanish and in Basque, with what the user may do.
BaseInutilizable SinMarca(const vb::FalloFichero& e, Base base, const QString& ruta) {
    const bool usuario = base == Base::Usuario;
    const QString nativa = QDir::toNativeSeparators(ruta);
    const QString c = (usuario ? QStringLiteral("el fichero de sus datos (%1)") : QStringLiteral("el fichero de datos de referencia del programa (%1)")).arg(nativa);
    const QString k = (usuario ? QStringLiteral("zure datuen fitxategia (%1)") : QStringLiteral("programaren erreferentziako datuen fitxategia (%1)")).arg(nativa);
    const vb::CausaFallo causa = vb::CausaDe(e.code().value());
    const QString fichero = QDir::toNativeSeparators(QFile::decodeName(e.Fichero().c_str()));
    // The lock file beside it, by which the copies of the program working on it see each other.
    if (fichero.endsWith(QLatin1String(".quelvaro-en-uso")))
        return BaseInutilizable(
            e,
            QStringLiteral("no puede avisar a las demás copias del programa de que trabaja con %1, porque no puede abrir el fichero "
                           "%2: %3. Si no hay ninguna copia del programa abierta con estos datos, borre ese fichero (o pida que lo "
                           "borre a quien lo creó) y vuelva a iniciar el programa.")
                .arg(c, fichero, QString::fromStdString(vb::Palabras(causa, false, vb::Accion::Leer))),
            QStringLiteral("ezin die programaren gainerako kopiei jakinarazi %1 erabiltzen ari dela, ezin baitu %2 fitxategia ireki: "
                           "%3. Datu hauekin programaren kopiarik irekita ez badago, ezabatu fitxategi hori (edo eskatu sortu zuenari "
                           "ezabatzeko) eta abiarazi berriro programa.")
                .arg(k, fichero, QString::fromStdString(vb::Palabras(causa, true, vb::Accion::Leer))));
    return BaseInutilizable(e,
                            QStringLiteral("no puede marcar como en uso %1: %2.").arg(c, QString::fromStdString(vb::Palabras(causa, false))),
                            QStringLiteral("ezin du %1 erabiltzen ari den gisa markatu: %2.").arg(k, QString::fromStdString(vb::Palabras(causa, true))));
}

// No writer, of this copy or another, may go over the databases this one works on: from before
// the upgrade on, which reads and rewrites the user's file. A mark waits only while another copy
// holds the file alone (a restore), up to kEsperaMarca; `marcando` says meanwhile that the steps
// wait there. A database that cannot be marked is not worked on: start-up ends, saying why.
void MarcarBases(std::atomic<bool>* marcando) {
    if (marcando) *marcando = true;
    const auto marcar = [marcando](Base base, const QString& ruta) {
        try {
            return vb::MarcarParaTrabajar(QFile::encodeName(ruta).toStdString(), Reloj::Limite(kEsperaMarca));
        } catch (const vb::FalloFichero& e) {
            if (marcando) *marcando = false;
            throw SinMarca(e, base, ruta);
        }
    };
    Valores().BaseEnUso = marcar(Base::Usuario, RutaBDMod());
    Valores().ReferenciaEnUso = marcar(Base::Referencia, RutaBDLec());
    if (marcando) *marcando = false;
}

// The user's data refused for what the system said of them: the sentence of each language with the
// path (%1) and the cause in the vocabulary's words (%2).
BaseInutilizable Inutilizable(const vb::FalloFichero& e, const QString& ruta, const char* castellano, const char* euskera) {
    const vb::CausaFallo causa = vb::CausaDe(e.code().value());
    const QString nativa = QDir::toNativeSeparators(ruta);
    return BaseInutilizable(e, QString::fromUtf8(castellano).arg(nativa, QString::fromStdString(vb::Palabras(causa, false))),
                            QString::fromUtf8(euskera).arg(nativa, QString::fromStdString(vb::Palabras(causa, true))));
}

// The user's data folder, told by its real cause when it cannot be made: the home missing, no
// permission, a full disk, a read-only disk.
void PrepararDatos(const QString& carpetaPrograma) {
    try {
        PrepararCarpetaDatos(carpetaPrograma);
    } catch (const vb::FalloFichero& e) {
        if (e.Fichero().empty())
            throw BaseInutilizable(e, QStringLiteral("su cuenta no tiene carpeta personal (HOME)."),
                                   QStringLiteral("zure kontuak ez du karpeta pertsonalik (HOME)."));
        QString ruta = QFile::decodeName(e.Fichero().c_str());
        if (e.code().value() == ENOENT && e.Fichero() == vb::CarpetaPersonal())
            throw BaseInutilizable(e, QStringLiteral("no existe su carpeta personal (%1).").arg(QDir::toNativeSeparators(ruta)),
                                   QStringLiteral("ez dago zure karpeta pertsonala (%1).").arg(QDir::toNativeSeparators(ruta)));
        // A file of its own inside it is the program's business: the user knows the folder.
        const QString propia = CarpetaPropia(carpetaPrograma);
        if (ruta.startsWith(propia + QLatin1Char('/'))) ruta = propia;
        throw Inutilizable(e, ruta, "no se puede preparar la carpeta de sus datos (%1): %2.",
                           "ezin da zure datuen karpeta prestatu (%1): %2.");
    }
}

// A user database the account may read but not write (a folder copied by another account) is told
// before any form is filled, not at the first save. Asked of the system, not by opening the file: a
// descriptor of it closed would end the engine's locks. A missing file is the opening's to tell.
void ComprobarEscritura(const QString& base) {
    const QByteArray fichero = QFile::encodeName(base);
    // The engine's journal is made beside it.
    const QByteArray carpeta = QFile::encodeName(QFileInfo(base).absolutePath());
    for (const QByteArray& ruta : {fichero, carpeta}) {
        if (access(ruta.constData(), W_OK) == 0 || errno == ENOENT) continue;
        const int error = errno;
        throw Inutilizable(vb::FalloFichero(ruta.toStdString(), error), base, "no se puede guardar en el fichero de sus datos (%1): %2.",
                           "ezin da zure datuen fitxategian gorde (%1): %2.");
    }
}

void LeerDatos(const QString& carpetaPrograma, bool relojDeArena, std::atomic<bool>* marcando = nullptr) {
    InicializarTodo(carpetaPrograma);
    ReservarFicherosPropios(carpetaPrograma);
    PrepararDatos(carpetaPrograma);
    ComprobarEscritura(RutaBDMod());
    QuitarRestosDeCopias(carpetaPrograma);
    MarcarBases(marcando);
    ComprobarBDVersion(relojDeArena);
    CompletarAvisosPendientes(RutaBDMod());
    LeerConfiguracion();
}

}  // namespace

PasosPrevios::PasosPrevios(const QString& carpetaPrograma) {
    // The toolkit takes for its main thread the first thread that uses it: this one, named
    // before the other starts.
    QThread::currentThread();
    hilo_ = std::thread([this, carpetaPrograma] {
        // Whatever fails here is the start-up's failure, which Main reports in its place.
        try {
            CrearMutex();
            avance_.version = LeerVersionPrograma(carpetaPrograma);
            if (!avance_.version) return;
            // No hourglass: there is no window yet, and the toolkit may be starting on the other
            // thread.
            LeerDatos(carpetaPrograma, false, &marcando_);
            avance_.datos = true;
        } catch (...) {
            avance_.error = std::current_exception();
        }
    });
}

PasosPrevios::~PasosPrevios() { Esperar(); }

const PasosPrevios::Avance& PasosPrevios::Esperar() {
    if (hilo_.joinable()) hilo_.join();
    return avance_;
}

void Main(const Arranque& a) {
    PasosPrevios::Avance previo;
    if (a.previos) {
        previo = a.previos->Esperar();
        // Nothing was shown before the failure, wherever it happened.
        if (previo.error) std::rethrow_exception(previo.error);
    } else {
        CrearMutex();
        previo.version = LeerVersionPrograma(a.carpetaPrograma);
    }
    if (!previo.version && a.Mensaje) a.Mensaje(Texto(425));
    if (!previo.datos) LeerDatos(a.carpetaPrograma, true);
    Llamar(a.MostrarInicio);
    Llamar(a.CerrarInicio);
    // The update check of the splash may have ended the program.
    if (!Valores().FinPedido) Llamar(a.MostrarPrincipal);
}

namespace {

// The data server's upgrade of a user database, which refuses a file that is not one. Its answer
// True is the server's word that the program must not go on.
bool Actualizar(const QString& ruta) {
    auto traspaso = com::CreateObject<SvrQuelva::_cTraspaso>(SvrQuelva::clsid::cTraspaso);
    traspaso->mdbmod(ruta.toStdString());
    traspaso->mdbPath(RutaTablas().toStdString());
    return traspaso->Traspaso();
}

}  // namespace

void ComprobarBDVersion(bool relojDeArena) {
    try {
        std::optional<RelojDeArena> reloj;
        if (relojDeArena) reloj.emplace();
        // It ends at once, as it is: no exit handler tears the toolkit down under the threads that
        // start-up may have started.
        if (Actualizar(RutaBDMod())) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
    } catch (const vb::Error& e) {
        // Start-up errors reach the user with the procedure's qualified name in front.
        throw BaseInutilizable(e, "MDIQuelva.ComprobarBDVersion" + e.description() + "\r\n", Base::Usuario, RutaBDMod());
    }
}

BaseInutilizable::BaseInutilizable(const vb::Error& error, std::string descripcion, Base base, const QString& ruta)
    : vb::Error(error.number(), error.source(), std::move(descripcion)),
      motor_(QString::fromStdString(error.description()).trimmed()) {
    std::tie(castellano_, euskera_) = Causa(error, base, ruta);
}

BaseInutilizable::BaseInutilizable(const vb::FalloFichero& fallo, QString castellano, QString euskera)
    : vb::Error(vb::motor::CannotOpen, "MDIQuelva.PrepararCarpetaDatos", fallo.what()),
      castellano_(std::move(castellano)),
      euskera_(std::move(euskera)),
      motor_(QString::fromLocal8Bit(fallo.what())) {}

QString MensajeArranqueFallido(const BaseInutilizable& e) {
    // The engine's own words are for the log; the box says the cause in both languages.
    AnotarError(e.number(), e.source(), e.TextoMotor());
    return QStringLiteral("No se puede iniciar el programa: ") + e.Castellano() + QStringLiteral("\n\nEzin da programa abiarazi: ") +
           e.Euskera();
}

namespace {

// What the data server's check of the structure found missing, in the user's words: its
// description ends naming the table, the column of a table or the row of settings that the file
// lacks. Nothing more than the file's refusal when it names none of them.
QString LoQueFalta(const QString& descripcion) {
    static const QRegularExpression tabla(QStringLiteral(": it lacks the table (\\w+)\\.$"));
    static const QRegularExpression columna(QStringLiteral(": it lacks the column (\\w+) of the table (\\w+)\\.$"));
    static const QRegularExpression ajustes(QStringLiteral(": it lacks the row of settings in the table (\\w+)\\.$"));
    if (const auto m = columna.match(descripcion); m.hasMatch())
        return SegunIdioma(QStringLiteral("Le falta la columna %1 de la tabla %2."), QStringLiteral("%2 taulako %1 zutabea falta zaio."))
            .arg(m.captured(1), m.captured(2));
    if (const auto m = tabla.match(descripcion); m.hasMatch())
        return SegunIdioma(QStringLiteral("Le falta la tabla %1."), QStringLiteral("%1 taula falta zaio.")).arg(m.captured(1));
    if (const auto m = ajustes.match(descripcion); m.hasMatch())
        return SegunIdioma(QStringLiteral("Le falta la fila de ajustes de la tabla %1."),
                           QStringLiteral("%1 taulako ezarpenen errenkada falta zaio."))
            .arg(m.captured(1));
    return QString();
}

}  // namespace

namespace {

// A disk that takes no more, when what was written lies in the temporary folder.
vb::CausaFallo EnTemporal(vb::CausaFallo causa) {
    return causa == vb::CausaFallo::DiscoLleno ? vb::CausaFallo::TemporalLleno : causa;
}

// Copies the chosen file into the temporary folder, whole, for the check to work on. A failure
// raises with its cause: reading the chosen file, or writing the copy (a full temporary folder is
// told as such, not as a full disk).
void CopiarParaComprobar(const QString& fichero, vb::FicheroJunto& copia) {
    const std::string origen = QFile::encodeName(fichero).toStdString();
    try {
        vb::CopiarEn(copia, origen);
    } catch (const vb::FalloFichero& e) {
        const int error = e.code().value();
        const vb::CausaFallo causa = vb::CausaDe(error);
        throw SvrOrbeLib::ErrorCopia(e.Fichero(), std::strerror(error), 0, e.Fichero() == origen ? causa : EnTemporal(causa));
    }
}

}  // namespace

// What the file lacks is told in the user's language (nothing when the check names nothing). A
// check that could not be made is no verdict on the file: it raises with its cause in the
// vocabulary, the engine's or the system's words going to the log.
std::optional<QString> MotivoBaseNoValida(const QString& fichero) {
    // A temporary file of the program's own, locked while it lives: a check killed half way leaves
    // a copy of the user's data that the next start removes, and one that runs is not touched.
    const std::string junto = QFile::encodeName(QDir::temp().filePath(QFileInfo(fichero).fileName())).toStdString();
    auto temporal = [&] {
        try {
            return vb::FicheroJunto(junto);
        } catch (const vb::FalloFichero& e) {
            const int error = e.code().value();
            throw SvrOrbeLib::ErrorCopia(e.Fichero(), std::strerror(error), 0, EnTemporal(vb::CausaDe(error)));
        }
    }();
    const QString copia = QFile::decodeName(temporal.Ruta().c_str());
    CopiarParaComprobar(fichero, temporal);
    try {
        Actualizar(copia);
    } catch (const vb::Error& e) {
        if (e.number() == SvrQuelva::_cTraspaso::EstructuraDesconocida) return LoQueFalta(QString::fromStdString(e.description()));
        AnotarError(e);
        const vb::CausaFallo causa = vb::CausaDeMotor(e.number());
        if (causa == vb::CausaFallo::NoEsBase) return QString();
        // The check writes only the copy, which lies in the temporary folder.
        throw SvrOrbeLib::ErrorCopia(fichero.toStdString(), e.description(), e.number(), EnTemporal(causa));
    }
    return std::nullopt;
}

void LeerConfiguracion() {
    EnBase(Base::Referencia, RutaBDLec(), [] { oActOnline().ObtenerURLAct(FicheroAjustesOficina(CarpetaPrograma())); });
    EnBase(Base::Usuario, RutaBDMod(), [] {
        oGeneral().LeerIdioma();
        oActOnline().LeerActOnline();
    });
    EnBase(Base::Referencia, RutaBDLec(), [] { oGeneral().LeerFechaMinimaMaxima(); });
}

bool LeerVersionPrograma(const QString& carpetaPrograma) {
    cActOnline& act = oActOnline();
    act.ActFile = carpetaPrograma + QStringLiteral("/Quelvar");
    const auto version = win32::LeerVersionFichero(act.ActFile.toStdString());
    if (!version) return false;
    const auto& f = version->fichero;
    const auto& p = version->producto;
    act.ProgVer1 = QString::number(f[0]);
    act.ProgVer2 = QString::number(f[1]);
    act.ProgVer3 = QString::number(f[3]);
    Valores().VersionPrograma = act.ProgVer1 + QLatin1Char('.') + act.ProgVer2 + QLatin1Char('.') + act.ProgVer3;
    Valores().VersionProducto = QStringLiteral("%1.%2.%3.%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]);
    return true;
}
