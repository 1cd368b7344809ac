// The tables and columns of the two built databases, as the database layer reads them back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "vb/Conversion.h"

namespace {

using dao::dbDouble, dao::dbInteger, dao::dbLong, dao::dbMemo, dao::dbSingle, dao::dbText;
using Columnas = std::vector<std::pair<std::string, int16_t>>;
using Esquema = std::map<std::string, Columnas>;

const Esquema kUsuario = {
    {"T00_GENERAL", {{"T00_ActOnline", dbInteger}, {"T00_Idioma", dbText}, {"T00_CarpetaPdf", dbMemo}}},
    {"T01_PRESENTADORES",
     {{"T01_CSPR", dbLong}, {"T01_DNIP", dbText}, {"T01_NOMBREP", dbText}, {"T01_VIAP", dbText},
      {"T01_DOMICILIOP", dbText}, {"T01_NUMEROP", dbLong}, {"T01_LETRAP", dbText},
      {"T01_ESCALERAP", dbText}, {"T01_PISOP", dbText}, {"T01_MANOP", dbText},
      {"T01_CODPROVP", dbInteger}, {"T01_CODPOSP", dbLong}, {"T01_CODMUNP", dbInteger},
      {"T01_NOMMUNP", dbText}, {"T01_TELEFONOP", dbLong}}},
    {"T02_CONTRIBUYENTES",
     {{"T02_CSCO", dbLong}, {"T02_TIPODNI", dbText}, {"T02_DNIC", dbText}, {"T02_NOMBREC", dbText},
      {"T02_VIAC", dbText}, {"T02_DOMICILIOC", dbText}, {"T02_NUMEROC", dbLong}, {"T02_LETRAC", dbText},
      {"T02_ESCALERAC", dbText}, {"T02_PISOC", dbText}, {"T02_MANOC", dbText}, {"T02_TIPODOMI", dbText},
      {"T02_PAIS", dbText}, {"T02_CODPROVC", dbInteger}, {"T02_NOMPROVC", dbText},
      {"T02_CODPOSC", dbLong}, {"T02_CODMUNC", dbInteger}, {"T02_NOMMUNC", dbText},
      {"T02_NUMSP", dbDouble}, {"T02_NUMTR", dbDouble}}},
    {"T03_COMUNDECLA",
     {{"T03_CSDE", dbLong}, {"T03_REFERENCIA", dbText}, {"T03_CSPR", dbLong}, {"T03_MODELO", dbText},
      {"T03_DNISP", dbText}, {"T03_NOMBRESP", dbText}, {"T03_FECHADT", dbLong}, {"T03_TOTAL", dbDouble},
      {"T03_MONEDA", dbText}}},
    {"T04_60XDECLA",
     {{"T04_CSDE", dbLong}, {"T04_CODCON", dbText}, {"T04_TIPODOC", dbText}, {"T04_NOTFED", dbText},
      {"T04_NUMPRO", dbText}, {"T04_IDENTIFICACION", dbText}, {"T04_CODPROV", dbInteger},
      {"T04_CODMUN", dbInteger}, {"T04_REFCAT1", dbText}, {"T04_RECIBI1", dbText}, {"T04_REFCAT2", dbText},
      {"T04_RECIBI2", dbText}, {"T04_REFCAT3", dbText}, {"T04_RECIBI3", dbText}, {"T04_VALORD", dbDouble},
      {"T04_EXENTO", dbText}, {"T04_NOSUJETO", dbText}, {"T04_BENEFICIO", dbText}, {"T04_BASEI", dbDouble},
      {"T04_PORRED", dbSingle}, {"T04_IMPRED", dbDouble}, {"T04_BASEL", dbDouble}, {"T04_TIPOIMP", dbSingle},
      {"T04_CUOTA", dbDouble}, {"T04_PORBON", dbSingle}, {"T04_IMPBON", dbDouble}}},
    {"T05_620DECLA",
     {{"T05_CSDE", dbLong}, {"T05_MARCA", dbText}, {"T05_POTENCIA", dbDouble}, {"T05_GASOLINA", dbText},
      {"T05_DIESEL", dbText}, {"T05_CILINDRADA", dbInteger}, {"T05_NBASTIDOR", dbText},
      {"T05_NMATRICULA", dbText}, {"T05_FECHAM", dbLong}, {"T05_ANOS", dbInteger}, {"T05_PRECIOCV", dbDouble},
      {"T05_EXENTO", dbText}, {"T05_BASEI", dbDouble}, {"T05_TIPOIMP", dbDouble}}},
    {"T06_TERCEROS",
     {{"T06_CSDE", dbLong}, {"T06_CLAVEST", dbText}, {"T06_CST", dbLong}, {"T06_CSCO", dbLong},
      {"T06_TIPODNI", dbText}, {"T06_DNIT", dbText}, {"T06_NOMBRET", dbText}, {"T06_VIAT", dbText},
      {"T06_DOMICILIOT", dbText}, {"T06_NUMEROT", dbLong}, {"T06_LETRAT", dbText}, {"T06_ESCALERAT", dbText},
      {"T06_PISOT", dbText}, {"T06_MANOT", dbText}, {"T06_TIPODOMI", dbText}, {"T06_PAIS", dbText},
      {"T06_CODPROVT", dbInteger}, {"T06_NOMPROVT", dbText}, {"T06_CODPOST", dbLong},
      {"T06_CODMUN", dbInteger}, {"T06_NOMMUN", dbText}, {"T06_PPARTI", dbSingle}}},
};

const Esquema kReferencia = {
    {"T07_PROVINCIAS", {{"T07_PRO_ID", dbInteger}, {"T07_PRO_CAS", dbText}, {"T07_PRO_EUS", dbText}}},
    {"T08_MUNICIPIOS", {{"T08_CODMUN", dbInteger}, {"T08_NOMMUN", dbText}}},
    {"T09_SIGLASVIA", {{"T09_CODIGO", dbText}, {"T09_CAS", dbText}, {"T09_EUS", dbText}}},
    {"T10_GENERAL",
     {{"T10_FECMIN", dbLong}, {"T10_FECMAX", dbLong}, {"T10_URLAct", dbText}, {"T10_BACKUP_TVC", dbText}}},
    {"T11_CONCEPTOS",
     {{"T11_MODELO", dbText}, {"T11_FECHA", dbLong}, {"T11_CODIGO", dbText}, {"T11_ORDEN", dbInteger},
      {"T11_DESCC", dbText}, {"T11_DESCE", dbText}, {"T11_CODEXT", dbText}, {"T11_SUJETOP", dbText},
      {"T11_TRANSMI", dbText}, {"T11_TIPODOC", dbText}, {"T11_PROVINCIA", dbText}, {"T11_REFCAT", dbText},
      {"T11_VALORD", dbText}, {"T11_EXENTO", dbText}, {"T11_TIPOIMP", dbDouble}}},
};

Esquema Leer(const std::string& ruta) {
    auto db = dao::DBEngine::OpenDatabase(ruta, false, true);
    Esquema e;
    for (auto& tabla : db->TableDefs()) {
        auto& columnas = e[tabla->Name()];
        for (auto& campo : tabla->Fields()) columnas.emplace_back(campo->Name(), campo->Type());
    }
    db->Close();
    return e;
}

TEST(Esquema, BuiltDatabasesHoldExactlyTheTablesAndColumnsOfTheSystem) {
    EXPECT_EQ(Leer(BasesPrueba::UsuarioVacia().string()), kUsuario);
    EXPECT_EQ(Leer((BasesPrueba::TablasConstruidas() / "QuelvaLec.mdb").string()), kReferencia);
}

TEST(Esquema, TextColumnsCompareWithoutCaseAndNoIndexDependsOnThatOrder) {
    for (const auto& base : {BasesPrueba::UsuarioVacia(), BasesPrueba::TablasConstruidas() / "QuelvaLec.mdb"}) {
        Sqlite db(base.string());
        // Every text column is declared with the collation the program replaces.
        for (auto& f : db.Filas("select m.name, c.name from sqlite_master m, pragma_table_info(m.name) c "
                                "where m.type = 'table' and m.name not like 'sqlite%' and c.type like 'TEXT%'"))
            EXPECT_EQ(db.Colacion(f[0], f[1]), "NOCASE") << base << " " << f[0] << "." << f[1];
        // No index entry sorts by it.
        EXPECT_EQ(db.Valor("select count(*) from sqlite_master m, pragma_index_list(m.name) i, "
                           "pragma_index_xinfo(i.name) x where m.type = 'table' and x.key = 1 "
                           "and upper(x.coll) = 'NOCASE'"),
                  "0")
            << base;
    }
}

TEST(Esquema, UserDatabaseShipsWithItsSettingsRowAndNoOtherRow) {
    Sqlite db(BasesPrueba::UsuarioVacia().string());
    EXPECT_EQ(db.Filas("select T00_ActOnline, T00_Idioma from T00_GENERAL"), (std::vector<Sqlite::Fila>{{"-1", "C"}}));
    for (const char* tabla : {"T01_PRESENTADORES", "T02_CONTRIBUYENTES", "T03_COMUNDECLA", "T04_60XDECLA",
                              "T05_620DECLA", "T06_TERCEROS"})
        EXPECT_EQ(db.Valor(std::string("select count(*) from ") + tabla), "0") << tabla;
}

// Keys through the database layer: counters number a new row above every stored key, also
// after a key was given; a second row under a stored key is skipped.
TEST(Esquema, CountersNumberAboveEveryKeyAndStoredKeysRefuseASecondRow) {
    BasesPrueba bases;
    auto db = dao::DBEngine::OpenDatabase(bases.Mod());
    auto maximo = [&](const std::string& sql) {
        auto rs = db->OpenRecordset(sql);
        int32_t n = vb::CLng(rs->Fields(0).Value());
        rs->Close();
        return n;
    };
    struct Contador {
        const char* tabla;
        const char* clave;
        const char* columna;
    };
    for (auto& c : {Contador{"T01_PRESENTADORES", "T01_CSPR", "T01_DNIP"},
                    Contador{"T02_CONTRIBUYENTES", "T02_CSCO", "T02_DNIC"},
                    Contador{"T03_COMUNDECLA", "T03_CSDE", "T03_REFERENCIA"}}) {
        std::string t = c.tabla;
        db->Execute("Insert into " + t + " (" + c.columna + ") Values ('A')");
        db->Execute("Insert into " + t + " (" + c.clave + ", " + c.columna + ") Values (500, 'B')");
        db->Execute("Insert into " + t + " (" + c.columna + ") Values ('C')");
        EXPECT_EQ(maximo("Select " + std::string(c.clave) + " From " + t + " Where " + c.columna + " = 'a'"), 1) << t;
        EXPECT_EQ(maximo("Select MAX(" + std::string(c.clave) + ") From " + t), 501) << t;
    }
    struct Clave {
        const char* insertar;
        const char* contar;
    };
    for (auto& c : {Clave{"Insert into T04_60XDECLA (T04_CSDE, T04_CODCON) Values (7, 'TIU')",
                          "Select count(*) From T04_60XDECLA"},
                    Clave{"Insert into T05_620DECLA (T05_CSDE, T05_MARCA) Values (7, 'X')",
                          "Select count(*) From T05_620DECLA"},
                    Clave{"Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST) Values (7, 'S', 1)",
                          "Select count(*) From T06_TERCEROS"}}) {
        db->Execute(c.insertar);
        db->Execute(c.insertar);
        EXPECT_EQ(maximo(c.contar), 1) << c.insertar;
    }
    // The role and the number are parts of the parties' key.
    db->Execute("Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST) Values (7, 'T', 1)");
    db->Execute("Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST) Values (7, 'S', 2)");
    EXPECT_EQ(maximo("Select count(*) From T06_TERCEROS"), 3);
    db->Close();
}

}  // namespace
