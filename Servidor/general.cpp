#include "general.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "_cAmbitoSvr.h"
#include "dao/Dao.h"
#include "dao/Database.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace svr {

// The answers of the look-ups on a file whose connection a scope keeps, read while the file's
// change counter was `contador` (none: not to be given again).
struct Respuestas {
    using Reloj = std::chrono::steady_clock;

    std::optional<uint32_t> contador;
    std::unordered_map<std::string, std::string> valores;
    // When they were last found to hold (the moment before the file was asked); none after this
    // process itself worked on the file otherwise than by looking up.
    std::optional<Reloj::time_point> confirmadas;
    void Olvidar() {
        contador.reset();
        valores.clear();
        confirmadas.reset();
    }
    bool Recientes(Reloj::time_point ahora) const;
};

namespace {
// Another program's change is seen within this time. Asking the system whether the file changed
// costs two calls, more than a line's own look-ups; a change within a millisecond of a line is
// one no user can tell from a change right after it.
std::chrono::microseconds vigencia = std::chrono::milliseconds(1);
}  // namespace

bool Respuestas::Recientes(Reloj::time_point ahora) const { return confirmadas && ahora - *confirmadas < vigencia; }

void FijarVigenciaLecturas(std::chrono::microseconds v) { vigencia = v; }

