#include "cTerceroSvr.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Columnas.h"
#include "CopiaTabla.h"
#include "Fabrica.h"
#include "Registros.h"
#include "cT02.h"
#include "cT06.h"
#include "dao/Database.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

const bool registrado = Fabrica::Registrar("cTerceroSvr", [] { return new cTerceroSvr; });

namespace T = SvrQuelva::vBufferTercero;
namespace L = SvrQuelva::vBufferResultadoSP;
namespace V = SvrQuelva::vBufferValidacionTercero;
namespace C = SvrQuelva::vBufferContribuyente;
namespace D = SvrQuelva::vBufferTerceroDec;
namespace E = SvrQuelva::vBufferExisteTercero;

// A caller's entry as text: it raises when the entry holds Null; one never assigned gives "".
std::string Texto(const vb::Variant& v) { return vb::CStr(v); }

// The engine skips a row it refuses (its key already stored) without an error: whether the
// insert stored its row is told by the rows it changed.
bool FilaGuardada() {
    auto bd = Conexion().BaseDatos();
    return bd && bd->RecordsAffected() > 0;
}

// The party's columns from CST on, at their places in the list of a role.
std::vector<std::string> ColumnasDeLaLista() {
    std::vector<std::string> nombres(L::DNIC);
    for (const auto& c : cT06::Columnas())
        if (c.posicion >= L::Primera) nombres.at(c.posicion - L::Primera) = c.columna.nombre;
    return nombres;
}

// The parties of one role, in party number order, as (column, row); Empty when there is none.
// Each row ends with whom its taxpayer key names now, which a later save checks against.
vb::Variant PartesDelRol(const cT06& tercero, const char* rol) {
    static const std::vector<std::string> columnas = ColumnasDeLaLista();
    static_assert(L::NOMBREC == L::DNIC + 1 && L::Ultimo == L::NOMBREC);
    std::string sql = "Select ";
    for (const std::string& columna : columnas) sql += columna + ", ";
    for (const char* columna : {"T02_DNIC", "T02_NOMBREC"})
        sql += std::string("(Select ") + columna + " From T02_CONTRIBUYENTES Where T02_CSCO = T06_CSCO), ";
    sql.resize(sql.size() - 2);
    sql += " From T06_TERCEROS Where T06_CSDE = " + std::to_string(tercero.KeyT06_CSDE()) +
           " And T06_CLAVEST = " + TextoSQL(rol) + " Order by T06_CST";
    // Without a declaration key there is no statement: the engine's error rises, as it always did.
    auto rs = AbrirConsulta(tercero.KeyT06_CSDE() > 0 ? sql : std::string());
    std::vector<vb::Variant> valores;
    for (; !rs->Eof(); rs->MoveNext()) {
        for (int32_t c = 0; c < L::DNIC; ++c) valores.push_back(Leido(rs->Fields(c)));
        // A key that names no taxpayer names nobody.
        for (int32_t c = L::DNIC; c <= L::Ultimo; ++c) {
            const vb::Variant v = rs->Fields(c).Value();
            valores.push_back(v.isNull() ? vb::Variant(std::string()) : v);
        }
    }
    rs->Close();
    const int32_t filas = static_cast<int32_t>(valores.size() / (L::Ultimo + 1));
    if (filas == 0) return vb::Variant();
    vb::Variant lista = vb::Variant::Array(0, L::Ultimo, 0, filas - 1);
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c <= L::Ultimo; ++c)
            lista(c, f) = std::move(valores[f * (L::Ultimo + 1) + c]);
    return lista;
}

// An order given is compared by value; one that is none of the four orders by role and number.
std::optional<int16_t> Orden(const vb::Variant* iorder) {
    if (!iorder) return std::nullopt;
    const double valor = vb::CDbl(*iorder);
    return valor >= 0 && valor <= 3 && valor == static_cast<int16_t>(valor)
               ? static_cast<int16_t>(valor)
               : int16_t{-1};
}

}  // namespace

void CambiarContador(int32_t csco, const std::string& clavest, int cambio) {
    cT02 contribuyente;
    contribuyente.KeyT02_CSCO(csco);
    if (!contribuyente.Seleccionar()) return;
    auto nuevo = [&](double n) { return std::max(0.0, n + cambio); };
    if (clavest == "S")
        contribuyente.datT02_NUMSP(nuevo(contribuyente.datT02_NUMSP()));
    else
        contribuyente.datT02_NUMTR(nuevo(contribuyente.datT02_NUMTR()));
    contribuyente.Modificar();
}

