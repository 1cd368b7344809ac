#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <QString>
#include <QStringList>

#include "Declaraciones/CamposDeclaracion.h"
#include "Declaraciones/ImporteRegistro.h"
#include "dinero/Importe.h"
#include "vb/Error.h"
#include "vb/Variant.h"

class CatalogoConceptos;

// The 60A, 60S or 60T declaration being created, opened, copied or printed, and the hand-over
// between the screens around its entry form. One shared instance, oDecDatos60x(); it stays
// filled after the form closes. Texts and keys are stored as given; the amounts are
// dinero::Importe in the currency MONEDA, whole units of it (cents or pesetas), which a result of
// the computation becomes through Redondeado; rates are rounded on assignment to 2 decimals. The
// record traps no error: one of the data server rises to the caller.
class cDecDatos60x {
public:
    // ---- Data server ----
    // The first failed rule of a check vector (vBufferValidacion60X), 0 when none fails.
    int16_t ValidarDatosDeclaracion(const vb::Variant& vBufferValidacion60X);
    // Saves a save vector (vBufferDeclaracion60X); answers the key, 0 or less when nothing was
    // saved. The key is not stored here.
    int32_t GuardarDeclaracion(const vb::Variant& vBufferDeclaracion60X);
    // Clears what depends on the version of the concept table, and the amounts; keeps CODCON,
    // IDENTIFICACION, Referencia, MONEDA, the dates, the presenter and the parties.
    void InicializaFecha();
    // Loads concept CODCON at FECHACON of the catalogue of MODELO into oConcepto(); a code the
    // version lacks clears CODCON and the concept.
    void ObtenerDatosConcepto(const CatalogoConceptos& catalogo);
    // The display texts of the concepts of the catalogue of MODELO at FECHACON, in the table's
    // order; one empty entry when the version has none.
    QStringList CargarListaConceptos(const CatalogoConceptos& catalogo) const;
    // The version date of the concept table for MODELO at FECHADEV, 0 when there is none.
    // Stores nothing.
    int32_t ObtenerFechaConcepto();
    // The stored parties of CSDE into the two party collections, with P_SUJ and P_TRA.
    void CargarTablasMemoria();
    // The stored declaration CSDE into the record (amounts as stored; a fraction of a unit, which
    // no save of this program writes, rounds as a result of the computation does), then its
    // presenter's identity number and name. CSDE, the hand-over values, FECHACON,
    // CAMBIADOCONCEPTO, the counts and the parties are not touched.
    void CargarDeclaracion();
    // The amounts of Importes() and the three rates to 0.
    void InicializaImportes();
    // Each entry of the save vector (vBufferDeclaracion60X) with the field it carries: the save
    // vector, the load, the clearing of a new declaration and the amount list (Importes) all walk it.
    static std::span<const CampoBuffer<cDecDatos60x>> Campos();
    // The save vector of the declaration.
    vb::Variant VectorDeclaracion() const;

    // ---- Hand-over ----
    // "A" opened afresh, "P" back from a party or presenter screen, "PI" back from printing.
    const QString& ENTRADA() const { return entrada_; }
    void ENTRADA(const QString& v) { entrada_ = v; }
    const QString& CRITERIO() const { return criterio_; }
    void CRITERIO(const QString& v) { criterio_ = v; }
    // The screen to return to: "" main window, "D", "C", "P" a list; "T" appended while a
    // sub-screen is open.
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

    // ---- Presenter and first subject liable ----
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
    // Live subjects liable and transferors.
    int32_t P_SUJ() const { return pSuj_; }
    void P_SUJ(int32_t v) { pSuj_ = v; }
    int32_t P_TRA() const { return pTra_; }
    void P_TRA(int32_t v) { pTra_ = v; }

