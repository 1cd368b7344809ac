#include "general.h"

#include "dao/Database.h"
#include "vb/Conversion.h"

namespace svr {

cConexionDAO& Conexion() {
    static cConexionDAO conexion;
    return conexion;
}

vb::Variant QuitarNulo(const vb::Variant& valor) {
    if (valor.isNull()) return std::string();
    return valor;
}

vb::Variant ComaAPunto(const vb::Variant& valor) {
    if (valor.isArray() || valor.isEmpty() || valor.isNull()) return valor;
    std::string texto = valor.isString() ? valor.str() : vb::CStr(valor);
    auto coma = texto.find(',');
    if (coma == std::string::npos) return valor;
    return texto.substr(0, coma) + "." + texto.substr(coma + 1);
}

std::string TextoSQL(const std::string& valor) {
    std::string r;
    r.reserve(valor.size() + 2);
    r += '\'';
    for (char ch : valor) {
        if (ch == '\0') {
            // The engine reads a literal only up to a NUL: the character is joined in instead.
            r += "'||char(0)||'";
            continue;
        }
        if (ch == '\'') r += '\'';
        r += ch;
    }
    r += '\'';
    return r;
}

Ciclo::Ciclo(const std::string& ruta) { Conexion().InicializaBD(ruta); }

Ciclo::~Ciclo() {
    if (cerrado_) return;
    try {
        if (auto bd = Conexion().BaseDatos()) bd->Rollback();
    } catch (...) {
    }
    try {
        Conexion().Cerrar();
    } catch (...) {
    }
}

void Ciclo::Cerrar() {
    cerrado_ = true;
    Conexion().Cerrar();
}

}  // namespace svr
