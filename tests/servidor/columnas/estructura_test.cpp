// The stored columns as the built user database holds them and as the server declares them, held
// against the empty files each shipped version made: users' files have that structure.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Columnas.h"
#include "EstructuraFichero.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "comun/VersionesPublicadas.h"

namespace {

// A column as the tables declare it and as the engine keeps it: table, column, declared type and
// default ("" for none), and whether it refuses Null.
struct ColumnaGuardada {
    std::string tabla, columna, tipo, defecto;
    bool requerida;
    bool operator==(const ColumnaGuardada&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ColumnaGuardada& c) {
    return os << c.tabla << "." << c.columna << " " << c.tipo << " default " << c.defecto
              << (c.requerida ? " not null" : "");
}

// Each column of the file in its table's order.
std::vector<ColumnaGuardada> ColumnasDelFichero(const std::string& ruta) {
    Sqlite db(ruta);
    std::vector<ColumnaGuardada> columnas;
    for (auto& f : db.Filas("select m.name, c.name, c.type, ifnull(c.dflt_value, ''), c.\"notnull\" from sqlite_master m, "
                            "pragma_table_info(m.name) c where m.type = 'table' and m.name like 'T0%' "
                            "order by m.name, c.cid"))
        columnas.push_back({f[0], f[1], f[2], f[3], f[4] == "1"});
    return columnas;
}

// The same as the server's column tables declare them.
std::vector<ColumnaGuardada> ColumnasDeLasTablas() {
    std::vector<ColumnaGuardada> columnas;
    for (const svr::Tabla& t : svr::TablasUsuario())
        for (const svr::Columna& c : t.columnas)
            columnas.push_back({t.nombre, c.nombre, c.tipo, c.defecto ? c.defecto : "", c.requerida});
    return columnas;
}

// The empty file that a shipped version made, from its frozen schema.
std::string FicheroPublicado(const BasesPrueba& bases, int32_t version, const std::string& sql) {
    const std::string ruta = bases.Ruta("publicada-" + std::to_string(version) + ".mdb");
    Sqlite(ruta, true).Ejecutar(sql);
    return ruta;
}

// The schema a new file is made from and the column tables that read, write and upgrade files are
// one declaration: equal column by column, and the file records the tables' version.
TEST(Columnas, TheSchemaOfANewFileIsTheColumnTables) {
    EXPECT_EQ(ColumnasDelFichero(BasesPrueba::UsuarioVacia().string()), ColumnasDeLasTablas());
    EXPECT_EQ(Sqlite(BasesPrueba::UsuarioVacia().string()).Valor("PRAGMA user_version"),
              std::to_string(svr::VersionTablas()));
}

// A column may be added to the tables later, never renamed, retyped or dropped; nor may a key, an
// index, a collation or the row a new file holds change: every shipped file keeps being read and
// written by today's program. A new file of a shipped version is that version's file.
TEST(Columnas, ANewFileKeepsTheStructureOfEveryShippedVersion) {
    BasesPrueba bases;
    const EstructuraFichero nueva = LeerEstructura(BasesPrueba::UsuarioVacia().string());
    const auto versiones = VersionesPublicadas();
    ASSERT_FALSE(versiones.empty());
    for (const auto& [version, sql] : versiones) {
        SCOPED_TRACE("version " + std::to_string(version));
        const EstructuraFichero publicada = LeerEstructura(FicheroPublicado(bases, version, sql));
        if (version == svr::VersionTablas()) {
            EXPECT_EQ(nueva, publicada);
        }
        for (const auto& [nombre, tabla] : publicada.tablas) {
            const auto hoy = nueva.tablas.find(nombre);
            ASSERT_TRUE(hoy != nueva.tablas.end()) << nombre << " dropped";
            const auto& columnas = hoy->second.columnas;
            ASSERT_GE(columnas.size(), tabla.columnas.size()) << nombre;
            for (size_t i = 0; i < tabla.columnas.size(); ++i)
                EXPECT_EQ(columnas[i], tabla.columnas[i]) << nombre << ": shipped column " << i + 1;
            EXPECT_EQ(hoy->second.contador, tabla.contador) << nombre << ": the key's counter";
        }
        for (const auto& [nombre, indice] : publicada.indices) {
            const auto hoy = nueva.indices.find(nombre);
            ASSERT_TRUE(hoy != nueva.indices.end()) << "index " << nombre << " dropped";
            EXPECT_EQ(hoy->second, indice) << "index " << nombre;
        }
        for (const auto& [nombre, filas] : publicada.filas) {
            const auto& hoy = nueva.filas.at(nombre);
            ASSERT_EQ(hoy.size(), filas.size()) << nombre;
            for (size_t i = 0; i < filas.size(); ++i)
                EXPECT_EQ(std::vector<std::string>(hoy[i].begin(), hoy[i].begin() + filas[i].size()), filas[i])
                    << nombre << " row " << i + 1;
        }
    }
}

// The same of the column tables themselves, column by column: a shipped column is the first of its
// table's columns in its place, under its name, type, default and Null rule.
TEST(Columnas, TheColumnTablesKeepEveryShippedColumn) {
    BasesPrueba bases;
    std::map<std::string, std::vector<ColumnaGuardada>> tablas;
    for (auto& c : ColumnasDeLasTablas()) tablas[c.tabla].push_back(c);
    for (const auto& [version, sql] : VersionesPublicadas()) {
        SCOPED_TRACE("version " + std::to_string(version));
        std::map<std::string, std::vector<ColumnaGuardada>> publicada;
        for (auto& c : ColumnasDelFichero(FicheroPublicado(bases, version, sql))) publicada[c.tabla].push_back(c);
        for (auto& [tabla, columnas] : publicada) {
            ASSERT_GE(tablas[tabla].size(), columnas.size()) << tabla;
            EXPECT_EQ(std::vector<ColumnaGuardada>(tablas[tabla].begin(), tablas[tabla].begin() + columnas.size()),
                      columnas)
                << tabla;
        }
    }
}

// The tables as a static of this file lists them while the binary starts, before the statics of the
// server's files have started (its priority puts it first): a table missing there would be missing
// from every new file, upgrade and copy.
std::vector<std::string> NombresTablas() {
    std::vector<std::string> nombres;
    try {
        for (const svr::Tabla& t : svr::TablasUsuario()) nombres.emplace_back(t.nombre);
    } catch (const std::exception& e) {
        nombres.push_back(e.what());
    }
    return nombres;
}
const std::vector<std::string> kListadasAlEmpezar __attribute__((init_priority(101))) = NombresTablas();

TEST(Columnas, TheTablesListedAsTheBinaryStartsAreEveryTableItHolds) {
    EXPECT_EQ(kListadasAlEmpezar, NombresTablas());
    EXPECT_EQ(kListadasAlEmpezar.front(), "T00_GENERAL");
    EXPECT_EQ(kListadasAlEmpezar.back(), "T06_TERCEROS");
}

}  // namespace
