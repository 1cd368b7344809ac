#include "Formas/Pantallas/FormularioDatos.h"
#include "VistaDomicilio.h"

// The form base's member that maps an address block is built with the block, so that the form
// base, which the block's rows stand on, needs nothing of the block.
VistaDomicilio* FormularioDatos::MapearDomicilio(ModeloDomicilio& modelo, ControlesDomicilio controles) {
    return new VistaDomicilio(modelo, std::move(controles), [this](const std::function<void()>& accion) { Ejecutar(accion); },
                              this);
}
