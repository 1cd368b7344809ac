// The tables and columns of the two built databases, as the database layer reads them back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Columnas.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "comun/VersionesPublicadas.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "vb/Conversion.h"

namespace {

using dao::dbDouble, dao::dbInteger, dao::dbLong, dao::dbMemo, dao::dbSingle, dao::dbText;
using Columnas = std::vector<std::pair<std::string, int16_t>>;
using Esquema = std::map<std::string, Columnas>;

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

// The tables and columns of the user database as the server's column tables name them, each in its
// table's order.
std::map<std::string, std::vector<std::string>> NombresDeLasTablas() {
    std::map<std::string, std::vector<std::string>> nombres;
    for (const svr::Tabla& t : svr::TablasUsuario())
        for (const svr::Columna& c : t.columnas) nombres[t.nombre].push_back(c.nombre);
    return nombres;
}

std::map<std::string, std::vector<std::string>> Nombres(const Esquema& e) {
    std::map<std::string, std::vector<std::string>> nombres;
    for (const auto& [tabla, columnas] : e)
        for (const auto& [columna, tipo] : columnas) nombres[tabla].push_back(columna);
    return nombres;
}

// The user database holds the tables and columns the server declares, and the layer reads each
// column a shipped version's file holds as that file's field type: users' files and new ones read
// alike.
TEST(Esquema, BuiltDatabasesHoldExactlyTheTablesAndColumnsOfTheSystem) {
    const Esquema usuario = Leer(BasesPrueba::UsuarioVacia().string());
    EXPECT_EQ(Nombres(usuario), NombresDeLasTablas());
    BasesPrueba bases;
    for (const auto& [version, sql] : VersionesPublicadas()) {
        const std::string ruta = bases.Ruta("publicada-" + std::to_string(version) + ".mdb");
        Sqlite(ruta, true).Ejecutar(sql);
        for (const auto& [tabla, columnas] : Leer(ruta)) {
            ASSERT_TRUE(usuario.count(tabla)) << tabla;
            const Columnas& hoy = usuario.at(tabla);
            ASSERT_GE(hoy.size(), columnas.size()) << tabla;
            EXPECT_EQ(Columnas(hoy.begin(), hoy.begin() + columnas.size()), columnas)
                << tabla << " as version " << version << " shipped it";
        }
    }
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
    for (const svr::Tabla& t : svr::TablasUsuario())
        if (t.fila.empty()) {
            EXPECT_EQ(db.Valor(std::string("select count(*) from ") + t.nombre), "0") << t.nombre;
        }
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
    // A text column of each counted table, to insert a row by.
    auto columnaDeTexto = [](const svr::Tabla& t) {
        for (const svr::Columna& c : t.columnas)
            if (c.EsTexto()) return std::string(c.nombre);
        return std::string();
    };
    for (const svr::Tabla& t : svr::TablasUsuario()) {
        if (t.numeracion != svr::Numeracion::Contador) continue;
        const std::string tabla = t.nombre, clave = t.columnasClave.at(0), columna = columnaDeTexto(t);
        db->Execute("Insert into " + tabla + " (" + columna + ") Values ('A')");
        db->Execute("Insert into " + tabla + " (" + clave + ", " + columna + ") Values (500, 'B')");
        db->Execute("Insert into " + tabla + " (" + columna + ") Values ('C')");
        EXPECT_EQ(maximo("Select " + clave + " From " + tabla + " Where " + columna + " = 'a'"), 1) << tabla;
        EXPECT_EQ(maximo("Select MAX(" + clave + ") From " + tabla), 501) << tabla;
    }
    // Every other keyed table: its key given twice, with a number in each number column and a letter
    // in each text one.
    for (const svr::Tabla& t : svr::TablasUsuario()) {
        if (t.numeracion != svr::Numeracion::Dada || t.columnasClave.empty()) continue;
        std::string columnas, valores;
        for (const char* c : t.columnasClave)
            for (const svr::Columna& columna : t.columnas)
                if (std::string(columna.nombre) == c) {
                    columnas += (columnas.empty() ? "" : ", ") + std::string(c);
                    valores += (valores.empty() ? "" : ", ") + std::string(columna.EsTexto() ? "'S'" : "7");
                }
        const std::string insertar = "Insert into " + std::string(t.nombre) + " (" + columnas + ") Values (" + valores + ")";
        db->Execute(insertar);
        db->Execute(insertar);
        EXPECT_EQ(maximo("Select count(*) From " + std::string(t.nombre)), 1) << insertar;
    }
    // The role and the number are parts of the parties' key.
    db->Execute("Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST) Values (7, 'T', 1)");
    db->Execute("Insert into T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST) Values (7, 'S', 2)");
    EXPECT_EQ(maximo("Select count(*) From T06_TERCEROS"), 3);
    db->Close();
}

}  // namespace
