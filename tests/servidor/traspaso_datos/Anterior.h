#pragma once
// Rows of an earlier installation, as its program stored them: every text at least one blank,
// the 60X codes 0, keys with gaps.
#include "BaseAnterior.h"

namespace anterior {

// Four declarations, one of each model: 60A 7, 620 12, 60S 15, 60T 21; presenters 3 and 9.
inline void Declaraciones(const BaseAnterior& b) {
    b.Ejecutar(
        "INSERT INTO T03_COMUNDECLA VALUES (7, 'REF-7', 3, '60A', '12345678Z', 'D''ARTAGNAN, CARLOS', 20240115, 150025, 'E');"
        "INSERT INTO T03_COMUNDECLA VALUES (12, 'COCHE', 0, '620', '87654321X', 'PEREZ, ANA', 20240301, 24000, 'E');"
        "INSERT INTO T03_COMUNDECLA VALUES (15, ' ', 9, '60S', 'B12345674', 'ÑANDÚ SL', 20010630, 5000, 'P');"
        "INSERT INTO T03_COMUNDECLA VALUES (21, 'HERENCIA', 9, '60T', '11111111H', 'GÓMEZ, LUIS', 20120101, -300, 'E');"
        "INSERT INTO T04_60XDECLA VALUES (7, 'PG2', '1', 'D''ARTAGNAN NOTARIO', '1234', '" +
        std::string(50, 'A') + std::string(50, 'B') +
        "', 0, 0, 'R1', 'C1', ' ', ' ', ' ', ' ', 1000000, ' ', ' ', 'ART. 5', 1200000, 2.5, 30000, "
        "1170000, 7, 81900, 0.25, -5);"
        "INSERT INTO T04_60XDECLA VALUES (15, 'TP0', '2', ' ', ' ', 'LOCAL EN LA PLAZA', 0, 0, ' ', ' ', "
        "' ', ' ', ' ', ' ', 0, 'X', ' ', 'EXENCIÓN', 500000, 0, 0, 500000, 0.5, 0, 0, 0);"
        "INSERT INTO T04_60XDECLA VALUES (21, 'TUA', '1', 'NOTARIA SUR', '77', 'PISO', 0, 0, 'R1', 'C1', "
        "'R2', 'C2', 'R3', 'C3', 90000, ' ', 'X', ' ', 90000, 12.75, 0, 90000, 4, 3600, 0, 0);"
        "INSERT INTO T05_620DECLA VALUES (12, 'SEAT IBIZA', 12.5, 'X', ' ', 1390, 'VSSZZZ6JZ9R123456', "
        "'1234ABC', 20150610, 8, 500000, ' ', 600000, 0.04);");
}

// Taxpayers 4, 5 and 40 with counters as stored (not recounted from the parties), and the
// parties of the declarations: subjects liable and transferors with party numbers of their own.
inline void Terceros(const BaseAnterior& b) {
    b.Ejecutar(
        "INSERT INTO T02_CONTRIBUYENTES VALUES (4, 'F', '12345678Z', 'D''ARTAGNAN, CARLOS', 'CL', 'MAYOR', 3, 'B', "
        "'1', '2', 'IZQ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 3, 1);"
        "INSERT INTO T02_CONTRIBUYENTES VALUES (5, 'J', 'B12345674', 'ÑANDÚ SL', 'AV', 'SOL', 0, ' ', ' ', ' ', "
        "' ', 'E', 'FRANCIA', 0, ' ', 0, 0, ' ', 1, 0);"
        "INSERT INTO T02_CONTRIBUYENTES VALUES (40, 'F', '87654321X', 'PEREZ, ANA', 'PZ', 'LUNA', 12, ' ', ' ', "
        "'3', 'A', 'N', ' ', 28, 'MADRID', 28080, 0, 'MADRID', 0, 7);"
        "INSERT INTO T06_TERCEROS VALUES (7, 'S', 1, 4, 'F', '12345678Z', 'D''ARTAGNAN, CARLOS', 'CL', 'MAYOR', 3, "
        "'B', '1', '2', 'IZQ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 100);"
        "INSERT INTO T06_TERCEROS VALUES (7, 'T', 1, 40, 'F', '87654321X', 'PEREZ, ANA', 'PZ', 'LUNA', 12, ' ', "
        "' ', '3', 'A', 'N', ' ', 28, 'MADRID', 28080, 0, 'MADRID', 33.5);"
        "INSERT INTO T06_TERCEROS VALUES (7, 'T', 3, 5, 'J', 'B12345674', 'ÑANDÚ SL', 'AV', 'SOL', 0, ' ', ' ', "
        "' ', ' ', 'E', 'FRANCIA', 0, ' ', 0, 0, ' ', 66.5);"
        "INSERT INTO T06_TERCEROS VALUES (12, 'S', 2, 40, 'F', '87654321X', 'PEREZ, ANA', 'PZ', 'LUNA', 12, ' ', "
        "' ', '3', 'A', 'N', ' ', 28, 'MADRID', 28080, 0, 'MADRID', 100);"
        "INSERT INTO T06_TERCEROS VALUES (21, 'T', 1, 4, 'F', '12345678Z', 'D''ARTAGNAN, CARLOS', 'CL', 'MAYOR', 3, "
        "'B', '1', '2', 'IZQ', 'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 100);");
}

// Presenters 3 and 9.
inline void Presentadores(const BaseAnterior& b) {
    b.Ejecutar(
        "INSERT INTO T01_PRESENTADORES VALUES (3, '22222222J', 'GESTORIA NORTE', 'CL', 'ALTA', 5, ' ', ' ', '4', "
        "'D', 20, 20001, 69, 'VILLA ALTA', 945123456);"
        "INSERT INTO T01_PRESENTADORES VALUES (9, '33333333P', 'ASESORES O''NEILL', 'AV', 'RIO', 120, 'B', ' ', "
        "' ', ' ', 20, 20400, 12, 'PUERTO', 0);");
}

// The counters of every taxpayer set to the parties the database holds for him, as the program's
// own saves keep them.
inline void Contados(const BaseAnterior& b) {
    b.Ejecutar(
        "UPDATE T02_CONTRIBUYENTES SET "
        "T02_NUMSP = (SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSCO = T02_CSCO AND T06_CLAVEST = 'S'), "
        "T02_NUMTR = (SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSCO = T02_CSCO AND T06_CLAVEST = 'T')");
}

// The taxpayers of a database whose counters differ from the parties it holds for them, each as
// key=subjects liable/transferors counted, stored: "" when every counter is right.
inline std::string Descuadrados(const std::string& ruta) {
    return Sqlite(ruta).Valor(
        "SELECT ifnull(group_concat(T02_CSCO || '=' || CAST(T02_NUMSP AS INTEGER) || '/' || CAST(T02_NUMTR AS INTEGER) || "
        "' stored ' || sp || '/' || tr, ', '), '') FROM (SELECT T02_CSCO, T02_NUMSP, T02_NUMTR, "
        "(SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSCO = T02_CSCO AND T06_CLAVEST = 'S') AS sp, "
        "(SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSCO = T02_CSCO AND T06_CLAVEST = 'T') AS tr "
        "FROM T02_CONTRIBUYENTES ORDER BY T02_CSCO) WHERE T02_NUMSP IS NOT sp OR T02_NUMTR IS NOT tr");
}

}  // namespace anterior
