/*
 * Builds the configurations of the three declaration lists: all of them, one taxpayer's, and one
 * presenter's. They share one set of columns and common settings, and differ in help and result
 * text numbers, buttons and the server query in cargar. The cargar lambdas of the person lists
 * keep a reference to their state object, which must therefore outlive the configuration. The rest
 * hands a declaration to its form or to printing through the shared records, and leads back to the
 * list named by a letter.
 */
#include "ListasDeclaraciones.h"

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Declaraciones/cDecLista.h"
#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/cFecha.h"
#include "General/cImOf.h"
#include "General/general.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDeclaraciones.h"
#include "Registros.h"
#include "Servidores.h"
#include "dinero/Importe.h"
#include "vb/Conversion.h"

namespace {

namespace campo = SvrQuelva::vBufferListaDeclaraciones;

QString FechaDeCampo(const vb::Variant& resultado, int32_t c, int32_t fila) {
    // The field is read as text and turned into a number by Val. That number is truncated to int32
    // and formatted by oFecha.
    return oFecha().LongToString(static_cast<int32_t>(vb::Val(vb::CStr(ValorCampo(resultado, c, fila)))));
}

// The currency is the field before the amount.
QString ImporteDeCampo(const vb::Variant& resultado, int32_t c, int32_t fila) {
    // This relies on the currency column standing just before the amount column, as in Columnas.
    const dinero::Moneda moneda = dinero::MonedaDe(TextoCampo(resultado, c - 1, fila));
    return dinero::Importe::Redondeado(vb::Val(vb::CStr(ValorCampo(resultado, c, fila))), moneda).Texto(dinero::Uso::Lista);
}

ColumnaLista Columna(const char* es, const char* eu, int ancho, int alineacion, Cabecera cabecera, Criterio criterio,
                     const char* etiquetaEs = "", const char* etiquetaEu = "", const char* operador = " '",
                     const char* cierre = "' ", int flecha = -200) {
    // The default operator and closing put the typed value between quotes. The key column
    // overrides them with " >= " and a space, so its value stays unquoted.
    return ColumnaLista{es, eu, ancho, alineacion, cabecera, criterio, etiquetaEs, etiquetaEu, operador, cierre, flecha};
}

constexpr int kIzquierda = 1;
constexpr int kDerecha = 7;

// Sorting by the key, the date and the currency goes newest (highest) first; by the texts, in
// alphabetical order. The amount is neither sorted nor searched.
// The key's heading is given: the lists of one person's declarations have a shorter one.
std::vector<ColumnaLista> Columnas(const char* claveEs, const char* claveEu, int anchoClave, int anchoNombre, int anchoMoneda,
                                   int anchoImporte, int flechaMoneda) {
    // The order of these entries must match the field indices of vBufferListaDeclaraciones,
    // because the formatters below are assigned through them.
    std::vector<ColumnaLista> c = {
        Columna(claveEs, claveEu, anchoClave, kDerecha, Cabecera::Descendente, Criterio::Numero,
                "Código Declaración", "Aitorpenaren kodea", " >= ", " ", 60),
        // The model's and the reference's columns are as wide as their Basque headings, the longer
        // ones, need beside their sort arrows.
        Columna("Mod.", "Eredua", 765, kIzquierda, Cabecera::Ascendente, Criterio::Texto, "Modelo empieza por",
                "Ereduaren hasierako letra"),
        Columna("Fecha", "Data", 1000, kIzquierda, Cabecera::Descendente, Criterio::Fecha, "Fecha", "Data", " >= '"),
        Columna("Referencia", "Erreferentzia", 1185, kIzquierda, Cabecera::Ascendente, Criterio::Texto,
                "Referencia empieza por", "Erreferentziaren hasiera"),
        // The longest heading, in Basque above all: its sort arrow stands at the column's very end.
        Columna("Apellidos y Nombre S.P.", "S.p.aren deiturak eta izena", anchoNombre, kIzquierda, Cabecera::Ascendente,
                Criterio::Texto, "Nombre empieza por", "Izenaren hasierako letra", " '", "' ", -210),
        Columna("DNI S.P.", "S.p.aren NA", 1150, kIzquierda, Cabecera::Ascendente, Criterio::Texto, "DNI empieza por",
                "NAren hasierako zenbakia"),
        Columna("Moneda", "Moneta", anchoMoneda, kIzquierda, Cabecera::Descendente, Criterio::Texto, "Moneda", "Moneta",
                " = '", "' ", flechaMoneda),
        Columna("Importe", "Zenbatekoa", anchoImporte, kDerecha, Cabecera::Inerte, Criterio::Ninguno),
    };
    // Only the date and amount columns get a formatter.
    c[campo::FECHADT].texto = FechaDeCampo;
    c[campo::TOTAL].texto = ImporteDeCampo;
    return c;
}

// What the three lists have in common.
ConfiguracionLista Comun(std::vector<ColumnaLista> columnas) {
    ConfiguracionLista c;
    c.columnas = std::move(columnas);
    c.desplazamiento = 1;
    // The criteria array has one element for each index from 0 to Ultimo.
    c.elementosCriterios = SvrQuelva::arrayValoresDeclaracion::Ultimo + 1;
    // The lists open sorted by the declaration key, descending, so the newest declaration comes
    // first.
    c.ordenInicial = SvrQuelva::OrdenDeclaraciones::CSDE;
    c.tipoOrdenInicial = QStringLiteral("DESC");
    c.columnaValor = campo::MODELO;
    c.botonAbrir = QStringLiteral("cmdAceptar");
    return c;
}

// The lists of one person's declarations: blocks of 13 rows, help texts up to 7260 twips wide,
// and the buttons of their bottom row.
ConfiguracionLista DePersona(std::vector<ColumnaLista> columnas) {
    ConfiguracionLista c = Comun(std::move(columnas));
    c.bloque = 13;
    c.anchoAyuda = 7260;
    // The person lists add cmdEliminar, which the list of all declarations does not have.
    c.botones = {
        {QStringLiteral("cmdAceptar"), 2, Regla::Registro},
        {QStringLiteral("cmdNuevo"), 3, Regla::Lista},
        {QStringLiteral("cmdEliminar"), 5, Regla::Registro},
        {QStringLiteral("cmdImprimir"), 6, Regla::Registro},
        {QStringLiteral("cmdCopiarDeclaracion"), 4, Regla::Registro},
    };
    return c;
}

}  // namespace

