#include "general.h"

#include <vector>

#include "dao/Database.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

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

std::string NumeroSQL(double valor) { return vb::CStr(vb::Variant(valor)); }

std::string DecimalSQL(const vb::Variant& valor) { return vb::CStr(ComaAPunto(valor)); }

std::string CodigoSQL(const std::string& codigo) { return NumeroSQL(vb::Val(codigo)); }

bool EnBlanco(const std::string& texto) { return vb::Trim(texto).empty(); }

std::string FiltroNumerico(const vb::Variant& entrada, const char* condicion) {
    const double valor = vb::Val(vb::CStr(entrada));
    return valor > 0 ? condicion + NumeroSQL(valor) : "";
}

std::string FiltroPrefijo(const vb::Variant& entrada, const char* condicion) {
    if (entrada.isNull()) return "";
    const std::string texto = vb::CStr(entrada);
    return texto.empty() ? "" : condicion + TextoSQL(texto + "*");
}

namespace {

// The number stays the one the members always raised; the user is told the cause.
[[noreturn]] void SinConsulta(const vb::Error& causa) {
    std::string descripcion = vb::DescriptionOf(vb::err::ObjectVariableNotSet);
    if (causa.number() != vb::err::ObjectVariableNotSet) descripcion += ". " + causa.description();
    throw vb::Error(vb::err::ObjectVariableNotSet, "svrQuelva", descripcion);
}

}  // namespace

std::shared_ptr<dao::Recordset> AbrirConsulta(const std::string& sql) {
    auto rs = Conexion().openRecordset(sql, 8);
    if (!rs) SinConsulta(Conexion().FalloConsulta());
    return rs;
}

std::shared_ptr<dao::Recordset> AbrirConsultaAux(const std::string& sql) {
    auto rs = Conexion().openRecordsetAux(sql, 8);
    if (!rs) SinConsulta(Conexion().FalloConsultaAux());
    return rs;
}

// The values are gathered first and the array made once: growing it row by row would copy
// every earlier row again at each new one.
vb::Variant LeerFilas(dao::Recordset& rs, int32_t columnas, int32_t& filas) {
    std::vector<vb::Variant> valores;
    for (; !rs.Eof(); rs.MoveNext())
        for (int32_t c = 0; c < columnas; ++c) valores.push_back(rs.Fields(c).Value());
    rs.Close();
    filas = static_cast<int32_t>(valores.size() / columnas);
    vb::Variant tabla = vb::Variant::Array(0, columnas - 1, 0, filas > 0 ? filas - 1 : 0);
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < columnas; ++c) tabla(c, f) = std::move(valores[f * columnas + c]);
    return tabla;
}

bool EjecutarConClave(int32_t clave, const std::string& sentencia) {
    if (clave <= 0) return false;
    Conexion().execute(sentencia, 0);
    return true;
}

bool CuentaMayorQueCero(const std::string& sql) {
    auto rs = AbrirConsulta(sql);
    const bool mayor = !rs->Eof() && vb::CDbl(rs->Fields(0).Value()) > 0;
    rs->Close();
    return mayor;
}

Ciclo::Ciclo(const std::string& ruta) { Conexion().InicializaBD(ruta); }

Ciclo::Ciclo(const std::string& ruta, const std::string& rutaAux) : Ciclo(ruta) {
    aux_ = true;
    Conexion().AbrirBDAux(rutaAux);
}

Ciclo::~Ciclo() {
    if (cerrado_) return;
    try {
        if (auto bd = Conexion().BaseDatos()) bd->Rollback();
    } catch (...) {
    }
    try {
        Conexion().Cerrar();
        if (aux_) Conexion().CerrarAux();
    } catch (...) {
    }
}

// The auxiliary database is only read: it closes first, so that a commit that fails
// cannot leave it open.
void Ciclo::Cerrar() {
    cerrado_ = true;
    if (aux_) Conexion().CerrarAux();
    Conexion().Cerrar();
}

}  // namespace svr
