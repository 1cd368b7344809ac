#pragma once
#include <cstdint>

#include <QString>

#include "Listas/cEstadoLista.h"

// The state of the presenter selection, the list from which the declaration being edited takes
// its presenter. Every visit starts afresh; only MODELO, written by the declaration form that
// opens the list, says which declaration takes the choice. One instance, oPreSeleccion().
class cPreSeleccion : public cEstadoLista {
public:
    // "620" or a 60X model.
    const QString& MODELO() const { return modelo_; }
    void MODELO(const QString& v) { modelo_ = v; }
    // Key of the presenter on the chosen row; 0 none.
    int32_t CSPR() const { return Clave(); }
    void CSPR(int32_t v) { Clave(v); }
    // Presenters the last search found.
    int32_t NUMPRESENSEL() const { return Encontrados(); }
    void NUMPRESENSEL(int32_t v) { Encontrados(v); }

private:
    QString modelo_;
};
