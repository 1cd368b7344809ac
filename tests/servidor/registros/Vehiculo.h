#pragma once
// The model 620 part of a declaration, filled as the entry form fills it.
#include <cstdint>

#include "cT05.h"

inline svr::cT05 Vehiculo(int32_t clave = 42) {
    svr::cT05 r;
    r.FECHAT(20240301);
    r.KeyT05_CSDE(clave);
    r.datT05_MARCA("SEAT IBIZA");
    r.datT05_POTENCIA(10.5);
    r.datT05_GASOLINA("X");
    r.datT05_DIESEL("");
    r.datT05_CILINDRADA(1390);
    r.datT05_NBASTIDOR("VSSZZZ6JZ9R123456");
    r.datT05_NMATRICULA("1234BCD");
    r.datT05_FECHAM(20100615);
    r.datT05_ANOS(13);
    r.datT05_PRECIOCV(300000);
    r.datT05_EXENTO("");
    r.datT05_BASEI(350000);
    r.datT05_TIPOIMP(4.5);
    return r;
}
