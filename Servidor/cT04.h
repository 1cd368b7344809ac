#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Propiedades.h"

namespace svr {

template <class Fila>
struct ColumnaDe;

// The part of a 60A, 60S or 60T declaration that the other models lack, table T04_60XDECLA,
// one row under the declaration's key. T_CAT, T_VAL and T_PRO are flags of the chosen tax
// concept, copied in only for the check.
class cT04 {
public:
    // The setters keep an empty text as one blank, and so does reading a buffer into a column that
    // stores it so (see Vacio in Columnas.h).
    // 0 when the record passes, else the number of the first rule it fails; 7 and 12 are
    // warnings the user may pass.
    int16_t ValidarDatosDeclaracion() const;

    void KeyT04_CSDE(int32_t v) { KeyT04_CSDE_ = v; }
    int32_t KeyT04_CSDE() const { return KeyT04_CSDE_; }
    QUELVA_PROPIEDAD_TEXTO(datT04_CODCON)
    QUELVA_PROPIEDAD_TEXTO(datT04_TIPODOC)
    QUELVA_PROPIEDAD_TEXTO(datT04_NOTFED)
    QUELVA_PROPIEDAD_TEXTO(datT04_NUMPRO)
    QUELVA_PROPIEDAD_TEXTO(datT04_IDENTIFICACION)
    QUELVA_PROPIEDAD_TEXTO(datT04_CODPROV)
    QUELVA_PROPIEDAD_NUMERO(uint8_t, datT04_CODMUN)
    QUELVA_PROPIEDAD_TEXTO(datT04_REFCAT1)
    QUELVA_PROPIEDAD_TEXTO(datT04_RECIBI1)
    QUELVA_PROPIEDAD_TEXTO(datT04_REFCAT2)
    QUELVA_PROPIEDAD_TEXTO(datT04_RECIBI2)
    QUELVA_PROPIEDAD_TEXTO(datT04_REFCAT3)
    QUELVA_PROPIEDAD_TEXTO(datT04_RECIBI3)
    QUELVA_PROPIEDAD_NUMERO(double, datT04_VALORD)
    QUELVA_PROPIEDAD_TEXTO(datT04_EXENTO)
    QUELVA_PROPIEDAD_TEXTO(datT04_NOSUJETO)
    QUELVA_PROPIEDAD_TEXTO(datT04_BENEFICIO)
    QUELVA_PROPIEDAD_TEXTO(T_CAT)
    QUELVA_PROPIEDAD_TEXTO(T_VAL)
    QUELVA_PROPIEDAD_TEXTO(T_PRO)
    QUELVA_PROPIEDAD_NUMERO(double, datT04_BASEI)
    QUELVA_PROPIEDAD_NUMERO(float, datT04_PORRED)
    QUELVA_PROPIEDAD_NUMERO(double, datT04_IMPRED)
    QUELVA_PROPIEDAD_NUMERO(double, datT04_BASEL)
    QUELVA_PROPIEDAD_NUMERO(float, datT04_TIPOIMP)
    QUELVA_PROPIEDAD_NUMERO(double, datT04_CUOTA)
    QUELVA_PROPIEDAD_NUMERO(float, datT04_PORBON)
    QUELVA_PROPIEDAD_NUMERO(double, datT04_IMPBON)

    bool Existe();
    bool Insertar();
    bool Borrar();
    bool Modificar();
    bool Seleccionar();
    bool EsValorCorrecto(int32_t& csde);
    std::string SQLTodas();
    std::string BorrarTodas();

    // The stored columns of the table (see Columnas.h).
    static const std::vector<ColumnaDe<cT04>>& Columnas();

    // The statements the operations send, built from the properties as they stand.
    std::string SentenciaExiste() const;
    std::string SentenciaInsertar() const;
    std::string SentenciaBorrar() const;
    std::string SentenciaModificar() const;
    std::string SentenciaSeleccionar() const;

private:
    int32_t KeyT04_CSDE_ = 0;
    std::string datT04_CODCON_;
    std::string datT04_TIPODOC_;
    std::string datT04_NOTFED_;
    std::string datT04_NUMPRO_;
    std::string datT04_IDENTIFICACION_;
    std::string datT04_CODPROV_;
    uint8_t datT04_CODMUN_ = 0;
    std::string datT04_REFCAT1_;
    std::string datT04_RECIBI1_;
    std::string datT04_REFCAT2_;
    std::string datT04_RECIBI2_;
    std::string datT04_REFCAT3_;
    std::string datT04_RECIBI3_;
    double datT04_VALORD_ = 0;
    std::string datT04_EXENTO_;
    std::string datT04_NOSUJETO_;
    std::string datT04_BENEFICIO_;
    std::string T_CAT_;
    std::string T_VAL_;
    std::string T_PRO_;
    double datT04_BASEI_ = 0;
    float datT04_PORRED_ = 0;
    double datT04_IMPRED_ = 0;
    double datT04_BASEL_ = 0;
    float datT04_TIPOIMP_ = 0;
    double datT04_CUOTA_ = 0;
    float datT04_PORBON_ = 0;
    double datT04_IMPBON_ = 0;
};

}  // namespace svr
