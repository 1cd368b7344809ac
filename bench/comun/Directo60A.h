#pragma once
// The test database of the 60A save with 20 parties (a taxpayer for each party), the same rows
// written directly on SQLite in one transaction per save and per delete, and the benchmark bodies
// that time a save or a delete of a path. Nothing here reaches the data server, so a benchmark of
// the program, which loads the server library like the program does, can use it too.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "comun/BasesPrueba.h"
#include "comun/InsertarPorColumna.h"
#include "comun/Partes.h"

namespace guardar60a {

constexpr int kPartes = 20;

inline const BasesPrueba& Bases() {
    static const BasesPrueba bases;
    static const bool padron = [] {
        Sqlite f(bases.Mod(), true);
        for (int k = 1; k <= kPartes; ++k)
            partes::ContribuyenteDirecto(f, k, std::to_string(10000000 + k) + "X", 5, 5);
        return true;
    }();
    (void)padron;
    return bases;
}

// The parties of one declaration: the first half subjects liable, the rest transferors.
inline std::vector<vb::Variant> Partes() {
    std::vector<vb::Variant> r;
    for (int k = 1; k <= kPartes; ++k) {
        const bool sujeto = k <= kPartes / 2;
        r.push_back(partes::Tercero(0, sujeto ? "S" : "T", sujeto ? k : k - kPartes / 2, k,
                                    std::to_string(10000000 + k) + "X", 100.0 / (kPartes / 2)));
    }
    return r;
}

// --- Directly on SQLite, one transaction per save and per delete ----------------------------

class Directo {
public:
    int64_t Guardar() {
        Abrir();
        Ejecutar("BEGIN IMMEDIATE");
        Ejecutar("INSERT INTO T03_COMUNDECLA (T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, "
                 "T03_NOMBRESP, T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES ('BENCH', 3, '60A', "
                 "'10000001X', 'CONTRIBUYENTE 1', 20240115, 150025, 'E')");
        const int64_t csde = sqlite3_last_insert_rowid(db_);
        Ejecutar(insertar::T04 + "(" + std::to_string(csde) +
                 ", 'PG2', '1', 'NOTARIO', '1234', 'FINCA', 20, 69, ' ', ' ', ' ', ' ', ' ', ' ', "
                 "1000000, ' ', ' ', ' ', 1200000, 0, 0, 1200000, 7, 84000, 0, 0)");
        sqlite3_stmt* parte = Preparar(
            insertar::T06 + "(?, ?, ?, ?, 'O', ?, ?, 'CL', 'MAYOR', 7, ' ', ' ', "
            "'2', 'IZQ', 'N', ' ', 20, ' ', 20001, 69, ' ', ?)");
        sqlite3_stmt* sp = Preparar(
            "UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = T02_NUMSP + 1 WHERE T02_CSCO = ?");
        sqlite3_stmt* tr = Preparar(
            "UPDATE T02_CONTRIBUYENTES SET T02_NUMTR = T02_NUMTR + 1 WHERE T02_CSCO = ?");
        for (int k = 1; k <= kPartes; ++k) {
            const bool sujeto = k <= kPartes / 2;
            const std::string dni = std::to_string(10000000 + k) + "X", nombre = "NOMBRE " + dni;
            sqlite3_bind_int64(parte, 1, csde);
            sqlite3_bind_text(parte, 2, sujeto ? "S" : "T", -1, SQLITE_STATIC);
            sqlite3_bind_int(parte, 3, sujeto ? k : k - kPartes / 2);
            sqlite3_bind_int(parte, 4, k);
            sqlite3_bind_text(parte, 5, dni.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(parte, 6, nombre.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(parte, 7, 100.0 / (kPartes / 2));
            Paso(parte);
            sqlite3_stmt* contador = sujeto ? sp : tr;
            sqlite3_bind_int(contador, 1, k);
            Paso(contador);
        }
        for (auto* st : {parte, sp, tr}) sqlite3_finalize(st);
        Ejecutar("COMMIT");
        Cerrar();
        return csde;
    }
    void Borrar(int64_t csde) {
        const std::string clave = std::to_string(csde);
        Abrir();
        Ejecutar("BEGIN IMMEDIATE");
        Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = max(0, T02_NUMSP - (SELECT count(*) "
                 "FROM T06_TERCEROS WHERE T06_CSDE = " + clave + " AND T06_CSCO = T02_CSCO AND "
                 "T06_CLAVEST = 'S')), T02_NUMTR = max(0, T02_NUMTR - (SELECT count(*) FROM "
                 "T06_TERCEROS WHERE T06_CSDE = " + clave + " AND T06_CSCO = T02_CSCO AND "
                 "T06_CLAVEST <> 'S')) WHERE T02_CSCO IN (SELECT T06_CSCO FROM T06_TERCEROS "
                 "WHERE T06_CSDE = " + clave + ")");
        Ejecutar("DELETE FROM T06_TERCEROS WHERE T06_CSDE = " + clave);
        Ejecutar("DELETE FROM T04_60XDECLA WHERE T04_CSDE = " + clave);
        Ejecutar("DELETE FROM T03_COMUNDECLA WHERE T03_CSDE = " + clave);
        Ejecutar("COMMIT");
        Cerrar();
    }

private:
    void Abrir() {
        if (sqlite3_open_v2(Bases().Mod().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("open");
    }
    void Cerrar() {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    void Ejecutar(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3_stmt* Preparar(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return st;
    }
    void Paso(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(st);
    }
    sqlite3* db_ = nullptr;
};

// Each benchmark times one half of a save-and-delete round and does the other half untimed,
// so the database stays the same size however many rounds run.
template <class Camino>
void Guardar(benchmark::State& state) {
    Camino camino;
    for (auto _ : state) {
        auto csde = camino.Guardar();
        state.PauseTiming();
        camino.Borrar(csde);
        state.ResumeTiming();
    }
}

template <class Camino>
void Borrar(benchmark::State& state) {
    Camino camino;
    for (auto _ : state) {
        state.PauseTiming();
        auto csde = camino.Guardar();
        state.ResumeTiming();
        camino.Borrar(csde);
    }
}

}  // namespace guardar60a
