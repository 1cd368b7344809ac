#pragma once
#include <cstdint>

#include "Listas/cEstadoLista.h"

// The state of the presenter list that survives between its visits: its sort (ORDEN: 1 name, 2
// identity number, always ascending), its criteria (column "1" name, "2" identity number), the
// current presenter and how the list is entered. Plain stored values, none of them with a side
// effect. One instance, oPreLista().
class cPreLista : public cEstadoLista {
public:
    // Key of the current presenter, the painted row's; 0 none.
    int32_t CSPR() const { return Clave(); }
    void CSPR(int32_t v) { Clave(v); }
    // Presenters found by the last load.
    int32_t NUMPRESENSEL() const { return Encontrados(); }
    void NUMPRESENSEL(int32_t v) { Encontrados(v); }
};