ConfiguracionLista ListaDeclaraciones() {
    // The key column is wide enough for its sort arrow to stand clear of its heading; the name
    // column takes the rest, so that its heading stands clear of its own arrow.
    ConfiguracionLista c = Comun(Columnas("NºDec.", "Ait.zk", 855, 2225, 820, 970, -160));
    c.ayudaLista = 204;
    c.ayudaBusqueda = 207;
    c.resultado = 205;
    c.resultadoCriterios = 206;
    c.botones = {
        {QStringLiteral("cmdAceptar"), 2, Regla::Registro},
        {QStringLiteral("cmdNuevo"), 3, Regla::Lista},
        {QStringLiteral("cmdCopiarDeclaracion"), 4, Regla::Registro},
        {QStringLiteral("CmdImprimir"), 6, Regla::Registro},
    };
    // The sort index is widened from uint8_t to int16_t, and every value from 0 to 255 fits.
    c.cargar = [](const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString& tipoOrden) {
        const int16_t iorder = orden;
        return servidores::Declaraciones(RutaBDMod())->dameResultadoBusqueda(criterios, resultado, iorder, tipoOrden.toStdString());
    };
    return c;
}

ConfiguracionLista ListaDeclaracionesContribuyente(cConDeclaraciones& estado) {
    // The key column is wide enough for its sort arrow to stand clear of its heading; the name
    // column gives up that width.
    std::vector<ColumnaLista> columnas = Columnas("Dec.", "Ait.", 685, 2220, 820, 970, -160);
    // This ninth column is appended after the shared ones, so it does not shift any field index
    // used above.
    columnas.push_back(Columna("S-T", "S-T", 370, kIzquierda, Cabecera::Inerte, Criterio::Ninguno));
    ConfiguracionLista c = DePersona(std::move(columnas));
    c.ayudaLista = 67;
    c.ayudaBusqueda = 70;
    c.resultado = 68;
    c.resultadoCriterios = 69;
    c.claveRepetida = true;
    c.cargar = [&estado](const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString& tipoOrden) {
        const int16_t iorder = orden;
        // The key is read at each load, so the list follows whichever taxpayer the state holds at
        // that moment.
        const int32_t csco = estado.CSCO();
        return servidores::Declaraciones(RutaBDMod())
            ->dameDeclaracionesContribuyente(criterios, resultado, csco, iorder, tipoOrden.toStdString());
    };
    return c;
}

