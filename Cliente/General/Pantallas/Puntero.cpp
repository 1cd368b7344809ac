/*
 * Sets the wait cursor by replacing the top override cursor or pushing one, and restores the
 * normal cursor by popping every override, so one PunteroNormal undoes any number of PunteroReloj
 * calls.
 */
#include "Puntero.h"

#include <QCursor>
#include <QGuiApplication>

void PunteroReloj() {
    if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void PunteroNormal() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}
