#include "cDatosGeneral.h"

#include "Fabrica.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cDatosGeneral", [] { return new cDatosGeneral; });
}

}  // namespace svr
