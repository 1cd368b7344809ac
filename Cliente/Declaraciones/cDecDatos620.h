#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <QString>

#include "Declaraciones/CamposDeclaracion.h"
#include "Declaraciones/ImporteRegistro.h"
#include "dinero/Importe.h"
#include "vb/Variant.h"

// The 620 declaration (sale of a used vehicle) being created, opened, copied or printed, and the
// hand-over between the screens around its entry form. One shared instance, oDecDatos620(); it
// stays filled after the form closes. Texts, dates, counts and keys are stored as given; the
// amounts are dinero::Importe in the currency MONEDA, whole units of it, which a result of the
// computation becomes through Redondeado; rates are rounded on assignment. The record traps no
// error.
class cDecDatos620 {
public:
    // ---- Data server ----
    // The first failed rule of a check vector (vBufferValidacion620), 0 when none fails.
    int16_t ValidarDatosDeclaracion(const vb::Variant& vBufferValidacion620);
    // Saves a save vector (vBufferDeclaracion620); answers the key, 0 or less when nothing was
    // saved. The key is not stored here.
    int32_t GuardarDeclaracion(const vb::Variant& vBufferDeclaracion620);
    // The stored parties of CSDE into the two party collections, with P_SUJ and P_TRA.
    void CargarTablasMemoria();
    // The stored declaration CSDE into the record (amounts as stored; a fraction of a unit rounds
    // as a result of the computation does), then its presenter's identity number and name. CSDE,
    // the hand-over values, the counts and the parties are not touched.
    void CargarDeclaracion();
    // The amounts of Importes() and TIPOIMP to 0.
    void InicializaImportes();
    // Each entry of the save vector (vBufferDeclaracion620) with the field it carries: the save
    // vector, the load, the clearing of a new declaration, the amount list (Importes) and the
    // form's boxes of texts kept as typed all walk it.
    static std::span<const CampoBuffer<cDecDatos620>> Campos();
    // The save vector of the declaration.
    vb::Variant VectorDeclaracion() const;

    // ---- Hand-over ----
    const QString& ENTRADA() const { return entrada_; }
    void ENTRADA(const QString& v) { entrada_ = v; }
    const QString& CRITERIO() const { return criterio_; }
    void CRITERIO(const QString& v) { criterio_ = v; }
    const QString& LISTA() const { return lista_; }
    void LISTA(const QString& v) { lista_ = v; }
    // "A" new (exactly "A" resets the record), "C" open CSDE, "D" a copy of CSDE.
    const QString& MODO() const { return modo_; }
    void MODO(const QString& v);
    const QString& MODELO() const { return modelo_; }
    void MODELO(const QString& v) { modelo_ = v; }
    int32_t CSDE() const { return csde_; }
    void CSDE(int32_t v) { csde_ = v; }
    // The fingerprint of the stored declaration CSDE as CargarDeclaracion found it, or as the last
    // save left it: a save writes over the stored declaration only while it is still so.
    const std::string& HUELLA() const { return huella_; }
    void HUELLA(const std::string& v) { huella_ = v; }

    // ---- Presenter and first subject liable (the buyer) ----
    const QString& DNIPR() const { return dnipr_; }
    void DNIPR(const QString& v) { dnipr_ = v; }
    const QString& NOMBREPR() const { return nombrepr_; }
    void NOMBREPR(const QString& v) { nombrepr_ = v; }
    const QString& DNISP() const { return dnisp_; }
    void DNISP(const QString& v) { dnisp_ = v; }
    const QString& NOMBRESP() const { return nombresp_; }
    void NOMBRESP(const QString& v) { nombresp_ = v; }
    int32_t CSPR() const { return cspr_; }
    void CSPR(int32_t v) { cspr_ = v; }
    int32_t P_SUJ() const { return pSuj_; }
    void P_SUJ(int32_t v) { pSuj_ = v; }
    int32_t P_TRA() const { return pTra_; }
    void P_TRA(int32_t v) { pTra_ = v; }