ConfiguracionLista ListaDeclaracionesPresentador(cPreDeclaraciones& estado) {
    ConfiguracionLista c = DePersona(Columnas("NºDec.", "Ait.zk", 855, 2225, 820, 970, -160));
    c.ayudaLista = 204;
    c.ayudaBusqueda = 207;
    c.resultado = 276;
    c.resultadoCriterios = 277;
    c.cargar = [&estado](const vb::Variant& criterios, vb::Variant& resultado, uint8_t orden, const QString& tipoOrden) {
        const int16_t iorder = orden;
        // As with the taxpayer list, the presenter key is taken from the state at each load.
        const int32_t cspr = estado.CSPR();
        return servidores::Declaraciones(RutaBDMod())
            ->dameDeclaracionesPresentador(criterios, resultado, cspr, iorder, tipoOrden.toStdString());
    };
    return c;
}

QString PantallaDeclaracion(const QString& modelo) {
    // Any model other than "620", the empty one included, opens the 60X form.
    return modelo == QLatin1String("620") ? QStringLiteral("FrmDeclaracion620") : QStringLiteral("FrmDeclaracion60X");
}

QString ModeloDeOpcion(int16_t indice) {
    // Options 1 to 4 name these models in this order, so option 2 answers "60T". Any other index
    // answers an empty string.
    static const char* const kModelos[] = {"60A", "60T", "60S", "620"};
    if (indice < 1 || indice > 4) return QString();
    return QLatin1String(kModelos[indice - 1]);
}

namespace {

template <class Registro>
void Entregar(Registro& r, const QString& modo, const QString& lista, int32_t csde, const QString& modelo) {
    r.ENTRADA(QStringLiteral("A"));
    r.MODO(modo);
    r.LISTA(lista);
    // Only modes other than "A" write the key. In mode "A" the record's CSDE stays as it was.
    if (modo != QLatin1String("A")) r.CSDE(csde);
    r.MODELO(modelo);
}

}  // namespace

QString EntregarDeclaracion(const QString& modo, const QString& lista, int32_t csde, const QString& modelo) {
    // The record of the matching form is filled, and the screen name comes from the same test of
    // the model.
    if (modelo == QLatin1String("620")) Entregar(oDecDatos620(), modo, lista, csde, modelo);
    else Entregar(oDecDatos60x(), modo, lista, csde, modelo);
    return PantallaDeclaracion(modelo);
}

QString EntregarImpresion(int32_t csde, const QString& modelo, const QString& entrada) {
    cImOf& o = oImOf();
    o.CSDE(csde);
    o.MODELO(modelo);
    o.ENTRADA(entrada);
    return QStringLiteral("FrmImOf");
}

bool DeclaracionSinGuardar(const QString& pantalla) {
    // The print screen never counts as an unsaved declaration.
    if (pantalla == QLatin1String("FrmImOf")) return false;
    const auto entregada = [](const QString& lista) { return lista.endsWith(QLatin1Char('T')); };
    // Either record counts when its LISTA ends in "T", for example "DT" but not "D".
    return entregada(oDecDatos60x().LISTA()) || entregada(oDecDatos620().LISTA());
}

QString VolverAListaDeclaraciones(const QString& lista, int32_t nueva) {
    cEstadoDeclaraciones* estado = nullptr;
    QString pantalla;
    // Only the letters "D", "C" and "P" name a list. Any other letter returns an empty name and
    // changes no state.
    if (lista == QLatin1String("D")) {
        estado = &oDecLista();
        pantalla = QStringLiteral("FrmDecLista");
    } else if (lista == QLatin1String("C")) {
        estado = &oConDeclaraciones();
        pantalla = QStringLiteral("FrmConDeclaraciones");
    } else if (lista == QLatin1String("P")) {
        estado = &oPreDeclaraciones();
        pantalla = QStringLiteral("FrmPreDeclaraciones");
    } else {
        return QString();
    }
    // A key of 0 or less leaves the list's current selection as it was.
    if (nueva > 0) estado->CSDE(nueva);
    estado->ENTRADA(QStringLiteral("P"));
    return pantalla;
}

QString PreguntaBorrarDeclaracion(const QString& clave, const QString& nombre) {
    // The question is built from texts 71, 72 and 73 around the key and the trimmed name.
    return Texto(71) + clave + Texto(72) + nombre.trimmed() + Texto(73);
}
