#include "cT02.h"

#include "Registros.h"
#include "ValidaNifCif.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

std::string Texto(const std::string& v) { return TextoSQL(v); }

std::string Clave(int32_t v) { return std::to_string(v); }

std::string FiltrosNombreDni(const vb::Variant& arrayValores) {
    namespace F = SvrQuelva::arrayValoresNombreDni;
    return FiltroPrefijo(arrayValores(F::NOMBRE), " And T02_NOMBREC Like ") +
           FiltroPrefijoIndexado(arrayValores(F::DNI), "T02_DNIC");
}

// Any order but the identity number's is the name's.
std::string Orden(int16_t iorder) {
    return std::string(" Order by ") +
           (iorder == SvrQuelva::OrdenNombreDni::DNI ? "T02_DNIC" : "T02_NOMBREC");
}

bool EsCero(const std::string& codigo) { return vb::Val(codigo) == 0; }

}  // namespace

int32_t cT02::PrimeraClave() {
    if (datT02_DNIC_.empty()) return 0;
    const auto clave = MenorValorRepetible(SentenciaExisteContribAlta());
    return clave ? vb::CLng(*clave) : 0;
}

bool cT02::Existe() { return KeyT02_CSCO_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

bool cT02::DniDuplicado() { return !datT02_DNIC_.empty() && CuentaMayorQueCero(SentenciaDniDuplicado()); }

bool cT02::ExisteClave() { return KeyT02_CSCO_ > 0 && CuentaMayorQueCero(SentenciaExisteClave()); }

bool cT02::EnDeclaraciones() { return KeyT02_CSCO_ > 0 && CuentaMayorQueCero(SentenciaEnDeclaraciones()); }

bool cT02::ExisteContribAlta() { return !datT02_DNIC_.empty() && MenorValorRepetible(SentenciaExisteContribAlta()); }

int32_t cT02::ObtenerCodigoContribuyente() { return PrimeraClave(); }

int32_t cT02::ExisteContribAltaCSCO() { return PrimeraClave(); }

bool cT02::Insertar(bool& btraspaso) {
    if (!btraspaso && datT02_DNIC_.empty()) return false;
    Conexion().execute(SentenciaInsertar(btraspaso), 0);
    return true;
}

bool cT02::Modificar() {
    if (KeyT02_CSCO_ <= 0) return false;
    Conexion().execute(SentenciaModificar(), 0);
    return true;
}

void cT02::RecontarContadores() { Conexion().execute(SentenciaRecontar(), 0); }

bool cT02::Borrar() { return EjecutarConClave(KeyT02_CSCO_, SentenciaBorrar()); }

void cT02::Limpiar() { *this = cT02(); }

bool cT02::Seleccionar() {
    auto rs = AbrirConsulta(SentenciaSeleccionar());
    if (rs->Eof()) {
        rs->Close();
        Limpiar();
        return false;
    }
    auto texto = [&](const char* columna) { return vb::CStr(rs->Fields(columna).Value()); };
    KeyT02_CSCO_ = vb::CLng(vb::Val(texto("T02_CSCO")));
    datT02_TIPODNI_ = texto("T02_TIPODNI");
    datT02_DNIC_ = texto("T02_DNIC");
    datT02_NOMBREC_ = texto("T02_NOMBREC");
    datT02_VIAC_ = texto("T02_VIAC");
    datT02_DOMICILIOC_ = texto("T02_DOMICILIOC");
    datT02_NUMEROC_ = vb::CLng(rs->Fields("T02_NUMEROC").Value());
    datT02_LETRAC_ = texto("T02_LETRAC");
    datT02_ESCALERAC_ = texto("T02_ESCALERAC");
    datT02_PISOC_ = texto("T02_PISOC");
    datT02_MANOC_ = texto("T02_MANOC");
    datT02_TIPODOMI_ = texto("T02_TIPODOMI");
    datT02_PAIS_ = texto("T02_PAIS");
    datT02_CODPROVC_ = texto("T02_CODPROVC");
    datT02_NOMPROVC_ = texto("T02_NOMPROVC");
    datT02_CODPOSC_ = texto("T02_CODPOSC");
    datT02_CODMUNC_ = texto("T02_CODMUNC");
    datT02_NOMMUNC_ = texto("T02_NOMMUNC");
    datT02_NUMSP_ = vb::CDbl(rs->Fields("T02_NUMSP").Value());
    datT02_NUMTR_ = vb::CDbl(rs->Fields("T02_NUMTR").Value());
    rs->Close();
    return true;
}

std::string cT02::SentenciaExiste() const {
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO=" + Clave(KeyT02_CSCO_) +
           " And T02_DNIC=" + Texto(datT02_DNIC_);
}

std::string cT02::SentenciaDniDuplicado() const {
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO<>" + Clave(KeyT02_CSCO_) + " And " +
           IgualdadIndexada("T02_DNIC", datT02_DNIC_);
}

// Several rows may share an identity number (the data copy checks none): the lowest key answers.
std::string cT02::SentenciaExisteContribAlta() const {
    return SeleccionIndexada("Select T02_CSCO From T02_CONTRIBUYENTES Where ", "T02_DNIC", datT02_DNIC_);
}

std::string cT02::SentenciaExisteClave() const {
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO=" + Clave(KeyT02_CSCO_);
}

std::string cT02::SentenciaEnDeclaraciones() const {
    return "Select count(*) From T06_TERCEROS Where T06_CSCO=" + Clave(KeyT02_CSCO_);
}

// One statement, which the index on the parties' taxpayer key serves once for each taxpayer: both
// counters from one look at his parties (0 when he has none).
std::string cT02::SentenciaRecontar() {
    return "Update T02_CONTRIBUYENTES Set (T02_NUMSP,T02_NUMTR)=(Select total(T06_CLAVEST='S'),"
           "total(T06_CLAVEST<>'S') From T06_TERCEROS Where T06_CSCO=T02_CSCO)";
}

std::string cT02::SentenciaSeleccionar() const {
    return "Select * From T02_CONTRIBUYENTES WHERE T02_CSCO=" + Clave(KeyT02_CSCO_);
}

std::string cT02::SentenciaHuella() const {
    return "Select T02_CSCO,T02_TIPODNI,T02_DNIC,T02_NOMBREC,T02_VIAC,T02_DOMICILIOC,T02_NUMEROC,T02_LETRAC,"
           "T02_ESCALERAC,T02_PISOC,T02_MANOC,T02_TIPODOMI,T02_PAIS,T02_CODPROVC,T02_NOMPROVC,T02_CODPOSC,"
           "T02_CODMUNC,T02_NOMMUNC From T02_CONTRIBUYENTES WHERE T02_CSCO=" + Clave(KeyT02_CSCO_);
}

std::string cT02::SentenciaBorrar() const {
    return "Delete From T02_CONTRIBUYENTES Where T02_CSCO=" + Clave(KeyT02_CSCO_);
}

std::string cT02::SentenciaModificar() const {
    return "Update T02_CONTRIBUYENTES Set T02_TIPODNI=" + Texto(datT02_TIPODNI_) +
           ", T02_DNIC=" + Texto(datT02_DNIC_) + ", T02_NOMBREC=" + Texto(datT02_NOMBREC_) +
           ", T02_VIAC=" + Texto(datT02_VIAC_) + ", T02_DOMICILIOC=" + Texto(datT02_DOMICILIOC_) +
           ", T02_NUMEROC=" + Clave(datT02_NUMEROC_) + ", T02_LETRAC=" + Texto(datT02_LETRAC_) +
           ", T02_ESCALERAC=" + Texto(datT02_ESCALERAC_) + ", T02_PISOC=" + Texto(datT02_PISOC_) +
           ", T02_MANOC=" + Texto(datT02_MANOC_) + ", T02_TIPODOMI=" + Texto(datT02_TIPODOMI_) +
           ", T02_PAIS=" + Texto(datT02_PAIS_) + ", T02_CODPROVC=" + CodigoSQL(datT02_CODPROVC_) +
           ", T02_NOMPROVC=" + Texto(datT02_NOMPROVC_) +
           ", T02_CODPOSC=" + CodigoSQL(datT02_CODPOSC_) + ", T02_CODMUNC=" + CodigoSQL(datT02_CODMUNC_) +
           ", T02_NOMMUNC=" + Texto(datT02_NOMMUNC_) + ", T02_NUMSP=" + NumeroSQL(datT02_NUMSP_) +
           ", T02_NUMTR=" + NumeroSQL(datT02_NUMTR_) + " WHERE T02_CSCO=" + Clave(KeyT02_CSCO_);
}

// The statement is written into one text: the import saves one row per line of its file.
void cT02::AnadirValores(std::string& r) const {
    ValoresSQL v(r);
    v.Texto(datT02_TIPODNI_);
    v.Texto(datT02_DNIC_);
    v.Texto(datT02_NOMBREC_);
    v.Texto(datT02_VIAC_);
    v.Texto(datT02_DOMICILIOC_);
    v.Otro(Clave(datT02_NUMEROC_));
    v.Texto(datT02_LETRAC_);
    v.Texto(datT02_ESCALERAC_);
    v.Texto(datT02_PISOC_);
    v.Texto(datT02_MANOC_);
    v.Texto(datT02_TIPODOMI_);
    v.Texto(datT02_PAIS_);
    v.Otro(CodigoSQL(datT02_CODPROVC_));
    v.Texto(datT02_NOMPROVC_);
    v.Otro(CodigoSQL(datT02_CODPOSC_));
    v.Otro(CodigoSQL(datT02_CODMUNC_));
    v.Texto(datT02_NOMMUNC_);
    v.Otro(NumeroSQL(datT02_NUMSP_));
    v.Otro(NumeroSQL(datT02_NUMTR_));
    r += ')';
}

std::string cT02::SentenciaInsertar(bool btraspaso) const {
    std::string r;
    r.reserve(512);
    r += "Insert into T02_CONTRIBUYENTES (";
    if (btraspaso) r += "T02_CSCO, ";
    r += "T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, "
         "T02_LETRAC, T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, "
         "T02_NOMPROVC, T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) Values (";
    if (btraspaso) {
        r += Clave(KeyT02_CSCO_);
        r += ',';
    }
    AnadirValores(r);
    return r;
}

std::string cT02::SQLBusqueda(const vb::Variant& arrayValores, const int16_t& iorder) const {
    return "Select T02_CSCO,T02_NOMBREC,T02_DNIC,T02_DOMICILIOC,T02_CODMUNC,T02_NOMMUNC,"
           "T02_NUMSP,T02_NUMTR From T02_CONTRIBUYENTES Where T02_CSCO >= 1 " +
           FiltrosNombreDni(arrayValores) + Orden(iorder);
}

std::string cT02::SQLBusquedaTodo(const vb::Variant& arrayValores, const int16_t& iorder) const {
    return "Select T02_CSCO,T02_TIPODNI,T02_DNIC,T02_NOMBREC,T02_VIAC,T02_DOMICILIOC,"
           "T02_NUMEROC,T02_LETRAC,T02_ESCALERAC,T02_PISOC,T02_MANOC,T02_TIPODOMI,T02_PAIS,"
           "T02_CODPROVC,T02_NOMPROVC,T02_CODMUNC,T02_NOMMUNC,T02_NUMSP,T02_NUMTR,T02_CODPOSC"
           " From T02_CONTRIBUYENTES Where T02_CSCO >= 1 " +
           FiltrosNombreDni(arrayValores) + Orden(iorder);
}

std::string cT02::SQLCuentaBusqueda(const vb::Variant& arrayValores) const {
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO >= 1 " +
           FiltrosNombreDni(arrayValores);
}

int16_t cT02::ValidarDatosContribuyente() {
    if (datT02_TIPODNI_ == "O") {
        bool valido = ValidaNifCif(datT02_DNIC_);
        if (!valido || datT02_DNIC_ == "000000" || datT02_DNIC_ == "0000000") return 1;
    } else if (datT02_DNIC_.empty() ||
               (vb::IsNumeric(vb::Variant(datT02_DNIC_)) && vb::Val(datT02_DNIC_) == 0)) {
        return 2;
    }
    if (datT02_NOMBREC_.empty()) return 3;
    if (datT02_DOMICILIOC_.empty()) return 4;
    if (datT02_TIPODOMI_ == "E") {
        if (datT02_NOMPROVC_.empty()) return 10;
        if (datT02_NOMMUNC_.empty()) return 11;
        if (datT02_PAIS_.empty()) return 5;
        return 0;
    }
    if (EsCero(datT02_CODPROVC_)) return 12;
    if (EsCero(datT02_CODPOSC_)) return 9;
    if (vb::Left(datT02_CODPOSC_, 2) != datT02_CODPROVC_) return 6;
    if (vb::Len(datT02_CODPOSC_) != 5) return 7;
    if (vb::Right(datT02_CODPOSC_, 3) == "000") return 8;
    if (vb::Val(datT02_CODPROVC_) == 20) return EsCero(datT02_CODMUNC_) ? 13 : 0;
    return datT02_NOMMUNC_.empty() ? 11 : 0;
}

}  // namespace svr
