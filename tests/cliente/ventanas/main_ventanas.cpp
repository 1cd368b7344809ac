// The window tests run inside the program's own application object, on the offscreen platform
// unless another one was asked for, with every wait of the program cut to nothing.
#include <gtest/gtest.h>

#include "General/Reloj.h"
#include "ui/Guardia.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::AplicacionProtegida app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Reloj::FijarEscala(0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
