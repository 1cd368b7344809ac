#pragma once

#include <cstdlib>
#include <iostream>

#include <QString>

#include "Arranque/generalInicio.h"

// Starts the program of the folder in this process, without windows, and ends the process: with 1,
// after writing on the error output what the start-up's box says of its refusal, or with 0 when it
// started. What a death test runs.
[[noreturn]] inline void ArrancarYTerminar(const QString& carpetaPrograma) {
    Arranque a;
    a.carpetaPrograma = carpetaPrograma;
    try {
        Main(a);
    } catch (const BaseInutilizable& e) {
        std::cerr << MensajeArranqueFallido(e).toStdString() << std::flush;
        std::_Exit(1);
    }
    std::_Exit(0);
}
