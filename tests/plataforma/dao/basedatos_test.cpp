/*
 * Tests the dao layer over SQLite files: field values and types, packed rows, the list of open
 * recordsets, errors for queries and files that cannot be opened, transactions and savepoints, the
 * change counter, read-only access, and reopening a file after others changed or replaced it. Each
 * fixture builds on BaseTemporal's fresh file. Checks that must see the file from outside open a
 * second connection through DBEngine, the Sqlite helper, or raw sqlite3.
 */
#include <sqlite3.h>

#include <fstream>

#include "BaseTemporal.h"
#include "comun/Sqlite.h"
#include "dao/Dao.h"

namespace {

class Recordsets : public BaseTemporal {
protected:
    void SetUp() override {
        BaseTemporal::SetUp();
        // One column per declared type, so each field's Type and Value kind can be checked; TEXTO
        // compares without case.
        db_->Execute("CREATE TABLE T (CLAVE INTEGER PRIMARY KEY AUTOINCREMENT, CORTO SMALLINT, LARGO INTEGER, "
                     "OCTETO BYTE, LOGICO BIT, SIMPLE SINGLE, DOBLE DOUBLE, TEXTO TEXT(20) COLLATE NOCASE)");
        db_->Execute("INSERT INTO T VALUES (1, 7, 70000, 200, -1, 33.5, 1234567.25, 'uno')");
        // The second row sets only the key, leaving every other column Null.
        db_->Execute("INSERT INTO T (CLAVE) VALUES (2)");
    }
};

TEST_F(Recordsets, ValuesTakeTheKindOfTheirDeclaredType) {
    auto rs = db_->OpenRecordset("SELECT * FROM T ORDER BY CLAVE");
    ASSERT_EQ(rs->Fields().Count(), 8);
    struct Caso {
        const char* campo;
        vb::Variant valor;
        int16_t tipo;
    };
    const Caso casos[] = {
        {"CLAVE", int32_t{1}, dao::dbLong},     {"corto", int16_t{7}, dao::dbInteger},
        {"LARGO", int32_t{70000}, dao::dbLong}, {"OCTETO", uint8_t{200}, dao::dbByte},
        {"LOGICO", true, dao::dbBoolean},       {"SIMPLE", 33.5f, dao::dbSingle},
        {"DOBLE", 1234567.25, dao::dbDouble},   {"TEXTO", "uno", dao::dbText},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(rs->Fields(c.campo).Value(), c.valor) << c.campo;
        EXPECT_EQ(rs->Fields(c.campo).Type(), c.tipo) << c.campo;
    }
    EXPECT_EQ(rs->Fields(0).Name(), "CLAVE");
    rs->MoveNext();
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(rs->Fields(i).Value().isNull()) << i;
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    // Past the last row, reading a field or moving again raises NoCurrentRecord; an unknown name
    // or an index equal to the count raises ItemNotFound.
    EXPECT_EQ(ErrorDe([&] { rs->Fields(0).Value(); }), dao::err::NoCurrentRecord);
    EXPECT_EQ(ErrorDe([&] { rs->MoveNext(); }), dao::err::NoCurrentRecord);
    EXPECT_EQ(ErrorDe([&] { rs->Fields("NOHAY"); }), dao::err::ItemNotFound);
    EXPECT_EQ(ErrorDe([&] { rs->Fields(8); }), dao::err::ItemNotFound);
}

// A list packs its rows instead of taking a Variant per value: they read back the same.
TEST_F(Recordsets, PackedRowsHoldTheValuesTheFieldsGive) {
    vb::PackedArray filas(8);
    std::vector<vb::Variant> valores;
    auto rs = db_->OpenRecordset("SELECT * FROM T ORDER BY CLAVE");
    for (; !rs->Eof(); rs->MoveNext()) {
        filas.BeginRow();
        for (int32_t c = 0; c < 8; ++c) {
            rs->Fields(c).AppendTo(filas);
            valores.push_back(rs->Fields(c).Value());
        }
    }
    ASSERT_EQ(filas.Rows(), 2);
    for (int32_t f = 0; f < 2; ++f)
        for (int32_t c = 0; c < 8; ++c) EXPECT_EQ(filas.Value(c, f), valores[static_cast<size_t>(f * 8 + c)]) << f << "," << c;
}

TEST_F(Recordsets, AQueryWithoutRowsStartsAtEof) {
    auto rs = db_->OpenRecordset("SELECT * FROM T WHERE CLAVE = 99");
    EXPECT_TRUE(rs->Eof());
}

TEST_F(Recordsets, OpenOnesAreListedUntilClosedAndCloseWithTheirDatabase) {
    auto a = db_->OpenRecordset("SELECT * FROM T");
    auto b = db_->OpenRecordset("SELECT count(*) FROM T");
    auto c = db_->OpenRecordset("SELECT MAX(CLAVE) FROM T");
    EXPECT_EQ(db_->Recordsets().Count(), 3);
    // Item counts from zero in the order opened: index 1 is b, and c once b has closed.
    EXPECT_EQ(db_->Recordsets().Item(1), b);
    b->Close();
    // A second Close changes nothing.
    b->Close();
    EXPECT_EQ(db_->Recordsets().Count(), 2);
    EXPECT_EQ(db_->Recordsets().Item(1), c);
    // A recordset the caller lets go stays open on its database.
    a.reset();
    EXPECT_EQ(db_->Recordsets().Count(), 2);
    // Closing the database closes every recordset still listed, after which both raise
    // ObjectClosed; a second Close raises nothing.
    db_->Close();
    EXPECT_FALSE(c->IsOpen());
    EXPECT_EQ(ErrorDe([&] { c->Eof(); }), dao::err::ObjectClosed);
    EXPECT_EQ(ErrorDe([&] { db_->Execute("DELETE FROM T"); }), dao::err::ObjectClosed);
    db_->Close();
}

TEST_F(Recordsets, QueriesThatCannotBeOpenedRaise) {
    EXPECT_EQ(ErrorDe([&] { db_->OpenRecordset("SELECT * FROM NOHAY"); }), dao::err::TableNotFound);
    // An unknown column is reported as a missing parameter.
    EXPECT_EQ(ErrorDe([&] { db_->OpenRecordset("SELECT NOHAY FROM T"); }), dao::err::TooFewParameters);
    // A statement that returns no rows cannot become a recordset, and raises 3219.
    EXPECT_EQ(ErrorDe([&] { db_->OpenRecordset("DELETE FROM T"); }), 3219);
    // Failed opens add nothing to the list, and the table keeps its rows.
    EXPECT_EQ(db_->Recordsets().Count(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM T").number(), 2);
}

class Transacciones : public BaseTemporal {
protected:
    void SetUp() override {
        BaseTemporal::SetUp();
        db_->Execute("CREATE TABLE T (A INTEGER)");
    }
    int32_t filas() {
        // Counts through a second connection, so only committed rows are seen.
        auto otra = dao::DBEngine::OpenDatabase(ruta_);
        auto rs = otra->OpenRecordset("SELECT count(*) FROM T");
        return static_cast<int32_t>(rs->Fields(0).Value().number());
    }
};

TEST_F(Transacciones, CommitKeepsRollbackAndCloseUndo) {
    db_->BeginTrans();
    EXPECT_TRUE(db_->InTransaction());
    db_->Execute("INSERT INTO T VALUES (1)");
    db_->CommitTrans();
    EXPECT_EQ(filas(), 1);

    db_->BeginTrans();
    db_->Execute("INSERT INTO T VALUES (2)");
    db_->Rollback();
    EXPECT_EQ(filas(), 1);

    db_->BeginTrans();
    db_->Execute("INSERT INTO T VALUES (3)");
    // Closing with a transaction open rolls it back.
    db_->Close();
    EXPECT_EQ(filas(), 1);
}

TEST_F(Transacciones, ARefusedStatementLeavesTheRestOfTheTransaction) {
    db_->Execute("CREATE TABLE K (ID INTEGER PRIMARY KEY)");
    db_->BeginTrans();
    db_->Execute("INSERT INTO K VALUES (1)");
    // With dbFailOnError the duplicate key raises, but only that statement is undone; the first
    // insert stays for the commit.
    EXPECT_NE(ErrorDe([&] { db_->Execute("INSERT INTO K VALUES (1)", dao::dbFailOnError); }), 0);
    EXPECT_TRUE(db_->InTransaction());
    db_->CommitTrans();
    EXPECT_EQ(valor("SELECT count(*) FROM K").number(), 1);
}

TEST_F(Transacciones, ASavepointUndoesOnlyTheWorkAfterIt) {
    // Outside a transaction a savepoint raises 3034.
    EXPECT_EQ(ErrorDe([&] { db_->Savepoint("p"); }), 3034);
    db_->BeginTrans();
    db_->Execute("INSERT INTO T VALUES (1)");
    db_->Savepoint("p");
    db_->Execute("INSERT INTO T VALUES (2)");
    db_->Savepoint("p");  // nested under the same name: the latest answers
    db_->Execute("INSERT INTO T VALUES (3)");
    // Rolls back to the inner p, undoing 3; releasing it then lets the name reach the outer p.
    db_->RollbackToSavepoint("p");
    db_->ReleaseSavepoint("p");
    EXPECT_EQ(columna("SELECT A FROM T ORDER BY A"), (std::vector<std::string>{"1.000000", "2.000000"}));
    // Now the outer p undoes 2, leaving only 1, and its release keeps the transaction open.
    db_->RollbackToSavepoint("p");
    db_->ReleaseSavepoint("p");
    EXPECT_TRUE(db_->InTransaction());
    db_->Execute("INSERT INTO T VALUES (4)");
    EXPECT_EQ(filas(), 0);  // nothing on the file before the commit
    db_->CommitTrans();
    EXPECT_EQ(columna("SELECT A FROM T ORDER BY A"), (std::vector<std::string>{"1.000000", "4.000000"}));
}

// The change counter moves with every commit on the file, of this connection or another, and
// not with a transaction that only reads. In write-ahead-log mode commits leave it alone: there
// is none then.
TEST_F(Transacciones, TheChangeCounterFollowsEveryCommit) {
    auto otra = dao::DBEngine::OpenDatabase(ruta_);
    // ChangeCounter gives a value testable as false when there is no counter, as in WAL mode
    // below.
    const auto inicial = db_->ChangeCounter();
    ASSERT_TRUE(inicial);
    db_->BeginTrans();
    EXPECT_EQ(valor("SELECT count(*) FROM T").number(), 0);
    db_->CommitTrans();
    EXPECT_EQ(db_->ChangeCounter(), inicial);
    otra->Execute("INSERT INTO T VALUES (1)");
    const auto tras = db_->ChangeCounter();
    ASSERT_TRUE(tras);
    EXPECT_NE(tras, inicial);
    // Both connections read the same value, so the counter comes from the file, not from each
    // connection.
    EXPECT_EQ(otra->ChangeCounter(), tras);
    db_->Execute("UPDATE T SET A = 2");
    EXPECT_NE(db_->ChangeCounter(), tras);
    otra->Close();

    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(ruta_.c_str(), &h), SQLITE_OK);
    // Switches the file to WAL through a raw connection outside the dao layer.
    EXPECT_EQ(sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(h);
    EXPECT_FALSE(db_->ChangeCounter());
}

TEST_F(Transacciones, ReadOnlyFileTakesNoWriteLock) {
    db_->Close();
    // The third argument opens read-only, as Abrir in the Reapertura fixture passes it.
    auto lectura = dao::DBEngine::OpenDatabase(ruta_, false, true);
    lectura->BeginTrans();
    // Beginning the transaction succeeds; only the write raises ReadOnly.
    EXPECT_EQ(ErrorDe([&] { lectura->Execute("INSERT INTO T VALUES (1)"); }), dao::err::ReadOnly);
    lectura->Rollback();
}

// A closed database leaves its file as any other program finds it, whatever the layer keeps
// open for the next open: no lock held, and the next open reads what others changed meanwhile.
class Reapertura : public BaseTemporal {
protected:
    void SetUp() override {
        BaseTemporal::SetUp();
        db_->Execute("CREATE TABLE T (A INTEGER)");
        db_->Execute("INSERT INTO T VALUES (1)");
        EXPECT_EQ(valor("SELECT count(*) FROM T").number(), 1);
        db_->Close();
    }
    std::shared_ptr<dao::Database> Abrir(bool soloLectura = false) {
        return dao::DBEngine::OpenDatabase(ruta_, false, soloLectura);
    }
    // Another connection to the file; it raises when the file is locked.
    void Escribir(const std::string& sql) { Sqlite(ruta_, true).Ejecutar(sql); }
};

TEST_F(Reapertura, ReadsWhatAnotherConnectionWroteAfterTheClose) {
    Escribir("INSERT INTO T VALUES (2)");
    // Adding a column after the close checks that the reopened connection sees the new schema.
    Escribir("ALTER TABLE T ADD COLUMN B TEXT(5)");
    Escribir("UPDATE T SET B = 'x'");
    db_ = Abrir();
    // || joins the number and the text, giving "1x" rather than "1.000000x".
    EXPECT_EQ(columna("SELECT A || B FROM T ORDER BY A"), (std::vector<std::string>{"1x", "2x"}));
}

TEST_F(Reapertura, AFilePutInThePlaceOfTheClosedOneIsReadAnew) {
    const std::string otra = carpeta_ + "/otra.mdb";
    {
        Sqlite nueva(otra, true);
        nueva.Ejecutar("CREATE TABLE T (A INTEGER)");
        nueva.Ejecutar("INSERT INTO T VALUES (9)");
    }
    // Replaces the file under the same path, so a reopen must read the new file and nothing held
    // from the old one.
    std::filesystem::rename(otra, ruta_);
    db_ = Abrir();
    EXPECT_EQ(columna("SELECT A FROM T"), (std::vector<std::string>{"9.000000"}));
}

TEST_F(Reapertura, AConnectionClosedInItsTransactionUndoesItAndLeavesNoLock) {
    db_ = Abrir();
    db_->BeginTrans();
    db_->Execute("INSERT INTO T VALUES (3)");
    db_->Close();
    // Succeeds only if the closed connection released its lock.
    Escribir("INSERT INTO T VALUES (4)");
    db_ = Abrir();
    EXPECT_EQ(columna("SELECT A FROM T ORDER BY A"), (std::vector<std::string>{"1.000000", "4.000000"}));
}

TEST_F(Reapertura, EachOpenKeepsItsOwnAccess) {
    db_ = Abrir();
    db_->Close();
    auto lectura = Abrir(true);
    // The read-only open does not carry over to the writable open after it, nor the other way
    // round.
    EXPECT_EQ(ErrorDe([&] { lectura->Execute("INSERT INTO T VALUES (5)"); }), dao::err::ReadOnly);
    lectura->Close();
    db_ = Abrir();
    db_->Execute("INSERT INTO T VALUES (6)");
    // Row 1 from SetUp plus 6; the refused 5 was never written.
    EXPECT_EQ(valor("SELECT count(*) FROM T").number(), 2);
}

TEST(Apertura, FilesThatCannotBeOpenedRaiseAndNoneIsCreated) {
    auto carpeta = std::filesystem::temp_directory_path() / ("quelva_apertura_" + std::to_string(getpid()));
    std::filesystem::create_directories(carpeta);
    auto falta = (carpeta / "falta.mdb").string();
    auto texto = (carpeta / "texto.mdb").string();
    // Over 200 bytes of text that is not a database.
    std::ofstream(texto) << "esto no es una base de datos, sino un texto bastante largo para ocupar la cabecera"
                         << std::string(200, 'x');
    EXPECT_EQ(ErrorDe([&] { dao::DBEngine::OpenDatabase(falta); }), dao::err::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(falta));
    EXPECT_EQ(ErrorDe([&] { dao::DBEngine::OpenDatabase(""); }), dao::err::FileNotFound);
    // A folder path is treated as a missing file.
    EXPECT_EQ(ErrorDe([&] { dao::DBEngine::OpenDatabase(carpeta.string()); }), dao::err::FileNotFound);
    auto ws = dao::DBEngine::CreateWorkspace("wrk1", "admin", "");
    EXPECT_EQ(ErrorDe([&] { ws->OpenDatabase(texto); }), dao::err::NotADatabase);
    // CreateDatabase refuses any existing file, database or not.
    EXPECT_EQ(ErrorDe([&] { dao::DBEngine::CreateDatabase(texto); }), dao::err::DatabaseExists);
    std::filesystem::remove_all(carpeta);
}

TEST(Apertura, ClosingTheWorkspaceClosesItsDatabases) {
    auto carpeta = std::filesystem::temp_directory_path() / ("quelva_ws_" + std::to_string(getpid()));
    std::filesystem::create_directories(carpeta);
    auto ruta = (carpeta / "a.mdb").string();
    dao::DBEngine::CreateDatabase(ruta)->Close();
    auto ws = dao::DBEngine::CreateWorkspace("wrk1", "admin", "");
    auto db = ws->OpenDatabase(ruta);
    // The workspace's Close reaches the database it opened, though the caller still holds it.
    ws->Close();
    EXPECT_FALSE(db->IsOpen());
    std::filesystem::remove_all(carpeta);
}

}  // namespace
