/*
 * Builds the presenter list's configuration: its six grid columns, the message numbers of its help
 * and result texts, its buttons with their pictures and enabling rules, and the load that asks the
 * presenter server for the matching rows. It also builds the question asked before a presenter is
 * deleted.
 */
#include "ListaPresentadores.h"

#include "Clases.h"
#include "General/Compartido.h"
#include "General/Recursos.h"
#include "_cPresenSvr.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

ConfiguracionLista ListaPresentadores() {
    ConfiguracionLista c;
    c.columnas = {
        {.castellano = "Codigo", .euskera = "Codigo", .ancho = 0},
        {.castellano = "Apellidos y Nombre", .euskera = "Deiturak eta izena", .ancho = 2800, .alineacion = 1,
         .cabecera = Cabecera::Ascendente, .criterio = Criterio::Texto, .etiquetaCastellano = "Nombre empieza por",
         .etiquetaEuskera = "Izenaren hasierako letra"},
        {.castellano = "DNI", .euskera = "NA", .ancho = 1000, .alineacion = 1, .cabecera = Cabecera::Ascendente,
         .criterio = Criterio::Texto, .etiquetaCastellano = "DNI empieza por", .etiquetaEuskera = "NAren hasierako zenbakia"},
        {.castellano = "Calle", .euskera = "Helbidea", .ancho = 2165, .alineacion = 1},
        {.castellano = "Municipio", .euskera = "Udalerria", .ancho = 2200, .alineacion = 1},
        {.castellano = "Nº Decla", .euskera = "Ait. zk.", .ancho = 750, .alineacion = 7},
    };
    c.elementosCriterios = 3;
    c.ayudaLista = 88;
    c.ayudaBusqueda = 91;
    c.resultado = 289;
    c.resultadoCriterios = 290;
    c.botonAbrir = QStringLiteral("cmdAceptar");
    c.botones = {
        {QStringLiteral("cmdAceptar"), 2, Regla::Registro},
        {QStringLiteral("cmdNuevo"), 3, Regla::Lista},
        // Only a presenter named in some declaration has declarations to show.
        {QStringLiteral("CmdDeclaraciones"), 7, Regla::Registro,
         [](const ControladorLista& l) {
             // Reads the chosen row's count of declarations as a number; the button is enabled
             // only when that count is above zero.
             return vb::Val(l.TextoElegido(columna_presentador::Declaraciones).toStdString()) > 0;
         }},
    };
    c.cargar = [](const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString&) {
        // Each load makes a new server object and gives it the modify and read database paths
        // before the search.
        auto svr = com::CreateObject<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
        svr->mdbnameM(RutaBDMod().toStdString());
        svr->mdbnameL(RutaBDLec().toStdString());
        // The stored 8-bit sort is widened to the 16-bit value the server takes; the fourth
        // argument is never used.
        const int16_t iorder = orden;
        return svr->dameResultadoBusqueda(criterios, resultado, iorder);
    };
    return c;
}

QString PreguntaBorrarPresentador(const QString& dni, const QString& nombre) {
    // Messages 285, 286 and 287 frame the trimmed number and the trimmed name.
    return Texto(285) + dni.trimmed() + Texto(286) + nombre.trimmed() + Texto(287);
}
