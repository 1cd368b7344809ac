#pragma once
#include <QString>

#include "ui/Anfitrion.h"

// Shows the screen of that name where the program has it: a screen hands over to another one that
// a smaller build (or a test) may leave out, and an empty name means there is none to go back to.
inline void MostrarSiRegistrada(const QString& pantalla) {
    if (!pantalla.isEmpty() && ui::Formularios().PantallaRegistrada(pantalla)) ui::Formularios().MostrarPantalla(pantalla);
}
