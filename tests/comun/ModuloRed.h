#pragma once
// The network module beside the test program, opened as the download opens it (the same module,
// loaded once), for the calls only the tests make to it. A test target that includes this gives
// QUELVA_MODULO_RED, the module's file name.
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QFile>

#include "ServidorWeb.h"
#include "win32/Http.h"

namespace prueba {

// A function the module exports for the tests; it throws when the module or the function is missing.
template <class Funcion>
Funcion FuncionDeRed(const char* nombre) {
    const QString ruta = QCoreApplication::applicationDirPath() + QStringLiteral("/" QUELVA_MODULO_RED);
    void* modulo = dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
    void* funcion = modulo ? dlsym(modulo, nombre) : nullptr;
    if (!funcion) throw std::runtime_error(std::string("the network module's ") + nombre + ": " + dlerror());
    return reinterpret_cast<Funcion>(funcion);
}

// From then on the downloads trust the test run's own certificate authority, which signed the
// secure ServidorWeb's certificate.
inline void ConfiarEnAutoridadPrueba() {
    FuncionDeRed<win32::red::FuncionAutoridades>(win32::red::kAutoridadesPrueba)(AutoridadPrueba::Una().Certificado().toUtf8().constData());
}

}  // namespace prueba
