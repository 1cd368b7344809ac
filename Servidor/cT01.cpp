/*
 * Keeps one presenter row of T01_PRESENTADORES. A static column table ties each column to its
 * buffer position and member; the statement builders and CargarFila read that table, while the
 * other statements are built from the key and the identity number. Each operation runs its
 * statement through Conexion or AbrirConsulta. Seleccionar loads a row and restores the
 * telephone's leading zeros. ValidarDatosPresentador checks its rules in a fixed order and answers
 * the first one that fails.
 */
#include "cT01.h"

#include "Columnas.h"
#include "Registros.h"
#include "Reglas.h"
#include "ValidaNifCif.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

REGISTRAR_TABLA([] { return TablaDe<cT01>("T01_PRESENTADORES", Numeracion::Contador); });

std::string Clave(int32_t v) { return std::to_string(v); }

// Val reads only a leading number, so "" or "abc" counts as zero too.
bool EsCero(const std::string& v) { return vb::Val(v) == 0; }

// The telephone is stored as a number, so one that begins with 0 loses that digit; it comes
// back at its nine digits so that it passes its own check when saved again.
std::string TelefonoLeido(std::string texto) {
    // Example: "12345678" becomes "012345678". An empty text or "0" stays as it is (Val is not
    // above 0), and so does a text of nine or more characters.
    constexpr int32_t kDigitos = 9;
    if (vb::Val(texto) > 0 && vb::Len(texto) < kDigitos)
        texto = std::string(kDigitos - vb::Len(texto), '0') + texto;
    return texto;
}

// The separators handed to SentenciaModificarDe and SentenciaInsertarDe.
const Formato kFormato = {", ", ") Values (", ",", ")", "=", ", "};

}  // namespace

const std::vector<ColumnaDe<cT01>>& cT01::Columnas() {
    namespace B = SvrQuelva::vBufferPresentador;
    using E = Escritura;
    using L = Lectura;
    // Built once, on the first call, and shared by every statement builder and by CargarFila.
    static const std::vector<ColumnaDe<cT01>> columnas = {
        {{"T01_CSPR", "INTEGER"}, B::CSPR, &cT01::KeyT01_CSPR_, E::Propia, L::DeTexto, true},
        {{"T01_DNIP", "TEXT(9)", {Rotulo::DNI}}, B::DNIP, &cT01::datT01_DNIP_},
        {{"T01_NOMBREP", "TEXT(40)", {Rotulo::NOMBRE}}, B::NOMBREP, &cT01::datT01_NOMBREP_},
        {{"T01_VIAP", "TEXT(2)", {Rotulo::VIA}}, B::VIAP, &cT01::datT01_VIAP_},
        {{"T01_DOMICILIOP", "TEXT(20)", {Rotulo::DOMICILIO}}, B::DOMICILIOP, &cT01::datT01_DOMICILIOP_},
        {{"T01_NUMEROP", "INTEGER"}, B::NUMEROP, &cT01::datT01_NUMEROP_, E::Propia, L::DeTexto},
        {{"T01_LETRAP", "TEXT(2)", {Rotulo::LETRA}}, B::LETRAP, &cT01::datT01_LETRAP_},
        {{"T01_ESCALERAP", "TEXT(2)", {Rotulo::ESCALERA}}, B::ESCALERAP, &cT01::datT01_ESCALERAP_},
        {{"T01_PISOP", "TEXT(2)", {Rotulo::PISO}}, B::PISOP, &cT01::datT01_PISOP_},
        {{"T01_MANOP", "TEXT(3)", {Rotulo::MANO}}, B::MANOP, &cT01::datT01_MANOP_},
        {{"T01_CODPROVP", "SMALLINT"}, B::CODPROVP, &cT01::datT01_CODPROVP_, E::Codigo},
        {{"T01_CODPOSP", "INTEGER"}, B::CODPOSP, &cT01::datT01_CODPOSP_, E::Codigo},
        {{"T01_CODMUNP", "SMALLINT"}, B::CODMUNP, &cT01::datT01_CODMUNP_, E::Codigo},
        {{"T01_NOMMUNP", "TEXT(25)", {Rotulo::MUNICIPIO}}, B::NOMMUNP, &cT01::datT01_NOMMUNP_},
        {{"T01_TELEFONOP", "INTEGER"}, B::TELEFONOP, &cT01::datT01_TELEFONOP_, E::Codigo},
    };
    return columnas;
}

std::string cT01::SentenciaBorrar() const {
    return "Delete From T01_PRESENTADORES Where T01_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::SentenciaExiste() const {
    // The key and the number must match together, so a stored key whose number was changed in the
    // record counts as not stored; Guardar relies on this to start its duplicate check.
    return "Select count(*) From T01_PRESENTADORES Where T01_CSPR=" + Clave(KeyT01_CSPR_) +
           " And T01_DNIP=" + TextoSQL(datT01_DNIP_);
}

std::string cT01::SentenciaDniDuplicado() const {
    // The row's own key is left out, so only another presenter's number counts.
    return "Select count(*) From T01_PRESENTADORES Where T01_CSPR<>" + Clave(KeyT01_CSPR_) +
           " And T01_DNIP=" + TextoSQL(datT01_DNIP_);
}

std::string cT01::SentenciaExistePresenAlta() const {
    // Matches the number under any key; ObtenerCodigoPresentador takes the key from the first row.
    return "Select T01_CSPR From T01_PRESENTADORES Where T01_DNIP=" + TextoSQL(datT01_DNIP_);
}

