#include "cT01.h"

#include "Registros.h"
#include "ValidaNifCif.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

std::string Clave(int32_t v) { return std::to_string(v); }

bool EsCero(const std::string& v) { return vb::Val(v) == 0; }

// The telephone is stored as a number, so one that begins with 0 loses that digit; it comes
// back at its nine digits so that it passes its own check when saved again.
std::string TelefonoLeido(const vb::Variant& campo) {
    std::string texto = vb::CStr(campo);
    constexpr int32_t kDigitos = 9;
    if (vb::Val(texto) > 0 && vb::Len(texto) < kDigitos)
        texto = std::string(kDigitos - vb::Len(texto), '0') + texto;
    return texto;
}

}  // namespace

std::string cT01::SentenciaBorrar() const {
    return "Delete From T01_PRESENTADORES Where T01_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::SentenciaExiste() const {
    return "Select count(*) From T01_PRESENTADORES Where T01_CSPR=" + Clave(KeyT01_CSPR_) +
           " And T01_DNIP=" + TextoSQL(datT01_DNIP_);
}

std::string cT01::SentenciaDniDuplicado() const {
    return "Select count(*) From T01_PRESENTADORES Where T01_CSPR<>" + Clave(KeyT01_CSPR_) +
           " And T01_DNIP=" + TextoSQL(datT01_DNIP_);
}

std::string cT01::SentenciaExistePresenAlta() const {
    return "Select T01_CSPR From T01_PRESENTADORES Where T01_DNIP=" + TextoSQL(datT01_DNIP_);
}

std::string cT01::SentenciaSeleccionar() const {
    return "Select * From T01_PRESENTADORES Where T01_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::SentenciaDeclaracionesPresentador() const {
    return "Select Count(*) From T03_COMUNDECLA Where T03_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::SentenciaModificar() const {
    return "Update T01_PRESENTADORES Set T01_DNIP=" + TextoSQL(datT01_DNIP_) +
           ", T01_NOMBREP=" + TextoSQL(datT01_NOMBREP_) + ", T01_VIAP=" + TextoSQL(datT01_VIAP_) +
           ", T01_DOMICILIOP=" + TextoSQL(datT01_DOMICILIOP_) +
           ", T01_NUMEROP=" + Clave(datT01_NUMEROP_) + ", T01_LETRAP=" + TextoSQL(datT01_LETRAP_) +
           ", T01_ESCALERAP=" + TextoSQL(datT01_ESCALERAP_) + ", T01_PISOP=" + TextoSQL(datT01_PISOP_) +
           ", T01_MANOP=" + TextoSQL(datT01_MANOP_) + ", T01_CODPROVP=" + CodigoSQL(datT01_CODPROVP_) +
           ", T01_CODPOSP=" + CodigoSQL(datT01_CODPOSP_) + ", T01_CODMUNP=" + CodigoSQL(datT01_CODMUNP_) +
           ", T01_NOMMUNP=" + TextoSQL(datT01_NOMMUNP_) +
           ", T01_TELEFONOP=" + CodigoSQL(datT01_TELEFONOP_) + " WHERE T01_CSPR=" + Clave(KeyT01_CSPR_);
}

std::string cT01::Valores() const {
    return TextoSQL(datT01_DNIP_) + "," + TextoSQL(datT01_NOMBREP_) + "," + TextoSQL(datT01_VIAP_) +
           "," + TextoSQL(datT01_DOMICILIOP_) + "," + Clave(datT01_NUMEROP_) + "," +
           TextoSQL(datT01_LETRAP_) + "," + TextoSQL(datT01_ESCALERAP_) + "," +
           TextoSQL(datT01_PISOP_) + "," + TextoSQL(datT01_MANOP_) + "," +
           CodigoSQL(datT01_CODPROVP_) + "," + CodigoSQL(datT01_CODPOSP_) + "," +
           CodigoSQL(datT01_CODMUNP_) + "," + TextoSQL(datT01_NOMMUNP_) + "," +
           CodigoSQL(datT01_TELEFONOP_) + ")";
}

std::string cT01::SentenciaInsertar(bool btraspaso) const {
    const char* columnas =
        "T01_DNIP, T01_NOMBREP, T01_VIAP, T01_DOMICILIOP, T01_NUMEROP, T01_LETRAP, T01_ESCALERAP, "
        "T01_PISOP, T01_MANOP, T01_CODPROVP, T01_CODPOSP, T01_CODMUNP, T01_NOMMUNP, "
        "T01_TELEFONOP) Values (";
    if (btraspaso)
        return std::string("Insert into T01_PRESENTADORES (T01_CSPR, ") + columnas +
               Clave(KeyT01_CSPR_) + "," + Valores();
    return std::string("Insert into T01_PRESENTADORES (") + columnas + Valores();
}

