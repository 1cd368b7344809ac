#include "Database.h"

#include <cctype>

#include "Conexion.h"
#include "Dao.h"
#include "Dialecto.h"
#include "Errores.h"
#include "Tipos.h"

namespace dao {

namespace {

const char* kFuente = "DAO.Database";

// Prepares one statement; text after it (other than blanks and a final ';') is refused, so one
// call never runs two statements.
sqlite3_stmt* preparar(sqlite3* h, const std::string& sql, const std::string& jet) {
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    int rc = sqlite3_prepare_v2(h, sql.c_str(), static_cast<int>(sql.size()), &st, &resto);
    if (rc != SQLITE_OK) detail::Lanzar(h, sqlite3_extended_errcode(h), kFuente, jet);
    for (; resto && *resto; ++resto) {
        if (!std::isspace(static_cast<unsigned char>(*resto)) && *resto != ';') {
            sqlite3_finalize(st);
            detail::Lanzar(err::TextAfterStatement, kFuente, "Characters found after end of SQL statement.");
        }
    }
    if (!st)
        detail::Lanzar(err::NotAStatement, kFuente,
                       "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.");
    return st;
}

// The columns a query gives, as a column list: Jet fills INSERT INTO t SELECT by name.
std::string columnasDe(sqlite3* h, const std::string& consulta, const std::string& jet) {
    sqlite3_stmt* st = preparar(h, consulta, jet);
    std::string r;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
        if (i) r += ", ";
        r += detail::Nombre(sqlite3_column_name(st, i));
    }
    sqlite3_finalize(st);
    return r;
}

int16_t tipoDeValor(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return dbLong;
    case SQLITE_FLOAT: return dbDouble;
    case SQLITE_BLOB: return dbLongBinary;
    default: return dbText;
    }
}

}  // namespace

Database::Database(std::shared_ptr<detail::Conexion> conexion) : conexion_(std::move(conexion)) {}

Database::~Database() { Close(); }

const std::string& Database::Name() const { return conexion_->ruta; }

void Database::Execute(const std::string& sql, int32_t options) {
    sqlite3* h = conexion_->handle(kFuente);
    auto s = detail::Traducir(sql, (options & dbFailOnError) == 0);
    if (s.clase == detail::Clase::Select) detail::Lanzar(err::ExecuteSelect, kFuente, "Cannot execute a select query.");
    if (s.usaFuncionesJet) conexion_->usarFuncionesJet();
    std::string texto = s.sql;
    if (s.insertarPorNombre) texto.insert(s.posicionColumnas, " (" + columnasDe(h, s.consulta, sql) + ")");
    sqlite3_stmt* st = preparar(h, texto, sql);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    int codigo = sqlite3_extended_errcode(h);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) detail::Lanzar(h, codigo, kFuente, sql);
    conexion_->afectadas = sqlite3_changes(h);
}

int32_t Database::RecordsAffected() const { return conexion_->afectadas; }

std::shared_ptr<Recordset> Database::OpenRecordset(const std::string& sql) {
    sqlite3* h = conexion_->handle(kFuente);
    auto s = detail::Traducir(sql);
    if (s.usaFuncionesJet) conexion_->usarFuncionesJet();
    auto cursor = std::make_shared<detail::Cursor>();
    cursor->stmt = preparar(h, s.sql, sql);
    if (!sqlite3_stmt_readonly(cursor->stmt)) detail::Lanzar(err::InvalidOperation, kFuente, "Invalid operation.");
    cursor->eof = false;
    cursor->avanzar(h);
    int n = sqlite3_column_count(cursor->stmt);
    for (int i = 0; i < n; ++i) {
        const char* declarado = sqlite3_column_decltype(cursor->stmt, i);
        int16_t tipo = declarado ? detail::TipoDeDeclaracion(declarado) : 0;
        if (tipo == 0) tipo = cursor->eof ? dbText : tipoDeValor(cursor->stmt, i);
        cursor->tipos.push_back(tipo);
    }
    auto rs = std::make_shared<Recordset>(conexion_, cursor);
    conexion_->abiertos.push_back(rs);
    return rs;
}

dao::Recordsets Database::Recordsets() const { return dao::Recordsets(conexion_); }

dao::TableDefs Database::TableDefs() const { return dao::TableDefs(conexion_); }

std::shared_ptr<TableDef> Database::CreateTableDef(const std::string& name) const {
    return std::make_shared<TableDef>(name);
}

void Database::BeginTrans() {
    sqlite3* h = conexion_->handle(kFuente);
    if (!sqlite3_get_autocommit(h)) detail::Lanzar(err::General, kFuente, "A transaction is already open.");
    // Taking the write lock first means two writers queue on it instead of both reading and
    // then each waiting for the other; a file that can only be read takes no write lock.
    conexion_->ejecutar(sqlite3_db_readonly(h, "main") == 1 ? "BEGIN" : "BEGIN IMMEDIATE", kFuente);
    conexion_->transaccion = true;
    if (conexion_->diarioPendiente) conexion_->diarioPendiente = !conexion_->fijarDiario();
}

void Database::CommitTrans() {
    sqlite3* h = conexion_->handle(kFuente);
    if (sqlite3_get_autocommit(h)) {
        conexion_->transaccion = false;
        detail::Lanzar(err::NoTransaction, kFuente,
                       "You tried to commit or rollback a transaction without first beginning a transaction.");
    }
    conexion_->ejecutar("COMMIT", kFuente);
    conexion_->transaccion = false;
}

void Database::Rollback() {
    sqlite3* h = conexion_->handle(kFuente);
    conexion_->transaccion = false;
    // The engine may have rolled back already (after a full disk, for one).
    if (!sqlite3_get_autocommit(h)) conexion_->ejecutar("ROLLBACK", kFuente);
}

namespace {

void exigirTransaccion(bool abierta) {
    if (!abierta)
        detail::Lanzar(3034, kFuente, "You tried to use a savepoint without first beginning a transaction.");
}

}  // namespace

void Database::Savepoint(const std::string& name) {
    exigirTransaccion(InTransaction());
    conexion_->ejecutar("SAVEPOINT " + detail::Nombre(name), kFuente);
}

void Database::RollbackToSavepoint(const std::string& name) {
    exigirTransaccion(InTransaction());
    conexion_->ejecutar("ROLLBACK TO " + detail::Nombre(name), kFuente);
}

void Database::ReleaseSavepoint(const std::string& name) {
    exigirTransaccion(InTransaction());
    conexion_->ejecutar("RELEASE " + detail::Nombre(name), kFuente);
}

bool Database::InTransaction() const {
    return conexion_->db && conexion_->transaccion && !sqlite3_get_autocommit(conexion_->db);
}

void Database::Close() { conexion_->cerrar(); }

bool Database::IsOpen() const { return conexion_->db != nullptr; }

}  // namespace dao
