#pragma once
#include <QString>

#include "Arranque/Pantallas/EntornoPrograma.h"

class PasosPrevios;

// The program as it starts on a program folder: the server's and the component's classes, the
// program's screens, the windows in which the components speak, then the splash and the main
// window in their order. `main` runs it on the folder of the program file; the walk through the
// whole program runs it on a folder of its own.
class ArranquePrograma {
public:
    enum class Resultado {
        Principal,  // the main window is up: the event loop runs the program
        Terminado,  // the program ended before its main window (the update check asked for it)
        Fallido,    // start-up failed, and the user was told why
    };

    ArranquePrograma();
    ~ArranquePrograma();
    ArranquePrograma(const ArranquePrograma&) = delete;
    ArranquePrograma& operator=(const ArranquePrograma&) = delete;

    // `previos`: the steps before the splash, when `main` started them ahead on the same folder.
    Resultado Arrancar(const QString& carpetaPrograma, PasosPrevios* previos = nullptr);

private:
    EntornoPrograma entorno_;
    SvrOrbeLib::Entorno* anterior_;
};
