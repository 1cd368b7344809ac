/*
 * Runs the server's Jet-dialect statements straight on the engine. Preparar translates and
 * prepares each one, and Recorrer steps its rows up to a cap, reading every value and adding the
 * full-scan step count. Correr times a list of statements, optionally inside one BEGIN/COMMIT, and
 * PrimeraColumna gathers column 0 as text. The connection opens read-write with its order and
 * functions registered before any statement is prepared.
 */
#include "ConsultaDirecta.h"

#include <chrono>
#include <stdexcept>

#include "dao/Dialecto.h"
#include "dao/Funciones.h"

namespace escala {

ConsultaDirecta::ConsultaDirecta(const std::string& ruta) {
    if (sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + ruta);
    // Registered before any Preparar, because translated statements may name this order and these
    // functions.
    dao::detail::RegistrarOrden(db_);
    dao::detail::RegistrarFuncionesJet(db_);
    // The journal of the program's connections, so that a write commits as the program's do.
    sqlite3_exec(db_, "PRAGMA journal_mode=TRUNCATE", nullptr, nullptr, nullptr);
}

ConsultaDirecta::~ConsultaDirecta() { sqlite3_close(db_); }

sqlite3_stmt* ConsultaDirecta::Preparar(const std::string& jet) {
    const std::string sql = dao::detail::Traducir(jet).sql;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + sql);
    return st;
}

int64_t ConsultaDirecta::Recorrer(const std::string& jet, int64_t tope, int64_t& recorridas) {
    sqlite3_stmt* st = Preparar(jet);
    int64_t filas = 0, bytes = 0;
    int rc = SQLITE_DONE;
    // The cap is tested before stepping, so with tope 4 the fifth row is never stepped; rc then
    // stays SQLITE_ROW, which counts as success below.
    while ((tope < 0 || filas < tope) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++filas;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT) bytes += sqlite3_column_bytes(st, c);
            else bytes += static_cast<int64_t>(sqlite3_column_double(st, c));
        }
    }
    // Read before finalize, which frees the statement and its counters.
    recorridas += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
    sqlite3_finalize(st);
    // Thrown only after finalize, so the statement is released on the error path too.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + ": " + jet);
    // The values are used, so that reading them is not left out.
    static volatile int64_t leidos;
    leidos = leidos + bytes;
    return filas;
}

Recorrido ConsultaDirecta::Correr(const std::vector<std::string>& sentencias, bool transaccion, int64_t tope) {
    Recorrido r;
    const auto inicio = std::chrono::steady_clock::now();
    if (transaccion) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    for (const std::string& s : sentencias) r.filas += Recorrer(s, tope, r.filasRecorridas);
    if (transaccion) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    // The time spans preparation, stepping and the commit.
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    return r;
}

std::vector<std::string> ConsultaDirecta::PrimeraColumna(const std::string& jet, Recorrido* r) {
    const auto inicio = std::chrono::steady_clock::now();
    sqlite3_stmt* st = Preparar(jet);
    std::vector<std::string> valores;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* texto = sqlite3_column_text(st, 0);
        // A NULL first column becomes an empty string, so there is one entry per row.
        valores.emplace_back(texto ? reinterpret_cast<const char*>(texto) : "");
    }
    if (r) r->filasRecorridas += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
    sqlite3_finalize(st);
    // Added rather than set, so the caller can sum it with a later Correr.
    if (r) r->ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    return valores;
}

}  // namespace escala
