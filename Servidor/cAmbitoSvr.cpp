/*
 * Forwards each member to the scope functions of general, passing this as the owner.
 */
#include "cAmbitoSvr.h"

#include "Fabrica.h"
#include "general.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cAmbitoSvr", [] { return new cAmbitoSvr; });
}

// A handle destroyed without Confirmar calls DeshacerAmbito for its scope.
cAmbitoSvr::~cAmbitoSvr() { DeshacerAmbito(this); }

void cAmbitoSvr::Iniciar(const std::string& path) { IniciarAmbito(path, this); }

void cAmbitoSvr::Confirmar() { ConfirmarAmbito(this); }

void cAmbitoSvr::Deshacer() { DeshacerAmbito(this); }

}  // namespace svr
