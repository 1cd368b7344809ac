#pragma once
// The user leaving a box of an entry form's model on the open form, through the row the form
// wires it by: the box's take, then its check; and what a box shows, through the same row.
#include <cstring>

#include <gtest/gtest.h>

#include "Formas/CajaRegistro.h"

inline void DejarCaja(const CajasRegistro& cajas, const char* caja, const QString& texto) {
    for (const CajaRegistro& fila : cajas) {
        if (std::strcmp(fila.caja, caja) != 0) continue;
        const bool tomada = fila.tomar(texto);
        if (fila.comprobar) fila.comprobar(tomada);
        return;
    }
    ADD_FAILURE() << "no box " << caja;
}

inline QString MostradoCaja(const CajasRegistro& cajas, const char* caja) {
    for (const CajaRegistro& fila : cajas) {
        if (std::strcmp(fila.caja, caja) == 0 && fila.mostrado) return fila.mostrado();
    }
    ADD_FAILURE() << "no box shows " << caja;
    return {};
}
