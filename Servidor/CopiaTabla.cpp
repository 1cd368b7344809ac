#include "CopiaTabla.h"

#include <algorithm>

#include "Registros.h"
#include "dao/Dao.h"
#include "dao/Database.h"
#include "dao/Recordset.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace svr {

namespace M = SvrQuelva::MotivoTraspaso;
namespace R = SvrQuelva::vRechazoTraspaso;

struct CopiaTabla::Clave {
    int32_t columna;
    std::string padre, clave;
    int16_t motivo;
    bool opcional;
    std::vector<int32_t> existentes;  // sorted
};

struct CopiaTabla::Unico {
    std::string columna, clave;
    int16_t motivo;
};

namespace {

// Runs a step that reads the earlier database: its error, if it raised one.
template <class Paso>
std::optional<vb::Error> Leyendo(Paso paso) {
    try {
        paso();
        return std::nullopt;
    } catch (const vb::Error& e) {
        return e;
    }
}

// The query on the earlier database (the cycle's auxiliary one); a query that cannot be opened
// raises why, the open's error when the file could not be opened.
std::shared_ptr<dao::Recordset> AbrirAnterior(const std::string& consulta) {
    auto rs = Conexion().openRecordsetAux(consulta, 8);
    if (!rs) throw Conexion().FalloConsultaAux();
    return rs;
}

void LeerFila(dao::Recordset& rs, vb::Variant& fila, int32_t ultimaColumna) {
    for (int32_t c = 0; c <= ultimaColumna; ++c) fila(c) = rs.Fields(c).Value();
}

int16_t MotivoDeLectura(int32_t numero) {
    switch (numero) {
    case dao::err::NotADatabase: return M::NoEsBase;
    case dao::err::Damaged: return M::Danada;
    case dao::err::Locked: return M::EnUso;
    default: return M::Ilegible;
    }
}

// The characters of a value as the column would hold its text; none for a missing value.
int32_t Caracteres(const vb::Variant& valor, int32_t ancho) {
    if (valor.isNull() || valor.isEmpty()) return 0;
    if (!valor.isString()) return vb::Len(vb::CStr(valor));
    const std::string& texto = valor.str();
    // No text has more characters than bytes.
    return static_cast<int32_t>(texto.size()) <= ancho ? 0 : vb::Len(texto);
}

// The user database the cycle holds; why it could not be opened, when it was not.
dao::Database& Usuario() {
    auto bd = Conexion().BaseDatos();
    if (!bd) throw Conexion().FalloBD();
    return *bd;
}

// The answer of a copy that stopped at the table, why; the caller adds where.
vb::Variant Parada(int16_t motivo, const std::string& tabla) {
    vb::Variant r = vb::Variant::Array(0, R::Ultimo);
    r(R::MOTIVO) = motivo;
    r(R::TABLA) = tabla;
    return r;
}

std::vector<int32_t> Claves(const std::string& tabla, const std::string& columna) {
    std::vector<int32_t> claves;
    auto rs = AbrirConsulta("Select " + columna + " From " + tabla);
    for (; !rs->Eof(); rs->MoveNext()) claves.push_back(vb::CLng(rs->Fields(0).Value()));
    rs->Close();
    std::sort(claves.begin(), claves.end());
    return claves;
}

}  // namespace

CopiaTabla::CopiaTabla(std::string usuario, std::string anterior, std::string tabla, int32_t claves)
    : usuario_(std::move(usuario)), anterior_(std::move(anterior)), tabla_(std::move(tabla)), claves_(claves) {}

CopiaTabla::~CopiaTabla() = default;

void CopiaTabla::ExigirClave(int32_t columna, std::string padre, std::string clave, int16_t motivo, bool opcional) {
    exigidas_.push_back({columna, std::move(padre), std::move(clave), motivo, opcional, {}});
}

void CopiaTabla::ExigirUnico(std::string columna, std::string clave, int16_t motivo) {
    unicos_.push_back({std::move(columna), std::move(clave), motivo});
}

