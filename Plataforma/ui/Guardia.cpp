/*
 * Shows an error that escapes a guarded action in a critical message box. The box's frame, the
 * per-number explanations and the way a description is told are each replaceable hooks, read again
 * every time a box is built.
 */
#include "Guardia.h"

#include <exception>
#include <map>
#include <utility>

#include "Mensajes.h"
#include "vb/Error.h"

namespace ui {
namespace {

// An error that is not one of the runtime's: shown as the runtime's internal error.
constexpr int32_t ErrorInterno = 51;

// An error raised while a box is already up, say from an event its loop delivers, is dropped
// rather than stacked on top.
bool mostrando = false;

std::map<int32_t, std::function<QString()>>& Explicaciones() {
    static std::map<int32_t, std::function<QString()>> explicaciones;
    return explicaciones;
}

std::function<PalabrasDeError()>& Palabras() {
    static std::function<PalabrasDeError()> palabras = [] {
        return PalabrasDeError{QStringLiteral("Se ha producido el error %1.\n\nOrigen: %2\nDescripción: %3"),
                               QStringLiteral("Error desconocido")};
    };
    return palabras;
}

std::function<QString(const vb::Error&)>& Descripcion() {
    static std::function<QString(const vb::Error&)> describir = [](const vb::Error& e) {
        return QString::fromStdString(e.description());
    };
    return describir;
}

void Mostrar(int32_t numero, const QString& origen, const QString& descripcion) {
    // An error raised while the box of another one is up is not shown on top of it.
    if (mostrando) return;
    mostrando = true;
    // arg(numero) fills %1, then the two-argument arg fills %2 and %3 in one pass, so a "%3"
    // inside the source text is not replaced again.
    QString texto = Palabras()().marco.arg(numero).arg(origen, descripcion);
    if (const auto e = Explicaciones().find(numero); e != Explicaciones().end()) texto = e->second() + QStringLiteral("\n\n") + texto;
    MsgBox(texto, mb::Critical);
    mostrando = false;
}

}  // namespace

void MostrarError(const vb::Error& error) {
    Mostrar(error.number(), QString::fromStdString(error.source()), Descripcion()(error));
}

void DescribirError(std::function<QString(const vb::Error&)> describir) { Descripcion() = std::move(describir); }

void ExplicarError(int32_t numero, std::function<QString()> palabras) { Explicaciones()[numero] = std::move(palabras); }

void MarcoDeError(std::function<PalabrasDeError()> palabras) { Palabras() = std::move(palabras); }

void Proteger(const std::function<void()>& accion) {
    // A vb::Error keeps its own number and source. Any other exception shows as the internal
    // error, with the application title as its source and its what() text, or the unknown-error
    // words, as its description.
    try {
        accion();
    } catch (const vb::Error& e) {
        MostrarError(e);
    } catch (const std::exception& e) {
        Mostrar(ErrorInterno, TituloAplicacion(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Mostrar(ErrorInterno, TituloAplicacion(), Palabras()().desconocido);
    }
}

}  // namespace ui
