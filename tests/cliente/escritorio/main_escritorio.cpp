// The tests of the program on a real desktop. They run on the offscreen platform, where their web
// server and their look at the databases need no screen; the program they drive is this same file
// started again with "--programa <folder>", as `main` starts it on that installation, on the
// platform and the display its environment names.
#include <gtest/gtest.h>

#include <cstring>

#include "ArranquePrograma.h"
#include "Observador.h"
#include "ui/Guardia.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--programa") == 0) {
        ui::AplicacionProtegida app(argc, argv);
        // The program ends when its main window unloads, not when the splash goes.
        app.setQuitOnLastWindowClosed(false);
        if (const QString fichero = qEnvironmentVariable("QUELVA_FOCO_PRUEBA"); !fichero.isEmpty())
            app.installEventFilter(new prueba::Observador(fichero, &app));
        ArranquePrograma programa;
        switch (programa.Arrancar(QString::fromLocal8Bit(argv[2]))) {
        case ArranquePrograma::Resultado::Fallido: return 1;
        case ArranquePrograma::Resultado::Terminado: return 0;
        case ArranquePrograma::Resultado::Principal: break;
        }
        return app.exec();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::AplicacionProtegida app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
