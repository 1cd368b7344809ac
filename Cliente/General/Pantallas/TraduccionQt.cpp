#include "TraduccionQt.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "Compartido.h"
#include "Recursos.h"
#include "general.h"
#include "ui/CajasMensaje.h"

namespace {

// The translations in place for the language of the interface, the last one consulted first.
std::vector<std::unique_ptr<QTranslator>>& Instaladas() {
    static std::vector<std::unique_ptr<QTranslator>> instaladas;
    return instaladas;
}

bool Instalar(const QString& fichero, const QString& carpeta) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(fichero, carpeta)) return false;
    QCoreApplication::installTranslator(t.get());
    Instaladas().push_back(std::move(t));
    return true;
}

// The buttons of the program's message boxes: Aceptar and Cancelar as the string table has them.
void TraducirBotones() {
    ui::CajasMensaje::PonerTextoBoton(ui::mb::OK, Texto(225));
    ui::CajasMensaje::PonerTextoBoton(ui::mb::Cancel, Texto(5));
    ui::CajasMensaje::PonerTextoBoton(ui::mb::Yes, SegunIdioma(QStringLiteral("&Sí"), QStringLiteral("&Bai")));
    ui::CajasMensaje::PonerTextoBoton(ui::mb::No, SegunIdioma(QStringLiteral("&No"), QStringLiteral("&Ez")));
}

}  // namespace

bool TraducirQt() {
    for (const auto& t : Instaladas()) QCoreApplication::removeTranslator(t.get());
    Instaladas().clear();
    TraducirBotones();
    // Qt's Spanish lacks a few texts, which the program's own Spanish adds over it. Basque mode
    // puts the program's own translation over both, which keeps the texts it does not cover out
    // of English.
    const bool deQt = Instalar(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool espanol = Instalar(QStringLiteral("qt_es"), QStringLiteral(":/traducciones")) && deQt;
    return Idioma() == 0 ? espanol : Instalar(QStringLiteral("qt_eu"), QStringLiteral(":/traducciones"));
}
