#pragma once
// Where the tests write the pictures of the program: to docs/ when the test binary was given
// QUELVA_DOCS (the folder) and the environment asks for them with QUELVA_DOCS set; to a temporary
// folder otherwise.
#include <QDir>
#include <QString>

namespace prueba {

inline QString CarpetaCapturas() {
#ifdef QUELVA_DOCS
    const QString carpeta = qEnvironmentVariableIsSet("QUELVA_DOCS") ? QStringLiteral(QUELVA_DOCS) : QDir::tempPath();
#else
    const QString carpeta = QDir::tempPath();
#endif
    QDir().mkpath(carpeta);
    return carpeta;
}

}  // namespace prueba
