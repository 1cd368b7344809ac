#include "Errores.h"

#include "Conexion.h"
#include "Dao.h"
#include "vb/Error.h"
#include "vb/Causas.h"

// How the engine's failures read as the layer's errors:
//   constraint PRIMARY KEY / UNIQUE   3022  a second row under a stored key
//   constraint NOT NULL               3314  Null in a required column
//   check jet_tipo                    3421  a value that is no number or does not fit
//   check jet_vacio                   3315  "" where empty text is not allowed
//   other checks                      3317  a validation rule
//   busy / locked                     3260  the file is locked by another user
//   read-only                         3027
//   not a database                    3343
//   damaged                           3049
//   full disk or quota                3026
//   file at the system's size limit   3036
//   cannot open                       3051
// (the failures of the file itself name the file in their description)
//   "no such table"                   3078  cannot find the input table or query
//   "table ... has no column named"   3127  unknown field name in an INSERT INTO
//   "no such column"                  3061  an unknown name reads as a missing parameter
//   "already exists" (table)          3010
//   "duplicate column name"           3191
//   syntax errors                     3075
//   anything else                     3001, with the engine's own message
namespace dao::detail {

namespace {

bool empieza(const std::string& s, const std::string& prefijo) { return s.rfind(prefijo, 0) == 0; }

std::string tras(const std::string& s, const std::string& prefijo) { return s.substr(prefijo.size()); }

struct Traduccion {
    int32_t numero;
    std::string descripcion;
};

// A write the system refused for want of room: a full disk, a full quota, or a file that may not
// grow further (Otra when it was none of these). The engine reports the last two as an I/O error,
// and the system's own error may have been overwritten by its undoing since: the database file
// keeps the last one it met.
vb::CausaFallo SinSitio(sqlite3* db) {
    if (!db) return vb::CausaFallo::Otra;
    const vb::CausaFallo ultima = vb::CausaDe(sqlite3_system_errno(db));
    if (vb::SinSitio(ultima)) return ultima;
    int e = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &e) == SQLITE_OK && vb::SinSitio(vb::CausaDe(e)))
        return vb::CausaDe(e);
    return vb::CausaFallo::Otra;
}

Traduccion deRestriccion(int rc, const std::string& msg) {
    switch (rc) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_ROWID:
        return {err::DuplicateKey,
                "The changes you requested to the table were not successful because they would create "
                "duplicate values in the index, primary key, or relationship."};
    case SQLITE_CONSTRAINT_NOTNULL: {
        std::string campo = empieza(msg, "NOT NULL constraint failed: ") ? tras(msg, "NOT NULL constraint failed: ") : "";
        return {err::RequiredNull, "The field '" + campo +
                                       "' cannot contain a Null value because the Required property for this "
                                       "field is set to True."};
    }
    case SQLITE_CONSTRAINT_CHECK:
        if (msg.find("jet_tipo") != std::string::npos) return {err::ConversionError, "Data type conversion error."};
        if (msg.find("jet_vacio") != std::string::npos)
            return {err::ZeroLength, "Field cannot be a zero-length string."};
        return {err::ValidationRule, "One or more values are prohibited by the validation rule set for the table."};
    default:
        return {err::General, msg};
    }
}

Traduccion deMensaje(const std::string& msg, const std::string& sql) {
    if (empieza(msg, "no such table: "))
        return {err::TableNotFound, "The database engine cannot find the input table or query '" +
                                        tras(msg, "no such table: ") +
                                        "'. Make sure it exists and that its name is spelled correctly."};
    if (empieza(msg, "table ") && msg.find(" has no column named ") != std::string::npos) {
        auto p = msg.find(" has no column named ");
        return {err::FieldNotFound, "The INSERT INTO statement contains the following unknown field name: '" +
                                        msg.substr(p + 21) +
                                        "'. Make sure you have typed the name correctly, and try the operation again."};
    }
    if (empieza(msg, "no such column: "))
        return {err::TooFewParameters, "Too few parameters. Expected 1. (" + tras(msg, "no such column: ") + ")"};
    if (empieza(msg, "table ") && msg.find(" already exists") != std::string::npos)
        return {err::TableExists, "Table '" + msg.substr(6, msg.find(" already exists") - 6) + "' already exists."};
    if (empieza(msg, "duplicate column name: "))
        return {err::FieldExists, "Can't define field more than once: '" + tras(msg, "duplicate column name: ") + "'."};
    if (msg.find("syntax error") != std::string::npos || empieza(msg, "unrecognized token") ||
        empieza(msg, "incomplete input") || empieza(msg, "no such function"))
        return {err::SyntaxError, "Syntax error in query expression '" + sql + "'. (" + msg + ")"};
    return {err::General, msg};
}

Traduccion Traducir(sqlite3* db, int rc, const std::string& sql, const std::string& fichero) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The user is told which file failed: the program works on two.
    std::string f = fichero;
    if (f.empty() && db) {
        const char* nombre = sqlite3_db_filename(db, "main");
        if (nombre) f = nombre;
    }
    const std::string el = f.empty() ? "" : " '" + f + "'";
    Traduccion t;
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT: t = deRestriccion(rc, msg); break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        t = {err::Locked, "Couldn't use the file" + el +
                              "; currently locked by another session on this machine or another one."};
        break;
    case SQLITE_READONLY:
        t = {err::ReadOnly, "Cannot update the file" + el + ". Database or object is read-only."};
        break;
    case SQLITE_NOTADB: t = {err::NotADatabase, "Unrecognized database format" + el + "."}; break;
    case SQLITE_CORRUPT: t = {err::Damaged, "The database file" + el + " is damaged (" + msg + ")."}; break;
    case SQLITE_FULL: t = {err::DiskFull, "Not enough space on the disk for the file" + el + "."}; break;
    case SQLITE_IOERR:
        switch (SinSitio(db)) {
        case vb::CausaFallo::DiscoLleno:
            t = {err::DiskFull, "Not enough space on the disk for the file" + el + " (" + msg + ")."};
            break;
        case vb::CausaFallo::FicheroGrande:
            t = {err::FileTooLarge, "The file" + el + " has reached the largest size the system allows (" + msg + ")."};
            break;
        default: t = deMensaje(msg, sql); break;
        }
        break;
    case SQLITE_CANTOPEN: t = {err::CannotOpen, "Could not open the database file" + el + "."}; break;
    default: t = deMensaje(msg, sql); break;
    }
    return t;
}

}  // namespace

void Lanzar(int32_t numero, const std::string& fuente, const std::string& descripcion) {
    throw vb::Error(numero, fuente, descripcion);
}

void Lanzar(sqlite3* db, int rc, const std::string& fuente, const std::string& sql, const std::string& fichero) {
    MarcarAveriada(db, rc);
    const Traduccion t = Traducir(db, rc, sql, fichero);
    Lanzar(t.numero, fuente, t.descripcion);
}

int32_t NumeroDeFallo(sqlite3* db, int rc) { return Traducir(db, rc, {}, {}).numero; }

}  // namespace dao::detail
