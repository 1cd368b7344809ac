#pragma once
// A screen's own SQL alone: the statements the data server runs for it, on a connection of their
// own to the same file through the engine's C API, with the order and the functions the database
// layer gives every connection (the program's case-insensitive Spanish order and Like), every row
// stepped through and every value read. This is the floor a screen is compared with.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace escala {

struct Recorrido {
    double ms = 0;
    int64_t filas = 0;
    // Rows the engine stepped through in full scans of a table (not of an index), by all the
    // statements: 0 when every table was reached by its key or an index.
    int64_t filasRecorridas = 0;
};

class ConsultaDirecta {
public:
    explicit ConsultaDirecta(const std::string& ruta);
    ~ConsultaDirecta();
    ConsultaDirecta(const ConsultaDirecta&) = delete;
    ConsultaDirecta& operator=(const ConsultaDirecta&) = delete;

    // Runs the statements one after the other, each in the Jet dialect as the server writes it;
    // with `transaccion` all of them in one transaction, as one member of the server that writes
    // runs its statements. `filas` stops each after so many rows, as a reader that wants only the
    // first ones does (-1: every row).
    Recorrido Correr(const std::vector<std::string>& sentencias, bool transaccion = false, int64_t filas = -1);
    // The first column of every row of a statement, as text; its time is added to `r`.
    std::vector<std::string> PrimeraColumna(const std::string& jet, Recorrido* r = nullptr);

private:
    sqlite3_stmt* Preparar(const std::string& jet);
    int64_t Recorrer(const std::string& jet, int64_t tope, int64_t& recorridas);
    sqlite3* db_ = nullptr;
};

}  // namespace escala
