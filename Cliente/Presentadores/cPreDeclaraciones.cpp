/*
 * Counts the stored declarations naming presenter CSPR through a data-server object created anew
 * for each call, pointed first at the working database.
 */
#include "cPreDeclaraciones.h"

#include "Clases.h"
#include "General/Compartido.h"
#include "_cPresenSvr.h"
#include "com/Objeto.h"

int32_t cPreDeclaraciones::ObtenerContador() const {
    auto svr = com::CreateObject<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
    svr->mdbnameM(RutaBDMod().toStdString());
    return svr->NumDeclaPresentador(cspr_);
}
