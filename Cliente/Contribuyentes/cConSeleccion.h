#pragma once
#include <cstdint>

#include <QString>

#include "Listas/cEstadoLista.h"

// The state of the taxpayer selection, the list from which a party of the declaration being
// edited takes a taxpayer's data. Its search can outlive a visit: while CRITERIO is "S" the next
// visit opens on the same criteria and order, so that the parties of one declaration are picked
// from one search. One instance, oConSeleccion().
class cConSeleccion : public cEstadoLista {
public:
    // Key of the taxpayer on the chosen row; 0 none.
    int32_t CSCO() const { return Clave(); }
    void CSCO(int32_t v) { Clave(v); }
    // Taxpayers the last search found.
    int32_t NUMCONTRISEL() const { return Encontrados(); }
    void NUMCONTRISEL(int32_t v) { Encontrados(v); }
    // "S" the next visit keeps the criteria, the order and the column being typed; "" it starts
    // afresh. The declaration forms clear it whenever they open a declaration afresh.
    const QString& CRITERIO() const { return criterio_; }
    void CRITERIO(const QString& v) { criterio_ = v; }

private:
    QString criterio_;
};
