/*
 * Gives ten cTerceroSvr members bodies that only pass Pendiente the text "cTerceroSvr." plus the
 * member's own name; none reads its arguments, uses mdbname_ or opens a database cycle.
 */
#include "cTerceroSvr.h"

#include "Pendiente.h"

// Members not written yet: each one leaves this file when it is implemented.
namespace svr {

void cTerceroSvr::ModificarContribuyente(const vb::Variant& vBufferResultado) {
    Pendiente("cTerceroSvr.ModificarContribuyente");
}

void cTerceroSvr::CargarTablasMemoria(const int32_t& csde, vb::Variant& vBufferResultadoSP, vb::Variant& vBufferResultadoTR) {
    Pendiente("cTerceroSvr.CargarTablasMemoria");
}

// The optional iorder is not read here, so a null pointer and a given order lead to the same call.
bool cTerceroSvr::dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado, const int32_t& csde, const vb::Variant* iorder) {
    Pendiente("cTerceroSvr.dameResultadoBusqueda");
}

// No validation rule runs and the party's buffer is not read.
int16_t cTerceroSvr::ValidarDatosTercero(const vb::Variant& vBufferResultado) {
    Pendiente("cTerceroSvr.ValidarDatosTercero");
}

bool cTerceroSvr::CargarTercero(const std::string& dni, vb::Variant& vBufferResultado) {
    Pendiente("cTerceroSvr.CargarTercero");
}

void cTerceroSvr::CargarTerceroDec(const int32_t& csde, const std::string& dni, vb::Variant& vBufferResultado) {
    Pendiente("cTerceroSvr.CargarTerceroDec");
}

bool cTerceroSvr::ExisteTercero(const vb::Variant& vBufferResultado) {
    Pendiente("cTerceroSvr.ExisteTercero");
}

// btraspaso and i are ignored: a copied row and a single insert lead to the same call.
bool cTerceroSvr::InsertarTercero(const vb::Variant& vBufferResultado, const bool& btraspaso, const int32_t& i) {
    Pendiente("cTerceroSvr.InsertarTercero");
}

int32_t cTerceroSvr::InsertarContribuyente(const vb::Variant& vBufferResultado) {
    Pendiente("cTerceroSvr.InsertarContribuyente");
}

int32_t cTerceroSvr::NumeroTerceros(const int32_t& csde, const std::string& sclavest) {
    Pendiente("cTerceroSvr.NumeroTerceros");
}

}  // namespace svr
