#include "Carpetas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "Compartido.h"
#include "vb/CarpetasCuenta.h"
#include "vb/FicheroJunto.h"

namespace {

// Where an installed program and its read-only files lie under the prefix (set by the build from
// the install directories).
const QString kInstalada = QStringLiteral("/" QUELVA_CARPETA_INSTALADA);
const QString kDatosInstalados = QStringLiteral("/" QUELVA_DATOS_INSTALADOS);
const QString kAjustesInstalados = QStringLiteral("/" QUELVA_AJUSTES_INSTALADOS);

QString SinBarraFinal(QString carpeta) {
    if (carpeta.size() > 1 && carpeta.endsWith(QLatin1Char('/'))) carpeta.chop(1);
    return carpeta;
}

// The user's data folder of the program, without a trailing "/"; "/quelvaro" alone for an account
// without a home, which PrepararCarpetaDatos refuses.
QString CarpetaUsuario() {
    return QFile::decodeName(vb::CarpetaBase("XDG_DATA_HOME", ".local/share").c_str()) + QStringLiteral("/quelvaro");
}

// The program's mark, in the user's data folder, that the folders an earlier version may have left
// open are closed: made once they are, and never looked past. What the user opens afterwards (an
// office that shares the data folder with its group) stays as the user set it.
constexpr char kCerradas[] = "/.quelvaro-cerrada";

// The folders an earlier version made as the file creation mask let it, open to the group or to
// every account, and the files of taxpayers' data it left in them (the database and its journal,
// backups, exports, error files; the state folder's notes), made the account's own: every folder
// and file under the data folder and the state folder, those only. What another account owns (a
// folder copied by root) is not the program's to change, nor is what a link leads to.
void CerrarCarpetasAnteriores(const QString& propia) {
    struct stat st {};
    const std::string estado = vb::CarpetaBase("XDG_STATE_HOME", ".local/state");
    for (const std::string& carpeta : {QFile::encodeName(propia).toStdString(), estado.empty() ? estado : estado + "/quelvaro"}) {
        if (carpeta.empty() || lstat(carpeta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        const auto cerrar = [](const std::string& ruta) {
            struct stat e {};
            if (lstat(ruta.c_str(), &e) != 0 || !(S_ISDIR(e.st_mode) || S_ISREG(e.st_mode)) || e.st_uid != geteuid()) return;
            if ((e.st_mode & 077) != 0 && chmod(ruta.c_str(), e.st_mode & 07700) != 0) throw vb::FalloFichero(ruta, errno);
        };
        cerrar(carpeta);
        namespace fs = std::filesystem;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(carpeta, fs::directory_options::skip_permission_denied, ec), fin; !ec && it != fin;
             it.increment(ec))
            cerrar(it->path().string());
        if (ec) throw vb::FalloFichero(carpeta, ec.value());
    }
}

std::string MarcaDeCerradas(const QString& propia) { return QFile::encodeName(propia + QLatin1String(kCerradas)).toStdString(); }

// Records that the folders are closed, once the data folder stands. A data folder the account may
// not write in (copied there by another account) takes no mark: the start goes on, to tell of the
// database it cannot write, and the next start closes again what is the account's.
void MarcarCerradas(const QString& propia) {
    const int fd = open(MarcaDeCerradas(propia).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) close(fd);
}

}  // namespace

QString CarpetaPrograma() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

bool ProgramaInstalado(const QString& carpetaPrograma) { return SinBarraFinal(carpetaPrograma).endsWith(kInstalada); }

QString CarpetaRecursos(const QString& carpetaPrograma) {
    const QString carpeta = SinBarraFinal(carpetaPrograma);
    if (!ProgramaInstalado(carpeta)) return carpeta;
    return carpeta.left(carpeta.size() - kInstalada.size()) + kDatosInstalados;
}

QString FicheroAjustesOficina(const QString& carpetaPrograma) {
    const QString carpeta = SinBarraFinal(carpetaPrograma);
    if (!ProgramaInstalado(carpeta)) return QString();
    return QDir::cleanPath(carpeta.left(carpeta.size() - kInstalada.size()) + kAjustesInstalados + QStringLiteral("/actualizacion.ini"));
}

QString CarpetaPropia(const QString& carpetaPrograma) {
    return ProgramaInstalado(carpetaPrograma) ? CarpetaUsuario() : SinBarraFinal(carpetaPrograma);
}

QString FicheroIntercambio(const QString& carpetaPrograma) {
    QString carpeta = CarpetaPropia(carpetaPrograma);
    if (ProgramaInstalado(carpetaPrograma)) {
        carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) carpeta = QFile::decodeName(vb::CarpetaPersonal().c_str());
    }
    return carpeta + QStringLiteral("/Contri.txt");
}

