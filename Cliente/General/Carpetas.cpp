#include "Carpetas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "Compartido.h"

QString CarpetaPrograma() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QString RutaDeTablas(const QString& carpetaPrograma) {
    QString carpeta = carpetaPrograma;
    if (carpeta.size() > 1 && carpeta.endsWith(QLatin1Char('/'))) carpeta.chop(1);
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
    v.RutaBDLec = v.RutaTablas + QStringLiteral("QuelvaLec.mdb");
    v.RutaBDMod = v.RutaTablas + QStringLiteral("QuelvaMod.mdb");
}

QString CarpetaCopias(const QString& carpetaPrograma) { return carpetaPrograma + QStringLiteral("/backups/"); }
