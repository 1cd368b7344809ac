#include "Carpetas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "Compartido.h"
#include "MotivoFallo.h"
#include "vb/FicheroJunto.h"

namespace {

// Where an installed program and its read-only files lie under the prefix (set by the build from
// the install directories).
const QString kInstalada = QStringLiteral("/" QUELVA_CARPETA_INSTALADA);
const QString kDatosInstalados = QStringLiteral("/" QUELVA_DATOS_INSTALADOS);

QString SinBarraFinal(QString carpeta) {
    if (carpeta.size() > 1 && carpeta.endsWith(QLatin1Char('/'))) carpeta.chop(1);
    return carpeta;
}

// The user's data folder of the program, without a trailing "/".
QString CarpetaUsuario() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quelvaro");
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

QString CarpetaPropia(const QString& carpetaPrograma) {
    return ProgramaInstalado(carpetaPrograma) ? CarpetaUsuario() : SinBarraFinal(carpetaPrograma);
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
    const auto reservar = [](const QString& ruta) { vb::ReservarAlPrograma(QFile::encodeName(ruta).toStdString()); };
    // File by file: an installation under a user's own prefix has its read-only data in the same
    // folder as the user's.
    if (ProgramaInstalado(carpetaPrograma)) {
        reservar(SinBarraFinal(carpetaPrograma));
        reservar(CarpetaRecursos(carpetaPrograma) + QStringLiteral("/Tablas/QuelvaLec.mdb"));
        reservar(CarpetaRecursos(carpetaPrograma) + QStringLiteral("/QuelvaMod.mdb"));
    } else {
        reservar(RutaDeTablas(carpetaPrograma) + QStringLiteral("QuelvaLec.mdb"));
    }
    reservar(CarpetaRecursos(carpetaPrograma) + QStringLiteral("/Ayuda"));
}

void PrepararCarpetaDatos(const QString& carpetaPrograma) {
    if (!ProgramaInstalado(carpetaPrograma)) return;
    const QString tablas = RutaDeTablas(carpetaPrograma);
    const QString base = tablas + QStringLiteral("QuelvaMod.mdb");
    if (QFileInfo::exists(base) || !QDir().mkpath(tablas)) return;
    const QString vacia = CarpetaRecursos(carpetaPrograma) + QStringLiteral("/QuelvaMod.mdb");
    const std::string destino = QFile::encodeName(base).toStdString();
    try {
        vb::FicheroJunto copia(destino);
        vb::CopiarEn(copia, QFile::encodeName(vacia).toStdString());
        // Another copy started at the same moment may have put its own there, and work on it.
        if (!QFileInfo::exists(base)) copia.PonerEn(destino);
    } catch (const vb::FalloFichero& e) {
        AnotarError(0, "PrepararCarpetaDatos", QString::fromStdString(e.Fichero() + ": " + e.code().message()));
    }
}

QString CarpetaCopias(const QString& carpetaPrograma) { return CarpetaPropia(carpetaPrograma) + QStringLiteral("/backups/"); }
