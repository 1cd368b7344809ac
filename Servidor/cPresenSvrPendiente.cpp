/*
 * Gives eight cPresenSvr members (the save, load, check, search, deletion and three lookups)
 * bodies that only hand Pendiente their name as "class.member".
 */
#include "cPresenSvr.h"

#include "Pendiente.h"

// Members not written yet: each one leaves this file when it is implemented.
namespace svr {

// Neither btraspaso nor i is read here, so a transfer row and a single record both reach the same
// call.
int16_t cPresenSvr::GuardarPresentador(const vb::Variant& vBufferResultado, const bool& btraspaso, const int32_t& i) {
    Pendiente("cPresenSvr.GuardarPresentador");
}

void cPresenSvr::CargarPresentador(const int32_t& cspr, vb::Variant& vBufferResultado) {
    Pendiente("cPresenSvr.CargarPresentador");
}

int16_t cPresenSvr::ValidarDatosPresentador(const vb::Variant& vBufferResultado) {
    Pendiente("cPresenSvr.ValidarDatosPresentador");
}

int32_t cPresenSvr::dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado, const int16_t& iorder) {
    Pendiente("cPresenSvr.dameResultadoBusqueda");
}

int16_t cPresenSvr::BorrarPresentador(const int32_t& cspr) {
    Pendiente("cPresenSvr.BorrarPresentador");
}

// HuellaPresentador, GuardarPresentadorCargado, TraspasarPresentadores and the path setters have
// no body in this file.
int32_t cPresenSvr::ObtenerCodigoPresentador(const std::string& sdni) {
    Pendiente("cPresenSvr.ObtenerCodigoPresentador");
}

void cPresenSvr::ObtenerDNINombrePresentador(const int32_t& cspr, std::string& sdni, std::string& snombre) {
    Pendiente("cPresenSvr.ObtenerDNINombrePresentador");
}

int32_t cPresenSvr::NumDeclaPresentador(const int32_t& cspr) {
    Pendiente("cPresenSvr.NumDeclaPresentador");
}

}  // namespace svr
