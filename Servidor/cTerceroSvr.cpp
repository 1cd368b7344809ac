#include "cTerceroSvr.h"

#include "Fabrica.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cTerceroSvr", [] { return new cTerceroSvr; });
}

}  // namespace svr
