#include "ValidaNifCif.h"

#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cMiscelaneos.h"
#include "com/Objeto.h"

namespace svr {

bool ValidaNifCif(const std::string& dni) {
    SvrOrbeLib::RegistrarClases();
    // The component is made afresh for every check; only its name is kept.
    static const std::string clase = "SvrOrbeLib.cMiscelaneos";
    auto miscelaneos = com::CreateObject<SvrOrbeLib::_cMiscelaneos>(clase);
    return miscelaneos->ValidaNifCif(dni);
}

}  // namespace svr
