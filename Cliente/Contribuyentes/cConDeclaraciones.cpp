/*
 * Asks a fresh taxpayer service, on the RutaBDMod database, for the listed taxpayer's stored
 * counters.
 */
#include "cConDeclaraciones.h"

#include "Clases.h"
#include "General/Compartido.h"
#include "_cContribSvr.h"
#include "com/Objeto.h"

vb::Variant cConDeclaraciones::ObtenerContadores() const {
    auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
    svr->mdbnameM(RutaBDMod().toStdString());
    return svr->ObtenerNumspNumtr(csco_);
}
