/*
 * Registers cDeclaSvr with Fabrica under its class name, built with new.
 */
#include "cDeclaSvr.h"

#include "Fabrica.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cDeclaSvr", [] { return new cDeclaSvr; });
}

}  // namespace svr
