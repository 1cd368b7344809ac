#include "Http.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QUrl>

#include "red/Red.h"

namespace win32 {

namespace {

// The download of the network module beside the program, loaded the first time; nothing when the
// module is missing or is not the one the program expects.
red::FuncionDescarga Descarga() {
    static const red::FuncionDescarga descarga = []() -> red::FuncionDescarga {
        const QString ruta = QCoreApplication::applicationDirPath() + QStringLiteral("/" QUELVA_MODULO_RED);
        // Kept loaded until the program ends: the network library it brings registers itself in Qt.
        void* modulo = dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!modulo) return nullptr;
        return reinterpret_cast<red::FuncionDescarga>(dlsym(modulo, red::kDescarga));
    }();
    return descarga;
}

}  // namespace

red::Resultado DescargarURL(const std::string& direccion, std::string& contenido, int plazoMs) {
    if (!QCoreApplication::instance()) return red::Resultado::Fallida;
    if (!red::DireccionWeb(QUrl(QString::fromStdString(direccion), QUrl::StrictMode))) return red::Resultado::Fallida;
    const red::FuncionDescarga descarga = Descarga();
    if (!descarga) return red::Resultado::Fallida;
    return descarga(direccion.c_str(), plazoMs, &contenido);
}

}  // namespace win32
