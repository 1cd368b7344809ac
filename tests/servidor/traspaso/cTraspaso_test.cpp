#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Clases.h"
#include "_cTraspaso.h"
#include "com/Objeto.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

bool Traspasar(const std::string& ruta) {
    auto traspaso = com::CreateObject<SvrQuelva::_cTraspaso>("svrQuelva.cTraspaso");
    traspaso->mdbmod(ruta);
    traspaso->mdbPath(std::filesystem::path(ruta).parent_path().string());
    return traspaso->Traspaso();
}

std::string Bytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using Columnas = std::vector<std::pair<std::string, int16_t>>;

Columnas ColumnasDe(dao::Database& db, const std::string& tabla) {
    Columnas c;
    auto tablas = db.TableDefs();
    for (auto& campo : tablas(tabla)->Fields()) c.emplace_back(campo->Name(), campo->Type());
    return c;
}

std::vector<std::string> TablasGenerales(dao::Database& db) {
    std::vector<std::string> r;
    for (auto& t : db.TableDefs())
        if (vb::UCase(t->Name()) == "T00_GENERAL") r.push_back(t->Name());
    return r;
}

// Rows of a two-column query as (text of the first, value of the second).
std::vector<std::pair<std::string, vb::Variant>> Filas(dao::Database& db, const std::string& sql) {
    std::vector<std::pair<std::string, vb::Variant>> r;
    auto rs = db.OpenRecordset(sql);
    for (; !rs->Eof(); rs->MoveNext()) r.emplace_back(vb::CStr(rs->Fields(0).Value()), rs->Fields(1).Value());
    rs->Close();
    return r;
}

// A postal code as an older file holds it, and the number it must become.
struct Codigo {
    const char* antes;  // SQL literal
    int32_t despues;
};

const Codigo kPresentadores[] = {
    {"'20001'", 20001},
    {"'01001'", 1001},          // leading zeros are not kept
    {"' 48001'", 48001},        // blanks before the number are skipped
    {"'2000A'", 2000},          // the number the text begins with
    {"'ABC'", 0},               // no number
    {"''", 0},
    {"NULL", 0},                // never Null
    {"'99999999999'", 0},       // no 32-bit integer holds it
};
const Codigo kContribuyentes[] = {
    {"20001.0", 20001},         // a number of another type keeps its value
    {"1001", 1001},
    {"NULL", 0},
};

// A user database as an older installation left it: every table and column of the program's, but
// the postal code of presenters is text, that of taxpayers a double, the index of identity numbers
// is missing, and there is no settings table unless one is asked for.
void CrearBaseAntigua(const std::string& ruta, const std::string& general = "") {
    std::filesystem::copy_file(BasesPrueba::UsuarioVacia(), ruta);
    {
        Sqlite db(ruta, true);
        // The declared types are changed where they stand, so that each column keeps its place.
        db.Ejecutar(
            "DROP TABLE T00_GENERAL; DROP INDEX IX_T02_DNIC; PRAGMA writable_schema = ON;"
            "UPDATE sqlite_master SET sql = replace(sql, 'T01_CODPOSP INTEGER', 'T01_CODPOSP TEXT(5) COLLATE NOCASE') "
            "WHERE name = 'T01_PRESENTADORES';"
            "UPDATE sqlite_master SET sql = replace(sql, 'T02_CODPOSC INTEGER', 'T02_CODPOSC DOUBLE') "
            "WHERE name = 'T02_CONTRIBUYENTES';"
            "PRAGMA writable_schema = OFF;");
    }
    Sqlite db(ruta, true);
    for (auto& c : kPresentadores)
        db.Ejecutar(std::string("INSERT INTO T01_PRESENTADORES (T01_DNIP, T01_CODPOSP, T01_TELEFONOP) "
                                "VALUES ('12345678Z', ") + c.antes + ", 0)");
    for (auto& c : kContribuyentes)
        db.Ejecutar(std::string("INSERT INTO T02_CONTRIBUYENTES (T02_DNIC, T02_CODPOSC, T02_NOMMUNC) "
                                "VALUES ('12345678Z', ") + c.antes + ", 'Arvenza')");
    if (!general.empty())
        db.Ejecutar("CREATE TABLE " + general + " (T00_ActOnline SMALLINT NOT NULL DEFAULT -1, "
                    "T00_Idioma TEXT(9) COLLATE NOCASE DEFAULT ''); "
                    "INSERT INTO " + general + " VALUES (0, 'E');");
}

template <size_t N>
void EsperarCodigos(dao::Database& db, const std::string& sql, const Codigo (&esperados)[N]) {
    auto filas = Filas(db, sql);
    ASSERT_EQ(filas.size(), N);
    for (size_t i = 0; i < N; ++i) {
        EXPECT_EQ(filas[i].second.type(), vb::VarType::Long) << esperados[i].antes;
        EXPECT_EQ(vb::CLng(filas[i].second), esperados[i].despues) << esperados[i].antes;
    }
}

