#pragma once
#include <cstdint>
#include <span>

#include <QString>

#include "General/CampoBuffer.h"

// One party of the declaration being edited: a subject liable or a transferor, with its pending
// change CLAVEOPE ("" as loaded from the store, "A" added, "M" changed, "E" deleted). A new
// object holds empty texts and zeros. The record checks nothing; the party form admits the
// lengths.
class cTerceros {
public:
    // Reconciles the mark with what the store holds for declaration lcsde: "A" becomes "M" when
    // a party with this identity number is stored, "M" becomes "A" when none is; "" and "E"
    // stay. The store is asked whatever the mark is.
    void ModificarClaveOpe(int32_t lcsde);
    // Stores this party as a party of declaration lcsde with role sclavest ("S" or "T"), which
    // also adds 1 to its taxpayer's counter of that role. True when the row was stored; False
    // when the store refused it (no role, a key or CST not above 0, the same party already
    // stored under the same numbers).
    bool InsertarTercero(int32_t lcsde, const QString& sclavest) const;
    // The one table of the party's fields and their entries of vBufferTercero: the save, the load
    // of a declaration's parties, the taxpayer buffer of the party form, the clearing of a new
    // party and the form's boxes of texts kept as typed all walk it. The declaration and the role
    // are the caller's.
    static std::span<const CampoBuffer<cTerceros>> Campos();

    const QString& CLAVEOPE() const { return claveope_; }
    void CLAVEOPE(const QString& v) { claveope_ = v; }
    int16_t CST() const { return cst_; }
    void CST(int16_t v) { cst_ = v; }
    int32_t CSCO() const { return csco_; }
    void CSCO(int32_t v) { csco_ = v; }
    const QString& TIPODNI() const { return tipodni_; }
    void TIPODNI(const QString& v) { tipodni_ = v; }
    const QString& DNI() const { return dni_; }
    void DNI(const QString& v) { dni_ = v; }
    const QString& NOMBRE() const { return nombre_; }
    void NOMBRE(const QString& v) { nombre_ = v; }
    const QString& TIPODOMI() const { return tipodomi_; }
    void TIPODOMI(const QString& v) { tipodomi_ = v; }
    const QString& SIGLAS() const { return siglas_; }
    void SIGLAS(const QString& v) { siglas_ = v; }
    const QString& DIRECCION() const { return direccion_; }
    void DIRECCION(const QString& v) { direccion_ = v; }
    int32_t NUMERO() const { return numero_; }
    void NUMERO(int32_t v) { numero_ = v; }
    const QString& LETRA() const { return letra_; }
    void LETRA(const QString& v) { letra_ = v; }
    const QString& ESCALERA() const { return escalera_; }
    void ESCALERA(const QString& v) { escalera_ = v; }
    const QString& PISO() const { return piso_; }
    void PISO(const QString& v) { piso_ = v; }
    const QString& MANO() const { return mano_; }
    void MANO(const QString& v) { mano_ = v; }
    const QString& PAIS() const { return pais_; }
    void PAIS(const QString& v) { pais_ = v; }
    const QString& CODPROV() const { return codprov_; }
    void CODPROV(const QString& v) { codprov_ = v; }
    const QString& NOMPROV() const { return nomprov_; }
    void NOMPROV(const QString& v) { nomprov_ = v; }
    const QString& CODPOS() const { return codpos_; }
    void CODPOS(const QString& v) { codpos_ = v; }
    const QString& CODMUN() const { return codmun_; }
    void CODMUN(const QString& v) { codmun_ = v; }
    const QString& NOMMUN() const { return nommun_; }
    void NOMMUN(const QString& v) { nommun_ = v; }
    // The share in percent; always held with at most two decimals (100 / 3 reads 33.33).
    double PORCEN() const { return porcen_; }
    void PORCEN(double v);

    // Whom the taxpayer key CSCO named when this copy linked the party to him (loaded the party, or
    // took or wrote the taxpayer for it): his identity number and name then. A save checks that
    // the key still names that person. Empty when unknown: the party's own are taken.
    const QString& DNIENLACE() const { return dnienlace_.isEmpty() ? dni_ : dnienlace_; }
    const QString& NOMBREENLACE() const { return nombreenlace_.isEmpty() ? nombre_ : nombreenlace_; }
    void Enlace(const QString& dni, const QString& nombre) {
        dnienlace_ = dni;
        nombreenlace_ = nombre;
    }

    // A deleted party stays in its collection; every reader but the reconciliation skips it.
    bool Vivo() const { return claveope_ != QLatin1String("E"); }

private:
    QString claveope_;
    int16_t cst_ = 0;
    int32_t csco_ = 0;
    QString tipodni_, dni_, nombre_, tipodomi_, siglas_, direccion_;
    int32_t numero_ = 0;
    QString letra_, escalera_, piso_, mano_, pais_, codprov_, nomprov_, codpos_, codmun_, nommun_;
    double porcen_ = 0;
    QString dnienlace_, nombreenlace_;
};
