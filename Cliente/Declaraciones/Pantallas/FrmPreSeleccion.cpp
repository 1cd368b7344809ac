/*
 * Fills the generic selection list from ModeloPreSeleccion: configuration, state, setup and
 * closing are forwarded to modelo_, and Aceptar passes the chosen row's texts 1 and 2 to it.
 */
#include "FrmPreSeleccion.h"

#include "Presentadores/cPreSeleccion.h"

namespace {
const FrmSeleccion::Disposicion kDisposicion = {"flxPresentadores", 120, 120, 7560, 291, 293, 292};
}  // namespace

FrmPreSeleccion::FrmPreSeleccion() : FrmSeleccion(QStringLiteral("FrmPreSeleccion"), kDisposicion) {}

cEstadoLista& FrmPreSeleccion::Estado() const { return modelo_.Estado(); }

void FrmPreSeleccion::Aceptar(const ControladorLista& lista) { modelo_.Aceptar(lista.TextoElegido(1), lista.TextoElegido(2)); }
