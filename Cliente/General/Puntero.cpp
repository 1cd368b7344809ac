#include "Puntero.h"

#include <QCursor>
#include <QGuiApplication>

// Without a screen (a test of the logic, the steps of the start-up before the toolkit) there is no
// pointer to set.
void PunteroReloj() {
    if (!qGuiApp) return;
    if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void PunteroNormal() {
    if (!qGuiApp) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}