std::string cT01::SQLBusqueda(const vb::Variant& arrayValores, const int16_t& iorder) const {
    namespace F = SvrQuelva::arrayValoresNombreDni;
    // Any order but the identity number's is the name's, so the text is always a whole query.
    const char* orden = iorder == SvrQuelva::OrdenNombreDni::DNI ? "T01_DNIP" : "T01_NOMBREP";
    return std::string("Select T01_CSPR,T01_NOMBREP,T01_DNIP,T01_DOMICILIOP,T01_CODMUNP,"
                       "T01_NOMMUNP From T01_PRESENTADORES Where T01_CSPR >= 1 ") +
           FiltroPrefijo(arrayValores(F::NOMBRE), " And T01_NOMBREP Like ") +
           FiltroPrefijo(arrayValores(F::DNI), " And T01_DNIP Like ") + " Order by " + orden;
}

bool cT01::Borrar() { return EjecutarConClave(KeyT01_CSPR_, SentenciaBorrar()); }

bool cT01::Existe() { return KeyT01_CSPR_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

bool cT01::DniDuplicado() { return !datT01_DNIP_.empty() && CuentaMayorQueCero(SentenciaDniDuplicado()); }

bool cT01::Insertar(bool& btraspaso) {
    if (!btraspaso && datT01_DNIP_.empty()) return false;
    Conexion().execute(SentenciaInsertar(btraspaso), 0);
    return true;
}

bool cT01::Modificar() {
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

void cT01::Limpiar() { *this = cT01(); }

bool cT01::Seleccionar() {
    auto rs = AbrirConsulta(SentenciaSeleccionar());
    if (rs->Eof()) {
        rs->Close();
        Limpiar();
        return false;
    }
    auto texto = [&](const char* columna) { return vb::CStr(rs->Fields(columna).Value()); };
    KeyT01_CSPR_ = vb::CLng(vb::Variant(vb::Val(texto("T01_CSPR"))));
    datT01_DNIP_ = texto("T01_DNIP");
    datT01_NOMBREP_ = texto("T01_NOMBREP");
    datT01_VIAP_ = texto("T01_VIAP");
    datT01_DOMICILIOP_ = texto("T01_DOMICILIOP");
    datT01_NUMEROP_ = vb::CLng(rs->Fields("T01_NUMEROP").Value());
    datT01_LETRAP_ = texto("T01_LETRAP");
    datT01_ESCALERAP_ = texto("T01_ESCALERAP");
    datT01_PISOP_ = texto("T01_PISOP");
    datT01_MANOP_ = texto("T01_MANOP");
    datT01_CODPROVP_ = texto("T01_CODPROVP");
    datT01_CODPOSP_ = texto("T01_CODPOSP");
    datT01_CODMUNP_ = texto("T01_CODMUNP");
    datT01_NOMMUNP_ = texto("T01_NOMMUNP");
    datT01_TELEFONOP_ = TelefonoLeido(rs->Fields("T01_TELEFONOP").Value());
    rs->Close();
    return true;
}

int32_t cT01::DeclaracionesPresentador() {
    auto rs = AbrirConsulta(SentenciaDeclaracionesPresentador());
    const int32_t n = vb::CLng(rs->Fields(0).Value());
    rs->Close();
    return n;
}

int16_t cT01::ValidarDatosPresentador() {
    // The component answers for every number, so it is asked before any rule is looked at.
    const bool valido = ValidaNifCif(datT01_DNIP_);
    if (!valido || datT01_DNIP_ == "000000" || datT01_DNIP_ == "0000000") return 1;
    if (datT01_NOMBREP_.empty()) return 2;
    if (datT01_DOMICILIOP_.empty()) return 3;
    const bool provinciaPropia = vb::Val(datT01_CODPROVP_) == 20;
    if (provinciaPropia && EsCero(datT01_CODMUNP_)) return 4;
    if (!provinciaPropia && datT01_NOMMUNP_.empty()) return 5;
    if (EsCero(datT01_CODPOSP_)) return 6;
    if (vb::Left(datT01_CODPOSP_, 2) != datT01_CODPROVP_) return 7;
    if (vb::Right(datT01_CODPOSP_, 3) == "000") return 8;
    if (!datT01_TELEFONOP_.empty() && vb::Len(datT01_TELEFONOP_) != 9) return 9;
    if (!datT01_TELEFONOP_.empty() && EsCero(datT01_TELEFONOP_)) return 10;
    return 0;
}

}  // namespace svr