TEST(Traspaso, OldPostalCodesBecomeIntegerColumnsLastInTheirTablesWithTheNumericValueOfTheText) {
    BasesPrueba bases;
    auto ruta = bases.Ruta("Antigua.mdb");
    CrearBaseAntigua(ruta);

    EXPECT_FALSE(Traspasar(ruta));

    auto db = dao::DBEngine::OpenDatabase(ruta);
    // As many columns as a file this program makes.
    auto nueva = dao::DBEngine::OpenDatabase(bases.Mod());
    for (const auto& [tabla, codigo] : {std::pair{"T01_PRESENTADORES", "T01_CODPOSP"},
                                        std::pair{"T02_CONTRIBUYENTES", "T02_CODPOSC"}}) {
        const Columnas c = ColumnasDe(*db, tabla);
        EXPECT_EQ(c.size(), ColumnasDe(*nueva, tabla).size()) << tabla;
        EXPECT_EQ(c.back(), (std::pair<std::string, int16_t>{codigo, dao::dbLong})) << tabla;
    }
    nueva->Close();
    EsperarCodigos(*db, "Select T01_CSPR, T01_CODPOSP From T01_PRESENTADORES Order By T01_CSPR", kPresentadores);
    EsperarCodigos(*db, "Select T02_CSCO, T02_CODPOSC From T02_CONTRIBUYENTES Order By T02_CSCO", kContribuyentes);
    // The other columns keep their data.
    EXPECT_EQ(Filas(*db, "Select T02_CSCO, T02_NOMMUNC From T02_CONTRIBUYENTES").at(0).second, vb::Variant("Arvenza"));
    auto tablas = db->TableDefs();
    EXPECT_EQ(tablas("T01_PRESENTADORES")->Fields()("T01_CODPOSP").DefaultValue(), "0");
    EXPECT_EQ(tablas("T02_CONTRIBUYENTES")->Fields()("T02_CODPOSC").DefaultValue(), "0");
    // Keys still number new rows.
    db->Execute("Insert into T01_PRESENTADORES (T01_DNIP) Values ('87654321X')");
    EXPECT_EQ(Filas(*db, "Select T01_CSPR, T01_CODPOSP From T01_PRESENTADORES Where T01_DNIP = '87654321X'"),
              (std::vector<std::pair<std::string, vb::Variant>>{{"9", vb::Variant(int32_t{0})}}));
    db->Close();
}

TEST(Traspaso, FileWithoutSettingsTableGetsItWithItsOneRow) {
    BasesPrueba bases;
    auto ruta = bases.Ruta("Antigua.mdb");
    CrearBaseAntigua(ruta);

    EXPECT_FALSE(Traspasar(ruta));

    auto db = dao::DBEngine::OpenDatabase(ruta);
    EXPECT_EQ(TablasGenerales(*db), std::vector<std::string>{"T00_GENERAL"});
    // Every setting, as a new file holds it.
    auto nueva = dao::DBEngine::OpenDatabase(bases.Mod());
    EXPECT_EQ(ColumnasDe(*db, "T00_GENERAL"), ColumnasDe(*nueva, "T00_GENERAL"));
    nueva->Close();
    auto tablas = db->TableDefs();
    auto& actOnline = tablas("T00_GENERAL")->Fields()("T00_ActOnline");
    EXPECT_EQ(actOnline.DefaultValue(), "-1");
    EXPECT_TRUE(actOnline.Required());
    auto& idioma = tablas("T00_GENERAL")->Fields()("T00_Idioma");
    EXPECT_EQ(idioma.Size(), 9);
    EXPECT_FALSE(idioma.Required());
    EXPECT_TRUE(idioma.AllowZeroLength());
    auto filas = Filas(*db, "Select T00_ActOnline, T00_Idioma From T00_GENERAL");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].first, "-1");
    EXPECT_EQ(filas[0].second, vb::Variant("C"));
    db->Close();
}

