#pragma once
#include <cstdint>

#include <QString>

// The state of the presenter list that survives between its visits: plain stored values, none of
// them with a side effect. One instance, oPreLista().
class cPreLista {
public:
    // Grid column whose search box is open: "1" name, "2" identity number, "0" none.
    void SELECCIONACTUAL(const QString& v) { seleccionActual_ = v; }
    QString SELECCIONACTUAL() const { return seleccionActual_; }
    // Key of the current presenter; 0 none.
    void CSPR(int32_t v) { cspr_ = v; }
    int32_t CSPR() const { return cspr_; }
    // Presenters found by the last load.
    void NUMPRESENSEL(int32_t v) { numPresenSel_ = v; }
    int32_t NUMPRESENSEL() const { return numPresenSel_; }
    // "A" open mode, "E" delete mode, "P" back from a screen the list opened.
    void ENTRADA(const QString& v) { entrada_ = v; }
    QString ENTRADA() const { return entrada_; }
    // "N" the list is shown, "B" a search is being typed.
    void BUSQUEDA(const QString& v) { busqueda_ = v; }
    QString BUSQUEDA() const { return busqueda_; }
    // "C" open mode, "E" delete mode.
    void MODO(const QString& v) { modo_ = v; }
    QString MODO() const { return modo_; }
    // Sort column: 1 name, 2 identity number.
    void ORDEN(uint8_t v) { orden_ = v; }
    uint8_t ORDEN() const { return orden_; }

private:
    QString seleccionActual_;
    int32_t cspr_ = 0;
    int32_t numPresenSel_ = 0;
    QString entrada_;
    QString busqueda_;
    QString modo_;
    uint8_t orden_ = 0;
};