namespace {

using SvrQuelva::_cAmbitoSvr;

// The savepoint of a member's work inside a scope.
constexpr char kPuntoMiembro[] = "miembro";

// A file as the system knows it, so that two spellings of one path name one database.
class Fichero {
public:
    explicit Fichero(std::string ruta) : ruta_(std::move(ruta)) {
        struct stat st {};
        conocido_ = ::stat(ruta_.c_str(), &st) == 0;
        dispositivo_ = st.st_dev;
        nodo_ = st.st_ino;
    }
    const std::string& Ruta() const { return ruta_; }
    bool Es(const Fichero& otro) const {
        if (conocido_ && otro.conocido_) return dispositivo_ == otro.dispositivo_ && nodo_ == otro.nodo_;
        return ruta_ == otro.ruta_;
    }

private:
    std::string ruta_;
    bool conocido_ = false;
    dev_t dispositivo_ = 0;
    ino_t nodo_ = 0;
};

// A connection of its own for the cycles on a file other than the scope's.
struct ConexionAparte {
    Fichero fichero;
    std::unique_ptr<cConexionDAO> conexion;
    std::shared_ptr<Respuestas> respuestas = std::make_shared<Respuestas>();
};

struct Conexiones {
    cConexionDAO servidor;  // the server's one connection, which also holds the scope
    // While a scope is open, the connections of the cycles on other files; the latest answers.
    std::vector<ConexionAparte> aparte;
    // ... and those of the finished ones, left open for the next cycle on their file while the
    // scope lasts (an import looks the reference database up at every line).
    std::vector<ConexionAparte> enReposo;
    std::optional<Fichero> ambito;  // the scope's file while one is open
    // The last query answered on the scope's file, its answer, and how many writes the scope's
    // connection had run then.
    struct {
        std::string sql;
        std::optional<vb::Variant> valor;
        int64_t escrituras = -1;
    } ultima;
    const void* dueno = nullptr;    // the object that began it
    bool perdido = false;           // the engine undid the scope's work
};

Conexiones& Estado() {
    static Conexiones conexiones;
    return conexiones;
}

[[noreturn]] void ErrorDeAmbito(int32_t numero, const std::string& descripcion) {
    throw vb::Error(numero, "svrQuelva.cAmbitoSvr", descripcion);
}

[[noreturn]] void AmbitoPerdido(const std::string& ruta) {
    ErrorDeAmbito(_cAmbitoSvr::Perdido, "The database engine undid the work of the scope on '" + ruta +
                                            "': nothing of it is stored.");
}

// A step of undoing a failed member's work cannot raise: the member's own error is on its way up,
// or the guard runs as the member is left. When the step fails it is told on the standard error
// output, never dropped: whoever looks into a lost save finds why the undoing failed too.
template <class Paso>
bool SinLanzar(const char* que, Paso paso) {
    try {
        paso();
        return true;
    } catch (const vb::Error& e) {
        std::cerr << "svrQuelva: " << que << " failed: error " << e.number() << " (" << e.source() << "): " << e.description()
                  << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "svrQuelva: " << que << " failed: " << e.what() << std::endl;
    } catch (...) {
        std::cerr << "svrQuelva: " << que << " failed" << std::endl;
    }
    return false;
}

// Undoes what the connection holds and closes its databases; never raises.
void DeshacerYCerrar(cConexionDAO& conexion, bool aux) {
    SinLanzar("rolling back the uncommitted work", [&] {
        if (auto bd = conexion.BaseDatos()) bd->Rollback();
    });
    SinLanzar("closing the database after rolling back", [&] { conexion.Cerrar(); });
    if (aux) SinLanzar("closing the reference database", [&] { conexion.CerrarAux(); });
}

// A member's work in the scope begins: the scope must still hold its transaction. Work that
// writes is a savepoint of its own.
void UnirseAlAmbito(bool escribe) {
    auto& e = Estado();
    auto bd = e.servidor.BaseDatos();
    if (e.perdido || !bd || !bd->InTransaction()) {
        e.perdido = true;
        AmbitoPerdido(e.ambito->Ruta());
    }
    if (escribe) bd->Savepoint(kPuntoMiembro);
}

// A member's work in the scope is undone, and only it. When that cannot be done, the scope
// keeps nothing: it is lost.
void DeshacerMiembro(bool aux) {
    auto& e = Estado();
    if (aux) SinLanzar("closing the reference database", [&] { e.servidor.CerrarAux(); });
    auto bd = e.servidor.BaseDatos();
    const bool deshecho = SinLanzar("rolling back a failed member's work in the scope", [&] {
        e.servidor.CerrarConsultas();
        bd->RollbackToSavepoint(kPuntoMiembro);
        bd->ReleaseSavepoint(kPuntoMiembro);
    });
    if (!deshecho) e.perdido = true;
    if (!bd || !bd->InTransaction()) e.perdido = true;
}

// A member that only read in the scope leaves on an error: nothing of it to undo. The scope is
// lost if the engine undid its transaction meanwhile.
void DejarConsulta(bool aux) {
    auto& e = Estado();
    if (aux) SinLanzar("closing the reference database", [&] { e.servidor.CerrarAux(); });
    SinLanzar("closing a failed member's queries in the scope", [&] { e.servidor.CerrarConsultas(); });
    auto bd = e.servidor.BaseDatos();
    if (!bd || !bd->InTransaction()) e.perdido = true;
}

// The connection of a cycle on another file while a scope is open: one left by an earlier
// cycle on the file, in a new transaction, or a new one.
ConexionAparte AbrirAparte(Fichero fichero, bool lectura) {
    auto& reposo = Estado().enReposo;
    for (auto it = reposo.begin(); it != reposo.end(); ++it) {
        if (!it->fichero.Es(fichero)) continue;
        ConexionAparte c = std::move(*it);
        reposo.erase(it);
        if (c.conexion->Reanudar(lectura)) return c;
        break;
    }
    auto propia = std::make_unique<cConexionDAO>();
    propia->InicializaBD(fichero.Ruta(), lectura);
    return {std::move(fichero), std::move(propia)};
}

// The scope is over: so are the connections it kept.
void TerminarAmbito(Conexiones& e) {
    e.ambito.reset();
    e.ultima.escrituras = -1;
    e.perdido = false;
    e.enReposo.clear();
}

}  // namespace

cConexionDAO& Conexion() {
    auto& e = Estado();
    return e.aparte.empty() ? e.servidor : *e.aparte.back().conexion;
}

void IniciarAmbito(const std::string& ruta, const void* dueno) {
    auto& e = Estado();
    if (e.ambito)
        ErrorDeAmbito(_cAmbitoSvr::YaIniciado, "A scope is already open on '" + e.ambito->Ruta() +
                                                   "': confirm or undo it before beginning another.");
    e.servidor.InicializaBD(ruta);
    if (!e.servidor.BaseDatos()) throw e.servidor.FalloBD();
    e.ambito.emplace(ruta);
    e.dueno = dueno;
    e.perdido = false;
}

void ConfirmarAmbito(const void* dueno) {
    auto& e = Estado();
    if (!e.ambito || e.dueno != dueno) ErrorDeAmbito(_cAmbitoSvr::NoIniciado, "There is no scope open to confirm.");
    const std::string ruta = e.ambito->Ruta();
    const bool perdido = e.perdido;
    TerminarAmbito(e);
    auto bd = e.servidor.BaseDatos();
    if (perdido || !bd || !bd->InTransaction()) {
        DeshacerYCerrar(e.servidor, false);
        AmbitoPerdido(ruta);
    }
    e.servidor.Cerrar();
}

