// The list tests run inside the program's own application object, on the offscreen platform unless
// another one was asked for.
#include <gtest/gtest.h>

#include "ui/Guardia.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::AplicacionProtegida app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
