#pragma once
#include <cstdint>
#include <string>

#include <QString>

#include "Terceros/cTerceros.h"
#include "vb/Variant.h"

// The working copy of the one party shown in the party form, with the codes that tell that
// form how it was entered and where it goes back to, and the party logic of the program: it
// loads a party from the taxpayer register, from the party collections or from a stored
// declaration, checks it through the data server, and saves it into the taxpayer register and
// then into its collection. Parties themselves reach the store only when the declaration is
// saved (TercerosDeclaracion.h).
//
// Two shared instances (Instancias.h): oTerDatos, through which the declaration forms, the
// party screens and the taxpayer selection hand over (printing loads the first subject liable
// into it), and oTerDatosTR, the first transferor for printing.
class cTerDatos {
public:
    // "A" a new party is being entered: assigning "A" resets the party for a new entry (role
    // "S", and each field as the party's field table starts it: official identity number,
    // national address, street type "CL", province "20", every other field empty or 0), keeping
    // CSCO, CST, CSDE, MODELO, LISTA, NUEVO and ENTRADA.
    // "C" an existing party is shown. Any other value is only stored.
    const QString& MODO() const { return modo_; }
    void MODO(const QString& v);
    // "S" the party form goes back to the party list, "" to the declaration form.
    const QString& LISTA() const { return lista_; }
    void LISTA(const QString& v) { lista_ = v; }
    // "A" once a party was added during the current visit of the party form.
    const QString& NUEVO() const { return nuevo_; }
    void NUEVO(const QString& v) { nuevo_ = v; }
    // How the party form is entered: "D" from a declaration form, "T" from the party list, "C"
    // back from the taxpayer selection with a choice, "" without one.
    const QString& ENTRADA() const { return entrada_; }
    void ENTRADA(const QString& v) { entrada_ = v; }
    const QString& MODELO() const { return modelo_; }
    void MODELO(const QString& v) { modelo_ = v; }
    // A stored declaration (printing, CargarTerceroDec, NumeroTerceros).
    int32_t CSDE() const { return csde_; }
    void CSDE(int32_t v) { csde_ = v; }
    // The role: "S" subject liable, "T" transferor.
    const QString& CLAVEST() const { return clavest_; }
    void CLAVEST(const QString& v) { clavest_ = v; }

    // The party's fields, each copied from and to the party field of the same meaning.
    int16_t CST() const { return t_.CST(); }
    void CST(int16_t v) { t_.CST(v); }
    int32_t CSCO() const { return t_.CSCO(); }
    void CSCO(int32_t v) { t_.CSCO(v); }
    const QString& TIPODNI() const { return t_.TIPODNI(); }
    void TIPODNI(const QString& v) { t_.TIPODNI(v); }
    const QString& DNIT() const { return t_.DNI(); }
    void DNIT(const QString& v) { t_.DNI(v); }
    const QString& NOMBRET() const { return t_.NOMBRE(); }
    void NOMBRET(const QString& v) { t_.NOMBRE(v); }
    const QString& VIAT() const { return t_.SIGLAS(); }
    void VIAT(const QString& v) { t_.SIGLAS(v); }
    const QString& DOMICILIOT() const { return t_.DIRECCION(); }
    void DOMICILIOT(const QString& v) { t_.DIRECCION(v); }
    int32_t NUMEROT() const { return t_.NUMERO(); }
    void NUMEROT(int32_t v) { t_.NUMERO(v); }
    const QString& LETRAT() const { return t_.LETRA(); }
    void LETRAT(const QString& v) { t_.LETRA(v); }
    const QString& ESCALERAT() const { return t_.ESCALERA(); }
    void ESCALERAT(const QString& v) { t_.ESCALERA(v); }
    const QString& PISOT() const { return t_.PISO(); }
    void PISOT(const QString& v) { t_.PISO(v); }
    const QString& MANOT() const { return t_.MANO(); }
    void MANOT(const QString& v) { t_.MANO(v); }
    const QString& TIPODOMI() const { return t_.TIPODOMI(); }
    void TIPODOMI(const QString& v) { t_.TIPODOMI(v); }
    const QString& PAIS() const { return t_.PAIS(); }
    void PAIS(const QString& v) { t_.PAIS(v); }
    const QString& CODPROVT() const { return t_.CODPROV(); }
    void CODPROVT(const QString& v) { t_.CODPROV(v); }
    const QString& NOMPROVT() const { return t_.NOMPROV(); }
    void NOMPROVT(const QString& v) { t_.NOMPROV(v); }
    const QString& CODPOST() const { return t_.CODPOS(); }
    void CODPOST(const QString& v) { t_.CODPOS(v); }
    const QString& CODMUN() const { return t_.CODMUN(); }
    void CODMUN(const QString& v) { t_.CODMUN(v); }
    const QString& NOMMUN() const { return t_.NOMMUN(); }
    void NOMMUN(const QString& v) { t_.NOMMUN(v); }
    // The share in percent, held with at most two decimals.
    double PPARTI() const { return t_.PORCEN(); }
    void PPARTI(double v) { t_.PORCEN(v); }

