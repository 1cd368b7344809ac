/*
 * Generates a large earlier database entirely inside SQLite. Each table is filled by one INSERT
 * ... SELECT over a recursive counter, with every value derived from the row number, so no rows
 * are built in C++. The constants fix the sizes that Llenar uses and that tests compare against,
 * and kFilas is the number of rows a full copy should write. Llenar runs every insert inside one
 * transaction.
 */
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
// One subject liable and two transferors per declaration, matching the three rows of p in Llenar.
inline constexpr int32_t kTerceros = 3 * kDeclaraciones;
// Every row the copy writes: the declarations count twice, common part and model part.
inline constexpr int64_t kFilas = kContribuyentes + kPresentadores + 2 * kDeclaraciones + kTerceros;

// Counter CTE giving i from 1 to hasta inclusive: hasta 3 gives 1, 2, 3. Each INSERT needs its own
// copy because a WITH clause lasts for one statement only. The text ends right after the CTE, so a
// caller can append a second CTE after a comma, as the parties insert does.
inline std::string Numeros(int32_t hasta) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(hasta) +
           ") ";
}

inline void Llenar(const BaseAnterior& b) {
    // Text of the taxpayer count, used as the modulus that keeps every party's taxpayer key
    // between 1 and 20,000.
    const std::string contribuyentes = std::to_string(kContribuyentes);
    // Declarations are split by i % 4 (0 is 60A, 1 is 60S, 2 is 60T, 3 is 620), so 7,500 get a 60X
    // row and 2,500 a 620 row. Presenter keys are i % 1001 and run from 0 to 1,000. Taxpayer
    // counters are i % 5 and i % 3, not recounted from the parties. A party's taxpayer is (2i +
    // cst + (clave = 'T')) % 20000 + 1, so declaration 1 gives 4 for its subject and 5 and 6 for
    // its transferors.
    b.Ejecutar(
        "BEGIN;" +
        Numeros(kContribuyentes) +
        "INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, "
        "T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, "
        "T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) SELECT i, 'F', printf('%08dZ', i), 'CONTRIBUYENTE ' || i, 'CL', "
        "'CALLE ' || (i % 97), i % 200, ' ', ' ', '1', 'A', 'N', ' ', 20, 'ARVENZA', 20000 + i % 500, i % 42, "
        "'VILLA ' || (i % 42), i % 5, i % 3 FROM n;" +
        Numeros(kPresentadores) +
        "INSERT INTO T01_PRESENTADORES (T01_CSPR, T01_DNIP, T01_NOMBREP, T01_VIAP, T01_DOMICILIOP, T01_NUMEROP, T01_LETRAP, "
        "T01_ESCALERAP, T01_PISOP, T01_MANOP, T01_CODPROVP, T01_CODPOSP, T01_CODMUNP, T01_NOMMUNP, "
        "T01_TELEFONOP) SELECT i, printf('%08dP', i), 'GESTORIA ' || i, 'AV', 'RIO', i, ' ', ' ', "
        "' ', ' ', 20, 20001, i % 42, 'VILLA ' || (i % 42), 945000000 + i FROM n;" +
        Numeros(kDeclaraciones) +
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
        "T03_MONEDA) SELECT i, 'R' || i, i % 1001, CASE i % 4 WHEN 0 THEN '60A' WHEN 1 THEN '60S' "
        "WHEN 2 THEN '60T' ELSE '620' END, printf('%08dZ', i), 'SUJETO PASIVO ' || i, 20240101 + i % 28, "
        "i * 100, 'E' FROM n;" +
        Numeros(kDeclaraciones) +
        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
        "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
        "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
        "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) SELECT i, 'PG2', '1', 'NOTARIA ' || i, 'P' || i, 'INMUEBLE ' || i, 0, 0, 'R1', "
        "'C1', ' ', ' ', ' ', ' ', i * 1000, ' ', ' ', ' ', i * 1200, 2.5, 0, i * 1200, 7, i * 84, 0.25, 0 "
        "FROM n WHERE i % 4 <> 3;" +
        Numeros(kDeclaraciones) +
        "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, T05_NBASTIDOR, "
        "T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) SELECT i, 'MARCA ' || i, 12.5, 'X', ' ', 1390, 'B' || i, 'M' || i, 20150610, "
        "8, 500000, ' ', 600000, 0.04 FROM n WHERE i % 4 = 3;" +
        Numeros(kDeclaraciones) +
        ", p(clave, cst) AS (VALUES ('S', 1), ('T', 1), ('T', 2)) "
        "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, "
        "T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, "
        "T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) SELECT i, clave, cst, (i * 2 + cst + (clave = 'T')) % " + contribuyentes +
        " + 1, 'F', printf('%08dZ', i), 'TERCERO ' || i, 'CL', 'CALLE', 1, ' ', ' ', ' ', ' ', 'N', ' ', 20, "
        "'ARVENZA', 20001, 12, 'VILLA 12', CASE clave WHEN 'S' THEN 100 ELSE 50 END FROM n, p;"
        "COMMIT;");
}

}  // namespace anterior_grande
