/*
 * Gives bodies to seven cDeclaSvr members (the search, the presenter and taxpayer lists, the
 * latest declarations and the three deletions), each of which only hands Pendiente its name as
 * "class.member".
 */
#include "cDeclaSvr.h"

#include "Pendiente.h"

// Members not written yet: each one leaves this file when it is implemented.
namespace svr {

// The parameters are named but never read here; the body does the same for every caller, whatever
// filter, presenter key or order it passes.
int32_t cDeclaSvr::dameDeclaracionesPresentador(const vb::Variant& arrayValores, vb::Variant& vBufferResultado, const int32_t& cspr, const int16_t& iorder, const std::string& TipoOrden) {
    Pendiente("cDeclaSvr.dameDeclaracionesPresentador");
}

void cDeclaSvr::ObtenerUltimasDeclaraciones(vb::Variant& vBufferResultado) {
    Pendiente("cDeclaSvr.ObtenerUltimasDeclaraciones");
}

void cDeclaSvr::BorrarTerceros(const int32_t& csde) {
    Pendiente("cDeclaSvr.BorrarTerceros");
}

// The three deletions take only the declaration key (and the model code for BorrarDatosNoComunes),
// and none of them answers anything.
void cDeclaSvr::BorrarDeclaracion(const int32_t& csde) {
    Pendiente("cDeclaSvr.BorrarDeclaracion");
}

void cDeclaSvr::BorrarDatosNoComunes(const int32_t& csde, const std::string& smodelo) {
    Pendiente("cDeclaSvr.BorrarDatosNoComunes");
}

int32_t cDeclaSvr::dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado, const int16_t& iorder, const std::string& TipoOrden) {
    Pendiente("cDeclaSvr.dameResultadoBusqueda");
}

int32_t cDeclaSvr::dameDeclaracionesContribuyente(const vb::Variant& arrayValores, vb::Variant& vBufferResultado, const int32_t& csco, const int16_t& iorder, const std::string& TipoOrden) {
    Pendiente("cDeclaSvr.dameDeclaracionesContribuyente");
}

}  // namespace svr
