#include "cDatosGeneral.h"

#include "Pendiente.h"

// Members not written yet: each one leaves this file when it is implemented.
namespace svr {

int16_t cDatosGeneral::ObtenerActOnline() {
    Pendiente("cDatosGeneral.ObtenerActOnline");
}

std::string cDatosGeneral::ObtenerURLAct() {
    Pendiente("cDatosGeneral.ObtenerURLAct");
}

int32_t cDatosGeneral::NumeroDeclaraciones() {
    Pendiente("cDatosGeneral.NumeroDeclaraciones");
}

int32_t cDatosGeneral::NumeroContribuyentes() {
    Pendiente("cDatosGeneral.NumeroContribuyentes");
}

int32_t cDatosGeneral::NumeroPresentadores() {
    Pendiente("cDatosGeneral.NumeroPresentadores");
}

std::string cDatosGeneral::DameIdioma() {
    Pendiente("cDatosGeneral.DameIdioma");
}

void cDatosGeneral::DameFechaMinimaMaxima(vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.DameFechaMinimaMaxima");
}

void cDatosGeneral::CargarVias(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarVias");
}

void cDatosGeneral::CargarTipos(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarTipos");
}

void cDatosGeneral::CargarProvincias(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarProvincias");
}

void cDatosGeneral::ObtenerDescriVia(const std::string& scod, std::string& snombre) {
    Pendiente("cDatosGeneral.ObtenerDescriVia");
}

void cDatosGeneral::ObtenerNombreProvincia(const std::string& scod, std::string& snombre) {
    Pendiente("cDatosGeneral.ObtenerNombreProvincia");
}

void cDatosGeneral::ObtenerNombreMunicipio(const std::string& scod, std::string& snombre) {
    Pendiente("cDatosGeneral.ObtenerNombreMunicipio");
}

void cDatosGeneral::CargarMunicipios(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarMunicipios");
}

void cDatosGeneral::CargarComunDecla(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarComunDecla");
}

void cDatosGeneral::Cargar60xDecla(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.Cargar60xDecla");
}

void cDatosGeneral::Cargar620Decla(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.Cargar620Decla");
}

void cDatosGeneral::CargarTerceros(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarTerceros");
}

void cDatosGeneral::CargarPresentadores(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarPresentadores");
}

void cDatosGeneral::CargarContribuyentes(const std::string& scadena, vb::Variant& vBufferResultado) {
    Pendiente("cDatosGeneral.CargarContribuyentes");
}

void cDatosGeneral::CambiarIdioma(const std::string& sidioma) {
    Pendiente("cDatosGeneral.CambiarIdioma");
}

vb::Variant cDatosGeneral::GuardarActOnline(const vb::Variant& intValue) {
    Pendiente("cDatosGeneral.GuardarActOnline");
}

}  // namespace svr