    // ---- The vehicle ----
    int16_t CILINDRADA() const { return cilindrada_; }
    void CILINDRADA(int16_t v) { cilindrada_ = v; }
    // Whole years from FECHAMAT to FECHATRA; the form computes them, the record only keeps them.
    int16_t ANOS() const { return anos_; }
    void ANOS(int16_t v) { anos_ = v; }
    const QString& NMATRICULA() const { return nmatricula_; }
    void NMATRICULA(const QString& v) { nmatricula_ = v; }
    const QString& EXENTO() const { return exento_; }
    void EXENTO(const QString& v) { exento_ = v; }
    const QString& NBASTIDOR() const { return nbastidor_; }
    void NBASTIDOR(const QString& v) { nbastidor_ = v; }
    const QString& MARCA() const { return marca_; }
    void MARCA(const QString& v) { marca_ = v; }
    // "X" or "".
    const QString& GASOLINA() const { return gasolina_; }
    void GASOLINA(const QString& v) { gasolina_ = v; }
    const QString& DIESEL() const { return diesel_; }
    void DIESEL(const QString& v) { diesel_ = v; }
    // Transfer date (the accrual date of the declaration) and first registration, yyyymmdd.
    int32_t FECHATRA() const { return fechatra_; }
    void FECHATRA(int32_t v) { fechatra_ = v; }
    int32_t FECHAMAT() const { return fechamat_; }
    void FECHAMAT(int32_t v) { fechamat_ = v; }
    const QString& Referencia() const { return referencia_; }
    void Referencia(const QString& v) { referencia_ = v; }
    // "E" or "P": the amounts keep their units, now of this currency.
    const QString& MONEDA() const { return moneda_; }
    void MONEDA(const QString& v);

    // ---- Amounts (whole units of MONEDA) and rates ----
    // Every amount of the record with its box, as its field table names them: the price and the
    // base are typed, the total computed.
    static std::span<const ImporteRegistro<cDecDatos620>> Importes();
    // The currency of the amounts, read from MONEDA.
    dinero::Moneda Moneda() const { return dinero::MonedaDe(moneda_); }
    // A result of the computation, in units of the record's currency, back in whole units by the
    // computation's rounding.
    dinero::Importe Redondeado(double unidades) const { return dinero::Importe::Redondeado(unidades, Moneda()); }
    // No amount, in the record's currency.
    dinero::Importe Cero() const { return dinero::Importe(0, Moneda()); }
    const dinero::Importe& TOTAL() const { return total_; }
    void TOTAL(const dinero::Importe& v) { total_ = v; }
    // 2 decimals.
    double POTENCIA() const { return potencia_; }
    void POTENCIA(double v);
    const dinero::Importe& PRECIOCV() const { return preciocv_; }
    void PRECIOCV(const dinero::Importe& v) { preciocv_ = v; }
    // 2 decimals.
    double TIPOIMP() const { return tipoimp_; }
    void TIPOIMP(double v);
    const dinero::Importe& BASEI() const { return basei_; }
    void BASEI(const dinero::Importe& v) { basei_ = v; }

private:
    template <class R, auto Fecha>
    friend std::vector<CampoBuffer<R>> campos::ConParteComun(const campos::CajasComunes& cajas,
                                                             std::initializer_list<CampoBuffer<R>> propios);
    QString entrada_, criterio_, lista_, modo_, modelo_;
    int32_t csde_ = 0;
    std::string huella_;
    QString dnipr_, nombrepr_, dnisp_, nombresp_;
    int32_t cspr_ = 0, pSuj_ = 0, pTra_ = 0;
    int16_t cilindrada_ = 0, anos_ = 0;
    QString nmatricula_, exento_, nbastidor_, marca_, gasolina_, diesel_;
    int32_t fechatra_ = 0, fechamat_ = 0;
    QString referencia_, moneda_;
    dinero::Importe total_, preciocv_, basei_;
    double potencia_ = 0, tipoimp_ = 0;
};