namespace {

// The taxpayer of a vBufferContribuyente up to the party form's last entry (the counters are
// the stored ones), read before the cycle begins.
cT02 ContribuyenteDe(const vb::Variant& b) {
    cT02 nuevo;
    LeerBuffer(nuevo, Entradas(b), C::UltimoTercero);
    return nuevo;
}

// In the open cycle. The counters keep the stored values; nothing is written when the key's row
// holds another identity number.
void Modificar(cT02& nuevo) {
    cT02 guardado;
    guardado.KeyT02_CSCO(nuevo.KeyT02_CSCO());
    if (guardado.Seleccionar()) {
        nuevo.datT02_NUMSP(guardado.datT02_NUMSP());
        nuevo.datT02_NUMTR(guardado.datT02_NUMTR());
        if (nuevo.Existe()) nuevo.Modificar();
    }
}

}  // namespace

void cTerceroSvr::ModificarContribuyente(const vb::Variant& vBufferResultado) {
    cT02 nuevo = ContribuyenteDe(vBufferResultado);
    Ciclo ciclo(mdbname_);
    Modificar(nuevo);
    ciclo.Cerrar();
}

// The check and the change are one piece of work: no other copy can write between them.
bool cTerceroSvr::ModificarContribuyenteCargado(std::string& shuella, const vb::Variant& vBufferResultado) {
    cT02 nuevo = ContribuyenteDe(vBufferResultado);
    Ciclo ciclo(mdbname_);
    const bool vigente = Huella({nuevo.SentenciaHuella()}) == shuella;
    if (vigente) {
        Modificar(nuevo);
        shuella = Huella({nuevo.SentenciaHuella()});
    }
    ciclo.Cerrar();
    return vigente;
}

void cTerceroSvr::CargarTablasMemoria(const int32_t& csde, vb::Variant& vBufferResultadoSP,
                                      vb::Variant& vBufferResultadoTR) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT06 tercero;
    tercero.KeyT06_CSDE(csde);
    vb::Variant sujetos = PartesDelRol(tercero, "S");
    vb::Variant transmitentes = PartesDelRol(tercero, "T");
    ciclo.Cerrar();
    if (!sujetos.isEmpty()) vBufferResultadoSP = std::move(sujetos);
    if (!transmitentes.isEmpty()) vBufferResultadoTR = std::move(transmitentes);
}

bool cTerceroSvr::dameResultadoBusqueda(const vb::Variant& arrayValores,
                                        vb::Variant& vBufferResultado, const int32_t& csde,
                                        const vb::Variant* iorder) {
    const std::optional<int16_t> orden = Orden(iorder);
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT06 tercero;
    tercero.KeyT06_CSDE(csde);
    const std::string sql = tercero.SQLBusqueda(arrayValores, orden);
    vBufferResultado = vb::Variant::Array(0, SvrQuelva::vBufferListaTerceros::Ultimo, 0, 0);
    int32_t filas = 0;
    vb::Variant lista =
        LeerFilas(*AbrirConsulta(sql), SvrQuelva::vBufferListaTerceros::Ultimo + 1, filas);
    ciclo.Cerrar();
    vBufferResultado = std::move(lista);
    return filas > 0;
}

int16_t cTerceroSvr::ValidarDatosTercero(const vb::Variant& vBufferResultado) {
    const vb::Variant& b = vBufferResultado;
    cT06 t;
    t.keyT06_CLAVEST(Texto(b(V::CLAVEST)));
    t.datT06_TIPODNI(Texto(b(V::TIPODNI)));
    t.datT06_DNIT(Texto(b(V::DNIT)));
    t.datT06_NOMBRET(Texto(b(V::NOMBRET)));
    t.datT06_DOMICILIOT(Texto(b(V::DOMICILIOT)));
    t.datT06_TIPODOMI(Texto(b(V::TIPODOMI)));
    t.datT06_PAIS(Texto(b(V::PAIS)));
    t.datT06_CODPROVT(Texto(b(V::CODPROVT)));
    t.datT06_CODPOST(Texto(b(V::CODPOST)));
    t.datT06_NOMPROVT(Texto(b(V::NOMPROVT)));
    t.datT06_NOMMUN(Texto(b(V::NOMMUN)));
    t.datT06_CODMUN(Texto(b(V::CODMUN)));
    t.datT06_PPARTI(vb::CSng(b(V::PPARTI)));
    return t.ValidarDatosTercero();
}

bool cTerceroSvr::CargarTercero(const std::string& dni, vb::Variant& vBufferResultado) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT06 t;
    t.datT06_DNIT(dni);
    const bool encontrado = t.SeleccionarContribuyente();
    ciclo.Cerrar();
    if (!encontrado) return false;
    // The party's entries from CSCO to NOMMUN stand where the taxpayer's 0 to UltimoTercero do.
    vb::Variant b = vb::Variant::Array(0, C::UltimoTercero);
    EscribirBuffer(t, b, D::Primera, D::Primera + C::UltimoTercero);
    vBufferResultado = std::move(b);
    return true;
}

