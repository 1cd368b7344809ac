#pragma once
// A user database with many presenters and declarations, laid out at once below the program's
// layers: presenter i (from 1) has DeclaracionesPorPresentador declarations, one of each model in
// turn. One presenter in three is outside the home province (code 0 and a stored name); the
// others carry a municipality code, some of them one the reference table does not hold.
#include <string>

#include "comun/FilasPresentadores.h"
#include "comun/Sqlite.h"

namespace lista_grande {

inline constexpr int kPresentadores = 5000;
inline constexpr int kDeclaraciones = 20000;
inline constexpr int kDeclaracionesPorPresentador = kDeclaraciones / kPresentadores;
inline const char* const kModelos[] = {"60A", "60S", "60T", "620"};

inline std::string Codigo(int i) {
    if (i % 3 == 0) return "0";
    if (i % 7 == 0) return "998";  // not in the reference table
    return i % 2 ? "69" : "1";
}

inline void Llenar(const std::string& mod) {
    Sqlite bd(mod, true);
    bd.Ejecutar("BEGIN");
    for (int i = 1; i <= kPresentadores; ++i) {
        const std::string n = std::to_string(i);
        filas::Presentador(bd, i, "D" + n, "PRESENTADOR " + n, "CALLE " + n, Codigo(i), "GUARDADO " + n, "943000000");
    }
    for (int j = 0; j < kDeclaraciones; ++j) filas::Declaracion(bd, j % kPresentadores + 1, kModelos[j / kPresentadores % 4]);
    bd.Ejecutar("COMMIT");
}

}  // namespace lista_grande
