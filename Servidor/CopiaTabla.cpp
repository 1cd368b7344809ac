#include "CopiaTabla.h"

#include <algorithm>
#include <stdexcept>

#include "Columnas.h"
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
    SinPadre que;
    int16_t motivo, motivoFuera;
    bool opcional;
    std::vector<int32_t> existentes;  // sorted: of the user database
    std::vector<int32_t> anteriores;  // sorted: of the earlier database
};

struct CopiaTabla::Unico {
    std::string columna, clave;
    int16_t motivo;
};

namespace {

// The tables that hold a declaration's rows, and the columns that tell a row of each.
struct TablaDeclaracion {
    const char* tabla;
    const char* csde;
    const char* clavest;  // of a party: its role and number
    const char* cst;
};
constexpr TablaDeclaracion kTablasDeclaracion[] = {
    {"T03_COMUNDECLA", "T03_CSDE", nullptr, nullptr},
    {"T04_60XDECLA", "T04_CSDE", nullptr, nullptr},
    {"T05_620DECLA", "T05_CSDE", nullptr, nullptr},
    {"T06_TERCEROS", "T06_CSDE", "T06_CLAVEST", "T06_CST"},
};

bool Contiene(const std::vector<int32_t>& ordenadas, int32_t valor) {
    return std::binary_search(ordenadas.begin(), ordenadas.end(), valor);
}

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

// The version of the tables the earlier file records: 0 for one made before the files recorded it.
int32_t VersionAnterior() {
    auto rs = AbrirAnterior("Select user_version From pragma_user_version");
    const int32_t version = rs->Eof() ? 0 : vb::CLng(rs->Fields(0).Value());
    rs->Close();
    return version;
}

// The columns of a table of the earlier file, in capitals; none when it lacks the table.
std::vector<std::string> ColumnasAnteriores(const std::string& tabla) {
    std::vector<std::string> columnas;
    auto rs = AbrirAnterior("Select name From pragma_table_info(" + TextoSQL(tabla) + ")");
    for (; !rs->Eof(); rs->MoveNext()) columnas.push_back(vb::UCase(vb::CStr(rs->Fields(0).Value())));
    rs->Close();
    return columnas;
}

// The column table of a stored table of the user database.
const Tabla& DeclaradaDe(const std::string& nombre) {
    for (const Tabla& t : TablasUsuario())
        if (vb::UCase(t.nombre) == vb::UCase(nombre)) return t;
    throw std::logic_error("no column table for " + nombre);
}

// The keys of a table of the user database, or with `anterior` of the earlier one, sorted.
std::vector<int32_t> Claves(const std::string& tabla, const std::string& columna, bool anterior = false) {
    std::vector<int32_t> claves;
    const std::string sql = "Select " + columna + " From " + tabla;
    auto rs = anterior ? AbrirConsultaAux(sql) : AbrirConsulta(sql);
    for (; !rs->Eof(); rs->MoveNext()) {
        const vb::Variant v = rs->Fields(0).Value();
        if (!v.isNull()) claves.push_back(vb::CLng(v));
    }
    rs->Close();
    std::sort(claves.begin(), claves.end());
    return claves;
}

}  // namespace

vb::Variant CasillaDe(const Casilla& c) {
    namespace C = SvrQuelva::vCasilla;
    if (!c.texto) return vb::Variant();
    vb::Variant r = vb::Variant::Array(0, C::Ultimo);
    r(C::TEXTO) = c.texto;
    r(C::SEGUNDA) = c.segunda;
    r(C::NUMERO) = c.numero;
    return r;
}

CopiaTabla::CopiaTabla(std::string usuario, std::string anterior, std::string tabla, int32_t claves)
    : usuario_(std::move(usuario)), anterior_(std::move(anterior)), tabla_(std::move(tabla)), claves_(claves) {}

CopiaTabla::~CopiaTabla() = default;

void CopiaTabla::ExigirClave(int32_t columna, std::string padre, std::string clave, SinPadre que, int16_t motivo,
                             int16_t motivoFuera, bool opcional) {
    exigidas_.push_back({columna, std::move(padre), std::move(clave), que, motivo, motivoFuera, opcional, {}, {}});
}

void CopiaTabla::PorDeclaracion() { porDeclaracion_ = true; }

void CopiaTabla::AvisarRepetidos(std::string columna, std::string clave, int16_t motivo) {
    unicos_.push_back({std::move(columna), std::move(clave), motivo});
}

