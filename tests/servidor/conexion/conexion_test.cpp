/*
 * Tests the shared DAO connection given by svr::Conexion(), separate cConexionDAO objects, and the
 * helpers that write values into SQL text. The fixture makes a temporary folder with two files,
 * a.mdb and b.mdb, each holding table T with one row, and TearDown closes the shared connection
 * before deleting the folder. The tests show a unit of work: InicializaBD starts it, statements
 * run inside it, and Cerrar makes its writes last. A member that ends without Cerrar, or whose
 * commit fails, leaves no row behind. Other tests cover the auxiliary database, waits for locks
 * held by other sessions or processes, and the journal file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "cConexionDAO.h"
#include "comun/Errores.h"
#include "comun/Sqlite.h"
#include "dao/Dao.h"
#include "general.h"
#include "vb/Conversion.h"

namespace {

namespace fs = std::filesystem;
using svr::Conexion;

class ConexionDAO : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (fs::temp_directory_path() / "quelva_conexion_XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the template and creates a unique folder, so the template
        // must be a writable buffer.
        carpeta_ = mkdtemp(plantilla.data());
        a_ = crear("a.mdb", "A");
        b_ = crear("b.mdb", "B");
    }
    void TearDown() override {
        // The connection from Conexion() keeps its state from one call to the next, so it is
        // closed here before the files are removed.
        Conexion().Cerrar();
        fs::remove_all(carpeta_);
    }
    // Creates the file through the DAO engine with table T and a single row holding fila, then
    // returns its path.
    std::string crear(const std::string& nombre, const std::string& fila) {
        auto ruta = (fs::path(carpeta_) / nombre).string();
        auto db = dao::DBEngine::CreateDatabase(ruta);
        db->Execute("CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, NOMBRE TEXT(40) COLLATE NOCASE)");
        db->Execute("INSERT INTO T (NOMBRE) VALUES ('" + fila + "')");
        db->Close();
        return ruta;
    }
    // The names stored in a file, read apart from the connection.
    std::vector<std::string> nombres(const std::string& ruta) {
        // Opens a separate session, so only rows committed by the connection under test are seen;
        // ORDER BY ID gives insertion order.
        auto db = dao::DBEngine::OpenDatabase(ruta);
        std::vector<std::string> r;
        for (auto rs = db->OpenRecordset("SELECT NOMBRE FROM T ORDER BY ID"); !rs->Eof(); rs->MoveNext())
            r.push_back(rs->Fields(0).Value().str());
        return r;
    }

    std::string carpeta_, a_, b_;
};

using Nombres = std::vector<std::string>;

// After Cerrar, a new InicializaBD on b sees only b's row, and a keeps "a2" because Cerrar
// committed it.
TEST_F(ConexionDAO, MembersOneAfterTheOtherSeeOnlyTheirOwnFile) {
    Conexion().InicializaBD(a_);
    Conexion().execute("INSERT INTO T (NOMBRE) VALUES ('a2')");
    Conexion().Cerrar();
    Conexion().InicializaBD(b_);
    auto rs = Conexion().openRecordset("SELECT NOMBRE FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Fields(0).Value().str(), "B");
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    Conexion().Cerrar();
    EXPECT_EQ(nombres(a_), (Nombres{"A", "a2"}));
}

TEST_F(ConexionDAO, CerrarClosesEveryOpenRecordsetThenTheDatabaseAndSecondCallIsSilent) {
    Conexion().InicializaBD(a_);
    // This handle is kept so its state can be checked after Cerrar.
    auto bd = Conexion().BaseDatos();
    std::vector<std::shared_ptr<dao::Recordset>> abiertos;
    for (int i = 0; i < 3; ++i) abiertos.push_back(Conexion().openRecordset("SELECT * FROM T"));
    EXPECT_EQ(bd->Recordsets().Count(), 3);
    Conexion().Cerrar();
    for (auto& rs : abiertos) EXPECT_FALSE(rs->IsOpen());
    EXPECT_FALSE(bd->IsOpen());
    EXPECT_FALSE(Conexion().BaseDatos());
    // Closing again, or closing an auxiliary database that was never opened, does not throw.
    EXPECT_NO_THROW(Conexion().Cerrar());
    EXPECT_NO_THROW(Conexion().CerrarAux());
}

TEST_F(ConexionDAO, StatementThatCannotRunRaisesTheEnginesError) {
    Conexion().InicializaBD(a_);
    try {
        // The raised vb::Error carries the DAO error number, "DAO.Database" as its source, and a
        // description that names the missing column.
        Conexion().execute("INSERT INTO T (NOMBRE, FALTA) VALUES ('x', 1)", 0);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::err::FieldNotFound);
        EXPECT_EQ(e.source(), "DAO.Database");
        EXPECT_NE(e.description().find("FALTA"), std::string::npos);
    }
}

// A missing table or column gives nullptr rather than raising.
TEST_F(ConexionDAO, QueryThatCannotBeOpenedGivesNoRecordsetAndNoError) {
    Conexion().InicializaBD(a_);
    EXPECT_EQ(Conexion().openRecordset("SELECT * FROM NOHAY", 8), nullptr);
    EXPECT_EQ(Conexion().openRecordset("SELECT NOHAY FROM T"), nullptr);
}

TEST_F(ConexionDAO, AuxiliaryDatabaseBesideTheMainOne) {
    Conexion().InicializaBD(a_);
    Conexion().AbrirBDAux(b_);
    auto rs = Conexion().openRecordsetAux("SELECT NOMBRE FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Fields(0).Value().str(), "B");
    Conexion().CerrarAux();
    // CerrarAux closes the auxiliary recordsets and makes later auxiliary queries give nullptr,
    // while the main file stays open.
    EXPECT_FALSE(rs->IsOpen());
    EXPECT_EQ(Conexion().openRecordsetAux("SELECT NOMBRE FROM T"), nullptr);
    auto main = Conexion().openRecordset("SELECT NOMBRE FROM T");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Fields(0).Value().str(), "A");
}

TEST_F(ConexionDAO, MemberThatFailsAfterItsFirstInsertLeavesNoRow) {
    Conexion().InicializaBD(a_);
    Conexion().execute("INSERT INTO T (NOMBRE) VALUES ('medio')");
    // The failing insert raises, while the earlier insert of "medio" is still pending.
    EXPECT_NE(ErrorDe([] { Conexion().execute("INSERT INTO T (FALTA) VALUES (1)"); }), 0);
    // The member ends here, without Cerrar; the next member undoes its work.
    Conexion().InicializaBD(b_);
    Conexion().Cerrar();
    // Starting the next member undid "medio", so only the original row is left.
    EXPECT_EQ(nombres(a_), (Nombres{"A"}));

    {
        svr::cConexionDAO propia;
        propia.InicializaBD(a_);
        propia.execute("INSERT INTO T (NOMBRE) VALUES ('sin cerrar')");
    }  // released without Cerrar
    EXPECT_EQ(nombres(a_), (Nombres{"A"}));
}

// A missing file never falls back to a. Queries give nullptr, execute raises FileNotFound, and
// after Cerrar there is no database at all (ObjectVariableNotSet). The missing file is not
// created.
TEST_F(ConexionDAO, FileThatCannotBeOpenedNeverLeadsToTheFileHeldBefore) {
    Conexion().InicializaBD(a_);
    Conexion().execute("INSERT INTO T (NOMBRE) VALUES ('a medias')");
    // A member that fails before Cerrar; the next one names a file that is not there.
    Conexion().InicializaBD((fs::path(carpeta_) / "falta.mdb").string());
    EXPECT_EQ(Conexion().openRecordset("SELECT * FROM T"), nullptr);
    EXPECT_EQ(ErrorDe([] { Conexion().execute("DELETE FROM T"); }), dao::err::FileNotFound);
    EXPECT_NO_THROW(Conexion().Cerrar());
    EXPECT_EQ(ErrorDe([] { Conexion().execute("DELETE FROM T"); }), vb::err::ObjectVariableNotSet);
    EXPECT_EQ(nombres(a_), (Nombres{"A"}));
    EXPECT_FALSE(fs::exists(fs::path(carpeta_) / "falta.mdb"));

    Conexion().InicializaBD(a_);
    // Opening an empty path leaves no usable database, not the file opened just before.
    Conexion().AbrirBD("");
    EXPECT_EQ(Conexion().openRecordset("SELECT * FROM T"), nullptr);
}

TEST_F(ConexionDAO, QuoteInsideATextIsStoredAndFound) {
    Conexion().InicializaBD(a_);
    // TextoSQL doubles the inner quote, so the name is stored with one quote.
    Conexion().execute("INSERT INTO T (NOMBRE) VALUES (" + svr::TextoSQL("D'ARTAGNAN") + ")");
    // The NOCASE collation lets the lower-case text find the upper-case row.
    auto rs = Conexion().openRecordset("SELECT NOMBRE FROM T WHERE NOMBRE = " + svr::TextoSQL("d'artagnan"));
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Value().str(), "D'ARTAGNAN");
    // Like takes "*" as its wildcard here, so "D'A*" counts the one name that begins that way.
    auto prefijo = Conexion().openRecordset("SELECT count(*) FROM T WHERE NOMBRE Like " + svr::TextoSQL("D'A*"));
    EXPECT_EQ(prefijo->Fields(0).Value().number(), 1);
    Conexion().Cerrar();
    EXPECT_EQ(nombres(a_), (Nombres{"A", "D'ARTAGNAN"}));
}

// The open recordset of another session blocks the commit past the wait. Cerrar raises Locked,
// still drops the database, and the insert is lost.
TEST_F(ConexionDAO, CommitThatCannotTakeEffectRaisesFromCerrar) {
    // Another session keeps reading the file past the wait for the lock.
    auto lector = dao::DBEngine::OpenDatabase(a_);
    auto rs = lector->OpenRecordset("SELECT * FROM T");
    Conexion().InicializaBD(a_);
    Conexion().execute("INSERT INTO T (NOMBRE) VALUES ('no llega')");
    EXPECT_EQ(ErrorDe([] { Conexion().Cerrar(); }), dao::err::Locked);
    EXPECT_FALSE(Conexion().BaseDatos());
    lector->Close();
    EXPECT_EQ(nombres(a_), (Nombres{"A"}));
}

TEST_F(ConexionDAO, FileLockedPastTheWaitIsTheErrorOfTheFirstStatement) {
    auto otra = dao::DBEngine::OpenDatabase(a_);
    // A transaction open in another session keeps the file locked past the wait. The first query
    // gives nullptr, and the statement raises Locked.
    otra->BeginTrans();
    Conexion().InicializaBD(a_);
    EXPECT_EQ(Conexion().openRecordset("SELECT * FROM T"), nullptr);
    EXPECT_EQ(ErrorDe([] { Conexion().execute("DELETE FROM T"); }), dao::err::Locked);
    otra->Close();
    EXPECT_EQ(nombres(a_), (Nombres{"A"}));
}

// The journal mode is not waited for at the open; the member that waited for the file sets it
// once it holds the lock, so its commit still empties the journal in place.
TEST_F(ConexionDAO, FileHeldAtTheOpenStillKeepsItsJournalMode) {
    // Another connection holds an exclusive lock for about 300 ms, so InicializaBD has to wait for
    // it.
    Sqlite otro(a_, true);
    otro.Ejecutar("BEGIN EXCLUSIVE");
    std::thread suelta([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        otro.Ejecutar("ROLLBACK");
    });
    Conexion().InicializaBD(a_);
    suelta.join();
    Conexion().execute("INSERT INTO T (NOMBRE) VALUES ('tras la espera')");
    Conexion().Cerrar();
    EXPECT_EQ(nombres(a_), (Nombres{"A", "tras la espera"}));
    const fs::path diario = a_ + "-journal";
    ASSERT_TRUE(fs::exists(diario));
    // A journal file of zero length shows that the commit emptied the journal in place instead of
    // removing it.
    EXPECT_EQ(fs::file_size(diario), 0u);
}

TEST_F(ConexionDAO, TwoProcessesWritingTheSameFileBothSucceed) {
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    // The child's exit code reports its result: 0 if it read back its own row, 2 if it did not, 3
    // if anything raised, and 1 if it never reached the end.
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        int resultado = 1;
        try {
            svr::cConexionDAO c;
            c.InicializaBD(a_);
            char listo = 1;
            (void)!write(tubo[1], &listo, 1);
            c.execute("INSERT INTO T (NOMBRE) VALUES ('hijo')");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            auto rs = c.openRecordset("SELECT NOMBRE FROM T WHERE ID = (SELECT MAX(ID) FROM T)");
            resultado = rs && rs->Fields(0).Value().str() == "hijo" ? 0 : 2;
            c.Cerrar();
        } catch (...) {
            resultado = 3;
        }
        // _exit ends the child without atexit handlers or static destructors, so the test process
        // state stays with the parent.
        _exit(resultado);
    }
    char listo = 0;
    // The parent blocks until the child has opened the file.
    ASSERT_EQ(read(tubo[0], &listo, 1), 1);  // the child holds the write lock now
    svr::cConexionDAO c;
    c.InicializaBD(a_);
    // The parent's insert waits for the child's lock until the child's Cerrar commits, which is
    // why "padre" is the last row.
    c.execute("INSERT INTO T (NOMBRE) VALUES ('padre')");
    auto rs = c.openRecordset("SELECT NOMBRE FROM T WHERE ID = (SELECT MAX(ID) FROM T)");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Fields(0).Value().str(), "padre");
    c.Cerrar();
    int estado = 0;
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    // The parent waited for the child's cycle to end, so its row came second.
    EXPECT_EQ(nombres(a_), (Nombres{"A", "hijo", "padre"}));
}

// Null becomes empty text, and every other value, Empty included, comes back unchanged.
TEST(General, QuitarNulo) {
    EXPECT_EQ(svr::QuitarNulo(vb::Null), vb::Variant(""));
    EXPECT_EQ(svr::QuitarNulo(""), vb::Variant(""));
    EXPECT_EQ(svr::QuitarNulo(int16_t{0}), vb::Variant(int16_t{0}));
    EXPECT_EQ(svr::QuitarNulo(vb::Variant()), vb::Variant());
    EXPECT_EQ(svr::QuitarNulo("x"), vb::Variant("x"));
}

TEST(General, ComaAPunto) {
    struct Caso {
        vb::Variant valor;
        vb::Variant esperado;
    };
    // Numbers pass through unchanged. In text only the first comma becomes a point, so "1,2,3"
    // gives "1.2,3".
    const Caso casos[] = {
        {33.5f, 33.5f},
        {12.25, 12.25},
        {int16_t{3}, int16_t{3}},
        {"33,5", "33.5"},
        {"1,2,3", "1.2,3"},
        {",5", ".5"},
        {"7", "7"},
    };
    for (const auto& c : casos) EXPECT_EQ(svr::ComaAPunto(c.valor), c.esperado);
}

TEST(General, TextoSQL) {
    // The text is wrapped in quotes and each inner quote is doubled, so two quotes become six in
    // all. Non-ASCII letters stay as they are.
    EXPECT_EQ(svr::TextoSQL(""), "''");
    EXPECT_EQ(svr::TextoSQL("D'ARTAGNAN"), "'D''ARTAGNAN'");
    EXPECT_EQ(svr::TextoSQL("''"), "''''''");
    EXPECT_EQ(svr::TextoSQL("Muñoz"), "'Muñoz'");
}

// Numbers and codes are written into statements as the runtime writes them, whole numbers and
// codes of digits too.
TEST(General, NumerosYCodigosComoLosEscribeElRuntime) {
    // NumeroSQL must write each double exactly as vb::CStr does, negative zero, huge values and
    // 0.1 + 0.2 included.
    for (const double n : {0.0, -0.0, 7.0, -20001.0, 1234567.0, 999999999999999.0, 1e15, 2.5, -0.125, 1e300,
                           0.1 + 0.2, 123456789012345678.0}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(svr::NumeroSQL(n), vb::CStr(vb::Variant(n)));
    }
    for (const char* c : {"", "0", "000", "069", "20", "20001", "000000000000001", "1234567890123456", "  20",
                          "2 0", "1E3", "&H10", "-5", "12A", "A"}) {
        SCOPED_TRACE(c);
        // A code is written as the number Val reads from it, so "069" is written as 69.
        EXPECT_EQ(svr::CodigoSQL(c), vb::CStr(vb::Variant(vb::Val(c))));
    }
}

}  // namespace
