/*
 * Creates each data server object fresh through the COM layer, by its class identifier. Every
 * object except the identity-number check is pointed at a database before it is returned.
 */
#include "Servidores.h"

#include "Clases.h"
#include "General/Compartido.h"
#include "com/Objeto.h"

namespace servidores {

std::shared_ptr<SvrQuelva::_cDeclaSvr> Declaraciones(const QString& mdbname) {
    auto svr = com::CreateObject<SvrQuelva::_cDeclaSvr>(SvrQuelva::clsid::cDeclaSvr);
    svr->mdbname(mdbname.toStdString());
    return svr;
}

std::shared_ptr<SvrQuelva::_cTerceroSvr> Terceros() {
    auto svr = com::CreateObject<SvrQuelva::_cTerceroSvr>(SvrQuelva::clsid::cTerceroSvr);
    // Terceros and Presentadores always open the RutaBDMod database, while Declaraciones takes its
    // path from the caller.
    svr->mdbname(RutaBDMod().toStdString());
    return svr;
}

std::shared_ptr<SvrQuelva::_cPresenSvr> Presentadores() {
    auto svr = com::CreateObject<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
    // The presenter server takes its path through mdbnameM rather than mdbname.
    svr->mdbnameM(RutaBDMod().toStdString());
    return svr;
}

std::shared_ptr<SvrQuelva::_cContribSvr> Contribuyentes() {
    return com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
}

}  // namespace servidores
