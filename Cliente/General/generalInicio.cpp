/*
 * Start-up steps: finding the program folder, deriving the tables folder and the two database
 * paths into the shared Valores(), reading the configuration through the oActOnline and oGeneral
 * objects, and reading the program's version resource. The paths set by InicializarTodo come from
 * the folder handed to it, and LeerVersionPrograma fills in cActOnline's file and version fields
 * and the version texts in Valores().
 */
#include "generalInicio.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "Compartido.h"
#include "cActOnline.h"
#include "cGeneral.h"
#include "vb/Error.h"
#include "win32/Version.h"

namespace {

// Start-up errors reach the user with the procedure's qualified name in front.
[[noreturn]] void Relanzar(const vb::Error& e, const std::string& procedimiento) {
    // Keeps the number and source and puts the procedure name directly before the description,
    // with no separator between them.
    throw vb::Error(e.number(), e.source(), procedimiento + e.description() + "\r\n");
}

}  // namespace

QString CarpetaPrograma() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Without a QCoreApplication, resolves /proc/self/exe and takes the folder of the executable.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QString RutaDeTablas(const QString& carpetaPrograma) {
    QString carpeta = carpetaPrograma;
    // Drops a trailing slash, but never turns "/" into an empty path.
    if (carpeta.size() > 1 && carpeta.endsWith(QLatin1Char('/'))) carpeta.chop(1);
    const QStringList partes = carpeta.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        // The first part of the path that starts with "cliente" (case ignored) cuts the path
        // there: "/opt/app/Cliente/bin" gives "/opt/app/Tablas/". Without such a part, Tablas lies
        // inside the program folder.
        if (partes[i].startsWith(QLatin1String("cliente"), Qt::CaseInsensitive)) {
            return partes.mid(0, i).join(QLatin1Char('/')) + QStringLiteral("/Tablas/");
        }
    }
    return carpeta + QStringLiteral("/Tablas/");
}

void InicializarTodo(const QString& carpetaPrograma) {
    try {
        ValoresGenerales& v = Valores();
        v.RutaTablas = RutaDeTablas(carpetaPrograma);
        v.RutaBDLec = v.RutaTablas + QStringLiteral("QuelvaLec.mdb");
        v.RutaBDMod = v.RutaTablas + QStringLiteral("QuelvaMod.mdb");
    } catch (const vb::Error& e) {
        Relanzar(e, "General.InicializarTodo");
    }
}

void LeerConfiguracion() {
    oActOnline().ObtenerURLAct();
    oGeneral().LeerIdioma();
    oActOnline().LeerActOnline();
    oGeneral().LeerFechaMinimaMaxima();
}

bool LeerVersionPrograma(const QString& carpetaPrograma) {
    cActOnline& act = oActOnline();
    act.ActFile = carpetaPrograma + QStringLiteral("/Quelvar");
    const auto version = win32::LeerVersionFichero(act.ActFile.toStdString());
    // Without version information, returns false with ActFile already set and the version fields
    // unchanged.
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
