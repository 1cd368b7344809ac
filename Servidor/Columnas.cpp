#include "Columnas.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "dao/Field.h"

// The ends of the list of registered tables (REGISTRAR_TABLA), which the linker gives the section it
// gathers them in.
extern "C" {
extern const svr::HacerTabla __start_quelva_tablas[] __attribute__((visibility("hidden")));
extern const svr::HacerTabla __stop_quelva_tablas[] __attribute__((visibility("hidden")));
}

namespace svr {

namespace {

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
        // A text default in the column's stored empty form reads as the empty text, as it does stored.
        if (d.size() >= 2 && d.front() == '\'') return LeeVacio(SinComillas(d)) ? std::string() : SinComillas(d);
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

std::string Columna::NuloSQL() const { return defecto ? defecto : VacioSQL(); }

std::string Columna::VacioSQL() const {
    if (!EsTexto()) return "0";
    return vacio == Vacio::Blanco ? "' '" : "''";
}

std::string Columna::Definicion() const { return defecto ? Definicion(defecto) : Definicion(std::string()); }

std::string Columna::Definicion(const std::string& relleno) const {
    std::string d = std::string(nombre) + " " + tipo;
    if (requerida) d += " NOT NULL";
    // Text columns compare in the program's order (see Columnas.h).
    if (Empieza(tipo, "TEXT")) d += " COLLATE NOCASE";
    if (!relleno.empty()) d += " DEFAULT " + relleno;
    return d;
}

std::string Tabla::AnterioresSQL(const Columna& c) const {
    return anteriores == Anteriores::Defecto ? c.NuloSQL() : c.VacioSQL();
}

const std::vector<Tabla>& TablasUsuario() {
    static const std::vector<Tabla> tablas = [] {
        std::vector<Tabla> t;
        for (const HacerTabla* hacer = __start_quelva_tablas; hacer != __stop_quelva_tablas; ++hacer) t.push_back((*hacer)());
        std::sort(t.begin(), t.end(), [](const Tabla& a, const Tabla& b) { return std::string(a.nombre) < b.nombre; });
        return t;
    }();
    return tablas;
}

int32_t VersionTablas() {
    int32_t version = kPrimeraVersion;
    for (const Tabla& t : TablasUsuario())
        for (const Columna& c : t.columnas) version = std::max(version, c.version);
    return version;
}

namespace {

// Each stored column of the user database by its name in capitals, with what a Null in it reads as.
struct Leida {
    const Columna* columna;
    vb::Variant nulo;
};

const Leida* ColumnaLeida(const std::string& nombre) {
    static const auto columnas = [] {
        std::unordered_map<std::string, Leida> m;
        for (const Tabla& t : TablasUsuario())
            for (const Columna& c : t.columnas) m.emplace(vb::UCase(c.nombre), Leida{&c, c.Nulo()});
        return m;
    }();
    const auto it = columnas.find(vb::UCase(nombre));
    return it == columnas.end() ? nullptr : &it->second;
}

}  // namespace

const vb::Variant* NuloDeColumna(const std::string& nombre) {
    const Leida* l = ColumnaLeida(nombre);
    return l ? &l->nulo : nullptr;
}

vb::Variant Leido(const dao::Field& campo) {
    vb::Variant v = campo.Value();
    if (v.isNull()) {
        const vb::Variant* nulo = NuloDeColumna(campo.Name());
        return nulo ? *nulo : v;
    }
    // A text stored in its column's empty form is the empty text (see Vacio).
    if (v.isString() && v.str() == " ") {
        const Leida* l = ColumnaLeida(campo.Name());
        if (l && l->columna->LeeVacio(v.str())) return std::string();
    }
    return v;
}

}  // namespace svr
