#pragma once
// Where the tests write the pictures of the program: to docs/ when the test binary was given
// QUELVA_DOCS (the folder) and the environment asks for them with QUELVA_DOCS set; otherwise to
// the folder "capturas" of the build the test program belongs to (the test programs stand in its
// bin/), so that the pictures of one build stay with it and never mix with another's.
#include <QDir>
#include <QString>

#include "CarpetaConstruccion.h"

namespace prueba {

inline QString CarpetaCapturas() {
#ifdef QUELVA_DOCS
    if (qEnvironmentVariableIsSet("QUELVA_DOCS")) {
        QDir().mkpath(QStringLiteral(QUELVA_DOCS));
        return QStringLiteral(QUELVA_DOCS);
    }
#endif
    const QString carpeta = CarpetaConstruccion() + QStringLiteral("/capturas");
    QDir().mkpath(carpeta);
    return carpeta;
}

}  // namespace prueba
