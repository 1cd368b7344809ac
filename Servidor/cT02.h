#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vb/Variant.h"

namespace svr {

template <class Fila>
struct ColumnaDe;

// One taxpayer, table T02_CONTRIBUYENTES of the user database: the register from which the
// parties of declarations are taken. Every statement goes through the shared connection, on the
// database the calling service member opened.
class cT02 {
public:
    void KeyT02_CSCO(int32_t v) { KeyT02_CSCO_ = v; }
    int32_t KeyT02_CSCO() const { return KeyT02_CSCO_; }
    void datT02_TIPODNI(const std::string& v) { datT02_TIPODNI_ = v; }
    const std::string& datT02_TIPODNI() const { return datT02_TIPODNI_; }
    void datT02_DOMICILIOC(const std::string& v) { datT02_DOMICILIOC_ = v; }
    const std::string& datT02_DOMICILIOC() const { return datT02_DOMICILIOC_; }
    void datT02_DNIC(const std::string& v) { datT02_DNIC_ = v; }
    const std::string& datT02_DNIC() const { return datT02_DNIC_; }
    void datT02_NOMBREC(const std::string& v) { datT02_NOMBREC_ = v; }
    const std::string& datT02_NOMBREC() const { return datT02_NOMBREC_; }
    void datT02_VIAC(const std::string& v) { datT02_VIAC_ = v; }
    const std::string& datT02_VIAC() const { return datT02_VIAC_; }
    void datT02_NUMEROC(int32_t v) { datT02_NUMEROC_ = v; }
    int32_t datT02_NUMEROC() const { return datT02_NUMEROC_; }
    void datT02_LETRAC(const std::string& v) { datT02_LETRAC_ = v; }
    const std::string& datT02_LETRAC() const { return datT02_LETRAC_; }
    void datT02_ESCALERAC(const std::string& v) { datT02_ESCALERAC_ = v; }
    const std::string& datT02_ESCALERAC() const { return datT02_ESCALERAC_; }
    void datT02_PISOC(const std::string& v) { datT02_PISOC_ = v; }
    const std::string& datT02_PISOC() const { return datT02_PISOC_; }
    void datT02_MANOC(const std::string& v) { datT02_MANOC_ = v; }
    const std::string& datT02_MANOC() const { return datT02_MANOC_; }
    void datT02_TIPODOMI(const std::string& v) { datT02_TIPODOMI_ = v; }
    const std::string& datT02_TIPODOMI() const { return datT02_TIPODOMI_; }
    void datT02_PAIS(const std::string& v) { datT02_PAIS_ = v; }
    const std::string& datT02_PAIS() const { return datT02_PAIS_; }
    void datT02_CODPROVC(const std::string& v) { datT02_CODPROVC_ = v; }
    const std::string& datT02_CODPROVC() const { return datT02_CODPROVC_; }
    void datT02_NOMPROVC(const std::string& v) { datT02_NOMPROVC_ = v; }
    const std::string& datT02_NOMPROVC() const { return datT02_NOMPROVC_; }
    void datT02_CODPOSC(const std::string& v) { datT02_CODPOSC_ = v; }
    const std::string& datT02_CODPOSC() const { return datT02_CODPOSC_; }
    void datT02_CODMUNC(const std::string& v) { datT02_CODMUNC_ = v; }
    const std::string& datT02_CODMUNC() const { return datT02_CODMUNC_; }
    const std::string& datT02_NOMMUNC() const { return datT02_NOMMUNC_; }
    void datT02_NOMMUNC(const std::string& v) { datT02_NOMMUNC_ = v; }
    void datT02_NUMSP(double v) { datT02_NUMSP_ = v; }
    double datT02_NUMSP() const { return datT02_NUMSP_; }
    void datT02_NUMTR(double v) { datT02_NUMTR_ = v; }
    double datT02_NUMTR() const { return datT02_NUMTR_; }

    // A row with this key and this identity number.
    bool Existe();
    // A row with another key and this identity number.
    bool DniDuplicado();
    // Normal mode lets the table number the row and needs an identity number; transfer mode
    // stores the key held.
    bool Insertar(bool& btraspaso);
    // True once sent, also when no row has the key.
    bool Modificar();
    // Loads every property from the row of the key; clears them all when there is none.
    bool Seleccionar();
    // True once sent, also when no row has the key.
    bool Borrar();
    // 0 valid, else the first failed rule (1 to 13). No database access.
    int16_t ValidarDatosContribuyente();
    // Any row with this identity number.
    bool ExisteContribAlta();
    // A row with this key, whatever its identity number.
    bool ExisteClave();
    // A party of some declaration names this key, whatever the counters say.
    bool EnDeclaraciones();
    // Sets both counters of every row to the number of stored parties of each role that name it.
    static void RecontarContadores();
    std::string SQLBusqueda(const vb::Variant& arrayValores, const int16_t& iorder) const;
    // Key of the first row with this identity number; 0 when none.
    int32_t ObtenerCodigoContribuyente();
    // The same key, at the key's own width.
    int32_t ExisteContribAltaCSCO();
    std::string SQLBusquedaTodo(const vb::Variant& arrayValores, const int16_t& iorder) const;
    // The columns of the whole-row list, in the list's order (vBufferListaContribuyentesTodo).
    static std::string ColumnasListaTodo();
    // The number of rows both lists give for these filters.
    std::string SQLCuentaBusqueda(const vb::Variant& arrayValores) const;

    // The stored columns of the table (see Columnas.h).
    static const std::vector<ColumnaDe<cT02>>& Columnas();

    // The statements the operations send, built from the properties as they stand.
    std::string SentenciaExiste() const;
    std::string SentenciaDniDuplicado() const;
    std::string SentenciaExisteContribAlta() const;
    std::string SentenciaExisteClave() const;
    std::string SentenciaEnDeclaraciones() const;
    static std::string SentenciaRecontar();
    std::string SentenciaSeleccionar() const;
    // The taxpayer's own data, without the counters: what the entry form's save checks.
    std::string SentenciaHuella() const;
    std::string SentenciaBorrar() const;
    std::string SentenciaModificar() const;
    std::string SentenciaInsertar(bool btraspaso) const;

private:
    int32_t PrimeraClave();
    void Limpiar();

    int32_t KeyT02_CSCO_ = 0;
    std::string datT02_TIPODNI_;
    std::string datT02_DOMICILIOC_;
    std::string datT02_DNIC_;
    std::string datT02_NOMBREC_;
    std::string datT02_VIAC_;
    int32_t datT02_NUMEROC_ = 0;
    std::string datT02_LETRAC_;
    std::string datT02_ESCALERAC_;
    std::string datT02_PISOC_;
    std::string datT02_MANOC_;
    std::string datT02_TIPODOMI_;
    std::string datT02_PAIS_;
    std::string datT02_CODPROVC_;
    std::string datT02_NOMPROVC_;
    std::string datT02_CODPOSC_;
    std::string datT02_CODMUNC_;
    std::string datT02_NOMMUNC_;
    double datT02_NUMSP_ = 0;
    double datT02_NUMTR_ = 0;
};

}  // namespace svr