    // The data server's party check of vBufferValidacionTercero: 0 valid, else the number of
    // the first failed rule (1 to 16).
    int16_t ValidarDatosTercero(const vb::Variant& vbufferResultado) const;
    // The stored party with identity number DNIT of declaration CSDE, either role; with none
    // (no such party, DNIT empty or CSDE below 1) the loaded fields become empty texts and
    // zeros. CLAVEST, CST and PPARTI are not touched.
    void CargarTerceroDec();
    // The taxpayer of the register with this identity number. When there is none, only CSCO
    // becomes 0 and the typed fields stay, so that the next save inserts a new taxpayer.
    void CargarTercero(const QString& dni);
    // Writes the party's address and identity into the taxpayer with key CSCO, when that
    // taxpayer's identity number is DNIT; the taxpayer's counters stay as they are. False, with
    // nothing written, when another copy of the program saved that taxpayer since the record took
    // the party (CargarTercero, CargarTerceroTabla) or last wrote it. A change of the taxpayer's
    // identity number or name is noted among this copy's corrections (oCorrecciones), and the
    // party's link names him as written.
    bool ModificarContribuyente();
    // Inserts the party as a new taxpayer with counters 0 (none when DNIT is empty) and answers
    // the key of the taxpayer found afterwards with identity number DNIT (0 when none): an
    // identity number already in the register gives that taxpayer's key.
    int32_t InsertarContribuyente() const;
    // The party with number CST of the role's collection, live or deleted, copied into the
    // record; with none the record stays as it is.
    void CargarTerceroTabla();
    // Saves the record. MODO "A": a new party, refused with 1 (nothing written, nothing added)
    // when its identity number is already a live party of the declaration in either role;
    // otherwise the taxpayer register is written (changed when CSCO names a taxpayer, else a
    // new taxpayer whose key CSCO takes), the party is appended to its role's collection marked
    // "A" with the number after the collection's last, MODO becomes "C" and NUEVO "A". MODO
    // "C": the taxpayer register is written and every live entry of the role with identity
    // number DNIT takes the record's fields, marked "M"; a live entry of the other role with that
    // number takes the person's fields and link, keeping its number and share, marked "M".
    // Answers 0 but for the refusals; any other MODO does nothing. CambiadoPorOtro (nothing written, nothing added or changed) when
    // ModificarContribuyente refuses.
    int16_t GuardarTercero();
    // The number of stored parties of declaration CSDE with this role.
    int32_t NumeroTerceros(const QString& sclavest) const;

    // Answers of GuardarTercero.
    static constexpr int16_t Guardado = 0;
    static constexpr int16_t DniExistente = 1;
    static constexpr int16_t CambiadoPorOtro = 2;

    // The party itself, whose field table (cTerceros::Campos) the party form's boxes, the
    // clearing, the taxpayer buffer and its load walk.
    cTerceros& Tercero() { return t_; }
    const cTerceros& Tercero() const { return t_; }

private:
    void CopiarContribuyente(const vb::Variant& b);
    vb::Variant BufferContribuyente(int32_t ultimo) const;

    QString modo_, lista_, nuevo_, entrada_, modelo_, clavest_;
    int32_t csde_ = 0;
    cTerceros t_;  // the party's fields; its mark is not used
    // The fingerprint of taxpayer CSCO as the record took the party or last wrote him ("" none).
    std::string huella_;
};
