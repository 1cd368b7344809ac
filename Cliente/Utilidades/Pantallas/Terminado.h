#pragma once

namespace ui {
class Boton;
}

// The finished state of the utilities that run once per opening (the data copy, the import): the
// run button hidden, the file button disabled with its grey picture, and only Salir left, focused.
void MostrarTerminado(ui::Boton& ejecutar, ui::Boton& fichero, ui::Boton& salir);
