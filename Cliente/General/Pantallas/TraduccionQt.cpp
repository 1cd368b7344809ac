#include "TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "Compartido.h"

bool TraducirQt() {
    static QTranslator* traduccion = nullptr;
    if (traduccion) {
        QCoreApplication::removeTranslator(traduccion);
        delete traduccion;
        traduccion = nullptr;
    }
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QStringList idiomas = Idioma() == 0 ? QStringList{QStringLiteral("es")} : QStringList{QStringLiteral("eu"), QStringLiteral("es")};
    for (const QString& idioma : idiomas) {
        auto* t = new QTranslator;
        if (t->load(QStringLiteral("qtbase_") + idioma, carpeta)) {
            QCoreApplication::installTranslator(t);
            traduccion = t;
            return true;
        }
        delete t;
    }
    return false;
}