std::string cT01::SentenciaSeleccionar() const {
    return "Select * From T01_PRESENTADORES Where T01_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::SentenciaDeclaracionesPresentador() const {
    return "Select Count(*) From T03_COMUNDECLA Where T03_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::SentenciaModificar() const {
    return SentenciaModificarDe("Update T01_PRESENTADORES Set ", kFormato, Columnas(), *this) +
           " WHERE T01_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::SentenciaInsertar(bool btraspaso) const {
    return SentenciaInsertarDe("Insert into T01_PRESENTADORES (", kFormato, Columnas(), *this, btraspaso);
}

std::string cT01::SQLBusqueda(const vb::Variant& arrayValores, const int16_t& iorder) const {
    namespace F = SvrQuelva::arrayValoresNombreDni;
    // Any order but the identity number's is the name's, so the text is always a whole query.
    const char* orden = iorder == SvrQuelva::OrdenNombreDni::DNI ? "T01_DNIP" : "T01_NOMBREP";
    // Rows with a key below 1 are never listed; each filter adds its condition after this fixed
    // part.
    return std::string("Select T01_CSPR,T01_NOMBREP,T01_DNIP,T01_DOMICILIOP,T01_CODMUNP,"
                       "T01_NOMMUNP From T01_PRESENTADORES Where T01_CSPR >= 1 ") +
           FiltroPrefijo(arrayValores(F::NOMBRE), " And T01_NOMBREP Like ") +
           FiltroPrefijo(arrayValores(F::DNI), " And T01_DNIP Like ") + " Order by " + orden;
}

bool cT01::Borrar() { return EjecutarConClave(KeyT01_CSPR_, SentenciaBorrar()); }

// A key of 0 or below never exists, and no query is run for it.
bool cT01::Existe() { return KeyT01_CSPR_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

// An empty number is never a duplicate.
bool cT01::DniDuplicado() { return !datT01_DNIP_.empty() && CuentaMayorQueCero(SentenciaDniDuplicado()); }

bool cT01::Insertar(bool& btraspaso) {
    // A normal save with an empty number writes nothing; true only means the statement was sent.
    if (!btraspaso && datT01_DNIP_.empty()) return false;
    Conexion().execute(SentenciaInsertar(btraspaso), 0);
    return true;
}

bool cT01::Modificar() {
    // Keys of 0 or below answer false without writing; true does not mean a row changed, which is
    // why Escrito counts the affected rows.
    if (KeyT01_CSPR_ <= 0) return false;
    Conexion().execute(SentenciaModificar(), 0);
    return true;
}

bool cT01::ExistePresenAlta() {
    if (datT01_DNIP_.empty()) return false;
    auto rs = AbrirConsulta(SentenciaExistePresenAlta());
    const bool hay = !rs->Eof();
    rs->Close();
    return hay;
}

int32_t cT01::ObtenerCodigoPresentador() {
    if (datT01_DNIP_.empty()) return 0;
    auto rs = AbrirConsulta(SentenciaExistePresenAlta());
    const int32_t clave = rs->Eof() ? 0 : vb::CLng(rs->Fields(0).Value());
    rs->Close();
    return clave;
}

// The whole record is replaced by a default-constructed one, key included.
void cT01::Limpiar() { *this = cT01(); }

bool cT01::Seleccionar() {
    const bool hay = LeerPrimeraFila(SentenciaSeleccionar(), [&](const auto& valor) {
        CargarFila(*this, Columnas(), valor);
        datT01_TELEFONOP_ = TelefonoLeido(datT01_TELEFONOP_);
    });
    // A missing key leaves the cleared record, so the key set before the call is lost as well.
    if (!hay) Limpiar();
    return hay;
}

int32_t cT01::DeclaracionesPresentador() {
    auto rs = AbrirConsulta(SentenciaDeclaracionesPresentador());
    // Count(*) always gives one row, so the field is read without an end check.
    const int32_t n = vb::CLng(rs->Fields(0).Value());
    rs->Close();
    return n;
}

int16_t cT01::ValidarDatosPresentador() {
    namespace R = SvrQuelva::ReglaPresentador;
    // The component answers for every number, so it is asked before any rule is looked at.
    const bool valido = ValidaNifCif(datT01_DNIP_);
    // "000000" and "0000000" are refused even when the component accepts them.
    if (!valido || datT01_DNIP_ == "000000" || datT01_DNIP_ == "0000000") return R::DniNoValido;
    if (datT01_NOMBREP_.empty()) return R::SinNombre;
    if (datT01_DOMICILIOP_.empty()) return R::SinDomicilio;
    // Example: province "20" with municipality code "0" gives SinCodigoMunicipio; province "28"
    // with an empty municipality name gives SinNombreMunicipio.
    const bool provinciaPropia = vb::Val(datT01_CODPROVP_) == 20;
    if (provinciaPropia && EsCero(datT01_CODMUNP_)) return R::SinCodigoMunicipio;
    if (!provinciaPropia && datT01_NOMMUNP_.empty()) return R::SinNombreMunicipio;
    if (EsCero(datT01_CODPOSP_)) return R::SinCodigoPostal;
    // Compared as text: postal "08001" with province "8" fails, because "08" is not "8". A code
    // ending "000", such as "20000", fails next.
    if (vb::Left(datT01_CODPOSP_, 2) != datT01_CODPROVP_) return R::CodigoPostalDeOtraProvincia;
    if (vb::Right(datT01_CODPOSP_, 3) == "000") return R::CodigoPostalEnCeros;
    // The telephone is optional; when given, it must have exactly nine characters and must not
    // read as zero.
    if (!datT01_TELEFONOP_.empty() && vb::Len(datT01_TELEFONOP_) != 9) return R::TelefonoSinNueveCifras;
    if (!datT01_TELEFONOP_.empty() && EsCero(datT01_TELEFONOP_)) return R::TelefonoEnCeros;
    return R::Ninguna;
}

}  // namespace svr
