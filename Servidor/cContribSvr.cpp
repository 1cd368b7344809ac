#include "cContribSvr.h"

#include "Fabrica.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cContribSvr", [] { return new cContribSvr; });
}

}  // namespace svr
