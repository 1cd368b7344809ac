/*
 * Gives each cContribSvr member still without an implementation a body that only calls Pendiente
 * with a text naming it, always in the form "cContribSvr.Member".
 */
#include "cContribSvr.h"

#include "Pendiente.h"

// Members not written yet: each one leaves this file when it is implemented.
namespace svr {

vb::Variant cContribSvr::ValidarDatosImportar(const vb::Variant& vBufferResultado) {
    Pendiente("cContribSvr.ValidarDatosImportar");
}

int32_t cContribSvr::ObtenerCodigoContribuyente(const std::string& sdni) {
    Pendiente("cContribSvr.ObtenerCodigoContribuyente");
}

vb::Variant cContribSvr::ObtenerNumspNumtr(const int32_t& csco) {
    Pendiente("cContribSvr.ObtenerNumspNumtr");
}


void cContribSvr::CargarContribuyente(const int32_t& csco, vb::Variant& vBufferResultado) {
    Pendiente("cContribSvr.CargarContribuyente");
}

// The defaults of btraspaso and i belong to the declaration only, since C++ does not let a
// definition repeat them.
int16_t cContribSvr::GuardarContribuyente(const vb::Variant& vBufferResultado, const bool& btraspaso, const int32_t& i) {
    Pendiente("cContribSvr.GuardarContribuyente");
}

int16_t cContribSvr::BorrarContribuyente(const int32_t& csco) {
    Pendiente("cContribSvr.BorrarContribuyente");
}

// None of these bodies reads its arguments or writes to its output buffers, which stay as the
// caller passed them.
int32_t cContribSvr::dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado, const int16_t& iorder) {
    Pendiente("cContribSvr.dameResultadoBusqueda");
}

int32_t cContribSvr::ExisteContribuyente(const std::string& sdni) {
    Pendiente("cContribSvr.ExisteContribuyente");
}

int32_t cContribSvr::dameResultadoBusquedaTodo(const vb::Variant& arrayValores, vb::Variant& vBufferResultado, const int16_t& iorder) {
    Pendiente("cContribSvr.dameResultadoBusquedaTodo");
}


}  // namespace svr
