#include "Database.h"

#include <cctype>

#include "Conexion.h"
#include "Dao.h"
#include "Dialecto.h"
#include "Errores.h"
#include "Parametros.h"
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

// The prepared statement of a form, translated; none when the engine does not take it.
sqlite3_stmt* prepararForma(detail::Conexion& c, const std::string& forma, bool ignorar) {
    auto s = detail::Traducir(forma, ignorar);
    if (s.insertarPorNombre) return nullptr;
    if (s.usaFuncionesJet) c.usarFuncionesJet();
    return detail::PrepararUna(c.db, s.sql);
}

// A statement ready to run, its values bound; `clave` is what its connection keeps it under
// afterwards, "" when it is not kept.
struct Preparada {
    sqlite3_stmt* st = nullptr;
    std::string clave;
    detail::ValoresSentencia valores;  // bound where they lie: they stay while the statement runs
};

// A statement on rows shares its translation and its prepared statement with every statement
// that differs from it only in its values: the one the connection kept under its form, or a
// new one. Anything else, and a form the engine does not take, is translated and prepared as
// written, so that it fails or runs exactly as before.
Preparada prepararSentencia(detail::Conexion& c, const std::string& jet, bool ignorar) {
    using detail::Clase;
    const Clase clase = detail::ClaseDe(jet);
    if (clase == Clase::Select || clase == Clase::Insert || clase == Clase::Update || clase == Clase::Delete) {
        if (auto p = detail::Parametrizar(jet)) {
            std::string clave = (ignorar ? "+" : "-") + p->forma;
            sqlite3_stmt* st = c.tomar(clave);
            if (!st) st = prepararForma(c, p->forma, ignorar);
            if (st && sqlite3_bind_parameter_count(st) == static_cast<int>(p->valores.size())) {
                detail::Enlazar(st, p->valores);
                return {st, std::move(clave), std::move(p->valores)};
            }
            sqlite3_finalize(st);
        }
    }
    auto s = detail::Traducir(jet, ignorar);
    if (s.usaFuncionesJet) c.usarFuncionesJet();
    std::string texto = s.sql;
    if (s.insertarPorNombre) texto.insert(s.posicionColumnas, " (" + columnasDe(c.db, s.consulta, jet) + ")");
    return {preparar(c.db, texto, jet), "", {}};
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
    if (detail::ClaseDe(sql) == detail::Clase::Select)
        detail::Lanzar(err::ExecuteSelect, kFuente, "Cannot execute a select query.");
    Preparada p = prepararSentencia(*conexion_, sql, (options & dbFailOnError) == 0);
    if (!sqlite3_stmt_readonly(p.st)) ++conexion_->escrituras;
    int rc;
    while ((rc = sqlite3_step(p.st)) == SQLITE_ROW) {
    }
    int codigo = sqlite3_extended_errcode(h);
    if (p.clave.empty())
        sqlite3_finalize(p.st);
    else
        conexion_->devolver(p.clave, p.st);
    if (rc != SQLITE_DONE) detail::Lanzar(h, codigo, kFuente, sql);
    conexion_->afectadas = sqlite3_changes(h);
}

int32_t Database::RecordsAffected() const { return conexion_->afectadas; }

std::shared_ptr<Recordset> Database::OpenRecordset(const std::string& sql) {
    sqlite3* h = conexion_->handle(kFuente);
    auto cursor = std::make_shared<detail::Cursor>();
    Preparada p = prepararSentencia(*conexion_, sql, false);
    cursor->stmt = p.st;
    cursor->forma = std::move(p.clave);
    cursor->valores = std::move(p.valores);
    if (!cursor->forma.empty()) cursor->dueno = conexion_.get();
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

void Database::BeginReadTrans() {
    sqlite3* h = conexion_->handle(kFuente);
    if (!sqlite3_get_autocommit(h)) detail::Lanzar(err::General, kFuente, "A transaction is already open.");
    conexion_->ejecutar("BEGIN", kFuente);
    // The shared lock is taken now, reading the file's header: a file that another process is
    // writing into is waited for once, here, and not again by each statement of the work.
    const int rc = sqlite3_exec(h, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const int codigo = sqlite3_extended_errcode(h);
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        detail::Lanzar(h, codigo, kFuente, "");
    }
    conexion_->transaccion = true;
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
    ++conexion_->escrituras;
    conexion_->ejecutar("ROLLBACK TO " + detail::Nombre(name), kFuente);
}

void Database::ReleaseSavepoint(const std::string& name) {
    exigirTransaccion(InTransaction());
    conexion_->ejecutar("RELEASE " + detail::Nombre(name), kFuente);
}

std::optional<uint32_t> Database::ChangeCounter() const {
    sqlite3_file* f = nullptr;
    if (!conexion_->db || sqlite3_file_control(conexion_->db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK ||
        !f || !f->pMethods)
        return std::nullopt;
    // Bytes 18 and 19 are the write and read versions (2 in write-ahead-log mode), 24 to 27
    // the counter, big-endian.
    unsigned char b[10] = {};
    if (f->pMethods->xRead(f, b, sizeof b, 18) != SQLITE_OK || b[0] == 2 || b[1] == 2) return std::nullopt;
    return uint32_t{b[6]} << 24 | uint32_t{b[7]} << 16 | uint32_t{b[8]} << 8 | uint32_t{b[9]};
}

int64_t Database::Writes() const { return conexion_->escrituras; }

void Database::EsperaBloqueoMs(int ms) { sqlite3_busy_timeout(conexion_->handle(kFuente), ms); }

bool Database::InTransaction() const {
    return conexion_->db && conexion_->transaccion && !sqlite3_get_autocommit(conexion_->db);
}

void Database::Close() { conexion_->cerrar(); }

bool Database::IsOpen() const { return conexion_->db != nullptr; }

}  // namespace dao
