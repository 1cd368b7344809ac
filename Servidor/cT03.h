#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vb/Variant.h"

namespace dao {
class Recordset;
}

namespace svr {

// The common part of every declaration, table T03_COMUNDECLA. This table numbers the
// declarations: a new row gets its key here and the model part and the parties take it over.
class cT03 {
public:
    void KeyT03_CSDE(int32_t v) { KeyT03_CSDE_ = v; }
    int32_t KeyT03_CSDE() const { return KeyT03_CSDE_; }
    void datT03_REFERENCIA(const std::string& v);
    const std::string& datT03_REFERENCIA() const { return datT03_REFERENCIA_; }
    void datT03_CSPR(int32_t v) { datT03_CSPR_ = v; }
    int32_t datT03_CSPR() const { return datT03_CSPR_; }
    void datT03_MODELO(const std::string& v);
    const std::string& datT03_MODELO() const { return datT03_MODELO_; }
    void datT03_DNISP(const std::string& v);
    const std::string& datT03_DNISP() const { return datT03_DNISP_; }
    void datT03_NOMBRESP(const std::string& v);
    const std::string& datT03_NOMBRESP() const { return datT03_NOMBRESP_; }
    void datT03_MONEDA(const std::string& v);
    const std::string& datT03_MONEDA() const { return datT03_MONEDA_; }
    void datT03_FECHADT(int32_t v) { datT03_FECHADT_ = v; }
    int32_t datT03_FECHADT() const { return datT03_FECHADT_; }
    void datT03_TOTAL(double v) { datT03_TOTAL_ = v; }
    double datT03_TOTAL() const { return datT03_TOTAL_; }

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

private:
    std::string Filtros(const vb::Variant& arrayValores, int16_t iorder,
                        const std::string& TipoOrden) const;
    std::string Valores() const;

    int32_t KeyT03_CSDE_ = 0;
    std::string datT03_REFERENCIA_;
    int32_t datT03_CSPR_ = 0;
    std::string datT03_MODELO_;
    std::string datT03_DNISP_;
    std::string datT03_NOMBRESP_;
    std::string datT03_MONEDA_;
    int32_t datT03_FECHADT_ = 0;
    double datT03_TOTAL_ = 0;

    std::string sSQL_;
    std::shared_ptr<dao::Recordset> rs_;
};

}  // namespace svr
