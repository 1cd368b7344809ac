/*
 * Shows one labelled window and runs the Qt event loop until it closes.
 */
#include <QApplication>
#include <QLabel>

#include "win32/Version.h"

QUELVA_SELLO_VERSION(QUELVA_VERSION);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel ventana("Quelvaro");
    ventana.show();
    return app.exec();
}
