// The versions of the tables against the empty user databases that each earlier version shipped:
// a column names the version that added it, and today's start-up brings a file of every earlier
// version up to date, every row of every table kept.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Columnas.h"
#include "EstructuraFichero.h"
#include "cTraspaso.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "comun/VersionesPublicadas.h"
#include "vb/Cadenas.h"

namespace {

using Columnas = std::set<std::pair<std::string, std::string>>;  // table, column, in capitals

std::string Mayusculas(const std::string& s) { return vb::UCase(s); }

Columnas DelFichero(const std::string& ruta) {
    Columnas columnas;
    for (auto& f : Sqlite(ruta).Filas("select m.name, c.name from sqlite_master m, pragma_table_info(m.name) c "
                                      "where m.type = 'table' and m.name like 'T0%'"))
        columnas.insert({Mayusculas(f[0]), Mayusculas(f[1])});
    return columnas;
}

Columnas DeLasTablasHasta(int32_t version) {
    Columnas columnas;
    for (const svr::Tabla& t : svr::TablasUsuario())
        for (const svr::Columna& c : t.columnas)
            if (c.version <= version) columnas.insert({Mayusculas(t.nombre), Mayusculas(c.nombre)});
    return columnas;
}

std::string Hacer(const BasesPrueba& bases, int32_t version, const std::string& sql) {
    const std::string ruta = bases.Ruta("version-" + std::to_string(version) + ".mdb");
    Sqlite(ruta, true).Ejecutar(sql);
    return ruta;
}

// A column added to the tables with its version left at the first, or at one already shipped, is
// missing from the files of that version: the start-up would refuse every one of them.
TEST(Versiones, EachColumnNamesTheVersionThatAddedIt) {
    BasesPrueba bases;
    const auto versiones = VersionesPublicadas();
    ASSERT_FALSE(versiones.empty());
    for (const auto& [version, sql] : versiones) {
        SCOPED_TRACE("version " + std::to_string(version));
        const Columnas tablas = DeLasTablasHasta(version), fichero = DelFichero(Hacer(bases, version, sql));
        for (const auto& [tabla, columna] : tablas)
            EXPECT_TRUE(fichero.count({tabla, columna})) << tabla << "." << columna << " was not in the files of this version";
        for (const auto& [tabla, columna] : fichero)
            EXPECT_TRUE(tablas.count({tabla, columna})) << tabla << "." << columna << " is not in the tables";
    }
    EXPECT_GE(svr::VersionTablas(), versiones.rbegin()->first);
}

// A value the user types was never typed in the rows stored before its column: a record's column
// added later holds its empty value in them (an empty text in the form its row stores it), and
// declares it as its default, which rows written without the column take too (see Columnas.h).
// Only a setting declares another default.
TEST(Versiones, EachColumnAddedLaterDeclaresWhatEarlierRowsHold) {
    for (const svr::Tabla& t : svr::TablasUsuario())
        for (const svr::Columna& c : t.columnas) {
            if (c.version == svr::kPrimeraVersion) continue;
            const std::string declarado = c.defecto ? c.defecto : "none";
            EXPECT_EQ(declarado, t.AnterioresSQL(c))
                << t.nombre << "." << c.nombre << " declares the default " << declarado << ", not " << t.AnterioresSQL(c)
                << (t.anteriores == svr::Anteriores::Vacias
                        ? ": a column a user types, added after the first version, holds its empty value in the rows "
                          "stored before it (its empty text in the form its row stores it, or 0), so it declares that "
                          "value as its default"
                        : ": a setting added after the first version declares the default earlier installations take");
        }
}

// One row in every table, each column the file has given a value of its type.
void LlenarFilas(const std::string& ruta) {
    Sqlite db(ruta, true);
    for (auto& t : db.Filas("select name from sqlite_master where type = 'table' and name like 'T0%' "
                            "and name <> 'T00_GENERAL'")) {
        std::string nombres, valores;
        for (auto& c : db.Filas("select name, type from pragma_table_info('" + t[0] + "')")) {
            nombres += (nombres.empty() ? "" : ", ") + c[0];
            valores += (valores.empty() ? "" : ", ") + std::string(vb::UCase(c[1]).find("TEXT") != std::string::npos ? "'X'" : "1");
        }
        db.Ejecutar("insert into " + t[0] + " (" + nombres + ") values (" + valores + ")");
    }
}

// Each table's one row, column by column.
std::map<std::string, std::map<std::string, std::string>> FilasDe(const std::string& ruta) {
    Sqlite db(ruta);
    std::map<std::string, std::map<std::string, std::string>> filas;
    for (const svr::Tabla& t : svr::TablasUsuario())
        for (const svr::Columna& c : t.columnas)
            if (DelFichero(ruta).count({Mayusculas(t.nombre), Mayusculas(c.nombre)}))
                filas[t.nombre][c.nombre] = db.Valor(std::string("select ") + c.nombre + " from " + t.nombre);
    return filas;
}

TEST(Versiones, TodaysStartUpBringsAFileOfEachEarlierVersionUpWithEveryRowOfEveryTable) {
    BasesPrueba bases;
    for (const auto& [version, sql] : VersionesPublicadas()) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::string ruta = Hacer(bases, version, sql);
        LlenarFilas(ruta);
        const auto antes = FilasDe(ruta);

        svr::cTraspaso traspaso;
        traspaso.mdbmod(ruta);
        ASSERT_NO_THROW(traspaso.Traspaso());

        // Its keys and indexes are a new file's.
        const EstructuraFichero subida = LeerEstructura(ruta), nueva = LeerEstructura(BasesPrueba::UsuarioVacia().string());
        EXPECT_EQ(subida.indices, nueva.indices);
        for (const auto& [nombre, tabla] : nueva.tablas)
            EXPECT_EQ(subida.tablas.at(nombre).contador, tabla.contador) << nombre;

        Sqlite db(ruta);
        EXPECT_EQ(db.Valor("PRAGMA user_version"), std::to_string(svr::VersionTablas()));
        for (const svr::Tabla& t : svr::TablasUsuario()) {
            EXPECT_EQ(db.Valor(std::string("select count(*) from ") + t.nombre), "1") << t.nombre;
            for (const svr::Columna& c : t.columnas) {
                const auto tabla = antes.find(t.nombre);
                const bool tenia = tabla != antes.end() && tabla->second.count(c.nombre);
                if (tenia)
                    EXPECT_EQ(db.Valor(std::string("select ") + c.nombre + " from " + t.nombre),
                              tabla->second.at(c.nombre))
                        << t.nombre << "." << c.nombre;
                else
                    EXPECT_EQ(db.Valor(std::string("select ") + c.nombre + " = " + t.AnterioresSQL(c) + " from " + t.nombre), "1")
                        << t.nombre << "." << c.nombre << " added without what the rows stored before it hold";
            }
        }
    }
}

}  // namespace
