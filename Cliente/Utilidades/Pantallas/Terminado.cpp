/*
 * Switches a one-run utility window to its finished state; the Salir caption and the grey picture
 * of the disabled file button are fixed here, the same for every caller.
 */
#include "Terminado.h"

#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/generalControles.h"
#include "General/Recursos.h"
#include "ui/Boton.h"

namespace {

constexpr int kSalir = 253;
constexpr int kImagenModificarDeshabilitado = 18;

}  // namespace

void MostrarTerminado(ui::Boton& ejecutar, ui::Boton& fichero, ui::Boton& salir) {
    salir.setText(Texto(kSalir));
    ImagenFija(salir, kImagenSalir);
    ejecutar.hide();
    fichero.setEnabled(false);
    ImagenFija(fichero, kImagenModificarDeshabilitado);
    salir.setFocus();
}
