/*
 * Serves presenters: each member opens a Ciclo on the presenter database (read-only when it only
 * reads), works through one cT01 record, closes the Ciclo and answers. Every save goes through
 * Guardar, which picks a transfer insert, an update under the key or a new insert after its
 * identity-number checks, and maps the outcome to the class's answer codes.
 * GuardarPresentadorCargado first compares the fingerprint from HuellaPresentador with the stored
 * row, inside the same Ciclo. The search joins the listed rows with declaration counts and
 * municipality names. The class is registered in Fabrica under its name.
 */
#include "cPresenSvr.h"

#include <unordered_map>

#include "Columnas.h"
#include "CopiaTabla.h"
#include "Fabrica.h"
#include "NombresMunicipio.h"
#include "Registros.h"
#include "cT01.h"
#include "cT03.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {
// Runs while the program's statics are initialised; each call of the maker gives a new cPresenSvr.
const bool registrado = Fabrica::Registrar("cPresenSvr", [] { return new cPresenSvr; });

// A statement that was sent may still have written nothing (the key's row is gone).
int16_t Escrito(bool enviado) {
    // Read straight after the statement, so an update of a key whose row is gone counts 0 rows and
    // answers NoGuardado.
    const bool escrito = enviado && Conexion().BaseDatos()->RecordsAffected() > 0;
    return escrito ? cPresenSvr::Guardado : cPresenSvr::NoGuardado;
}

// A transfer row is stored under the key it brings, without any check.
int16_t Guardar(cT01& t, bool btraspaso) {
    // A transfer insert skips cT01::Insertar's empty-number check, so the answer is always
    // Guardado.
    if (btraspaso) {
        t.Insertar(btraspaso);
        return cPresenSvr::Guardado;
    }
    // Example: key 5 is stored with number A and the buffer brings B, which key 7 holds: Existe is
    // false (the key and number do not match together), DniDuplicado is true, so DniDeOtro. An
    // unchanged number skips the duplicate check.
    if (t.KeyT01_CSPR() != 0) {
        if (!t.Existe() && t.DniDuplicado()) return cPresenSvr::DniDeOtro;
        return Escrito(t.Modificar());
    }
    // Key 0 is a new presenter: any row with the same number refuses it, and an empty number makes
    // Insertar answer false, which gives NoGuardado.
    if (t.ExistePresenAlta()) return cPresenSvr::DniExistente;
    bool normal = false;
    return Escrito(t.Insertar(normal));
}

// Declarations of every model by presenter, counted in one pass over the declarations.
std::unordered_map<int32_t, int32_t> DeclaracionesPorPresentador() {
    // The first field is read as the presenter key and the second as its count; a repeated key
    // keeps the last count.
    std::unordered_map<int32_t, int32_t> cuentas;
    auto rs = AbrirConsulta(cT03::SQLDeclaracionesPorPresentador());
    for (; !rs->Eof(); rs->MoveNext())
        cuentas[vb::CLng(rs->Fields(0).Value())] = vb::CLng(rs->Fields(1).Value());
    rs->Close();
    return cuentas;
}

}  // namespace

int16_t cPresenSvr::GuardarPresentador(const vb::Variant& vBufferResultado,
                                       const bool& btraspaso, const int32_t& i) {
    Ciclo ciclo(mdbnameM_);
    cT01 t;
    // In a transfer, i picks one row of a two-dimensional buffer; otherwise the buffer is the one
    // record.
    LeerBuffer(t, btraspaso ? Entradas(vBufferResultado, i) : Entradas(vBufferResultado));
    const int16_t respuesta = Guardar(t, btraspaso);
    ciclo.Cerrar();
    return respuesta;
}

std::string cPresenSvr::HuellaPresentador(const int32_t& cspr) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT01 t;
    t.KeyT01_CSPR(cspr);
    // The caller keeps this text and later hands it back to GuardarPresentadorCargado as shuella.
    std::string huella = Huella({t.SentenciaSeleccionar()});
    ciclo.Cerrar();
    return huella;
}

// The check and the save are one piece of work: no other copy can write between them.
int16_t cPresenSvr::GuardarPresentadorCargado(const std::string& shuella, const vb::Variant& vBufferResultado) {
    Ciclo ciclo(mdbnameM_);
    cT01 t;
    LeerBuffer(t, Entradas(vBufferResultado));
    // -1 means "not decided yet": only a key that passes both checks, or key 0, reaches Guardar.
    int16_t respuesta = -1;
    if (t.KeyT01_CSPR() != 0) {
        const std::string huella = Huella({t.SentenciaSeleccionar()});
        // An empty fingerprint answers NoGuardado; a different one answers CambiadoPorOtro and
        // nothing is written.
        if (huella.empty()) respuesta = NoGuardado;
        else if (huella != shuella) respuesta = CambiadoPorOtro;
    }
    if (respuesta < 0) respuesta = Guardar(t, false);
    ciclo.Cerrar();
    return respuesta;
}

vb::Variant cPresenSvr::TraspasarPresentadores(const std::string& anterior) {
    CopiaTabla copia(mdbnameM_, anterior, "T01_PRESENTADORES");
    return CopiarRegistros<cT01>(copia);
}

