// cDatosGeneral: the loaders of the data copy, which read the tables of an earlier
// installation's database into (column, row) buffers for the transfer saves.
#include "Registros.h"
#include "cDatosGeneral.h"
#include "dao/Recordset.h"
#include "general.h"

namespace svr {

namespace {

// The caller's SELECT, its first ultimaColumna+1 columns, one buffer row per row of the query
// in the query's order, each value as the engine gives it. A query without rows leaves row 0
// with every entry empty. Rows are numbered in 32 bits: an earlier database may hold more
// than 32,767 taxpayers or parties.
void Cargar(const std::string& ruta, const std::string& scadena, int32_t ultimaColumna,
            vb::Variant& vBufferResultado) {
    vBufferResultado = vb::Variant::Array(0, ultimaColumna, 0, 0);
    Ciclo ciclo(ruta);
    int32_t filas = 0;
    vBufferResultado = LeerFilas(*AbrirConsulta(scadena), ultimaColumna + 1, filas, Nulos::ComoVienen);
    ciclo.Cerrar();
}

}  // namespace

void cDatosGeneral::CargarComunDecla(const std::string& scadena, vb::Variant& vBufferResultado) {
    Cargar(mdbname_, scadena, SvrQuelva::vBufferComunDeclaTraspaso::Ultimo, vBufferResultado);
}

void cDatosGeneral::Cargar60xDecla(const std::string& scadena, vb::Variant& vBufferResultado) {
    Cargar(mdbname_, scadena, SvrQuelva::vBuffer60xDeclaTraspaso::Ultimo, vBufferResultado);
}

void cDatosGeneral::Cargar620Decla(const std::string& scadena, vb::Variant& vBufferResultado) {
    Cargar(mdbname_, scadena, SvrQuelva::vBuffer620DeclaTraspaso::Ultimo, vBufferResultado);
}

void cDatosGeneral::CargarTerceros(const std::string& scadena, vb::Variant& vBufferResultado) {
    Cargar(mdbname_, scadena, SvrQuelva::vBufferTercerosTraspaso::Ultimo, vBufferResultado);
}

void cDatosGeneral::CargarPresentadores(const std::string& scadena, vb::Variant& vBufferResultado) {
    Cargar(mdbname_, scadena, SvrQuelva::vBufferPresentadoresTraspaso::Ultimo, vBufferResultado);
}

void cDatosGeneral::CargarContribuyentes(const std::string& scadena, vb::Variant& vBufferResultado) {
    Cargar(mdbname_, scadena, SvrQuelva::vBufferContribuyentesTraspaso::Ultimo, vBufferResultado);
}

}  // namespace svr
