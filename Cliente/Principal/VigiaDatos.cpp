#include "VigiaDatos.h"

#include <QFile>
#include <QFileInfo>

#include "vb/FicheroNombrado.h"
#include "vb/Marcas.h"

VigiaDatos::VigiaDatos(const QStringList& bases) {
    for (const QString& base : bases) {
        // The folder of the file the name stands for, where the rename happens.
        const QString nombrado = QFile::decodeName(vb::FicheroNombrado(QFile::encodeName(base).toStdString()).c_str());
        const QString carpeta = QFileInfo(nombrado).absolutePath();
        if (!vigia_.directories().contains(carpeta)) vigia_.addPath(carpeta);
    }
    QObject::connect(&vigia_, &QFileSystemWatcher::directoryChanged, [] { vb::SeguirMarcas(); });
}