vb::Variant CopiaTabla::Copiar(const std::function<bool(const Entradas&)>& leer, const std::function<void()>& insertar) {
    Ciclo ciclo(usuario_, anterior_);
    avisos_.clear();
    std::string consulta;
    std::optional<vb::Variant> parada;
    if (auto e = Leyendo([&] { parada = Consulta(consulta); })) return Ilegible(*e);
    if (parada) return *parada;
    const int32_t ultimaColumna = static_cast<int32_t>(DeclaradaDe(tabla_).columnas.size()) - 1;
    std::shared_ptr<dao::Recordset> rs;
    if (auto e = Leyendo([&] { rs = AbrirAnterior(consulta); })) return Ilegible(*e);
    Preparar(*rs, ultimaColumna);
    if (auto e = Leyendo([&] {
            for (Clave& c : exigidas_) c.anteriores = Claves(c.padre, c.clave, true);
        }))
        return Ilegible(*e);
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
        bool cambiada = false;
        if (leer(entradas) && Comprobar(fila, cambiada)) {
            // A row changed to its sound form goes to the record as it is now.
            if (cambiada) leer(entradas);
            insertar();
            if (Usuario().RecordsAffected() == 0) return Rechazo(M::ClaveOcupada, fila);
        }
        if (auto e = Leyendo([&] { rs->MoveNext(); })) return Ilegible(*e);
    }
    rs->Close();
    ListarRepetidos();
    ciclo.Cerrar();
    return Respuesta();
}

std::optional<vb::Variant> CopiaTabla::Consulta(std::string& consulta) const {
    const int32_t version = VersionAnterior();
    if (version > VersionTablas()) {
        vb::Variant r = Parada(M::VersionPosterior, tabla_);
        r(R::VALOR) = version;
        r(R::LIMITE) = VersionTablas();
        return r;
    }
    const Tabla& tabla = DeclaradaDe(tabla_);
    const std::vector<std::string> tiene = ColumnasAnteriores(tabla_);
    // A file without the table at all is told so, with no column named.
    if (tiene.empty()) return Parada(M::SinColumna, tabla_);
    auto tenida = [&](const Columna& c) {
        return std::find(tiene.begin(), tiene.end(), vb::UCase(c.nombre)) != tiene.end();
    };
    consulta = "Select ";
    for (const Columna& c : tabla.columnas) {
        if (&c != &tabla.columnas.front()) consulta += ", ";
        if (tenida(c)) {
            consulta += c.nombre;
        } else if (c.version != kPrimeraVersion) {
            consulta += tabla.AnterioresSQL(c) + " As " + c.nombre;
        } else {
            vb::Variant r = Parada(M::SinColumna, tabla_);
            r(R::COLUMNA) = std::string(c.nombre);
            return r;
        }
    }
    consulta += " From " + tabla_;
    return std::nullopt;
}

// The widths of the user database's columns, by the names of the query's columns, and the keys
// that the rows may point at, with the rows this scope stored already.
void CopiaTabla::Preparar(dao::Recordset& rs, int32_t ultimaColumna) {
    auto& campos = rs.Fields();
    auto destino = Usuario().TableDefs().Item(tabla_);
    const Tabla& tabla = DeclaradaDe(tabla_);
    nombres_.clear();
    textos_.clear();
    vacios_.clear();
    for (int32_t c = 0; c <= ultimaColumna; ++c) {
        nombres_.push_back(campos.Item(c).Name());
        const vb::Variant* nulo = NuloDeColumna(nombres_[c]);
        vacios_.push_back(nulo ? *nulo : vb::Variant(int32_t{0}));
        for (const auto& f : destino->Fields())
            if (f->Type() == dao::dbText && vb::UCase(f->Name()) == vb::UCase(nombres_[c]))
                textos_.push_back({c, f->Size(), tabla.columnas[static_cast<size_t>(c)].casilla});
    }
    for (Clave& c : exigidas_) c.existentes = Claves(c.padre, c.clave);
}

// A missing value is read as its column's default (see Columnas.h), so that the record's
// conversions take it.
void CopiaTabla::LeerFila(dao::Recordset& rs, vb::Variant& fila, int32_t ultimaColumna) const {
    for (int32_t c = 0; c <= ultimaColumna; ++c) {
        fila(c) = rs.Fields(c).Value();
        if (fila(c).isNull()) fila(c) = vacios_[static_cast<size_t>(c)];
    }
}

std::optional<CopiaTabla::Texto> CopiaTabla::TextoLargo(const vb::Variant& fila) const {
    for (const Texto& t : textos_)
        if (Caracteres(fila(t.columna), t.ancho) > t.ancho) return t;
    return std::nullopt;
}

