/*
 * Adapts the taxpayer list for picking a party's taxpayer and keeps the search state between
 * visits in cConSeleccion, through CRITERIO, BUSQUEDA and CSCO. The chosen key and identity number
 * go to the party record in oTerDatos, and Cerrar tells the party form the outcome.
 */
#include "ModeloConSeleccion.h"

#include "Instancias.h"
#include "ListaContribuyentes.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "cConSeleccion.h"

ModeloConSeleccion::ModeloConSeleccion() : ModeloConSeleccion(oConSeleccion()) {}

ModeloConSeleccion::ModeloConSeleccion(cConSeleccion& estado) : estado_(estado) {}

ConfiguracionLista ModeloConSeleccion::Configuracion() const {
    ConfiguracionLista c = ListaContribuyentes();
    // The selection's own Basque words for the name criterion.
    c.columnas[ColumnaContribuyente::Nombre].etiquetaEuskera = "Izenaren hasierko letra";
    // The selection's own result texts.
    c.resultado = 96;
    c.resultadoCriterios = 97;
    c.resultadoAlEntrar = false;
    // Only Aceptar is offered, enabled with a chosen row; Nuevo and Declaraciones are absent.
    c.botones = {{QStringLiteral("cmdAceptar"), 1, Regla::Registro}};
    c.botonAbrir = QStringLiteral("cmdAceptar");
    return c;
}

void ModeloConSeleccion::Inicializar(ControladorLista& lista) {
    if (estado_.CRITERIO() == QLatin1String("S")) {
        estado_.BUSQUEDA(QStringLiteral("N"));
        estado_.CSCO(0);
        estado_.NUMCONTRISEL(0);
    } else {
        lista.EmpezarDeNuevo();
    }
    // The grid is emptied in both cases.
    lista.Vaciar();
}

void ModeloConSeleccion::TrasBuscar() {
    // Only a search that ended in list mode (BUSQUEDA "N") keeps the criterion.
    if (estado_.BUSQUEDA() == QLatin1String("N")) estado_.CRITERIO(QStringLiteral("S"));
}

void ModeloConSeleccion::TrasTodos() { estado_.CRITERIO(QString()); }

void ModeloConSeleccion::TrasSalirBusqueda() { estado_.CRITERIO(QStringLiteral("S")); }

void ModeloConSeleccion::Aceptar(const QString& dni) {
    cTerDatos& t = oTerDatos();
    // The key comes from the selection state, and the identity number from the chosen row's text.
    t.CSCO(estado_.CSCO());
    t.DNIT(dni);
}

QString ModeloConSeleccion::Cerrar(bool aceptado) {
    // ENTRADA "C" tells the party form that a taxpayer was chosen, and an empty ENTRADA that none
    // was; the returned name is the screen to show again.
    oTerDatos().ENTRADA(aceptado ? QStringLiteral("C") : QString());
    return QStringLiteral("FrmTerDatos");
}
