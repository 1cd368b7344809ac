#pragma once
#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Parametros.h"

// Internals shared by the classes of the database layer: the open SQLite connection and the
// state of one recordset's statement.
namespace dao {
class Recordset;
}

namespace dao::detail {

struct Conexion;

struct Cursor {
    sqlite3_stmt* stmt = nullptr;
    bool eof = true;
    std::vector<int16_t> tipos;  // field type code of each column, by its declared type
    // The connection that keeps the statement for its next use under this form ("" when the
    // statement is only this cursor's).
    Conexion* dueno = nullptr;
    std::string forma;
    // The values bound to the statement, which reads its texts where they lie here.
    ValoresSentencia valores;
    ~Cursor() { cerrar(); }
    // Gives the statement back to its connection, or finalizes it.
    void cerrar();
    // Steps to the next row; raises the engine's error.
    void avanzar(sqlite3* db);
};

struct Conexion {
    sqlite3* db = nullptr;
    std::string ruta;
    std::vector<std::shared_ptr<Recordset>> abiertos;  // the database's Recordsets
    int32_t afectadas = 0;
    // Statements run that may change the file's rows or structure, and rollbacks to a savepoint.
    int64_t escrituras = 0;
    bool transaccion = false;
    bool funcionesJet = false;  // jet_left, jet_len, jet_concat registered
    // The journal mode could not be set at the open (another process held the file): it is
    // set once a transaction holds the lock.
    bool diarioPendiente = false;
    bool soloLectura = false;
    // The file open, by device and inode.
    dev_t dispositivo = 0;
    ino_t nodo = 0;

    ~Conexion();
    // The open handle; 3420 when the database was closed.
    sqlite3* handle(const char* fuente) const;
    void cerrar();
    void usarFuncionesJet();
    // Sets the journal mode of the rollback journal; false when the file is locked.
    bool fijarDiario();
    // Runs internal statements that take no values.
    void ejecutar(const std::string& sql, const char* fuente);

    // Prepared statements kept by their form for the next statement of that form: the server
    // writes a statement anew for every row, and preparing is most of what running it costs.
    // Taking one lends it, reset and without values, until it is given back; while it is lent
    // the form has none to take, and a second statement of the form is not kept.
    sqlite3_stmt* tomar(const std::string& forma);
    void devolver(const std::string& forma, sqlite3_stmt* st);

    struct Guardada {
        sqlite3_stmt* st = nullptr;
        bool prestada = false;
    };

private:
    friend std::shared_ptr<Conexion> Abrir(const std::string& ruta, bool soloLectura, bool crear);
    void olvidarPreparadas();
    // Whether the connection can be kept open for the next open of its file: no transaction
    // under way and no statement but those kept by their form.
    bool enReposo() const;
    std::unordered_map<std::string, Guardada> preparadas_;
    // The entry of the statement lent last, while it is lent: a statement run at once is given
    // back without looking its long form up again.
    Guardada* ultimaPrestada_ = nullptr;
};

// Opens a file that exists (or creates a new one), sets the lock wait and registers the
// collation and the functions of the dialect. A connection closed without a transaction is kept
// open, holding no lock, for the next open of the same file (same device and inode, same
// access): opening reads and parses the file's whole structure, and the server's members open
// the file anew for every call. The engine itself sees what other connections changed since.
std::shared_ptr<Conexion> Abrir(const std::string& ruta, bool soloLectura, bool crear);

// Marks a connection that met a failure of `rc` for closing instead of keeping: any failure but the
// statement's own (a constraint, an error of its text or of its values).
void MarcarAveriada(sqlite3* db, int rc);

// The prepared statement of a text that is exactly one statement; none, and no error raised,
// when the engine does not take it or text follows it.
sqlite3_stmt* PrepararUna(sqlite3* h, const std::string& sql);

// Quotes a name for SQLite: "name", with inner double quotes doubled.
std::string Nombre(const std::string& nombre);
// Writes a text as an SQL literal: 'text', with inner single quotes doubled.
std::string Literal(const std::string& texto);

}  // namespace dao::detail