void DeshacerAmbito(const void* dueno) {
    auto& e = Estado();
    if (!e.ambito || e.dueno != dueno) return;
    TerminarAmbito(e);
    DeshacerYCerrar(e.servidor, false);
}

vb::Variant QuitarNulo(const vb::Variant& valor) {
    if (valor.isNull()) return std::string();
    return valor;
}

namespace {

// False when the text has no comma.
bool PrimeraComaAPunto(std::string& texto) {
    const auto coma = texto.find(',');
    if (coma == std::string::npos) return false;
    texto[coma] = '.';
    return true;
}

}  // namespace

vb::Variant ComaAPunto(const vb::Variant& valor) {
    if (valor.isArray() || valor.isEmpty() || valor.isNull()) return valor;
    std::string texto = valor.isString() ? valor.str() : vb::CStr(valor);
    if (!PrimeraComaAPunto(texto)) return valor;
    return texto;
}

// Runs without quotes are copied whole.
void AnadirTextoSQL(std::string& r, const std::string& valor) {
    r += '\'';
    size_t desde = 0;
    for (size_t i = 0; i < valor.size(); ++i) {
        const char ch = valor[i];
        if (ch != '\'' && ch != '\0') continue;
        r.append(valor, desde, i - desde);
        // The engine reads a literal only up to a NUL: the character is joined in instead.
        r += ch == '\'' ? "''" : "'||char(0)||'";
        desde = i + 1;
    }
    r.append(valor, desde);
    r += '\'';
}

std::string TextoSQL(const std::string& valor) {
    std::string r;
    r.reserve(valor.size() + 2);
    AnadirTextoSQL(r, valor);
    return r;
}

namespace {

// The letters of a value whose every spelling in upper and lower case can be listed: plain ASCII
// with up to six letters (64 spellings; identity numbers hold one to three letters).
class Grafias {
public:
    explicit Grafias(const std::string& valor) : grafia_(valor) {
        for (size_t i = 0; i < valor.size(); ++i) {
            const auto c = static_cast<unsigned char>(valor[i]);
            if (c >= 0x80) return;
            if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
                if (n_ == kMaxLetras) return;
                letras_[n_++] = i;
            }
        }
        listables_ = true;
    }
    bool Listables() const { return listables_; }
    uint32_t Cuantas() const { return 1u << n_; }
    // The spelling numbered m: bit k set puts the k-th letter in lower case.
    const std::string& Grafia(uint32_t m) {
        for (size_t k = 0; k < n_; ++k) {
            char& c = grafia_[letras_[k]];
            c = static_cast<char>((m >> k & 1) ? (c | 0x20) : (c & ~0x20));
        }
        return grafia_;
    }

private:
    static constexpr size_t kMaxLetras = 6;
    std::string grafia_;
    size_t letras_[kMaxLetras] = {};
    size_t n_ = 0;
    bool listables_ = false;
};

}  // namespace

std::string IgualdadIndexada(const std::string& columna, const std::string& valor) {
    Grafias grafias(valor);
    std::string r;
    if (grafias.Listables()) {
        r = columna + " COLLATE BINARY In (";
        for (uint32_t m = 0; m < grafias.Cuantas(); ++m) {
            if (m) r += ',';
            AnadirTextoSQL(r, grafias.Grafia(m));
        }
        r += ") And ";
    }
    r += columna;
    r += '=';
    AnadirTextoSQL(r, valor);
    return r;
}

std::string SeleccionIndexada(const std::string& seleccion, const std::string& columna, const std::string& valor) {
    // An import writes each line's look-up twice, before the check and at the save: the last one
    // written is given again.
    thread_local struct {
        std::string seleccion, columna, valor, sql;
    } ultima;
    if (!ultima.sql.empty() && ultima.valor == valor && ultima.columna == columna && ultima.seleccion == seleccion)
        return ultima.sql;
    Grafias grafias(valor);
    std::string r;
    auto igual = [&] {
        r += columna;
        r += '=';
        AnadirTextoSQL(r, valor);
    };
    if (!grafias.Listables()) {
        r = seleccion;
        igual();
        return r;
    }
    r.reserve(grafias.Cuantas() * (seleccion.size() + 2 * (columna.size() + valor.size()) + 40));
    for (uint32_t m = 0; m < grafias.Cuantas(); ++m) {
        if (m) r += " Union All ";
        r += seleccion;
        r += columna;
        r += " COLLATE BINARY=";
        AnadirTextoSQL(r, grafias.Grafia(m));
        r += " And ";
        igual();
    }
    ultima.seleccion = seleccion;
    ultima.columna = columna;
    ultima.valor = valor;
    ultima.sql = r;
    return r;
}

