/*
 * Hands each hook of the generic selection screen to the taxpayer selection model.
 */
#include "FrmConSeleccion.h"

#include "Contribuyentes/ListaContribuyentes.h"
#include "Contribuyentes/cConSeleccion.h"

namespace {
const FrmSeleccion::Disposicion kDisposicion = {"flxContribuyentes", 90, 180, 7530, 93, 94, 95};
}  // namespace

FrmConSeleccion::FrmConSeleccion() : FrmSeleccion(QStringLiteral("FrmConSeleccion"), kDisposicion) {}

cEstadoLista& FrmConSeleccion::Estado() const { return modelo_.Estado(); }

// The model gets only the chosen row's identity number, read from its Dni column.
void FrmConSeleccion::Aceptar(const ControladorLista& lista) { modelo_.Aceptar(lista.TextoElegido(ColumnaContribuyente::Dni)); }
