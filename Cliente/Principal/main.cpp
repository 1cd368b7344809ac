#include <QApplication>

#include "ArranquePrograma.h"
#include "General/Imagenes.h"
#include "General/Recursos.h"
#include "Arranque/generalInicio.h"
#include "com/Objeto.h"
#include "ui/Guardia.h"
#include "ui/Precarga.h"
#include "win32/Version.h"

QUELVA_SELLO_VERSION(QUELVA_VERSION);

int main(int argc, char** argv) {
    // The splash's and the main window's pictures on a screen of 800 x 600 (2.4 MB) and what the
    // toolkit allocates for the first windows; on a larger screen the rest of the main window's
    // picture is taken as it is first written, as before.
    ui::ReservarMemoria(4 << 20);
    // The steps before the splash read files and databases only: they run while the toolkit starts.
    const QString carpeta = CarpetaPrograma();
    PasosPrevios previos(carpeta);
    // The server is loaded anyway by the first start-up step that asks it for an object, the
    // splash shows texts of the string table and the main window shows its toolbar.
    ui::Precarga precarga(
        [] {
            com::Preload("svrQuelva");
            PrepararTextos();
        },
        Imagenes::PrepararBarra);
    // The windows' class, as the desktop entry's StartupWMClass names it, whatever name the
    // program was started by (the launcher's link, the program file), and the entry's name, by
    // which a desktop that asks the program finds its entry and icon.
    QCoreApplication::setApplicationName(QStringLiteral("Quelvar"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quelvaro.Quelvaro"));
    ui::AplicacionProtegida app(argc, argv);
    const auto espera = precarga.ConAplicacion();
    // The program ends when its main window unloads, not when the splash, the last window for a
    // moment, goes.
    app.setQuitOnLastWindowClosed(false);
    ArranquePrograma programa;
    switch (programa.Arrancar(carpeta, &previos)) {
    case ArranquePrograma::Resultado::Fallido:
        return 1;
    case ArranquePrograma::Resultado::Terminado:
        return 0;
    case ArranquePrograma::Resultado::Principal:
        break;
    }
    return app.exec();
}