std::string NumeroSQL(double valor) {
    // A whole number of up to fifteen digits is written as its digits by the runtime too; the
    // counters and codes of every saved row are such numbers.
    if (valor == std::trunc(valor) && std::fabs(valor) < 1e15) return std::to_string(static_cast<int64_t>(valor));
    return vb::CStr(vb::Variant(valor));
}

// As CStr(ComaAPunto(valor)), with the number written once: a data copy writes several in
// every row.
std::string DecimalSQL(const vb::Variant& valor) {
    std::string texto = vb::CStr(valor);
    PrimeraComaAPunto(texto);
    return texto;
}

std::string CodigoSQL(const std::string& codigo) {
    // A code of digits alone is its number without the zeros before it.
    if (!codigo.empty() && codigo.size() <= 15 &&
        std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const size_t cifra = codigo.find_first_not_of('0');
        return cifra == std::string::npos ? "0" : codigo.substr(cifra);
    }
    return NumeroSQL(vb::Val(codigo));
}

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

std::string FiltroPrefijoIndexado(const vb::Variant& entrada, const std::string& columna) {
    if (entrada.isNull()) return "";
    const std::string texto = vb::CStr(entrada);
    if (texto.empty()) return "";
    std::string r = " And ";
    const std::string comienzo = texto.substr(0, texto.find_first_of("*?#["));
    Grafias grafias(comienzo);
    if (!comienzo.empty() && grafias.Listables()) {
        r += '(';
        for (uint32_t m = 0; m < grafias.Cuantas(); ++m) {
            std::string desde = grafias.Grafia(m), hasta = desde;
            ++hasta.back();  // plain ASCII: the byte after the last one ends the range
            if (m) r += " Or ";
            r += columna + " COLLATE BINARY >= " + TextoSQL(desde) + " And " + columna + " COLLATE BINARY < " + TextoSQL(hasta);
        }
        r += ") And ";
    }
    return r + columna + " Like " + TextoSQL(texto + "*");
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
vb::Variant LeerFilas(dao::Recordset& rs, int32_t columnas, int32_t& filas, Nulos como) {
    std::vector<vb::Variant> valores;
    const auto nulos = como == Nulos::ComoVienen ? std::vector<const vb::Variant*>(static_cast<size_t>(columnas), nullptr)
                                                 : NulosDe(rs, columnas);
    for (; !rs.Eof(); rs.MoveNext())
        for (int32_t c = 0; c < columnas; ++c) valores.push_back(Leido(rs.Fields(c), nulos[c]));
    rs.Close();
    filas = static_cast<int32_t>(valores.size() / columnas);
    vb::Variant tabla = vb::Variant::Array(0, columnas - 1, 0, filas > 0 ? filas - 1 : 0);
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < columnas; ++c) tabla(c, f) = std::move(valores[f * columnas + c]);
    return tabla;
}

vb::Variant LeerLista(dao::Recordset& rs, int32_t columnas, int32_t& filas) {
    const auto nulos = NulosDe(rs, columnas);
    return LeerLista(rs, columnas, filas, [&](dao::Recordset& r, vb::PackedArray& lista) {
        for (int32_t c = 0; c < columnas; ++c) AnadirLeido(r.Fields(c), nulos[c], lista);
    });
}

std::vector<const vb::Variant*> NulosDe(dao::Recordset& rs, int32_t columnas) {
    std::vector<const vb::Variant*> nulos;
    for (int32_t c = 0; c < columnas && c < rs.Fields().Count(); ++c) nulos.push_back(NuloDeColumna(rs.Fields(c).Name()));
    nulos.resize(static_cast<size_t>(columnas), nullptr);
    return nulos;
}

