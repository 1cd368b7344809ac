/*
 * Writes n taxpayers straight into T02_CONTRIBUYENTES through the SQLite library, below the
 * program's layers. Each row's name, identity number, street, municipality and counters come from
 * its key alone, so the same n always gives the same rows. Nombre and Dni build the texts; Llenar
 * binds them into one prepared insert that it runs again for every key.
 */
#pragma once
// Many taxpayers written straight into a user database file, for the lists and the bench.
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace padron {

// Municipality codes of the reference data, and one it does not hold.
inline const int kMunicipios[] = {0, 1, 4, 6, 9, 12, 14, 17, 19, 22, 69, 84, 108, 999};

inline std::string Nombre(int32_t i) {
    static const char* const apellidos[] = {"GARCIA", "LOPEZ", "NUÑEZ", "NUNEZ", "OCHOA",
                                            "ETXEBERRIA", "IBARRA", "ZUBIZARRETA", "ARANA",
                                            "BELTRAN", "D'ARCY", "MUÑOZ", "PEREZ", "URIARTE"};
    // The first surname goes by i % 14 and the second by (i / 14) % 14: i = 15 gives "LOPEZ LOPEZ,
    // N15". The pairs come back every 196 keys, and the trailing N<i> keeps each name apart.
    return std::string(apellidos[i % 14]) + " " + apellidos[(i / 14) % 14] + ", N" +
           std::to_string(i);
}

// i = 1 gives "10000001X"; each key gives its own number.
inline std::string Dni(int32_t i) { return std::to_string(10000000 + i) + "X"; }

// Adds taxpayers 1 to n with keys from 1, in one transaction.
inline void Llenar(const std::string& ruta, int32_t n) {
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + ruta);
    sqlite3_stmt* st = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO T02_CONTRIBUYENTES VALUES (?, 'O', ?, ?, 'CL', ?, ?, '', '', "
                       "'', '', 'N', '', 20, '', ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int32_t i = 1; i <= n; ++i) {
        // The codes come round by i % 14: i = 13 takes 999, the code the reference data does not
        // hold.
        int municipio = kMunicipios[i % (sizeof kMunicipios / sizeof kMunicipios[0])];
        std::string dni = Dni(i), nombre = Nombre(i), calle = "CALLE " + std::to_string(i % 97);
        std::string guardado = "GUARDADO " + std::to_string(municipio);
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_text(st, 2, dni.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, nombre.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, calle.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 5, i % 200);
        sqlite3_bind_int(st, 6, 20001 + i % 50);
        sqlite3_bind_int(st, 7, municipio);
        sqlite3_bind_text(st, 8, guardado.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 9, i % 3);
        sqlite3_bind_double(st, 10, i % 5);
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        // Reset lets the same statement run again with the next key's bindings.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace padron
