/*
 * Makes the party service as a COM object from its class id; CrearTerceroSvr also points it at
 * RutaBDMod's database.
 */
#include "TerceroSvr.h"

#include "Clases.h"
#include "General/Compartido.h"
#include "com/Objeto.h"

std::shared_ptr<SvrQuelva::_cTerceroSvr> CrearTerceroSvrSinBase() {
    return com::CreateObject<SvrQuelva::_cTerceroSvr>(SvrQuelva::clsid::cTerceroSvr);
}

std::shared_ptr<SvrQuelva::_cTerceroSvr> CrearTerceroSvr() {
    auto svr = CrearTerceroSvrSinBase();
    svr->mdbname(RutaBDMod().toStdString());
    return svr;
}