vb::Variant ListaEmpaquetada(std::shared_ptr<const vb::PackedArray> filas) {
    if (filas->Rows() == 0) return vb::Variant::Array(0, filas->Fields() - 1, 0, 0);
    return vb::Variant::Array(std::move(filas));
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

namespace {

// FNV-1a, 64 bits: the fingerprint of a save's check needs no secrecy, only to change with any
// change of the values.
class Fnv {
public:
    void Bytes(const void* datos, size_t n) {
        const auto* b = static_cast<const unsigned char*>(datos);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ULL;
    }
    template <class T>
    void Dato(T v) {
        Bytes(&v, sizeof v);
    }
    // Each value by its kind: the number 1 and the text "1" differ, and so do "ab","c" and "a","bc".
    void Valor(const vb::Variant& v) {
        Dato(static_cast<uint16_t>(v.type()));
        if (v.isString()) {
            Dato(v.str().size());
            Bytes(v.str().data(), v.str().size());
        } else if (v.isNumber() || v.type() == vb::VarType::Boolean) {
            Dato(v.number());
        }
    }
    uint64_t Final() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::string Huella(std::initializer_list<std::string> consultas) {
    Fnv fnv;
    bool primera = true;
    for (const std::string& sql : consultas) {
        auto rs = AbrirConsulta(sql);
        if (primera && rs->Eof()) {
            rs->Close();
            return {};
        }
        primera = false;
        int64_t filas = 0;
        for (; !rs->Eof(); rs->MoveNext(), ++filas) {
            const int32_t n = rs->Fields().Count();
            fnv.Dato(n);
            for (int32_t c = 0; c < n; ++c) fnv.Valor(rs->Fields(c).Value());
        }
        rs->Close();
        fnv.Dato(filas);
    }
    char texto[17] = {};
    const auto r = std::to_chars(texto, texto + 16, fnv.Final(), 16);
    return std::string(texto, r.ptr);
}

Ciclo::Ciclo(const std::string& ruta) { Empezar(ruta); }

Ciclo::Ciclo(const std::string& ruta, SoloConsulta) : consulta_(true) { Empezar(ruta); }

void Ciclo::Empezar(const std::string& ruta) {
    auto& e = Estado();
    if (e.ambito) {
        // The path the scope was begun with names its file without asking the system again: the
        // members of an import name it twice a line. Another spelling is compared by the file.
        std::optional<Fichero> fichero;
        if (ruta != e.ambito->Ruta()) fichero.emplace(ruta);
        if (!fichero || e.ambito->Es(*fichero)) {
            UnirseAlAmbito(!consulta_);
            modo_ = Modo::Unido;
            return;
        }
        e.aparte.push_back(AbrirAparte(std::move(*fichero), consulta_));
        modo_ = Modo::Aparte;
        return;
    }
    auto& c = Conexion();
    c.InicializaBD(ruta, consulta_);
    // A file that another copy of the program kept locked past the wait is told as such at once,
    // never as a query that answered nothing (91): the program tells the user to wait for the
    // other copy.
    if (!c.BaseDatos() && c.FalloBD().number() == dao::err::Locked) throw c.FalloBD();
}

Ciclo::Ciclo(const std::string& ruta, const std::string& rutaAux) : Ciclo(ruta) {
    aux_ = true;
    Conexion().AbrirBDAux(rutaAux);
}

Ciclo::Ciclo(const std::string& ruta, const std::string& rutaAux, SoloConsulta c) : Ciclo(ruta, c) {
    aux_ = true;
    Conexion().AbrirBDAux(rutaAux);
}

Ciclo::~Ciclo() {
    if (!cerrado_) {
        if (modo_ == Modo::Unido && consulta_)
            DejarConsulta(aux_);
        else if (modo_ == Modo::Unido)
            DeshacerMiembro(aux_);
        else
            DeshacerYCerrar(Conexion(), aux_);
    }
    Soltar();
}

// The connection of a cycle on another file goes once the cycle is over; when its work is
// committed and its database still open, it waits for the next cycle on its file.
void Ciclo::Soltar() {
    if (modo_ != Modo::Aparte) return;
    modo_ = Modo::Propio;
    auto& e = Estado();
    ConexionAparte c = std::move(e.aparte.back());
    e.aparte.pop_back();
    // Whatever else this process did on the file is seen by the next look-up at once.
    if (!consulta_) c.respuestas->confirmadas.reset();
    auto bd = c.conexion->BaseDatos();
    if (bd && !bd->InTransaction()) e.enReposo.push_back(std::move(c));
}

// The auxiliary database is only read: it closes first, so that a commit that fails
// cannot leave it open.
void Ciclo::Cerrar() {
    auto& c = Conexion();
    if (aux_) c.CerrarAux();
    if (modo_ == Modo::Unido) {
        auto bd = c.BaseDatos();
        if (!bd || !bd->InTransaction()) {
            Estado().perdido = true;
            AmbitoPerdido(Estado().ambito->Ruta());
        }
        c.CerrarConsultas();
        if (!consulta_) bd->ReleaseSavepoint(kPuntoMiembro);
        cerrado_ = true;
        return;
    }
    cerrado_ = true;
    if (modo_ == Modo::Aparte)
        c.Terminar();
    else
        c.Cerrar();
    Soltar();
}

namespace {

// Whether the answers kept with a connection left open by the scope still hold: no commit on
// the file has been completed since they were read. Asking takes no lock.
bool Vigentes(const ConexionAparte& c) {
    auto bd = c.conexion->BaseDatos();
    if (!c.respuestas->contador || !bd || bd->InTransaction()) return false;
    return bd->ChangeCounter() == c.respuestas->contador;
}

}  // namespace

std::optional<vb::Variant> MenorValorRepetible(const std::string& sql) {
    auto& e = Estado();
    const bool enAmbito = e.ambito && e.aparte.empty() && !e.perdido;
    const auto bd = enAmbito ? e.servidor.BaseDatos() : nullptr;
    if (bd && e.ultima.escrituras == bd->Writes() && e.ultima.sql == sql) return e.ultima.valor;
    auto rs = AbrirConsulta(sql);
    std::optional<vb::Variant> valor;
    for (; !rs->Eof(); rs->MoveNext()) {
        vb::Variant v = rs->Fields(0).Value();
        if (!valor || vb::CDbl(v) < vb::CDbl(*valor)) valor = std::move(v);
    }
    rs->Close();
    if (bd) e.ultima = {sql, valor, bd->Writes()};
    return valor;
}

Lecturas::Lecturas(const std::string& ruta) : ruta_(ruta) {
    auto& e = Estado();
    if (e.ambito) {
        const auto ahora = Respuestas::Reloj::now();
        for (const ConexionAparte& c : e.enReposo) {
            if (c.fichero.Ruta() == ruta && c.respuestas->Recientes(ahora)) {
                respuestas_ = c.respuestas;
                return;
            }
        }
        const Fichero fichero(ruta);
        if (!e.ambito->Es(fichero)) {
            for (const ConexionAparte& c : e.enReposo) {
                if (!c.fichero.Es(fichero)) continue;
                if (Vigentes(c)) {
                    c.respuestas->confirmadas = ahora;
                    respuestas_ = c.respuestas;
                    return;
                }
                break;
            }
        }
    }
    Abrir();
}

Lecturas::~Lecturas() = default;

void Lecturas::Abrir() {
    respuestas_.reset();
    const auto ahora = Respuestas::Reloj::now();
    ciclo_.emplace(ruta_, Ciclo::SoloConsulta{});
    if (ciclo_->modo_ != Ciclo::Modo::Aparte) return;
    const ConexionAparte& c = Estado().aparte.back();
    auto bd = c.conexion->BaseDatos();
    if (!bd) return;
    // Read in the cycle's transaction, the counter is the one of what the look-ups now see.
    const std::optional<uint32_t> contador = bd->ChangeCounter();
    if (!contador || contador != c.respuestas->contador) c.respuestas->Olvidar();
    c.respuestas->contador = contador;
    if (contador) c.respuestas->confirmadas = ahora;
    respuestas_ = c.respuestas;
}

std::string Lecturas::Respuesta(const std::string& clave, const std::function<std::string()>& leer) {
    if (respuestas_) {
        auto it = respuestas_->valores.find(clave);
        if (it != respuestas_->valores.end()) return it->second;
    }
    if (!ciclo_) Abrir();
    std::string valor = leer();
    if (respuestas_) {
        // Codes are few, but a file of wrong ones could bring a new key at every line.
        constexpr size_t kMaximo = 4096;
        if (respuestas_->valores.size() >= kMaximo) respuestas_->valores.clear();
        respuestas_->valores.emplace(clave, valor);
    }
    return valor;
}

void Lecturas::Cerrar() {
    if (ciclo_) ciclo_->Cerrar();
}

}  // namespace svr
