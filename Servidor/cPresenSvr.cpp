#include "cPresenSvr.h"

#include "Fabrica.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cPresenSvr", [] { return new cPresenSvr; });
}

}  // namespace svr
