#pragma once
#include <span>

#include "ui/TablaControles.h"

// The control tables of the program's forms are built with the program's own resources: captions
// read through Texto (the language's offset + id), the program's key filters (Caracter is
// FiltrarCaracter, Digitos SoloDigitos, DigitosYBarra SoloDigitosYBarra) and the button pictures
// of ImgBotones; a numeric box tells why a number cannot be read under the title of
// every input error.
const ui::RecursosTabla& RecursosPrograma();

// The picture of the buttons that leave a screen (Cancelar, Atrás).
constexpr int kImagenSalir = 19;

inline ui::Controles ConstruirControles(QWidget& formulario, std::span<const ui::Control> tabla) {
    return ui::Controles(formulario, tabla, RecursosPrograma());
}