vb::Variant CopiaTabla::Copiar(const std::string& consulta, int32_t ultimaColumna,
                               const std::function<bool(const Entradas&)>& leer, const std::function<void()>& insertar) {
    Ciclo ciclo(usuario_, anterior_);
    std::shared_ptr<dao::Recordset> rs;
    if (auto e = Leyendo([&] { rs = AbrirAnterior(consulta); })) return Ilegible(*e);
    Preparar(*rs, ultimaColumna);
    vb::Variant fila = vb::Variant::Array(0, ultimaColumna);
    const Entradas entradas(fila);
    for (;;) {
        bool fin = false;
        if (auto e = Leyendo([&] {
                fin = rs->Eof();
                if (!fin) LeerFila(*rs, fila, ultimaColumna);
            }))
            return Ilegible(*e);
        if (fin) break;
        if (leer(entradas)) {
            if (auto rechazo = Comprobar(fila)) return *rechazo;
            insertar();
            if (Usuario().RecordsAffected() == 0) return Rechazo(M::ClaveOcupada, fila);
        }
        if (auto e = Leyendo([&] { rs->MoveNext(); })) return Ilegible(*e);
    }
    rs->Close();
    if (auto rechazo = ComprobarUnicos()) return *rechazo;
    ciclo.Cerrar();
    return vb::Variant();
}

// The widths of the user database's columns, by the names of the query's columns, and the keys
// that the rows may point at, with the rows this scope stored already.
void CopiaTabla::Preparar(dao::Recordset& rs, int32_t ultimaColumna) {
    auto& campos = rs.Fields();
    auto destino = Usuario().TableDefs().Item(tabla_);
    nombres_.clear();
    textos_.clear();
    for (int32_t c = 0; c <= ultimaColumna; ++c) {
        nombres_.push_back(campos.Item(c).Name());
        for (const auto& f : destino->Fields())
            if (f->Type() == dao::dbText && vb::UCase(f->Name()) == vb::UCase(nombres_[c])) textos_.push_back({c, f->Size()});
    }
    for (Clave& c : exigidas_) c.existentes = Claves(c.padre, c.clave);
}

std::optional<vb::Variant> CopiaTabla::Comprobar(const vb::Variant& fila) const {
    for (const Texto& t : textos_) {
        const int32_t caracteres = Caracteres(fila(t.columna), t.ancho);
        if (caracteres <= t.ancho) continue;
        vb::Variant r = Rechazo(M::TextoLargo, fila);
        r(R::COLUMNA) = nombres_[t.columna];
        r(R::VALOR) = caracteres;
        r(R::LIMITE) = t.ancho;
        return r;
    }
    for (const Clave& c : exigidas_) {
        const int32_t valor = vb::CLng(fila(c.columna));
        if (c.opcional && valor < 1) continue;
        if (std::binary_search(c.existentes.begin(), c.existentes.end(), valor)) continue;
        vb::Variant r = Rechazo(c.motivo, fila);
        r(R::COLUMNA) = nombres_[c.columna];
        r(R::VALOR) = valor;
        return r;
    }
    return std::nullopt;
}

// The first text held twice, and the two lowest keys that hold it: the second one is the row refused.
std::optional<vb::Variant> CopiaTabla::ComprobarUnicos() const {
    for (const Unico& u : unicos_) {
        auto rs = AbrirConsulta("Select " + u.columna + " From " + tabla_ + " Where " + u.columna + " <> '' Group By " +
                                u.columna + " Having Count(*) > 1");
        const std::optional<std::string> repetido = rs->Eof() ? std::nullopt : std::optional(vb::CStr(rs->Fields(0).Value()));
        rs->Close();
        if (!repetido) continue;
        rs = AbrirConsulta("Select " + u.clave + ", " + u.columna + " From " + tabla_ + " Where " + u.columna + "=" +
                           TextoSQL(*repetido) + " Order By " + u.clave);
        const vb::Variant primera = rs->Fields(0).Value();
        rs->MoveNext();
        vb::Variant r = Parada(u.motivo, tabla_);
        r(R::CLAVE) = rs->Fields(0).Value();
        r(R::COLUMNA) = u.columna;
        r(R::VALOR) = rs->Fields(1).Value();
        r(R::LIMITE) = primera;
        rs->Close();
        return r;
    }
    return std::nullopt;
}

vb::Variant CopiaTabla::Rechazo(int16_t motivo, const vb::Variant& fila) const {
    vb::Variant r = Parada(motivo, tabla_);
    r(R::CLAVE) = QuitarNulo(fila(0));
    if (claves_ >= 3) {
        r(R::CLAVEST) = QuitarNulo(fila(1));
        r(R::CST) = QuitarNulo(fila(2));
    }
    return r;
}

vb::Variant CopiaTabla::Ilegible(const vb::Error& error) const {
    vb::Variant r = Parada(MotivoDeLectura(error.number()), tabla_);
    r(R::NUMERO) = error.number();
    r(R::DESCRIPCION) = error.description();
    return r;
}

}  // namespace svr
