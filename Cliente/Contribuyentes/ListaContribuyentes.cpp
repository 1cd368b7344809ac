/*
 * Builds the taxpayer list's configuration: seven grid columns, two of them searchable by prefix,
 * the help and result texts, the buttons with their enabling rules, and the loader. The list
 * controller calls the loader with the criteria and the order and fills the grid from what the
 * data server answers.
 */
#include "ListaContribuyentes.h"

#include "Clases.h"
#include "General/Compartido.h"
#include "_cContribSvr.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

namespace {

// Each search creates a new server object and sets both database paths on it before asking, so the
// answer comes from the paths current at that moment.
int32_t BuscarEnServidor(const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString&) {
    auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
    svr->mdbnameM(RutaBDMod().toStdString());
    svr->mdbnameL(RutaBDLec().toStdString());
    // The server takes the order as a 16-bit integer; widening from uint8_t keeps every value.
    const int16_t iorder = orden;
    return svr->dameResultadoBusqueda(criterios, resultado, iorder);
}

// A cell of the chosen row read as a number the Visual Basic way, so an empty cell counts as 0.
double Valor(const ControladorLista& lista, int32_t columna) { return vb::Val(lista.TextoElegido(columna).toStdString()); }

}  // namespace

ConfiguracionLista ListaContribuyentes() {
    ConfiguracionLista c;
    c.columnas = {
        {.castellano = "Codigo", .euskera = "Codigo", .ancho = 0},
        {.castellano = "Apellidos y Nombre", .euskera = "Deiturak eta izena", .ancho = 2700, .alineacion = 1,
         .cabecera = Cabecera::Ascendente, .criterio = Criterio::Texto, .etiquetaCastellano = "Nombre empieza por",
         .etiquetaEuskera = "Izenaren hasierako letra"},
        {.castellano = "DNI", .euskera = "NA", .ancho = 1000, .alineacion = 1, .cabecera = Cabecera::Ascendente,
         .criterio = Criterio::Texto, .etiquetaCastellano = "DNI empieza por", .etiquetaEuskera = "NAren hasierako zenbakia"},
        {.castellano = "Calle", .euskera = "Helbidea", .ancho = 2000, .alineacion = 1},
        {.castellano = "Municipio", .euskera = "Udalerria", .ancho = 2000, .alineacion = 1},
        {.castellano = "S.P.", .euskera = "S.p.", .ancho = 600, .alineacion = 7},
        {.castellano = "Tr.", .euskera = "Esku.", .ancho = 600, .alineacion = 7},
    };
    c.elementosCriterios = 3;
    c.ayudaLista = 88;
    c.ayudaBusqueda = 91;
    c.resultado = 89;
    c.resultadoCriterios = 90;
    c.resultadoAlEntrar = true;
    // cmdAceptar is also the button pressed by Enter or a double click on a row.
    c.botonAbrir = QStringLiteral("cmdAceptar");
    c.botones = {
        {QStringLiteral("cmdAceptar"), 2, Regla::Registro},
        {QStringLiteral("cmdNuevo"), 3, Regla::Lista},
        {QStringLiteral("CmdDeclaraciones"), 7, Regla::Registro,
         [](const ControladorLista& l) {
             // Declaraciones is enabled only for a taxpayer counted in at least one declaration,
             // either as S.P. or as Tr.; for example, counts 0 and 2 enable it, and 0 and 0 do
             // not.
             return Valor(l, ColumnaContribuyente::SujetoPasivo) > 0 || Valor(l, ColumnaContribuyente::Transmitente) > 0;
         }},
    };
    // Every search, by criteria or of all taxpayers, reaches the data server through
    // BuscarEnServidor.
    c.cargar = BuscarEnServidor;
    return c;
}
