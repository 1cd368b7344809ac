#pragma once
// Presenter and declaration rows written straight into a user database file, below the
// program's layers.
#include <cstdint>
#include <string>

#include "comun/Sqlite.h"

namespace filas {

// A presenter with the postal code 20069 of the home province, street type CL, number 1 and no
// letter, stair, floor or hand. Municipality code "0" is another province, which keeps its
// municipality by name.
inline void Presentador(Sqlite& bd, int32_t clave, const std::string& dni, const std::string& nombre,
                        const std::string& domicilio, const std::string& codmun, const std::string& nommun,
                        const std::string& telefono) {
    bd.Ejecutar("Insert into T01_PRESENTADORES (T01_CSPR, T01_DNIP, T01_NOMBREP, T01_VIAP, "
                "T01_DOMICILIOP, T01_NUMEROP, T01_LETRAP, T01_ESCALERAP, T01_PISOP, T01_MANOP, "
                "T01_CODPROVP, T01_CODPOSP, T01_CODMUNP, T01_NOMMUNP, T01_TELEFONOP) Values (" +
                std::to_string(clave) + ",'" + dni + "','" + nombre + "','CL','" + domicilio +
                "',1,'','','','',20,20069," + codmun + ",'" + nommun + "'," + telefono + ")");
}

// A declaration of the model with its presenter and nothing else.
inline void Declaracion(Sqlite& bd, int32_t cspr, const std::string& modelo) {
    bd.Ejecutar("Insert into T03_COMUNDECLA (T03_CSPR, T03_MODELO) Values (" + std::to_string(cspr) + ",'" +
                modelo + "')");
}

}  // namespace filas
