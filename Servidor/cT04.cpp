/*
 * Keeps the model 60X part of a declaration in T04_60XDECLA, one row per declaration key, and
 * checks it before saving. Columnas is the one list of stored columns, each tied to a buffer
 * position and a member. The shared builders turn that list into the insert and update statements,
 * and CargarFila loads a read row back through it, so a column added there reaches all three at
 * once. The row operations pick the row by KeyT04_CSDE_ alone. ValidarDatosDeclaracion reads only
 * memory, including T_CAT and T_VAL, which the caller must set first.
 */
#include "cT04.h"

#include "Columnas.h"
#include "Registros.h"
#include "Reglas.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

// Registered with Numeracion::Dada, as cT05 and cT06 are; the key is the one the common
// declaration row in T03 received.
REGISTRAR_TABLA([] { return TablaDe<cT04>("T04_60XDECLA", Numeracion::Dada); });

// Joining texts for the shared statement builders; here the list separators are bare commas, where
// cT06 adds a space.
const Formato kFormato = {",", ") VALUES ( ", ",", ")", "=", ","};

}  // namespace

const std::vector<ColumnaDe<cT04>>& cT04::Columnas() {
    namespace D = SvrQuelva::vBufferDeclaracion60X;
    using E = Escritura;
    // Built once, on the first call, and kept from then on. The first entry, with its trailing
    // flag set and its own write and read modes, is the key.
    static const std::vector<ColumnaDe<cT04>> columnas = {
        {{"T04_CSDE", "INTEGER", {}, nullptr, kPrimeraVersion, true}, D::CSDE, &cT04::KeyT04_CSDE_, E::Propia, Lectura::Propia, true},
        {VaciaEnBlanco({"T04_CODCON", "TEXT(3)", {Rotulo::CONCEPTO}}), D::CODCON, &cT04::datT04_CODCON_},
        {VaciaEnBlanco({"T04_TIPODOC", "TEXT(1)", {Rotulo::TIPO_DOCUMENTO}}), D::TIPODOC, &cT04::datT04_TIPODOC_},
        {VaciaEnBlanco({"T04_NOTFED", "TEXT(40)", {Rotulo::NOTARIO}}), D::NOTFED, &cT04::datT04_NOTFED_},
        {VaciaEnBlanco({"T04_NUMPRO", "TEXT(8)", {Rotulo::PROTOCOLO}}), D::NUMPRO, &cT04::datT04_NUMPRO_},
        {VaciaEnBlanco({"T04_IDENTIFICACION", "TEXT(100)", {Rotulo::IDENTIFICACION, Rotulo::IDENTIFICACION_2}}), D::IDENTIFICACION, &cT04::datT04_IDENTIFICACION_},
        // The place of the property is kept with the buffer only, where it crosses as numbers in
        // text: it is stored as 0.
        {{"T04_CODPROV", "SMALLINT"}, D::CODPROV, &cT04::datT04_CODPROV_, E::Cero, Lectura::DeTexto},
        {{"T04_CODMUN", "SMALLINT"}, D::CODMUN, &cT04::datT04_CODMUN_, E::Cero, Lectura::DeTexto},
        {VaciaEnBlanco({"T04_REFCAT1", "TEXT(7)", {.texto = Rotulo::REF_CATASTRAL, .numero = 1}}), D::REFCAT1, &cT04::datT04_REFCAT1_},
        {VaciaEnBlanco({"T04_RECIBI1", "TEXT(8)", {.texto = Rotulo::RECIBO_IBI, .numero = 1}}), D::RECIBI1, &cT04::datT04_RECIBI1_},
        {VaciaEnBlanco({"T04_REFCAT2", "TEXT(7)", {.texto = Rotulo::REF_CATASTRAL, .numero = 2}}), D::REFCAT2, &cT04::datT04_REFCAT2_},
        {VaciaEnBlanco({"T04_RECIBI2", "TEXT(8)", {.texto = Rotulo::RECIBO_IBI, .numero = 2}}), D::RECIBI2, &cT04::datT04_RECIBI2_},
        {VaciaEnBlanco({"T04_REFCAT3", "TEXT(7)", {.texto = Rotulo::REF_CATASTRAL, .numero = 3}}), D::REFCAT3, &cT04::datT04_REFCAT3_},
        {VaciaEnBlanco({"T04_RECIBI3", "TEXT(8)", {.texto = Rotulo::RECIBO_IBI, .numero = 3}}), D::RECIBI3, &cT04::datT04_RECIBI3_},
        {{"T04_VALORD", "DOUBLE"}, D::VALORD, &cT04::datT04_VALORD_},
        {VaciaEnBlanco({"T04_EXENTO", "TEXT(1)", {Rotulo::EXENTO}}), D::EXENTO, &cT04::datT04_EXENTO_},
        {VaciaEnBlanco({"T04_NOSUJETO", "TEXT(1)", {Rotulo::NO_SUJETO}}), D::NOSUJETO, &cT04::datT04_NOSUJETO_},
        {VaciaEnBlanco({"T04_BENEFICIO", "TEXT(30)", {Rotulo::BENEFICIO, Rotulo::BENEFICIO_2}}), D::BENEFICIO, &cT04::datT04_BENEFICIO_},
        {{"T04_BASEI", "DOUBLE"}, D::BASEI, &cT04::datT04_BASEI_},
        {{"T04_PORRED", "SINGLE"}, D::PORRED, &cT04::datT04_PORRED_},
        {{"T04_IMPRED", "DOUBLE"}, D::IMPRED, &cT04::datT04_IMPRED_},
        {{"T04_BASEL", "DOUBLE"}, D::BASEL, &cT04::datT04_BASEL_},
        {{"T04_TIPOIMP", "SINGLE"}, D::TIPOIMP, &cT04::datT04_TIPOIMP_},
        {{"T04_CUOTA", "DOUBLE"}, D::CUOTA, &cT04::datT04_CUOTA_},
        {{"T04_PORBON", "SINGLE"}, D::PORBON, &cT04::datT04_PORBON_},
        {{"T04_IMPBON", "DOUBLE"}, D::IMPBON, &cT04::datT04_IMPBON_},
    };
    return columnas;
}

