#include <QApplication>

#include "ArranquePrograma.h"
#include "General/generalInicio.h"
#include "ui/Guardia.h"
#include "win32/Version.h"

QUELVA_SELLO_VERSION(QUELVA_VERSION);

int main(int argc, char** argv) {
    ui::AplicacionProtegida app(argc, argv);
    // The program ends when its main window unloads, not when the splash, the last window for a
    // moment, goes.
    app.setQuitOnLastWindowClosed(false);
    ArranquePrograma programa;
    switch (programa.Arrancar(CarpetaPrograma())) {
    case ArranquePrograma::Resultado::Fallido:
        return 1;
    case ArranquePrograma::Resultado::Terminado:
        return 0;
    case ArranquePrograma::Resultado::Principal:
        break;
    }
    return app.exec();
}
