#include "Columnas.h"

#include <algorithm>
#include <unordered_map>

#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"
#include "dao/Field.h"

namespace svr {

namespace {

// The settings: no record class reads them by these names, the program's settings do.
Tabla TablaAjustes() {
    return {"T00_GENERAL",
            {
                {"T00_ActOnline", "SMALLINT", "-1", kPrimeraVersion, true},
                {"T00_Idioma", "TEXT(9)", "''"},
                // The folder where print runs were last saved as PDF files, "" for none.
                {"T00_CarpetaPdf", "LONGTEXT", "''", 2},
            }};
}

template <class Fila>
Tabla TablaDe(const char* nombre) {
    Tabla t{nombre, {}};
    for (const auto& c : Fila::Columnas()) t.columnas.push_back(c.columna);
    return t;
}

// The text of an SQL text literal.
std::string SinComillas(const std::string& literal) {
    std::string texto;
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        texto += literal[i];
        if (literal[i] == '\'') ++i;
    }
    return texto;
}

bool Empieza(const std::string& tipo, const char* prefijo) {
    return vb::UCase(tipo).rfind(prefijo, 0) == 0;
}

}  // namespace

bool Columna::EsTexto() const { return Empieza(tipo, "TEXT") || Empieza(tipo, "LONGTEXT"); }

vb::Variant Columna::Nulo() const {
    const std::string t = vb::UCase(tipo);
    if (defecto) {
        const std::string d = defecto;
        if (d.size() >= 2 && d.front() == '\'') return SinComillas(d);
        if (t == "SMALLINT") return vb::CInt(vb::Variant(vb::Val(d)));
        if (t == "INTEGER") return vb::CLng(vb::Variant(vb::Val(d)));
        return vb::Val(d);
    }
    if (EsTexto()) return std::string();
    if (t == "SMALLINT") return int16_t{0};
    if (t == "INTEGER") return int32_t{0};
    if (t == "SINGLE") return 0.0f;
    return 0.0;
}

std::string Columna::NuloSQL() const {
    if (defecto) return defecto;
    return EsTexto() ? "''" : "0";
}

std::string Columna::Definicion(Defecto como) const {
    std::string d = std::string(nombre) + " " + tipo;
    if (requerida) d += " NOT NULL";
    // Text columns compare in the program's order (see 01_tablas.sql).
    if (Empieza(tipo, "TEXT")) d += " COLLATE NOCASE";
    if ((como == Defecto::Declarado && defecto) || como == Defecto::Relleno) d += " DEFAULT " + NuloSQL();
    return d;
}

const std::vector<Tabla>& TablasUsuario() {
    static const std::vector<Tabla> tablas = {
        TablaAjustes(),
        TablaDe<cT01>("T01_PRESENTADORES"),
        TablaDe<cT02>("T02_CONTRIBUYENTES"),
        TablaDe<cT03>("T03_COMUNDECLA"),
        TablaDe<cT04>("T04_60XDECLA"),
        TablaDe<cT05>("T05_620DECLA"),
        TablaDe<cT06>("T06_TERCEROS"),
    };
    return tablas;
}

int32_t VersionTablas() {
    int32_t version = kPrimeraVersion;
    for (const Tabla& t : TablasUsuario())
        for (const Columna& c : t.columnas) version = std::max(version, c.version);
    return version;
}

const vb::Variant* NuloDeColumna(const std::string& nombre) {
    static const auto nulos = [] {
        std::unordered_map<std::string, vb::Variant> m;
        for (const Tabla& t : TablasUsuario())
            for (const Columna& c : t.columnas) m.emplace(vb::UCase(c.nombre), c.Nulo());
        return m;
    }();
    const auto it = nulos.find(vb::UCase(nombre));
    return it == nulos.end() ? nullptr : &it->second;
}

vb::Variant Leido(const dao::Field& campo) {
    vb::Variant v = campo.Value();
    if (!v.isNull()) return v;
    const vb::Variant* nulo = NuloDeColumna(campo.Name());
    return nulo ? *nulo : v;
}

}  // namespace svr