    // ---- The act ----
    const QString& BENEFICIO() const { return beneficio_; }
    void BENEFICIO(const QString& v) { beneficio_ = v; }
    const QString& EXENTO() const { return exento_; }
    void EXENTO(const QString& v) { exento_ = v; }
    const QString& NOSUJETO() const { return nosujeto_; }
    void NOSUJETO(const QString& v) { nosujeto_ = v; }
    // Cadastral references and receipts, 0 to 2.
    void EscribirREFCAT(const QString& v, int16_t i) { Elemento(refcat_, i) = v; }
    const QString& REFCAT(int16_t i) const { return Elemento(refcat_, i); }
    void EscribirRECIBI(const QString& v, int16_t i) { Elemento(recibi_, i) = v; }
    const QString& RECIBI(int16_t i) const { return Elemento(recibi_, i); }
    const QString& CODMUN() const { return codmun_; }
    void CODMUN(const QString& v) { codmun_ = v; }
    const QString& CODPROV() const { return codprov_; }
    void CODPROV(const QString& v) { codprov_ = v; }
    // The two lines that identify the act, 0 and 1.
    void EscribirIDENTIFICACION(const QString& v, int16_t i) { Elemento(identificacion_, i) = v; }
    const QString& IDENTIFICACION(int16_t i) const { return Elemento(identificacion_, i); }
    const QString& NOTFED() const { return notfed_; }
    void NOTFED(const QString& v) { notfed_ = v; }
    const QString& NUMPRO() const { return numpro_; }
    void NUMPRO(const QString& v) { numpro_ = v; }
    // Accrual date and the version date of its concept table, yyyymmdd, 0 none.
    int32_t FECHADEV() const { return fechadev_; }
    void FECHADEV(int32_t v) { fechadev_ = v; }
    int32_t FECHACON() const { return fechacon_; }
    void FECHACON(int32_t v) { fechacon_ = v; }
    const QString& Referencia() const { return referencia_; }
    void Referencia(const QString& v) { referencia_ = v; }
    // "E" euros (whole cents) or "P" pesetas. The amounts keep their units, now of this currency.
    const QString& MONEDA() const { return moneda_; }
    void MONEDA(const QString& v);
    const QString& CODCON() const { return codcon_; }
    void CODCON(const QString& v) { codcon_ = v; }
    // "1" public, "2" private document.
    const QString& TIPODOC() const { return tipodoc_; }
    void TIPODOC(const QString& v) { tipodoc_ = v; }
    // The user chose the concept during this editing (or the declaration is a copy).
    bool CAMBIADOCONCEPTO() const { return cambiadoConcepto_; }
    void CAMBIADOCONCEPTO(bool v) { cambiadoConcepto_ = v; }

    // ---- Amounts (whole units of MONEDA) and rates ----
    // Every amount of the record with its box, as its field table names them: the declared value
    // and the base are typed, the rest computed.
    static std::span<const ImporteRegistro<cDecDatos60x>> Importes();
    // The currency of the amounts, read from MONEDA.
    dinero::Moneda Moneda() const { return dinero::MonedaDe(moneda_); }
    // A result of the computation, in units of the record's currency, back in whole units by the
    // computation's rounding.
    dinero::Importe Redondeado(double unidades) const { return dinero::Importe::Redondeado(unidades, Moneda()); }
    // No amount, in the record's currency.
    dinero::Importe Cero() const { return dinero::Importe(0, Moneda()); }
    const dinero::Importe& TOTAL() const { return total_; }
    void TOTAL(const dinero::Importe& v) { total_ = v; }
    const dinero::Importe& IMPBON() const { return impbon_; }
    void IMPBON(const dinero::Importe& v) { impbon_ = v; }
    // A whole percent.
    double PORBON() const { return porbon_; }
    void PORBON(double v);
    const dinero::Importe& CUOTA() const { return cuota_; }
    void CUOTA(const dinero::Importe& v) { cuota_ = v; }
    // 2 decimals.
    double TIPOIMP() const { return tipoimp_; }
    void TIPOIMP(double v);
    const dinero::Importe& BASEL() const { return basel_; }
    void BASEL(const dinero::Importe& v) { basel_ = v; }
    const dinero::Importe& IMPRED() const { return impred_; }
    void IMPRED(const dinero::Importe& v) { impred_ = v; }
    // 2 decimals.
    double PORRED() const { return porred_; }
    void PORRED(double v);
    const dinero::Importe& BASEI() const { return basei_; }
    void BASEI(const dinero::Importe& v) { basei_ = v; }
    const dinero::Importe& VALORD() const { return valord_; }
    void VALORD(const dinero::Importe& v) { valord_ = v; }

private:
    template <class R, auto Fecha>
    friend std::vector<CampoBuffer<R>> campos::ConParteComun(const campos::CajasComunes& cajas,
                                                             std::initializer_list<CampoBuffer<R>> propios);
    // Element i of an indexed text; an index outside it raises 9, as an array subscript does.
    template <size_t N>
    static QString& Elemento(std::array<QString, N>& a, int16_t i) {
        if (i < 0 || static_cast<size_t>(i) >= N) vb::Raise(vb::err::SubscriptOutOfRange);
        return a[static_cast<size_t>(i)];
    }
    template <size_t N>
    static const QString& Elemento(const std::array<QString, N>& a, int16_t i) {
        return Elemento(const_cast<std::array<QString, N>&>(a), i);
    }
    QString entrada_, criterio_, lista_, modo_, modelo_;
    int32_t csde_ = 0;
    std::string huella_;
    QString dnipr_, nombrepr_, dnisp_, nombresp_;
    int32_t cspr_ = 0, pSuj_ = 0, pTra_ = 0;
    QString beneficio_, exento_, nosujeto_;
    std::array<QString, 3> refcat_, recibi_;
    QString codmun_, codprov_;
    std::array<QString, 2> identificacion_;
    QString notfed_, numpro_;
    int32_t fechadev_ = 0, fechacon_ = 0;
    QString referencia_, moneda_, codcon_, tipodoc_;
    bool cambiadoConcepto_ = false;
    dinero::Importe total_, impbon_, cuota_, basel_, impred_, basei_, valord_;
    double porbon_ = 0, tipoimp_ = 0, porred_ = 0;
};
