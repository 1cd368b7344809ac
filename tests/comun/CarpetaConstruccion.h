#pragma once
// The folder of the build the test program belongs to (the test programs stand in its bin/): where
// a test writes what must stay with the build or is too big for the system's temporary folder.
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace prueba {

inline QString CarpetaConstruccion() {
    return QDir::cleanPath(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/.."));
}

}  // namespace prueba