void cPresenSvr::CargarPresentador(const int32_t& cspr, vb::Variant& vBufferResultado) {
    namespace P = SvrQuelva::vBufferPresentador;
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT01 t;
    t.KeyT01_CSPR(cspr);
    t.Seleccionar();
    // A key that is not stored writes the cleared record, because Seleccionar resets it.
    vBufferResultado.ReDim(0, P::Ultimo);
    EscribirBuffer(t, vBufferResultado);
    ciclo.Cerrar();
}

int16_t cPresenSvr::ValidarDatosPresentador(const vb::Variant& vBufferResultado) {
    namespace V = SvrQuelva::vBufferValidacionPresentador;
    // Only these eight entries are converted; every other field keeps its default before the rules
    // are checked.
    auto texto = [&](int32_t k) { return vb::CStr(vBufferResultado(k)); };
    cT01 t;
    t.datT01_DNIP(texto(V::DNIP));
    t.datT01_NOMBREP(texto(V::NOMBREP));
    t.datT01_DOMICILIOP(texto(V::DOMICILIOP));
    t.datT01_CODPROVP(texto(V::CODPROVP));
    t.datT01_CODMUNP(texto(V::CODMUNP));
    t.datT01_NOMMUNP(texto(V::NOMMUNP));
    t.datT01_CODPOSP(texto(V::CODPOSP));
    t.datT01_TELEFONOP(texto(V::TELEFONOP));
    return t.ValidarDatosPresentador();
}

int32_t cPresenSvr::dameResultadoBusqueda(const vb::Variant& arrayValores,
                                          vb::Variant& vBufferResultado, const int16_t& iorder) {
    namespace R = SvrQuelva::vBufferListaPresentadores;
    // Pins the order in which the row callback appends: fields 0 to 3 as read, then the name from
    // fields 4 and 5, then the count.
    static_assert(R::CSPR == 0 && R::NOMBREP == 1 && R::DNIP == 2 && R::DOMICILIOP == 3 && R::NOMMUN == 4 &&
                  R::NUMDECLA == 5);
    Ciclo ciclo(mdbnameM_, mdbnameL_, Ciclo::SoloConsulta{});
    const std::string sql = cT01().SQLBusqueda(arrayValores, iorder);
    // Until the whole list is read, the caller holds one row of Empty values.
    vBufferResultado = vb::Variant::Array(0, R::Ultimo, 0, 0);
    auto rs = AbrirConsulta(sql);
    const auto declaraciones = DeclaracionesPorPresentador();
    NombresMunicipio municipios;
    int32_t n = 0;
    const auto nulos = NulosDe(*rs, 6);
    vb::Variant lista = LeerLista(*rs, R::Ultimo + 1, n, [&](dao::Recordset& r, vb::PackedArray& fila) {
        for (int32_t c = 0; c <= 3; ++c) AnadirLeido(r.Fields(c), nulos[c], fila);
        fila.Append(municipios.Nombre(Leido(r.Fields(4), nulos[4]), Leido(r.Fields(5), nulos[5])));
        auto cuenta = declaraciones.find(vb::CLng(r.Fields(0).Value()));
        // A presenter with no declarations gets 0.
        fila.Append(cuenta == declaraciones.end() ? 0 : cuenta->second);
    });
    ciclo.Cerrar();
    vBufferResultado = std::move(lista);
    return n;
}

int16_t cPresenSvr::BorrarPresentador(const int32_t& cspr) {
    Ciclo ciclo(mdbnameM_);
    cT01 t;
    t.KeyT01_CSPR(cspr);
    // A positive key with declarations is refused with EnDeclaraciones and nothing is deleted;
    // otherwise Borrar's true gives -1 and its false gives 0. Keys of 0 or below skip the count.
    const int16_t borrado = cspr > 0 && t.DeclaracionesPresentador() > 0 ? EnDeclaraciones : t.Borrar() ? -1 : 0;
    ciclo.Cerrar();
    return borrado;
}

int32_t cPresenSvr::ObtenerCodigoPresentador(const std::string& sdni) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT01 t;
    t.datT01_DNIP(sdni);
    // Gives 0 for an empty number or an unknown one.
    const int32_t clave = t.ObtenerCodigoPresentador();
    ciclo.Cerrar();
    return clave;
}

void cPresenSvr::ObtenerDNINombrePresentador(const int32_t& cspr, std::string& sdni,
                                             std::string& snombre) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT01 t;
    t.KeyT01_CSPR(cspr);
    t.Seleccionar();
    sdni = t.datT01_DNIP();
    snombre = t.datT01_NOMBREP();
    ciclo.Cerrar();
}

// The count of declaration rows whose presenter column equals the key.
int32_t cPresenSvr::NumDeclaPresentador(const int32_t& cspr) {
    Ciclo ciclo(mdbnameM_, Ciclo::SoloConsulta{});
    cT01 t;
    t.KeyT01_CSPR(cspr);
    const int32_t n = t.DeclaracionesPresentador();
    ciclo.Cerrar();
    return n;
}

}  // namespace svr
