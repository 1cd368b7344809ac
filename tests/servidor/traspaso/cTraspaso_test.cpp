#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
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

// A user database as an older installation left it: the postal code of presenters is text,
// that of taxpayers a double, and there is no settings table unless one is asked for.
void CrearBaseAntigua(const std::string& ruta, const std::string& general = "") {
    Sqlite db(ruta, true);
    db.Ejecutar(
        "CREATE TABLE T01_PRESENTADORES (T01_CSPR INTEGER PRIMARY KEY AUTOINCREMENT, "
        "T01_DNIP TEXT(9) COLLATE NOCASE, T01_CODPOSP TEXT(5) COLLATE NOCASE, T01_TELEFONOP INTEGER);"
        "CREATE TABLE T02_CONTRIBUYENTES (T02_CSCO INTEGER PRIMARY KEY AUTOINCREMENT, "
        "T02_DNIC TEXT(9) COLLATE NOCASE, T02_CODPOSC DOUBLE, T02_NOMMUNC TEXT(25) COLLATE NOCASE);");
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
    EXPECT_EQ(ColumnasDe(*db, "T01_PRESENTADORES"),
              (Columnas{{"T01_CSPR", dao::dbLong}, {"T01_DNIP", dao::dbText},
                        {"T01_TELEFONOP", dao::dbLong}, {"T01_CODPOSP", dao::dbLong}}));
    EXPECT_EQ(ColumnasDe(*db, "T02_CONTRIBUYENTES"),
              (Columnas{{"T02_CSCO", dao::dbLong}, {"T02_DNIC", dao::dbText},
                        {"T02_NOMMUNC", dao::dbText}, {"T02_CODPOSC", dao::dbLong}}));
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
    EXPECT_EQ(ColumnasDe(*db, "T00_GENERAL"), (Columnas{{"T00_ActOnline", dao::dbInteger},
                                                        {"T00_Idioma", dao::dbText},
                                                        {"T00_CarpetaPdf", dao::dbMemo}}));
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
    // The settings added since come last, without a value.
    EXPECT_EQ(ColumnasDe(*db, "T00_General").back(), (std::pair<std::string, int16_t>{"T00_CarpetaPdf", dao::dbMemo}));
    EXPECT_TRUE(Filas(*db, "Select T00_Idioma, T00_CarpetaPdf From T00_GENERAL").at(0).second.isNull());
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

TEST(Traspaso, FailureRisesAndLeavesTheFileAsItWas) {
    BasesPrueba bases;
    auto ruta = bases.Ruta("Antigua.mdb");
    CrearBaseAntigua(ruta);
    // The presenters' column is converted before the taxpayers' table is found missing.
    Sqlite(ruta, true).Ejecutar("DROP TABLE T02_CONTRIBUYENTES");

    try {
        Traspasar(ruta);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::err::ItemNotFound);
    }

    Sqlite db(ruta);
    EXPECT_EQ(db.Valor("select type from pragma_table_info('T01_PRESENTADORES') where name = 'T01_CODPOSP'"), "TEXT(5)");
    EXPECT_EQ(db.Valor("select count(*) from pragma_table_info('T01_PRESENTADORES') where name = 'temp'"), "0");
    EXPECT_EQ(db.Valor("select group_concat(ifnull(T01_CODPOSP, 'null'), ',') from T01_PRESENTADORES"),
              "20001,01001, 48001,2000A,ABC,,null,99999999999");
    EXPECT_EQ(db.Valor("select count(*) from sqlite_master where name like 't00_general'"), "0");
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
