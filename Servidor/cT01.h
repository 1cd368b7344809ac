#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vb/Variant.h"

namespace svr {

template <class Fila>
struct ColumnaDe;

// One presenter, table T01_PRESENTADORES of the user database: the person or office that hands
// in declarations, named by a declaration through its key. Every statement goes through the
// shared connection, on the database the calling service member opened.
//
// The four codes held as texts (province, postal code, municipality, telephone) are stored as
// the number their text begins with, so they come back without leading zeros; only the
// telephone, whose nine digits are part of the number, comes back at its full width.
class cT01 {
public:
    void KeyT01_CSPR(int32_t v) { KeyT01_CSPR_ = v; }
    int32_t KeyT01_CSPR() const { return KeyT01_CSPR_; }
    void datT01_DOMICILIOP(const std::string& v) { datT01_DOMICILIOP_ = v; }
    const std::string& datT01_DOMICILIOP() const { return datT01_DOMICILIOP_; }
    void datT01_DNIP(const std::string& v) { datT01_DNIP_ = v; }
    const std::string& datT01_DNIP() const { return datT01_DNIP_; }
    void datT01_NOMBREP(const std::string& v) { datT01_NOMBREP_ = v; }
    const std::string& datT01_NOMBREP() const { return datT01_NOMBREP_; }
    void datT01_VIAP(const std::string& v) { datT01_VIAP_ = v; }
    const std::string& datT01_VIAP() const { return datT01_VIAP_; }
    void datT01_NUMEROP(int32_t v) { datT01_NUMEROP_ = v; }
    int32_t datT01_NUMEROP() const { return datT01_NUMEROP_; }
    void datT01_LETRAP(const std::string& v) { datT01_LETRAP_ = v; }
    const std::string& datT01_LETRAP() const { return datT01_LETRAP_; }
    void datT01_ESCALERAP(const std::string& v) { datT01_ESCALERAP_ = v; }
    const std::string& datT01_ESCALERAP() const { return datT01_ESCALERAP_; }
    void datT01_PISOP(const std::string& v) { datT01_PISOP_ = v; }
    const std::string& datT01_PISOP() const { return datT01_PISOP_; }
    void datT01_MANOP(const std::string& v) { datT01_MANOP_ = v; }
    const std::string& datT01_MANOP() const { return datT01_MANOP_; }
    void datT01_CODPROVP(const std::string& v) { datT01_CODPROVP_ = v; }
    const std::string& datT01_CODPROVP() const { return datT01_CODPROVP_; }
    void datT01_CODPOSP(const std::string& v) { datT01_CODPOSP_ = v; }
    const std::string& datT01_CODPOSP() const { return datT01_CODPOSP_; }
    void datT01_CODMUNP(const std::string& v) { datT01_CODMUNP_ = v; }
    const std::string& datT01_CODMUNP() const { return datT01_CODMUNP_; }
    void datT01_NOMMUNP(const std::string& v) { datT01_NOMMUNP_ = v; }
    const std::string& datT01_NOMMUNP() const { return datT01_NOMMUNP_; }
    void datT01_TELEFONOP(const std::string& v) { datT01_TELEFONOP_ = v; }
    const std::string& datT01_TELEFONOP() const { return datT01_TELEFONOP_; }

    // True once sent, also when no row has the key; a key below 1 sends nothing.
    bool Borrar();
    // A row with this key and this identity number.
    bool Existe();
    // Normal mode lets the table number the row and needs an identity number; transfer mode
    // stores the key held and checks nothing.
    bool Insertar(bool& btraspaso);
    // True once sent, also when no row has the key; a key below 1 sends nothing.
    bool Modificar();
    // Any row with this identity number.
    bool ExistePresenAlta();
    // Loads every property from the row of the key; clears them all when there is none.
    bool Seleccionar();
    // A row with another key and this identity number.
    bool DniDuplicado();
    // 0 valid, else the first failed rule (1 to 10). No database access.
    int16_t ValidarDatosPresentador();
    // The presenter search: entry 1 of arrayValores a name prefix, entry 2 an identity-number
    // prefix; by name, or by identity number for iorder 2.
    std::string SQLBusqueda(const vb::Variant& arrayValores, const int16_t& iorder) const;
    // Key of the first row with this identity number; 0 when none.
    int32_t ObtenerCodigoPresentador();
    // Declarations of any model that name this presenter.
    int32_t DeclaracionesPresentador();

    // The stored columns of the table (see Columnas.h).
    static const std::vector<ColumnaDe<cT01>>& Columnas();

    // The statements the operations send, built from the properties as they stand.
    std::string SentenciaBorrar() const;
    std::string SentenciaExiste() const;
    std::string SentenciaInsertar(bool btraspaso) const;
    std::string SentenciaModificar() const;
    std::string SentenciaExistePresenAlta() const;
    std::string SentenciaSeleccionar() const;
    std::string SentenciaDniDuplicado() const;
    std::string SentenciaDeclaracionesPresentador() const;

private:
    void Limpiar();

    int32_t KeyT01_CSPR_ = 0;
    std::string datT01_DNIP_;
    std::string datT01_NOMBREP_;
    std::string datT01_VIAP_;
    std::string datT01_DOMICILIOP_;
    int32_t datT01_NUMEROP_ = 0;
    std::string datT01_LETRAP_;
    std::string datT01_ESCALERAP_;
    std::string datT01_PISOP_;
    std::string datT01_MANOP_;
    std::string datT01_CODPROVP_;
    std::string datT01_CODPOSP_;
    std::string datT01_CODMUNP_;
    std::string datT01_NOMMUNP_;
    std::string datT01_TELEFONOP_;
};

}  // namespace svr