bool CopiaTabla::Comprobar(vb::Variant& fila, bool& cambiada) {
    if (const auto largo = TextoLargo(fila)) {
        vb::Variant r = Rechazo(M::TextoLargo, fila);
        r(R::COLUMNA) = nombres_[largo->columna];
        r(R::CASILLA) = CasillaDe(largo->casilla);
        r(R::VALOR) = Caracteres(fila(largo->columna), largo->ancho);
        r(R::LIMITE) = largo->ancho;
        avisos_.push_back(r);
        if (porDeclaracion_) QuitarDeclaracion(vb::CLng(fila(0)));
        return false;
    }
    for (Clave& c : exigidas_)
        if (!Enlazar(fila, c, cambiada)) return false;
    return true;
}

// The row's link to the parent row, made sound: false when the row is left out.
bool CopiaTabla::Enlazar(vb::Variant& fila, Clave& c, bool& cambiada) {
    const int32_t valor = vb::CLng(fila(c.columna));
    if ((c.opcional && valor < 1) || Contiene(c.existentes, valor)) return true;
    vb::Variant r = Rechazo(Contiene(c.anteriores, valor) ? c.motivoFuera : c.motivo, fila);
    r(R::COLUMNA) = nombres_[c.columna];
    r(R::VALOR) = valor;
    avisos_.push_back(r);
    if (c.que == SinPadre::Dejar) return false;
    fila(c.columna) = int32_t{0};
    cambiada = true;
    return true;
}

void CopiaTabla::QuitarDeclaracion(int32_t csde) {
    const std::string clave = std::to_string(csde);
    for (const TablaDeclaracion& t : kTablasDeclaracion) {
        std::string columnas = t.csde;
        if (t.clavest) columnas += std::string(", ") + t.clavest + ", " + t.cst;
        auto rs = AbrirConsulta("Select " + columnas + " From " + t.tabla + " Where " + t.csde + " = " + clave);
        for (; !rs->Eof(); rs->MoveNext()) {
            vb::Variant r = Parada(M::ConSuDeclaracion, t.tabla);
            r(R::CLAVE) = csde;
            if (t.clavest) {
                r(R::CLAVEST) = QuitarNulo(rs->Fields(1).Value());
                r(R::CST) = QuitarNulo(rs->Fields(2).Value());
            }
            r(R::COLUMNA) = std::string(t.csde);
            r(R::VALOR) = csde;
            avisos_.push_back(r);
        }
        rs->Close();
        Usuario().Execute(std::string("Delete From ") + t.tabla + " Where " + t.csde + " = " + clave, dao::dbFailOnError);
    }
    for (Clave& c : exigidas_) {
        if (vb::UCase(c.padre) != "T03_COMUNDECLA") continue;
        const auto it = std::lower_bound(c.existentes.begin(), c.existentes.end(), csde);
        if (it != c.existentes.end() && *it == csde) c.existentes.erase(it);
    }
}

// Of the rows that hold one text, all but the one of the lowest key are listed.
void CopiaTabla::ListarRepetidos() {
    for (const Unico& u : unicos_) {
        std::vector<std::string> repetidos;
        auto rs = AbrirConsulta("Select " + u.columna + " From " + tabla_ + " Where Trim(" + u.columna + ") <> '' Group By " +
                                u.columna + " Having Count(*) > 1");
        for (; !rs->Eof(); rs->MoveNext()) repetidos.push_back(vb::CStr(rs->Fields(0).Value()));
        rs->Close();
        for (const std::string& texto : repetidos) {
            rs = AbrirConsulta("Select " + u.clave + ", " + u.columna + " From " + tabla_ + " Where " + u.columna + "=" +
                               TextoSQL(texto) + " Order By " + u.clave);
            const vb::Variant primera = rs->Fields(0).Value();
            for (rs->MoveNext(); !rs->Eof(); rs->MoveNext()) {
                vb::Variant r = Parada(u.motivo, tabla_);
                r(R::CLAVE) = rs->Fields(0).Value();
                r(R::COLUMNA) = u.columna;
                r(R::VALOR) = rs->Fields(1).Value();
                r(R::LIMITE) = primera;
                avisos_.push_back(r);
            }
            rs->Close();
        }
    }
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

// The rows listed, as (field, row); Empty when there are none.
vb::Variant CopiaTabla::Respuesta() const {
    if (avisos_.empty()) return vb::Variant();
    const int32_t n = static_cast<int32_t>(avisos_.size());
    vb::Variant lista = vb::Variant::Array(0, R::Ultimo, 0, n - 1);
    for (int32_t f = 0; f < n; ++f)
        for (int32_t c = 0; c <= R::Ultimo; ++c) lista(c, f) = avisos_[static_cast<size_t>(f)](c);
    return lista;
}

}  // namespace svr
