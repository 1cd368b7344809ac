#pragma once
// A large earlier installation: 20,000 taxpayers, 1,000 presenters, 10,000 declarations (a
// quarter of each model) and 30,000 parties (one subject liable and two transferors for each
// declaration), written in a few statements.
#include <cstdint>
#include <string>

#include "BaseAnterior.h"

namespace anterior_grande {

inline constexpr int32_t kContribuyentes = 20000;
inline constexpr int32_t kPresentadores = 1000;
inline constexpr int32_t kDeclaraciones = 10000;
inline constexpr int32_t kTerceros = 3 * kDeclaraciones;
// Every row the copy writes: the declarations count twice, common part and model part.
inline constexpr int64_t kFilas = kContribuyentes + kPresentadores + 2 * kDeclaraciones + kTerceros;

inline std::string Numeros(int32_t hasta) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(hasta) +
           ") ";
}

inline void Llenar(const BaseAnterior& b) {
    const std::string contribuyentes = std::to_string(kContribuyentes);
    b.Ejecutar(
        "BEGIN;" +
        Numeros(kContribuyentes) +
        "INSERT INTO T02_CONTRIBUYENTES SELECT i, 'F', printf('%08dZ', i), 'CONTRIBUYENTE ' || i, 'CL', "
        "'CALLE ' || (i % 97), i % 200, ' ', ' ', '1', 'A', 'N', ' ', 20, 'ARVENZA', 20000 + i % 500, i % 42, "
        "'VILLA ' || (i % 42), i % 5, i % 3 FROM n;" +
        Numeros(kPresentadores) +
        "INSERT INTO T01_PRESENTADORES SELECT i, printf('%08dP', i), 'GESTORIA ' || i, 'AV', 'RIO', i, ' ', ' ', "
        "' ', ' ', 20, 20001, i % 42, 'VILLA ' || (i % 42), 945000000 + i FROM n;" +
        Numeros(kDeclaraciones) +
        "INSERT INTO T03_COMUNDECLA SELECT i, 'R' || i, i % 1001, CASE i % 4 WHEN 0 THEN '60A' WHEN 1 THEN '60S' "
        "WHEN 2 THEN '60T' ELSE '620' END, printf('%08dZ', i), 'SUJETO PASIVO ' || i, 20240101 + i % 28, "
        "i * 100, 'E' FROM n;" +
        Numeros(kDeclaraciones) +
        "INSERT INTO T04_60XDECLA SELECT i, 'PG2', '1', 'NOTARIA ' || i, 'P' || i, 'INMUEBLE ' || i, 0, 0, 'R1', "
        "'C1', ' ', ' ', ' ', ' ', i * 1000, ' ', ' ', ' ', i * 1200, 2.5, 0, i * 1200, 7, i * 84, 0.25, 0 "
        "FROM n WHERE i % 4 <> 3;" +
        Numeros(kDeclaraciones) +
        "INSERT INTO T05_620DECLA SELECT i, 'MARCA ' || i, 12.5, 'X', ' ', 1390, 'B' || i, 'M' || i, 20150610, "
        "8, 500000, ' ', 600000, 0.04 FROM n WHERE i % 4 = 3;" +
        Numeros(kDeclaraciones) +
        ", p(clave, cst) AS (VALUES ('S', 1), ('T', 1), ('T', 2)) "
        "INSERT INTO T06_TERCEROS SELECT i, clave, cst, (i * 2 + cst + (clave = 'T')) % " + contribuyentes +
        " + 1, 'F', printf('%08dZ', i), 'TERCERO ' || i, 'CL', 'CALLE', 1, ' ', ' ', ' ', ' ', 'N', ' ', 20, "
        "'ARVENZA', 20001, 12, 'VILLA 12', CASE clave WHEN 'S' THEN 100 ELSE 50 END FROM n, p;"
        "COMMIT;");
}

}  // namespace anterior_grande
