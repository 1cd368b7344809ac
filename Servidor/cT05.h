#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Propiedades.h"

namespace svr {

template <class Fila>
struct ColumnaDe;

// The part of a model 620 declaration (sale of a used vehicle), table T05_620DECLA, one row
// under the declaration's key. FECHAT, the transfer date, is copied in only for the check.
class cT05 {
public:
    // The setters keep an empty text as one blank, and so does reading a buffer into a column that
    // stores it so (see Vacio in Columnas.h).
    QUELVA_PROPIEDAD_NUMERO(int32_t, FECHAT)
    QUELVA_PROPIEDAD_NUMERO(int32_t, KeyT05_CSDE)
    QUELVA_PROPIEDAD_TEXTO(datT05_MARCA)
    QUELVA_PROPIEDAD_NUMERO(double, datT05_POTENCIA)
    QUELVA_PROPIEDAD_TEXTO(datT05_GASOLINA)
    QUELVA_PROPIEDAD_TEXTO(datT05_DIESEL)
    QUELVA_PROPIEDAD_NUMERO(int16_t, datT05_CILINDRADA)
    QUELVA_PROPIEDAD_TEXTO(datT05_NBASTIDOR)
    QUELVA_PROPIEDAD_TEXTO(datT05_NMATRICULA)
    QUELVA_PROPIEDAD_NUMERO(int32_t, datT05_FECHAM)
    QUELVA_PROPIEDAD_NUMERO(int16_t, datT05_ANOS)
    QUELVA_PROPIEDAD_NUMERO(double, datT05_PRECIOCV)
    QUELVA_PROPIEDAD_TEXTO(datT05_EXENTO)
    QUELVA_PROPIEDAD_NUMERO(double, datT05_BASEI)
    QUELVA_PROPIEDAD_NUMERO(double, datT05_TIPOIMP)

    bool Existe();
    bool Insertar();
    bool Borrar();
    bool Modificar();
    bool Seleccionar();
    bool EsValorCorrecto(int32_t& csde);
    std::string SQLTodas();
    std::string BorrarTodas();
    // 0 when the record passes, else the number of the first rule it fails.
    int16_t ValidarDatosDeclaracion() const;

    // The stored columns of the table (see Columnas.h).
    static const std::vector<ColumnaDe<cT05>>& Columnas();

    // The statements the operations send, built from the properties as they stand.
    std::string SentenciaExiste() const;
    std::string SentenciaInsertar() const;
    std::string SentenciaBorrar() const;
    std::string SentenciaModificar() const;
    std::string SentenciaSeleccionar() const;

private:
    int32_t FECHAT_ = 0;
    int32_t KeyT05_CSDE_ = 0;
    std::string datT05_MARCA_;
    double datT05_POTENCIA_ = 0;
    std::string datT05_GASOLINA_;
    std::string datT05_DIESEL_;
    int16_t datT05_CILINDRADA_ = 0;
    std::string datT05_NBASTIDOR_;
    std::string datT05_NMATRICULA_;
    int32_t datT05_FECHAM_ = 0;
    int16_t datT05_ANOS_ = 0;
    double datT05_PRECIOCV_ = 0;
    std::string datT05_EXENTO_;
    double datT05_BASEI_ = 0;
    double datT05_TIPOIMP_ = 0;
};

}  // namespace svr
