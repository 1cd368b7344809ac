#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Propiedades.h"
#include "vb/Variant.h"

namespace svr {

template <class Fila>
struct ColumnaDe;

// The common part of every declaration, table T03_COMUNDECLA. This table numbers the
// declarations: a new row gets its key here and the model part and the parties take it over.
class cT03 {
public:
    // The setters keep an empty text as one blank, and so does reading a buffer into a column that
    // stores it so (see Vacio in Columnas.h).
    QUELVA_PROPIEDAD_NUMERO(int32_t, KeyT03_CSDE)
    QUELVA_PROPIEDAD_TEXTO(datT03_REFERENCIA)
    QUELVA_PROPIEDAD_NUMERO(int32_t, datT03_CSPR)
    QUELVA_PROPIEDAD_TEXTO(datT03_MODELO)
    QUELVA_PROPIEDAD_TEXTO(datT03_DNISP)
    QUELVA_PROPIEDAD_TEXTO(datT03_NOMBRESP)
    QUELVA_PROPIEDAD_TEXTO(datT03_MONEDA)
    QUELVA_PROPIEDAD_NUMERO(int32_t, datT03_FECHADT)
    QUELVA_PROPIEDAD_NUMERO(double, datT03_TOTAL)

    bool Existe();
    // Normal mode answers the key the new row received; transfer mode stores the row under
    // KeyT03_CSDE and answers 0.
    int32_t Insertar(bool& btraspaso);
    bool Borrar();
    bool Modificar();
    bool Seleccionar();
    int32_t UltimoCSDE();
    std::string SQLBusqueda(vb::Variant& arrayValores, int16_t& iorder, std::string& TipoOrden);
    std::string SQLDeclaracionesPresentador(vb::Variant& arrayValores, int16_t& iorder,
                                            std::string& TipoOrden);
    bool EsValorCorrecto(int32_t& csde);
    std::string SQLTodas();
    std::string BorrarTodas();

    // The statements the operations send, built from the properties as they stand.
    std::string SentenciaExiste() const;
    std::string SentenciaInsertar(bool btraspaso) const;
    std::string SentenciaBorrar() const;
    std::string SentenciaModificar() const;
    std::string SentenciaSeleccionar() const;

    // The stored columns of the table (see Columnas.h).
    static const std::vector<ColumnaDe<cT03>>& Columnas();

    // The filters and the order of the declaration lists (arrayValoresDeclaracion), which the
    // list of a taxpayer's declarations shares.
    static std::string Filtros(const vb::Variant& arrayValores, int16_t iorder, const std::string& TipoOrden);
    // Each presenter's key with the number of declarations that name him (the presenter list).
    static std::string SQLDeclaracionesPorPresentador();

private:
    int32_t KeyT03_CSDE_ = 0;
    std::string datT03_REFERENCIA_;
    int32_t datT03_CSPR_ = 0;
    std::string datT03_MODELO_;
    std::string datT03_DNISP_;
    std::string datT03_NOMBRESP_;
    std::string datT03_MONEDA_;
    int32_t datT03_FECHADT_ = 0;
    double datT03_TOTAL_ = 0;
};

}  // namespace svr
