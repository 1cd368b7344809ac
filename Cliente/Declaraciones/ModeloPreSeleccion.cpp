/*
 * Lists the registered presenters through the presenter data server and hands the one chosen to
 * the declaration that opened the selection. Configuracion describes the columns, gives only the
 * name and identity number a sort header and a text criterion, and plugs BuscarEnServidor in as
 * the loader. Inicializar restarts the list empty on each visit. Aceptar writes the key, name and
 * identity number into the 620 record or the 60X record, chosen by the MODELO the state holds, and
 * Cerrar answers the form of that model.
 */
#include "ModeloPreSeleccion.h"

#include "Clases.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "Instancias.h"
#include "Intervinientes.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreSeleccion.h"
#include "_cPresenSvr.h"
#include "cDecDatos60x.h"
#include "cDecDatos620.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

namespace {

// Each load creates its own server object, points it at the modifiable and the read databases, and
// answers the server's result for the criteria and the sort order.
int32_t BuscarEnServidor(const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString&) {
    auto svr = com::CreateObject<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
    svr->mdbnameM(RutaBDMod().toStdString());
    svr->mdbnameL(RutaBDLec().toStdString());
    // The sort order is widened to the 16-bit value the server takes.
    const int16_t iorder = orden;
    return svr->dameResultadoBusqueda(criterios, resultado, iorder);
}

// The presenter's texts without the blanks the store pads them with.
QString Recortado(const vb::Variant& resultado, int32_t campo, int32_t fila) {
    return QString::fromStdString(vb::CStr(ValorCampo(resultado, campo, fila))).trimmed();
}

template <class Registro>
void Escribir(Registro& d, int32_t cspr, const QString& nombre, const QString& dni) {
    d.CSPR(cspr);
    d.NOMBREPR(nombre);
    d.DNIPR(dni);
}

}  // namespace

ModeloPreSeleccion::ModeloPreSeleccion() : ModeloPreSeleccion(oPreSeleccion()) {}

ModeloPreSeleccion::ModeloPreSeleccion(cPreSeleccion& estado) : estado_(estado) {}

ConfiguracionLista ModeloPreSeleccion::Configuracion() const {
    ConfiguracionLista c;
    // The name, street and town texts are trimmed through Recortado; the DNI column has no text
    // function of its own.
    c.columnas = {
        {.castellano = "Codigo", .euskera = "Codigo", .ancho = 0, .texto = Recortado},
        {.castellano = "Apellidos y Nombre", .euskera = "Deiturak eta izena", .ancho = 2800, .alineacion = 1,
         .cabecera = Cabecera::Ascendente, .criterio = Criterio::Texto, .etiquetaCastellano = "Nombre empieza por",
         .etiquetaEuskera = "Izenaren hasierako letra", .texto = Recortado},
        {.castellano = "DNI", .euskera = "NA", .ancho = 1000, .alineacion = 7, .cabecera = Cabecera::Ascendente,
         .criterio = Criterio::Texto, .etiquetaCastellano = "DNI empieza por", .etiquetaEuskera = "NAren hasierako zenbakia",
         .flecha = 60},
        {.castellano = "Calle", .euskera = "Helbidea", .ancho = 2515, .alineacion = 1, .texto = Recortado},
        {.castellano = "Municipio", .euskera = "Udalerria", .ancho = 2500, .alineacion = 1, .texto = Recortado},
    };
    c.elementosCriterios = 5;
    c.ayudaLista = 88;
    c.ayudaBusqueda = 91;
    c.resultado = 294;
    c.resultadoCriterios = 295;
    c.botonAbrir = QStringLiteral("cmdAceptar");
    // cmdAceptar is both the button that opens a row and the list's only button.
    c.botones = {{QStringLiteral("cmdAceptar"), 1, Regla::Registro}};
    c.cargar = BuscarEnServidor;
    return c;
}

// Nothing of a previous visit carries over: the list starts afresh and empty.
void ModeloPreSeleccion::Inicializar(ControladorLista& lista) {
    lista.EmpezarDeNuevo();
    lista.Vaciar();
}

// Any model other than exactly "620" writes into the shared 60X record; the key is the one the
// state holds.
void ModeloPreSeleccion::Aceptar(const QString& nombre, const QString& dni) {
    if (estado_.MODELO() == QLatin1String("620")) Escribir(oDecDatos620(), estado_.CSPR(), nombre, dni);
    else Escribir(oDecDatos60x(), estado_.CSPR(), nombre, dni);
}

// The same form is answered whether or not Aceptar ran before.
QString ModeloPreSeleccion::Cerrar() { return VolverADeclaracion(estado_.MODELO(), false); }