// A declaration without that party gives the cleared record: zeros, empty texts and the
// municipality code "0".
void cTerceroSvr::CargarTerceroDec(const int32_t& csde, const std::string& dni,
                                   vb::Variant& vBufferResultado) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT06 t;
    t.datT06_DNIT(dni);
    t.KeyT06_CSDE(csde);
    t.SeleccionarPorDNI();
    ciclo.Cerrar();
    vb::Variant b = vb::Variant::Array(0, D::Ultimo);
    EscribirBuffer(t, b, D::Primera);
    vBufferResultado = std::move(b);
}

bool cTerceroSvr::ExisteTercero(const vb::Variant& vBufferResultado) {
    cT06 t;
    t.KeyT06_CSDE(vb::CLng(vBufferResultado(E::CSDE)));
    t.datT06_DNIT(Texto(vBufferResultado(E::DNIT)));
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    const bool existe = t.Existe();
    ciclo.Cerrar();
    return existe;
}

// The party row and its taxpayer's counter are stored together. A row that is not stored (a
// key below 1, or a party already stored under the same keys) counts nothing and answers False.
bool cTerceroSvr::InsertarTercero(const vb::Variant& vBufferResultado, const bool& btraspaso,
                                  const int32_t& i) {
    const bool traspaso = btraspaso;
    const int32_t fila = i;
    cT06 t;
    LeerBuffer(t, traspaso ? Entradas(vBufferResultado, fila) : Entradas(vBufferResultado));
    Ciclo ciclo(mdbname_);
    const bool guardado = t.Insertar() && FilaGuardada();
    if (guardado && !traspaso) CambiarContador(t.datT06_CSCO(), t.keyT06_CLAVEST(), 1);
    ciclo.Cerrar();
    return guardado;
}

// A party whose declaration is missing is left out. One whose taxpayer is missing keeps its own
// name and address with no link to the register. The counters of the taxpayers arrive as stored,
// which may not count the parties of the earlier database (that installation saved member by
// member), nor those left out here: once the parties are stored, every taxpayer's counters are
// counted again from them, in the copy's piece of work.
vb::Variant cTerceroSvr::TraspasarTerceros(const std::string& anterior) {
    namespace M = SvrQuelva::MotivoTraspaso;
    CopiaTabla copia(mdbname_, anterior, "T06_TERCEROS", 3);
    copia.PorDeclaracion();
    copia.ExigirClave(T::CSDE, "T03_COMUNDECLA", "T03_CSDE", CopiaTabla::SinPadre::Dejar, M::SinDeclaracion, M::ConSuDeclaracion);
    copia.ExigirClave(T::CSCO, "T02_CONTRIBUYENTES", "T02_CSCO", CopiaTabla::SinPadre::Soltar, M::SinContribuyente,
                      M::ContribuyenteNoTraspasado, true);
    cT06 t;
    vb::Variant respuesta = copia.Copiar(
        [&](const Entradas& e) {
            LeerBuffer(t, e);
            return t.TieneClave();
        },
        [&] { t.Insertar(); });
    // A copy that stopped keeps nothing: its scope is undone.
    if (respuesta.isArray() && respuesta.dims() == 1) return respuesta;
    Ciclo ciclo(mdbname_);
    cT02::RecontarContadores();
    ciclo.Cerrar();
    return respuesta;
}

// An identity number the register already holds is not inserted again: the answer is the
// lowest key that holds it.
int32_t cTerceroSvr::InsertarContribuyente(const vb::Variant& vBufferResultado) {
    cT02 c;
    LeerBuffer(c, Entradas(vBufferResultado));
    Ciclo ciclo(mdbname_);
    int32_t csco = c.ObtenerCodigoContribuyente();
    if (csco == 0) {
        bool traspaso = false;
        if (c.Insertar(traspaso)) csco = c.ObtenerCodigoContribuyente();
    }
    ciclo.Cerrar();
    return csco;
}

bool cTerceroSvr::EnlacesVigentes(vb::Variant& vBufferEnlacesTerceros) {
    namespace N = SvrQuelva::vBufferEnlacesTerceros;
    vb::Variant& v = vBufferEnlacesTerceros;
    if (!v.isArray()) return true;
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    bool vigentes = true;
    for (int32_t f = v.LBound(2); f <= v.UBound(2); ++f) {
        cT02 contribuyente;
        contribuyente.KeyT02_CSCO(vb::CLng(v(N::CSCO, f)));
        bool vigente = contribuyente.KeyT02_CSCO() <= 0;
        if (!vigente && contribuyente.Seleccionar())
            vigente = contribuyente.datT02_DNIC() == Texto(v(N::DNIC, f)) ||
                      contribuyente.datT02_NOMBREC() == Texto(v(N::NOMBREC, f));
        v(N::VIGENTE, f) = vigente;
        vigentes = vigentes && vigente;
    }
    ciclo.Cerrar();
    return vigentes;
}

int32_t cTerceroSvr::NumeroTerceros(const int32_t& csde, const std::string& sclavest) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT06 t;
    t.KeyT06_CSDE(csde);
    const int32_t n = t.NumeroTerceros(sclavest);
    ciclo.Cerrar();
    return n;
}

}  // namespace svr
