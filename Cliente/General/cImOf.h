#pragma once
#include <cstdint>

#include <QString>

// The options of the print window and what its opener hands over: plain stored values, none
// of them with a side effect. One instance, oImOf(), written by the five screens that open the
// print window (the declaration, the model's key and the opener's own code) and by the window.
class cImOf {
public:
    // Currency of the declaration: "E" or "P".
    const QString& MONEDA() const { return moneda_; }
    void MONEDA(const QString& v) { moneda_ = v; }
    // The opener, who gets control back: "A" the 60X form, "B" the 620 form, "C" a taxpayer's
    // declarations, "D" all declarations, "P" a presenter's declarations.
    const QString& ENTRADA() const { return entrada_; }
    void ENTRADA(const QString& v) { entrada_ = v; }
    // The declaration to print.
    int32_t CSDE() const { return csde_; }
    void CSDE(int32_t v) { csde_ = v; }
    // "60A", "60S", "60T" or "620".
    const QString& MODELO() const { return modelo_; }
    void MODELO(const QString& v) { modelo_ = v; }
    // "S" with the presenter, "" without.
    const QString& CONPRESENTADOR() const { return conPresentador_; }
    void CONPRESENTADOR(const QString& v) { conPresentador_ = v; }
    // Each copy wanted: "X" or "".
    const QString& COPIABAN() const { return copiaBan_; }
    void COPIABAN(const QString& v) { copiaBan_ = v; }
    const QString& COPIAADM() const { return copiaAdm_; }
    void COPIAADM(const QString& v) { copiaAdm_ = v; }
    const QString& COPIAINT() const { return copiaInt_; }
    void COPIAINT(const QString& v) { copiaInt_ = v; }
    const QString& COPIAINF() const { return copiaInf_; }
    void COPIAINF(const QString& v) { copiaInf_ = v; }
    const QString& COPIAREG() const { return copiaReg_; }
    void COPIAREG(const QString& v) { copiaReg_ = v; }
    // "O" the official form, "B" the draft.
    const QString& TIPOIMP() const { return tipoImp_; }
    void TIPOIMP(const QString& v) { tipoImp_ = v; }
    // Presentation date, yyyymmdd; the print window leaves it as it is.
    int32_t FECHAPRE() const { return fechaPre_; }
    void FECHAPRE(int32_t v) { fechaPre_ = v; }

private:
    QString moneda_, entrada_;
    int32_t csde_ = 0;
    QString modelo_, conPresentador_, copiaBan_, copiaAdm_, copiaInt_, copiaInf_, copiaReg_, tipoImp_;
    int32_t fechaPre_ = 0;
};
