#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include <QApplication>
#include <QObject>

namespace vb {
class Error;
}

namespace ui {

// An error must never cross the toolkit's own frames (event delivery, signal dispatch): every
// handler of a form runs inside Proteger, which shows an escaping error (number, source,
// description) in a message box and returns to the event loop, so one failed action never
// takes the rest of the user's work with it.
void Proteger(const std::function<void()>& accion);
void MostrarError(const vb::Error& error);
// The program's own words for the errors of one number, in the language the user has at the time:
// the box of such an error shows them first, then its number, source and description.
void ExplicarError(int32_t numero, std::function<QString()> palabras);
// How the box tells an error's description, in the language the user has at the time: by default
// the description it was raised with.
void DescribirError(std::function<QString(const vb::Error&)> describir);
// The words around an error's number (%1), source (%2) and description (%3) in its box, and the
// description of an error that carries none, in the language the user has at the time.
struct PalabrasDeError {
    QString marco;
    QString desconocido;
};
void MarcoDeError(std::function<PalabrasDeError()> palabras);

// Connects a handler through the guard. The handler takes the signal's arguments or none; an
// argument the signal passes by reference reaches the handler as that reference (a KeyPress
// handler that sets the code to 0 refuses the key).
template <class Emisor, class Senal, class Funcion>
QMetaObject::Connection Conectar(const Emisor* emisor, Senal senal, const QObject* contexto, Funcion f) {
    return QObject::connect(emisor, senal, contexto, [f = std::move(f)](auto&&... args) mutable {
        Proteger([&] {
            if constexpr (std::is_invocable_v<Funcion&, decltype(args)...>)
                std::invoke(f, std::forward<decltype(args)>(args)...);
            else
                std::invoke(f);
        });
    });
}

// The same for a member function of the receiver (a form's handler).
template <class Emisor, class Senal, class Receptor, class R, class... P>
QMetaObject::Connection Conectar(const Emisor* emisor, Senal senal, Receptor* receptor, R (Receptor::*metodo)(P...)) {
    return Conectar(emisor, senal, receptor,
                    [receptor, metodo](P... args) { (receptor->*metodo)(std::forward<P>(args)...); });
}

// The application of the program: the last net under the guard, for an error that escapes
// from code that was not connected through it.
class AplicacionProtegida : public QApplication {
public:
    AplicacionProtegida(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace ui
