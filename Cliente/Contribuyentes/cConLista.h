#pragma once
#include <cstdint>

#include "Listas/cEstadoLista.h"

// The state of the taxpayer list that outlives the screen: its sort (ORDEN: 1 name, 2 identity
// number, always ascending), its criteria (column "1" name, "2" identity number), the chosen
// taxpayer and how the list is entered. The list unloads whenever it hands over to the taxpayer
// form or to the taxpayer's declarations, and comes back from them with ENTRADA "P" as the user
// left it. One instance, oConLista().
class cConLista : public cEstadoLista {
public:
    // Key of the current taxpayer, the painted row's; 0 none.
    int32_t CSCO() const { return Clave(); }
    void CSCO(int32_t v) { Clave(v); }
    // Taxpayers the last load found.
    int32_t NUMCONTRISEL() const { return Encontrados(); }
    void NUMCONTRISEL(int32_t v) { Encontrados(v); }
};
