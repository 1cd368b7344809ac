#pragma once
// Lists configured as the program's list screens configure them: the taxpayer list (sorted by
// name or identity number, always ascending, blocks of 15), a list of declarations (sort with a
// direction, codes one above the grid column, a date column and an amount column that neither
// sorts nor searches) and the party list of a declaration (no search, blocks of 14 with one more
// row for a full block, a record known by its role and number).
#include <string>

#include "Contribuyentes/ListaContribuyentes.h"
#include "Falsos.h"
#include "General/cFecha.h"

namespace prueba {

// The program's taxpayer list, answered by the fake server.
inline ConfiguracionLista ListaContribuyentes(ServidorFalso& servidor) {
    ConfiguracionLista c = ::ListaContribuyentes();
    c.cargar = std::ref(servidor);
    return c;
}

// Taxpayers 1 to n, named in the order of their keys.
inline std::vector<Registro> Contribuyentes(int n) {
    std::vector<Registro> r;
    for (int i = 1; i <= n; ++i) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "NOMBRE %03d", i);
        r.push_back({std::to_string(i), nombre, std::to_string(20000000 + i) + "X", "CALLE " + std::to_string(i), "MUNICIPIO",
                     std::to_string(i % 3), "0"});
    }
    return r;
}

inline QString FechaDeCampo(const vb::Variant& resultado, int32_t campo, int32_t fila) {
    return oFecha().LongToString(static_cast<int32_t>(vb::Val(vb::CStr(resultado(campo, fila)))));
}

inline ConfiguracionLista ListaDeclaraciones(ServidorFalso& servidor) {
    ConfiguracionLista c;
    auto texto = [](const char* es, const char* eu, int ancho, int alineacion, Cabecera cabecera, Criterio criterio,
                    const char* etiquetaEs, const char* etiquetaEu, const char* operador, const char* cierre, int flecha = -200) {
        return ColumnaLista{es, eu, ancho, alineacion, cabecera, criterio, etiquetaEs, etiquetaEu, operador, cierre, flecha};
    };
    c.columnas = {
        texto("NºDec.", "Ait.zk", 800, 7, Cabecera::Descendente, Criterio::Numero, "Código Declaración", "Aitorpenaren kodea", " >= ", " ", 60),
        texto("Mod.", "Ered", 630, 1, Cabecera::Ascendente, Criterio::Texto, "Modelo empieza por", "Ereduaren hasierako letra", " '", "' "),
        texto("Fecha", "Data", 1000, 1, Cabecera::Descendente, Criterio::Fecha, "Fecha", "Data", " >= '", "' "),
        texto("Referencia", "Erreferentz.", 1110, 1, Cabecera::Ascendente, Criterio::Texto, "Referencia empieza por", "Erreferentziaren hasiera", " '", "' "),
        texto("Apellidos y Nombre S.P.", "S.p.aren deiturak eta izena", 2280, 1, Cabecera::Ascendente, Criterio::Texto, "Nombre empieza por", "Izenaren hasierako letra", " '", "' "),
        texto("DNI S.P.", "S.p.aren NA", 1150, 1, Cabecera::Ascendente, Criterio::Texto, "DNI empieza por", "NAren hasierako zenbakia", " '", "' "),
        texto("Moneda", "Moneta", 870, 1, Cabecera::Descendente, Criterio::Texto, "Moneda", "Moneta", " = '", "' "),
        texto("Importe", "Zenbatekoa", 1100, 7, Cabecera::Inerte, Criterio::Ninguno, "", "", "", ""),
    };
    c.columnas[2].texto = FechaDeCampo;
    c.desplazamiento = 1;
    c.elementosCriterios = 7;
    c.tipoOrdenInicial = QStringLiteral("DESC");
    c.columnaValor = 1;
    c.ayudaLista = 204;
    c.ayudaBusqueda = 207;
    c.resultado = 205;
    c.resultadoCriterios = 206;
    c.botonAbrir = QStringLiteral("cmdAceptar");
    c.botones = {
        {QStringLiteral("cmdAceptar"), 2, Regla::Registro},
        {QStringLiteral("cmdNuevo"), 3, Regla::Lista},
        {QStringLiteral("cmdCopiarDeclaracion"), 4, Regla::Registro},
        {QStringLiteral("CmdImprimir"), 6, Regla::Registro},
    };
    servidor.desplazamiento = 1;
    servidor.numericos = {0, 2};
    c.cargar = std::ref(servidor);
    return c;
}

// Declarations 1 to n: models in turn, one date a day from 2 January 2024, in euros.
inline std::vector<Registro> Declaraciones(int n) {
    static const char* const modelos[] = {"60A", "60S", "60T", "620"};
    std::vector<Registro> r;
    for (int i = 1; i <= n; ++i)
        r.push_back({std::to_string(i), modelos[i % 4], std::to_string(20240101 + i), "REF" + std::to_string(i),
                     "SUJETO " + std::to_string(i), std::to_string(30000000 + i) + "Z", "E", std::to_string(i * 1000)});
    return r;
}

}  // namespace prueba
