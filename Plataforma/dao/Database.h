#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Recordset.h"
#include "Recordsets.h"
#include "TableDefs.h"
#include "Exporta.h"

namespace dao {

namespace detail {
struct Conexion;
}

// An open database file. Statements are written in the Jet dialect the server uses
// (see Dialecto.h) and run on SQLite. Text comparison, order and Like are case-insensitive
// with the Spanish order of letters for every text column declared COLLATE NOCASE.
class DAO_EXPORTA Database {
public:
    explicit Database(std::shared_ptr<detail::Conexion> conexion);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Name() const;

    // Runs one action statement. Without dbFailOnError a row the engine refuses is skipped
    // and the rest of the statement goes on; with it the statement raises and changes
    // nothing. A statement that cannot run at all raises in both cases.
    void Execute(const std::string& sql, int32_t options = 0);
    // Rows changed by the last Execute.
    int32_t RecordsAffected() const;
    // Opens a query; raises when it cannot be opened.
    std::shared_ptr<Recordset> OpenRecordset(const std::string& sql);
    dao::Recordsets Recordsets() const;

    dao::TableDefs TableDefs() const;
    std::shared_ptr<TableDef> CreateTableDef(const std::string& name) const;

    // One transaction on this database. BeginTrans takes the write lock at once (waiting for
    // another process up to the busy timeout) so that two writers never deadlock; on a file
    // that can only be read it just begins. A transaction still open when the database is
    // closed is rolled back.
    void BeginTrans();
    // One transaction that only reads: it takes no lock until its first read, and then only the
    // shared one, so it runs beside another process that holds the write lock and has not yet
    // begun to write its changes into the file (a long piece of work does so before its commit,
    // and a read waits for it then as for any lock). A statement that writes in it fails at once
    // when another process holds the write lock: work that may write begins with BeginTrans.
    void BeginReadTrans();
    void CommitTrans();
    void Rollback();
    bool InTransaction() const;

    // Work inside the open transaction that can be undone alone. Savepoint marks where it
    // begins; RollbackToSavepoint undoes what was done since the mark (which stays);
    // ReleaseSavepoint keeps the work in the transaction and drops the mark. Marks of one name
    // nest, the latest one answering. Without an open transaction each raises 3034.
    void Savepoint(const std::string& name);
    void RollbackToSavepoint(const std::string& name);
    void ReleaseSavepoint(const std::string& name);

    // The file change counter of the file's header, read through the engine's own handle of
    // the file without taking a lock, so it costs one read. Every commit that changes the file,
    // of any connection of any process, writes a new value into the file before it is complete:
    // while the value read is the one seen before, no commit has been completed since. None in
    // write-ahead-log mode, where a commit leaves the header alone, or when it cannot be read.
    std::optional<uint32_t> ChangeCounter() const;

    // How many statements that may change the file's rows or structure this connection has run,
    // rollbacks to a savepoint included: while it stays the same, what the connection reads in its
    // transaction stays the same.
    int64_t Writes() const;

    // How long this database's statements wait for a lock held by another process, in place of
    // the wait it took when it was opened (DBEngine::EsperaBloqueoMs).
    void EsperaBloqueoMs(int ms);

    // Closes every open recordset, rolls back an open transaction and closes the file.
    // Closing twice does nothing.
    void Close();
    bool IsOpen() const;

private:
    std::shared_ptr<detail::Conexion> conexion_;
};

}  // namespace dao
