#pragma once
// A new presenter record, without its key, filled as the entry form fills it.
#include <string>

#include "cT01.h"

inline svr::cT01 Nuevo(const std::string& dni, const std::string& nombre) {
    svr::cT01 p;
    p.datT01_DNIP(dni);
    p.datT01_NOMBREP(nombre);
    p.datT01_VIAP("CL");
    p.datT01_DOMICILIOP("MAYOR");
    p.datT01_NUMEROP(12);
    p.datT01_LETRAP("B");
    p.datT01_PISOP("3");
    p.datT01_MANOP("IZD");
    p.datT01_CODPROVP("01");
    p.datT01_CODPOSP("01001");
    p.datT01_CODMUNP("");
    p.datT01_NOMMUNP("GASTEIZ");
    p.datT01_TELEFONOP("012345678");
    return p;
}
