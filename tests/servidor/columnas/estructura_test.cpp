// The stored columns as the built user database holds them and as the server declares them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ColumnasDeHoy.h"
#include "Columnas.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"

namespace {

// Each column of the file in its table's order, its declared type and default as the engine keeps
// them, and whether it refuses Null.
std::vector<std::pair<ColumnaDeHoy, bool>> ColumnasDelFichero(const std::string& ruta) {
    Sqlite db(ruta);
    std::vector<std::pair<ColumnaDeHoy, bool>> columnas;
    for (auto& f : db.Filas("select m.name, c.name, c.type, ifnull(c.dflt_value, ''), c.\"notnull\" from sqlite_master m, "
                            "pragma_table_info(m.name) c where m.type = 'table' and m.name like 'T0%' "
                            "order by m.name, c.cid"))
        columnas.push_back({{f[0], f[1], f[2], f[3]}, f[4] == "1"});
    return columnas;
}

// The same as the server's column tables declare them.
std::vector<std::pair<ColumnaDeHoy, bool>> ColumnasDeLasTablas() {
    std::vector<std::pair<ColumnaDeHoy, bool>> columnas;
    for (const svr::Tabla& t : svr::TablasUsuario())
        for (const svr::Columna& c : t.columnas)
            columnas.push_back({{t.nombre, c.nombre, c.tipo, c.defecto ? c.defecto : ""}, c.requerida});
    return columnas;
}

TEST(Columnas, TheBuiltUserDatabaseHoldsEveryColumnUnderItsNameTypeAndDefault) {
    std::vector<ColumnaDeHoy> fichero;
    for (auto& [c, requerida] : ColumnasDelFichero(BasesPrueba::UsuarioVacia().string())) fichero.push_back(c);
    EXPECT_EQ(fichero, ColumnasDeHoy());
}

// The schema file that makes new user databases and the column tables that read, write and upgrade
// them are one declaration: equal column by column, and the file records the tables' version.
TEST(Columnas, TheSchemaOfANewFileIsTheColumnTables) {
    EXPECT_EQ(ColumnasDelFichero(BasesPrueba::UsuarioVacia().string()), ColumnasDeLasTablas());
    EXPECT_EQ(Sqlite(BasesPrueba::UsuarioVacia().string()).Valor("PRAGMA user_version"),
              std::to_string(svr::VersionTablas()));
}

// A column may be added to the tables later, never renamed, retyped or dropped: today's columns
// stay the first of their tables, in their order.
TEST(Columnas, TheColumnTablesKeepEveryColumnOfToday) {
    std::map<std::string, std::vector<ColumnaDeHoy>> tablas;
    for (auto& [c, requerida] : ColumnasDeLasTablas()) tablas[c.tabla].push_back(c);
    std::map<std::string, std::vector<ColumnaDeHoy>> hoy;
    for (const ColumnaDeHoy& c : ColumnasDeHoy()) hoy[c.tabla].push_back(c);
    ASSERT_EQ(tablas.size(), hoy.size());
    for (auto& [tabla, columnas] : hoy) {
        ASSERT_GE(tablas[tabla].size(), columnas.size()) << tabla;
        EXPECT_EQ(std::vector<ColumnaDeHoy>(tablas[tabla].begin(), tablas[tabla].begin() + columnas.size()), columnas)
            << tabla;
    }
}

}  // namespace
