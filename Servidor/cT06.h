#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Propiedades.h"

#include "vb/Variant.h"

namespace svr {

template <class Fila>
struct ColumnaDe;

// The parties of the declarations, table T06_TERCEROS: the subjects liable (role "S") and the
// transferors (role "T"), one row per declaration, role and party number, each pointing at the
// taxpayer record behind it. The three keys are written by the caller, none by the database.
//
// A text property that was never set holds "": the setters store one blank for an empty text
// (datT06_CODMUN excepted), so "" is what the guards read as "never set". The three codes are
// held as text and written as the number they begin with. The loads trim the blanks away.
class cT06 {
public:
    // The setters keep an empty text as one blank, and so does reading a buffer into a column that
    // stores it so (see Vacio in Columnas.h).
    QUELVA_PROPIEDAD_NUMERO(int32_t, KeyT06_CSDE)
    QUELVA_PROPIEDAD_TEXTO(keyT06_CLAVEST)
    QUELVA_PROPIEDAD_NUMERO(int32_t, keyT06_CST)
    QUELVA_PROPIEDAD_NUMERO(int32_t, datT06_CSCO)
    QUELVA_PROPIEDAD_TEXTO(datT06_TIPODNI)
    QUELVA_PROPIEDAD_TEXTO(datT06_DNIT)
    QUELVA_PROPIEDAD_TEXTO(datT06_NOMBRET)
    QUELVA_PROPIEDAD_TEXTO(datT06_VIAT)
    QUELVA_PROPIEDAD_TEXTO(datT06_DOMICILIOT)
    QUELVA_PROPIEDAD_NUMERO(int32_t, datT06_NUMEROT)
    QUELVA_PROPIEDAD_TEXTO(datT06_LETRAT)
    QUELVA_PROPIEDAD_TEXTO(datT06_ESCALERAT)
    QUELVA_PROPIEDAD_TEXTO(datT06_PISOT)
    QUELVA_PROPIEDAD_TEXTO(datT06_MANOT)
    QUELVA_PROPIEDAD_TEXTO(datT06_TIPODOMI)
    QUELVA_PROPIEDAD_TEXTO(datT06_PAIS)
    QUELVA_PROPIEDAD_TEXTO(datT06_CODPROVT)
    QUELVA_PROPIEDAD_TEXTO(datT06_NOMPROVT)
    QUELVA_PROPIEDAD_TEXTO(datT06_CODPOST)
    // The one text kept empty when set empty.
    void datT06_CODMUN(const std::string& v) { datT06_CODMUN_ = v; }
    const std::string& datT06_CODMUN() const { return datT06_CODMUN_; }
    QUELVA_PROPIEDAD_TEXTO(datT06_NOMMUN)
    QUELVA_PROPIEDAD_TEXTO(datT06_TELEFONOT)  // no column holds it
    QUELVA_PROPIEDAD_NUMERO(float, datT06_PPARTI)

    // Whether the declaration has a party with the identity number datT06_DNIT.
    bool Existe();
    // Parties of the role sclavest (not keyT06_CLAVEST) in the declaration.
    int16_t NumeroTerceros(const std::string& sclavest);
    // Whether the role and both numbers of the party's key are set: a party without them is
    // neither inserted nor deleted.
    bool TieneClave() const;
    bool Insertar();
    bool Borrar();
    bool BorrarPorDeclaracion();
    // The scratch table TERCEROS is created by nobody: these fail where it does not exist.
    bool BorrarTemporal();
    void CargaTemporal();
    // Stored parties are never changed in place: sends nothing, answers False.
    bool Modificar();
    // The select of the parties of one role of the declaration, "" when the keys are missing.
    std::string SQLDeclaracion();
    // Loads the party of the role with the lowest number; keyT06_CST is not changed.
    bool MinimoCST();
    bool SeleccionarPorDNI();
    bool Seleccionar();
    bool EsValorCorrecto(int32_t& csde, std::string& dni);
    std::string SQLTodas();
    std::string BorrarTodas();

    // The keys of the declarations in which the taxpayer datT06_CSCO is a party, in the
    // engine's order, as "(12,15,15)": a declaration where it holds both roles comes twice.
    // "(0)" when it is a party of none.
    std::string ConjuntoDeclaraciones();
    // The select of the taxpayer's declaration list (the eight columns of the declaration list
    // and the taxpayer's role), one row per party row of datT06_CSCO, filtered by the entries
    // 0 to 6 of arrayValoresDeclaracion and ordered by iorder (1 to 7) in TipoOrden.
    std::string SQLDeclaracionesContribuyente(const vb::Variant& arrayValores,
                                              const std::string& sCjtoDeclaraciones,
                                              int16_t iorder, const std::string& TipoOrden) const;
    // The select of the party list of declaration KeyT06_CSDE, filtered by arrayValoresTerceros.
    // An order that is given is taken by value (0 to 3; any other orders by role and number);
    // a missing one is chosen by the filters that apply.
    std::string SQLBusqueda(const vb::Variant& arrayValores,
                            std::optional<int16_t> iorder = std::nullopt) const;
    // 0 when the party is valid, else the number of the first failed rule (1 to 16). Reads no
    // table; an official identity number is asked of the identity-number component.
    int16_t ValidarDatosTercero();
    // Copies the taxpayer with the identity number datT06_DNIT into the party properties, texts
    // untrimmed; of several taxpayers with one number, the lowest key. The share and the keys
    // are not touched. False, and nothing changed, when there is none.
    bool SeleccionarContribuyente();

    // The statements the operations send, built from the properties as they stand.
    std::string SentenciaExiste() const;
    std::string SentenciaNumeroTerceros(const std::string& sclavest) const;
    // The stored columns of the table (see Columnas.h).
    static const std::vector<ColumnaDe<cT06>>& Columnas();

    std::string SentenciaInsertar() const;
    std::string SentenciaBorrar() const;
    std::string SentenciaBorrarPorDeclaracion() const;
    std::string SentenciaMinimoCST() const;
    std::string SentenciaSeleccionarPorDNI() const;
    std::string SentenciaSeleccionar() const;
    std::string SentenciaConjuntoDeclaraciones() const;
    std::string SentenciaSeleccionarContribuyente() const;

private:
    bool Cargar(const std::string& consulta);
    void Ejecutar(const std::string& sentencia);

    int32_t KeyT06_CSDE_ = 0;
    std::string keyT06_CLAVEST_;
    int32_t keyT06_CST_ = 0;
    int32_t datT06_CSCO_ = 0;
    std::string datT06_TIPODNI_;
    std::string datT06_DNIT_;
    std::string datT06_NOMBRET_;
    std::string datT06_VIAT_;
    std::string datT06_DOMICILIOT_;
    int32_t datT06_NUMEROT_ = 0;
    std::string datT06_LETRAT_;
    std::string datT06_ESCALERAT_;
    std::string datT06_PISOT_;
    std::string datT06_MANOT_;
    std::string datT06_TIPODOMI_;
    std::string datT06_PAIS_;
    std::string datT06_CODPROVT_;
    std::string datT06_NOMPROVT_;
    std::string datT06_CODPOST_;
    std::string datT06_CODMUN_;
    std::string datT06_NOMMUN_;
    std::string datT06_TELEFONOT_;
    float datT06_PPARTI_ = 0;
};

}  // namespace svr
