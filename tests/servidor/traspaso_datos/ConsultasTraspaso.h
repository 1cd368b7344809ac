#pragma once
#include <string>

#include "Columnas.h"
#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"

// The SELECT texts the data copy hands to the loaders, one per table: every column of the table in
// its column table's order, which is the order of the copy's buffers.
namespace consultas_traspaso {
template <class Fila>
std::string Consulta(const char* tabla) {
    std::string columnas;
    for (const auto& c : Fila::Columnas()) columnas += (columnas.empty() ? "" : ",") + std::string(c.columna.nombre);
    return "SELECT " + columnas + " FROM " + tabla;
}
inline const std::string kComunDecla = Consulta<svr::cT03>("T03_COMUNDECLA");
inline const std::string k60xDecla = Consulta<svr::cT04>("T04_60XDECLA");
inline const std::string k620Decla = Consulta<svr::cT05>("T05_620DECLA");
inline const std::string kTerceros = Consulta<svr::cT06>("T06_TERCEROS");
inline const std::string kPresentadores = Consulta<svr::cT01>("T01_PRESENTADORES");
inline const std::string kContribuyentes = Consulta<svr::cT02>("T02_CONTRIBUYENTES");
}  // namespace consultas_traspaso
