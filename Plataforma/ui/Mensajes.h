#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include <QString>

#include "Errores.h"

namespace ui {

// Buttons, icons and default button of a message box, added together as the program writes
// them (vbYesNo + vbQuestion + vbDefaultButton2), and the answers.
namespace mb {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

// One message box as the program asks for it.
struct Mensaje {
    QString texto;
    QString titulo;  // the program's title when the caller gives none
    int estilo = 0;  // the sum the caller gave

    int botones() const { return estilo & 0x0F; }
    int icono() const { return estilo & 0x70; }
    int botonPorDefecto() const;  // 1, 2 or 3
    // The answers of the buttons, in the order they are shown.
    std::vector<int> respuestas() const;
    // The answer of the default button.
    int respuestaPorDefecto() const;
};

// Shows message boxes. The program has one service at a time; tests put a scripted one in. The
// service itself needs no widgets, so the program's logic can ask its questions through it.
class ServicioMensajes {
public:
    virtual ~ServicioMensajes() = default;
    virtual int Mostrar(const Mensaje& mensaje) = 0;
};

// Message box of the running program: shows it and answers the button pressed.
int MsgBox(const QString& texto, int estilo = mb::OKOnly, const QString& titulo = QString());

// Title of the message boxes shown without a title of their own.
void EstablecerTituloAplicacion(const QString& titulo);
QString TituloAplicacion();

// The service used when none is put in place (the real message boxes, which need widgets). With
// neither, MsgBox raises kErrSinServicioMensajes.
void InstalarServicioPorDefecto(ServicioMensajes* servicio);

// Puts a service in place and gives back the one it replaces (nullptr: the real message boxes).
ServicioMensajes* InstalarServicioMensajes(ServicioMensajes* servicio);

// A service for tests: it records every message and answers from a queue; with the queue
// empty it answers the default button, as a user pressing Enter would. It puts itself in
// place while it lives.
class GuionMensajes : public ServicioMensajes {
public:
    GuionMensajes();
    ~GuionMensajes() override;
    GuionMensajes(const GuionMensajes&) = delete;
    GuionMensajes& operator=(const GuionMensajes&) = delete;

    void Responder(int respuesta) { respuestas_.push_back(respuesta); }
    const std::vector<Mensaje>& Mostrados() const { return mostrados_; }
    void Olvidar() { mostrados_.clear(); }
    int Mostrar(const Mensaje& mensaje) override;

private:
    std::deque<int> respuestas_;
    std::vector<Mensaje> mostrados_;
    ServicioMensajes* anterior_;
};

}  // namespace ui
