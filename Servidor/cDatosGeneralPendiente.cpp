/*
 * Gives six list loaders of cDatosGeneral bodies that only call Pendiente with a text naming each,
 * in the form "cDatosGeneral.Member".
 */
#include "cDatosGeneral.h"

#include "Pendiente.h"

// Members not written yet: each one leaves this file when it is implemented.
namespace svr {

// Neither scadena nor vBufferResultado is used here, so the buffer keeps whatever the caller
// passed in.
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

}  // namespace svr
