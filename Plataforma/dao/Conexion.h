#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Internals shared by the classes of the database layer: the open SQLite connection and the
// state of one recordset's statement.
namespace dao {
class Recordset;
}

namespace dao::detail {

struct Cursor {
    sqlite3_stmt* stmt = nullptr;
    bool eof = true;
    std::vector<int16_t> tipos;  // field type code of each column, by its declared type
    ~Cursor() { cerrar(); }
    void cerrar();
    // Steps to the next row; raises the engine's error.
    void avanzar(sqlite3* db);
};

struct Conexion {
    sqlite3* db = nullptr;
    std::string ruta;
    std::vector<std::shared_ptr<Recordset>> abiertos;  // the database's Recordsets
    int32_t afectadas = 0;
    bool transaccion = false;
    bool funcionesJet = false;  // jet_left, jet_len, jet_concat registered
    // The journal mode could not be set at the open (another process held the file): it is
    // set once a transaction holds the lock.
    bool diarioPendiente = false;

    ~Conexion();
    // The open handle; 3420 when the database was closed.
    sqlite3* handle(const char* fuente) const;
    void cerrar();
    void usarFuncionesJet();
    // Sets the journal mode of the rollback journal; false when the file is locked.
    bool fijarDiario();
    // Runs internal statements that take no values.
    void ejecutar(const std::string& sql, const char* fuente);
};

// Opens a file that exists (or creates a new one), sets the lock wait and registers the
// collation and the functions of the dialect.
std::shared_ptr<Conexion> Abrir(const std::string& ruta, bool soloLectura, bool crear);

// Quotes a name for SQLite: "name", with inner double quotes doubled.
std::string Nombre(const std::string& nombre);
// Writes a text as an SQL literal: 'text', with inner single quotes doubled.
std::string Literal(const std::string& texto);

}  // namespace dao::detail
