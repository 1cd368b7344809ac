#pragma once
#include "Mensajes.h"

namespace ui {

// The message boxes of the running program: the service MsgBox falls back on when no other
// one is put in place. The program's application object installs it.
class CajasMensaje : public ServicioMensajes {
public:
    int Mostrar(const Mensaje& mensaje) override;
    static void Instalar();
    // The caption of the button of an answer (mb::OK to mb::No) in the language of the
    // interface, which the program gives at start and at every change of language.
    static void PonerTextoBoton(int respuesta, const QString& texto);
};

}  // namespace ui