TEST(Traspaso, SettingsTableUnderAnotherSpellingCountsAsPresentAndGetsNoNewRow) {
    BasesPrueba bases;
    auto ruta = bases.Ruta("Antigua.mdb");
    CrearBaseAntigua(ruta, "T00_General");

    EXPECT_FALSE(Traspasar(ruta));

    auto db = dao::DBEngine::OpenDatabase(ruta);
    EXPECT_EQ(TablasGenerales(*db), std::vector<std::string>{"T00_General"});
    auto filas = Filas(*db, "Select T00_ActOnline, T00_Idioma From T00_GENERAL");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].first, "0");
    EXPECT_EQ(filas[0].second, vb::Variant("E"));
    // The settings added since the file's two come last, as a new file holds them, with their
    // defaults, as in every other table.
    auto nueva = dao::DBEngine::OpenDatabase(bases.Mod());
    const Columnas ajustes = ColumnasDe(*db, "T00_General"), deNueva = ColumnasDe(*nueva, "T00_GENERAL");
    nueva->Close();
    ASSERT_GE(deNueva.size(), 2u);
    EXPECT_EQ(Columnas(ajustes.begin() + 2, ajustes.end()), Columnas(deNueva.begin() + 2, deNueva.end()));
    EXPECT_EQ(Filas(*db, "Select T00_Idioma, T00_CarpetaPdf From T00_GENERAL").at(0).second, vb::Variant(""));
    // The postal codes are converted all the same.
    EXPECT_EQ(ColumnasDe(*db, "T01_PRESENTADORES").back(), (std::pair<std::string, int16_t>{"T01_CODPOSP", dao::dbLong}));
    db->Close();
}

TEST(Traspaso, OldFileGetsTheIndexOfIdentityNumbers) {
    BasesPrueba bases;
    auto ruta = bases.Ruta("Antigua.mdb");
    CrearBaseAntigua(ruta);
    const std::string indice = "select count(*) from sqlite_master where type = 'index' and name = 'IX_T02_DNIC'";
    ASSERT_EQ(Sqlite(ruta).Valor(indice), "0");

    EXPECT_FALSE(Traspasar(ruta));

    EXPECT_EQ(Sqlite(ruta).Valor(indice), "1");
}

TEST(Traspaso, UpgradedFileIsLeftUntouched) {
    BasesPrueba bases;
    // The file the build ships, and an old file after its first upgrade.
    auto antigua = bases.Ruta("Antigua.mdb");
    CrearBaseAntigua(antigua);
    EXPECT_FALSE(Traspasar(antigua));
    for (const auto& ruta : {bases.Mod(), antigua}) {
        std::string antes = Bytes(ruta);
        EXPECT_FALSE(Traspasar(ruta));
        EXPECT_EQ(Bytes(ruta), antes) << ruta;
    }
}

// A file that is not a user database of this program is refused before anything changes, and
// the refusal names what it lacks (not the first statement it would break); a failure later in the
// upgrade leaves the file as it was too.
TEST(Traspaso, AFileWithoutTheStructureIsRefusedAndAFailureLeavesTheFileAsItWas) {
    constexpr int32_t kDesconocida = SvrQuelva::_cTraspaso::EstructuraDesconocida;
    struct Caso {
        const char* que;
        const char* cambio;
        int32_t numero;
        const char* dice;
    };
    const Caso casos[] = {
        {"a missing table", "DROP TABLE T02_CONTRIBUYENTES", kDesconocida, "lacks the table T02_CONTRIBUYENTES."},
        {"a missing column", "ALTER TABLE T02_CONTRIBUYENTES DROP COLUMN T02_DNIC", kDesconocida,
         "lacks the column T02_DNIC of the table T02_CONTRIBUYENTES."},
        {"a missing column of the settings", "CREATE TABLE T00_GENERAL (T00_ActOnline SMALLINT); INSERT INTO T00_GENERAL VALUES (1)",
         kDesconocida, "lacks the column T00_Idioma of the table T00_GENERAL."},
        {"settings without their row", "CREATE TABLE T00_GENERAL (T00_ActOnline SMALLINT, T00_Idioma TEXT(9))", kDesconocida,
         "lacks the row of settings in the table T00_GENERAL."},
        // The name of the index is taken: the columns are converted and the settings made before.
        {"a failure of the last step", "CREATE TABLE IX_T02_DNIC (x)", dao::err::General, "IX_T02_DNIC"},
    };
    BasesPrueba bases;
    for (const Caso& c : casos) {
        const std::string ruta = bases.Ruta(std::string(c.que) + ".mdb");
        CrearBaseAntigua(ruta);
        Sqlite(ruta, true).Ejecutar(c.cambio);
        const std::string antes = Bytes(ruta);
        try {
            Traspasar(ruta);
            ADD_FAILURE() << c.que << ": no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.numero) << c.que;
            EXPECT_NE(e.description().find(c.dice), std::string::npos) << c.que << ": " << e.description();
            if (c.numero == kDesconocida) {
                EXPECT_NE(e.description().find("'" + ruta + "'"), std::string::npos) << e.description();
            }
        }
        EXPECT_EQ(Bytes(ruta), antes) << c.que;
    }
}

TEST(Traspaso, MissingFileRisesTheEngineErrorAndCreatesNothing) {
    BasesPrueba bases;
    auto ruta = bases.Ruta("NoEsta.mdb");
    try {
        Traspasar(ruta);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::err::FileNotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

}  // namespace