// The checks run in a fixed order and the first failure answers, so a record with no concept
// reports only SinConcepto however much else is missing.
int16_t cT04::ValidarDatosDeclaracion() const {
    namespace R = SvrQuelva::Regla60X;
    // A notarial document (type "1") must name the notary and the protocol number; any other type
    // skips both checks.
    const bool notarial = datT04_TIPODOC_ == "1";
    const bool conceptoPG = datT04_CODCON_ == "PG0" || datT04_CODCON_ == "PG1";
    if (EnBlanco(datT04_CODCON_)) return R::SinConcepto;
    if (notarial && EnBlanco(datT04_NOTFED_)) return R::SinNotario;
    if (notarial && EnBlanco(datT04_NUMPRO_)) return R::SinProtocolo;
    if (EnBlanco(datT04_IDENTIFICACION_)) return R::SinIdentificacion;
    // A benefit must be named once any reduction or bonus amount is non-zero or the record is
    // marked exempt with "X".
    if (EnBlanco(datT04_BENEFICIO_) &&
        (datT04_IMPRED_ != 0 || datT04_IMPBON_ != 0 || datT04_EXENTO_ == "X"))
        return R::SinBeneficio;
    // When the concept's T_VAL flag is "1" or "2", a declared value of 0 fails.
    if ((T_VAL_ == "1" || T_VAL_ == "2") && datT04_VALORD_ == 0) return R::SinValorDeclarado;
    // Example: VALORD 120000 over BASEI 100000, with neither the not-subject nor the exempt mark
    // and concept "TR1", fails here if the earlier checks pass. With concept "PG0" this check is
    // skipped, and the same numbers fail at ValorSobreBaseGeneral below unless the reference check
    // fails first.
    if (EnBlanco(datT04_NOSUJETO_) && EnBlanco(datT04_EXENTO_) && !conceptoPG &&
        datT04_VALORD_ > datT04_BASEI_)
        return R::ValorSobreBase;
    // With T_CAT "1", at least one of the three cadastral references or three receipts must be
    // filled.
    if (T_CAT_ == "1" && EnBlanco(datT04_REFCAT1_) && EnBlanco(datT04_REFCAT2_) &&
        EnBlanco(datT04_REFCAT3_) && EnBlanco(datT04_RECIBI1_) && EnBlanco(datT04_RECIBI2_) &&
        EnBlanco(datT04_RECIBI3_))
        return R::SinReferencia;
    if (conceptoPG && datT04_VALORD_ > datT04_BASEI_) return R::ValorSobreBaseGeneral;
    return R::Ninguna;
}

// A key of 0 or less answers false without a query.
bool cT04::Existe() { return KeyT04_CSDE_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

bool cT04::Insertar() { return EjecutarConClave(KeyT04_CSDE_, SentenciaInsertar()); }
bool cT04::Borrar() { return EjecutarConClave(KeyT04_CSDE_, SentenciaBorrar()); }
bool cT04::Modificar() { return EjecutarConClave(KeyT04_CSDE_, SentenciaModificar()); }

bool cT04::Seleccionar() {
    // No query for a key of 0 or less, and the properties stay as they were.
    if (KeyT04_CSDE_ <= 0) return false;
    // A key without a row leaves empty texts and zeros.
    return LeerPrimeraFila(SentenciaSeleccionar(),
                           [&](const auto& valor) { CargarFila(*this, Columnas(), valor); });
}

std::string cT04::SentenciaExiste() const {
    return "Select count(*) From T04_60XDECLA Where T04_CSDE = " + std::to_string(KeyT04_CSDE_);
}

// The statement is written into one text: a data copy saves one row per declaration.
std::string cT04::SentenciaInsertar() const {
    return SentenciaInsertarDe("INSERT INTO T04_60XDECLA (", kFormato, Columnas(), *this, true);
}

std::string cT04::SentenciaModificar() const {
    return SentenciaModificarDe("update T04_60XDECLA set ", kFormato, Columnas(), *this) + " where T04_CSDE = " +
           std::to_string(KeyT04_CSDE_);
}

std::string cT04::SentenciaBorrar() const {
    return "DELETE FROM T04_60XDECLA WHERE T04_CSDE = " + std::to_string(KeyT04_CSDE_);
}

std::string cT04::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T04_60XDECLA WHERE ") + "T04_CSDE = " +
           std::to_string(KeyT04_CSDE_);
}

// The object keeps csde as its key after the check, whatever the answer.
bool cT04::EsValorCorrecto(int32_t& csde) {
    KeyT04_CSDE_ = csde;
    return Existe();
}

// Both answer the statement text only; the caller sends it.
std::string cT04::SQLTodas() { return "Select * From T04_60XDECLA"; }
std::string cT04::BorrarTodas() { return "Delete From T04_60XDECLA"; }

}  // namespace svr