QString RutaDeTablas(const QString& carpetaPrograma) {
    if (ProgramaInstalado(carpetaPrograma)) return CarpetaUsuario() + QStringLiteral("/Tablas/");
    const QString carpeta = SinBarraFinal(carpetaPrograma);
    const QStringList partes = carpeta.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (partes[i].startsWith(QLatin1String("cliente"), Qt::CaseInsensitive)) {
            return partes.mid(0, i).join(QLatin1Char('/')) + QStringLiteral("/Tablas/");
        }
    }
    return carpeta + QStringLiteral("/Tablas/");
}

void InicializarTodo(const QString& carpetaPrograma) {
    ValoresGenerales& v = Valores();
    v.RutaTablas = RutaDeTablas(carpetaPrograma);
    // An installed program reads the installed reference data: a new version brings its own to
    // every user, whose data stay as they are.
    v.RutaBDLec = ProgramaInstalado(carpetaPrograma) ? CarpetaRecursos(carpetaPrograma) + QStringLiteral("/Tablas/QuelvaLec.mdb")
                                                     : v.RutaTablas + QStringLiteral("QuelvaLec.mdb");
    v.RutaBDMod = v.RutaTablas + QStringLiteral("QuelvaMod.mdb");
}

void ReservarFicherosPropios(const QString& carpetaPrograma) {
    const auto reservar = [](const QString& ruta, bool instalado = true) {
        vb::ReservarAlPrograma(QFile::encodeName(ruta).toStdString(), instalado);
    };
    // File by file: an installation under a user's own prefix has its read-only data in the same
    // folder as the user's.
    if (ProgramaInstalado(carpetaPrograma)) {
        reservar(SinBarraFinal(carpetaPrograma));
        reservar(CarpetaRecursos(carpetaPrograma) + QStringLiteral("/Tablas/QuelvaLec.mdb"));
        reservar(CarpetaRecursos(carpetaPrograma) + QStringLiteral("/QuelvaMod.mdb"));
    } else {
        // Beside the user's data, where another installation could replace it: marked as they are.
        reservar(RutaDeTablas(carpetaPrograma) + QStringLiteral("QuelvaLec.mdb"), false);
    }
    reservar(CarpetaRecursos(carpetaPrograma) + QStringLiteral("/Ayuda"));
}

void PrepararCarpetaDatos(const QString& carpetaPrograma) {
    if (!ProgramaInstalado(carpetaPrograma)) return;
    const QString propia = CarpetaUsuario();
    const QString casa = QFile::decodeName(vb::CarpetaPersonal().c_str());
    if (vb::CarpetaBase("XDG_DATA_HOME", ".local/share").empty()) throw vb::FalloFichero({}, ENOENT);
    // A home is the account's, made with it: the program makes none.
    if (!casa.isEmpty() && propia.startsWith(casa + QLatin1Char('/')) && !QFileInfo(casa).isDir())
        throw vb::FalloFichero(casa.toStdString(), ENOENT);
    struct stat st {};
    const bool cerradas = lstat(MarcaDeCerradas(propia).c_str(), &st) == 0;
    if (!cerradas) CerrarCarpetasAnteriores(propia);
    const QString tablas = RutaDeTablas(carpetaPrograma);
    vb::CrearCarpetaPrivada(QFile::encodeName(tablas).toStdString());
    if (!cerradas) MarcarCerradas(propia);
    const QString base = tablas + QStringLiteral("QuelvaMod.mdb");
    if (QFileInfo::exists(base)) return;
    const QString vacia = CarpetaRecursos(carpetaPrograma) + QStringLiteral("/QuelvaMod.mdb");
    const std::string destino = QFile::encodeName(base).toStdString();
    vb::FicheroJunto copia(destino);
    vb::CopiarEn(copia, QFile::encodeName(vacia).toStdString());
    // Another copy started at the same moment may have put its own there, and work on it.
    if (!QFileInfo::exists(base)) copia.PonerEn(destino);
}

QString CarpetaCopias(const QString& carpetaPrograma) { return CarpetaPropia(carpetaPrograma) + QStringLiteral("/backups/"); }
