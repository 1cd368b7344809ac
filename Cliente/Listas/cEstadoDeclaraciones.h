#pragma once
#include <cstdint>

#include <QString>

#include "cEstadoLista.h"

// The state of a list of declarations (all of them, one taxpayer's, one presenter's): the key of
// the chosen declaration with its model, and the number found. A declaration form that saved a
// new declaration or a copy opened from a list writes the new key into CSDE before it shows the
// list again with ENTRADA "P", so that the list comes back with that declaration chosen.
class cEstadoDeclaraciones : public cEstadoLista {
public:
    // Key of the chosen declaration; 0 none.
    int32_t CSDE() const { return Clave(); }
    void CSDE(int32_t v) { Clave(v); }
    // Its model: "60A", "60S", "60T" or "620"; "" none.
    QString MODELO() const { return ValorFila(); }
    void MODELO(const QString& v) { ValorFila(v); }
    // Declarations the last load found.
    int32_t NUMDECLASEL() const { return Encontrados(); }
    void NUMDECLASEL(int32_t v) { Encontrados(v); }
};
