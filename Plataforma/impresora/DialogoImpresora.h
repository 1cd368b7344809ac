#pragma once
#include <deque>
#include <memory>

#include "Destino.h"

namespace impresora {

class Printer;

enum class RespuestaDialogo { Aceptado, Cancelado, Fallido };

// The printer dialog, as a service: the program has one in place at a time, the system's
// unless a test put a scripted one.
class DialogoImpresora {
public:
    virtual ~DialogoImpresora() = default;
    // Shows the dialog over the active window; once accepted, the printer prints where and as
    // the user chose. Printing to a file proposes the file in `carpeta` when one is given.
    virtual RespuestaDialogo Mostrar(Printer& impresora, const QString& carpeta) = 0;
};

// Puts a dialog in place and gives back the one it replaces (nullptr: the system's).
DialogoImpresora* InstalarDialogoImpresora(DialogoImpresora* dialogo);

// Shows the dialog in place, proposing a file in `carpeta` for printing to a file. Cancelled,
// it raises 32755 when cancelError asks for it and returns otherwise; a dialog that could not be
// shown raises -32768.
void ShowPrinter(Printer& impresora, bool cancelError, const QString& carpeta = {});

// A dialog for tests: answers from a queue and counts how often it was shown; with the queue
// empty it accepts, as a user pressing Enter would. An accepted answer may bring the
// destination the user chose. It puts itself in place while it lives.
class GuionDialogoImpresora : public DialogoImpresora {
public:
    GuionDialogoImpresora();
    ~GuionDialogoImpresora() override;
    GuionDialogoImpresora(const GuionDialogoImpresora&) = delete;
    GuionDialogoImpresora& operator=(const GuionDialogoImpresora&) = delete;

    void Responder(RespuestaDialogo respuesta, std::shared_ptr<Destino> elegido = nullptr);
    int Mostrado() const { return mostrado_; }
    RespuestaDialogo Mostrar(Printer& impresora, const QString& carpeta) override;

private:
    std::deque<std::pair<RespuestaDialogo, std::shared_ptr<Destino>>> respuestas_;
    int mostrado_ = 0;
    DialogoImpresora* anterior_;
};

}  // namespace impresora
