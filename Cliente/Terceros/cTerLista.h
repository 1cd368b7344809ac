#pragma once
#include <cstdint>

#include <QString>

#include "Listas/cEstadoLista.h"

// The state of the party list of the declaration being entered: plain stored values, none of
// them with a side effect. The list has no search and no sort of its own; its chosen party is a
// role and a number within the role. One instance, oTerLista().
class cTerLista : public cEstadoLista {
public:
    // The declaration's model: "620" or "60A", "60S", "60T".
    void MODELO(const QString& v) { modelo_ = v; }
    const QString& MODELO() const { return modelo_; }
    // Make, model and type, and the registration number of the vehicle (620 only).
    void MARCA(const QString& v) { marca_ = v; }
    const QString& MARCA() const { return marca_; }
    void NMATRICULA(const QString& v) { nmatricula_ = v; }
    const QString& NMATRICULA() const { return nmatricula_; }
    // Role ("S", "T") and number of the selected party; "" and 0 none.
    void CLAVEST(const QString& v) { ValorFila(v); }
    QString CLAVEST() const { return ValorFila(); }
    void CST(int16_t v) { Clave(v); }
    int16_t CST() const { return static_cast<int16_t>(Clave()); }
    // ENTRADA: "A" entered from a declaration form, "P" back from the party form.
    // Parties in the grid.
    void NUMTERSEL(int32_t v) { Encontrados(v); }
    int32_t NUMTERSEL() const { return Encontrados(); }
    // The header's date (yyyymmdd): accrual date of a 60X, transfer date of a 620.
    void FECHADT(int32_t v) { fechadt_ = v; }
    int32_t FECHADT() const { return fechadt_; }
    // Concept code and first line of the legal act (60X only).
    void CONCEPTO(const QString& v) { concepto_ = v; }
    const QString& CONCEPTO() const { return concepto_; }
    void IDENTIFICACION(const QString& v) { identificacion_ = v; }
    const QString& IDENTIFICACION() const { return identificacion_; }
    // Live subjects liable and transferors shown.
    void P_SUJ(int32_t v) { p_suj_ = v; }
    int32_t P_SUJ() const { return p_suj_; }
    void P_TRA(int32_t v) { p_tra_ = v; }
    int32_t P_TRA() const { return p_tra_; }

private:
    QString modelo_, marca_, nmatricula_, concepto_, identificacion_;
    int32_t fechadt_ = 0, p_suj_ = 0, p_tra_ = 0;
};
