#include "ValidaNifCif.h"

#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cMiscelaneos.h"
#include "com/Objeto.h"

namespace svr {

bool ValidaNifCif(const std::string& dni) {
    SvrOrbeLib::RegistrarClases();
    auto miscelaneos = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    return miscelaneos->ValidaNifCif(dni);
}

}  // namespace svr
