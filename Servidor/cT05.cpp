/*
 * Keeps the model 620 part of a declaration in T05_620DECLA, one row per declaration key, in the
 * same way as cT04. The column list drives the insert, the update and the row load, and the row
 * operations pick the row by KeyT05_CSDE_ alone. ValidarDatosDeclaracion reads only memory and
 * compares against FECHAT, which the caller sets before the check.
 */
#include "cT05.h"

#include "Columnas.h"
#include "Registros.h"
#include "Reglas.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

REGISTRAR_TABLA([] { return TablaDe<cT05>("T05_620DECLA", Numeracion::Dada); });

const Formato kFormato = {",", ") VALUES ( ", ",", ")", "=", ","};

}  // namespace

const std::vector<ColumnaDe<cT05>>& cT05::Columnas() {
    namespace D = SvrQuelva::vBufferDeclaracion620;
    using E = Escritura;
    // Power and tax rate are the only columns written with Escritura::Decimal; the other DOUBLE
    // columns use the default mode.
    static const std::vector<ColumnaDe<cT05>> columnas = {
        {{"T05_CSDE", "INTEGER", {}, nullptr, kPrimeraVersion, true}, D::CSDE, &cT05::KeyT05_CSDE_, E::Propia, Lectura::Propia, true},
        {VaciaEnBlanco({"T05_MARCA", "TEXT(30)", {Rotulo::MARCA}}), D::MARCA, &cT05::datT05_MARCA_},
        {{"T05_POTENCIA", "DOUBLE"}, D::POTENCIA, &cT05::datT05_POTENCIA_, E::Decimal},
        {VaciaEnBlanco({"T05_GASOLINA", "TEXT(1)", {Rotulo::GASOLINA}}), D::GASOLINA, &cT05::datT05_GASOLINA_},
        {VaciaEnBlanco({"T05_DIESEL", "TEXT(1)", {Rotulo::DIESEL}}), D::DIESEL, &cT05::datT05_DIESEL_},
        {{"T05_CILINDRADA", "SMALLINT"}, D::CILINDRADA, &cT05::datT05_CILINDRADA_},
        {VaciaEnBlanco({"T05_NBASTIDOR", "TEXT(20)", {Rotulo::BASTIDOR}}), D::NBASTIDOR, &cT05::datT05_NBASTIDOR_},
        {VaciaEnBlanco({"T05_NMATRICULA", "TEXT(11)", {Rotulo::MATRICULA}}), D::NMATRICULA, &cT05::datT05_NMATRICULA_},
        {{"T05_FECHAM", "INTEGER"}, D::FECHAM, &cT05::datT05_FECHAM_},
        {{"T05_ANOS", "SMALLINT"}, D::ANOS, &cT05::datT05_ANOS_},
        {{"T05_PRECIOCV", "DOUBLE"}, D::PRECIOCV, &cT05::datT05_PRECIOCV_},
        {VaciaEnBlanco({"T05_EXENTO", "TEXT(1)", {Rotulo::EXENTO}}), D::EXENTO, &cT05::datT05_EXENTO_},
        {{"T05_BASEI", "DOUBLE"}, D::BASEI, &cT05::datT05_BASEI_},
        {{"T05_TIPOIMP", "DOUBLE"}, D::TIPOIMP, &cT05::datT05_TIPOIMP_, E::Decimal},
    };
    return columnas;
}

// A key of 0 or less answers false without a query.
bool cT05::Existe() { return KeyT05_CSDE_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

bool cT05::Insertar() { return EjecutarConClave(KeyT05_CSDE_, SentenciaInsertar()); }
bool cT05::Borrar() { return EjecutarConClave(KeyT05_CSDE_, SentenciaBorrar()); }
bool cT05::Modificar() { return EjecutarConClave(KeyT05_CSDE_, SentenciaModificar()); }

bool cT05::Seleccionar() {
    // No query for a key of 0 or less, and the properties stay as they were.
    if (KeyT05_CSDE_ <= 0) return false;
    // A key without a row leaves empty texts and zeros.
    return LeerPrimeraFila(SentenciaSeleccionar(),
                           [&](const auto& valor) { CargarFila(*this, Columnas(), valor); });
}

std::string cT05::SentenciaExiste() const {
    return "Select count(*) From T05_620DECLA Where T05_CSDE = " + std::to_string(KeyT05_CSDE_);
}

std::string cT05::SentenciaInsertar() const {
    return SentenciaInsertarDe("INSERT INTO T05_620DECLA (", kFormato, Columnas(), *this, true);
}

std::string cT05::SentenciaModificar() const {
    return SentenciaModificarDe("update T05_620DECLA set ", kFormato, Columnas(), *this) + " where T05_CSDE = " +
           std::to_string(KeyT05_CSDE_);
}

std::string cT05::SentenciaBorrar() const {
    return "DELETE FROM T05_620DECLA WHERE T05_CSDE = " + std::to_string(KeyT05_CSDE_);
}

std::string cT05::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T05_620DECLA WHERE ") + "T05_CSDE = " +
           std::to_string(KeyT05_CSDE_);
}

// Leaves csde as the object's key after the check, whatever the answer.
bool cT05::EsValorCorrecto(int32_t& csde) {
    KeyT05_CSDE_ = csde;
    return Existe();
}

// Statement texts only; nothing is sent.
std::string cT05::SQLTodas() { return "Select * From T05_620DECLA"; }
std::string cT05::BorrarTodas() { return "Delete From T05_620DECLA"; }

// The first failing check answers. An exempt record stops after the price check and skips both
// base checks.
int16_t cT05::ValidarDatosDeclaracion() const {
    namespace R = SvrQuelva::Regla620;
    if (EnBlanco(datT05_MARCA_)) return R::SinMarca;
    if (datT05_POTENCIA_ == 0) return R::SinPotencia;
    if (datT05_CILINDRADA_ == 0) return R::SinCilindrada;
    if (EnBlanco(datT05_NBASTIDOR_)) return R::SinBastidor;
    if (EnBlanco(datT05_NMATRICULA_)) return R::SinMatricula;
    if (datT05_FECHAM_ == 0) return R::SinFechaMatricula;
    // A FECHAT never set stays 0, so any non-zero registration date fails here. The dates are
    // compared as plain numbers.
    if (datT05_FECHAM_ > FECHAT_) return R::MatriculadoTrasVenta;
    if (datT05_PRECIOCV_ == 0) return R::SinPrecio;
    // Example: PRECIOCV 9000 and BASEI 8000 with EXENTO blank gives PrecioSobreBase. With EXENTO
    // "X" the same record passes, and so would one with BASEI 0.
    if (!EnBlanco(datT05_EXENTO_)) return R::Ninguna;
    if (datT05_BASEI_ == 0) return R::SinBase;
    if (datT05_PRECIOCV_ > datT05_BASEI_) return R::PrecioSobreBase;
    return R::Ninguna;
}

}  // namespace svr

