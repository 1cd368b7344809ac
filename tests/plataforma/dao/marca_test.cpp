// The mark a running copy holds on its database follows the database's name: a file put in its
// place from outside (a restore by hand, `mv` or `rsync`) is marked before the database layer opens
// it again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BaseTemporal.h"
#include "comun/OtraInstalacion.h"
#include "comun/OtroPrograma.h"
#include "vb/Causas.h"
#include "vb/Marcas.h"

namespace {

class MarcaDeLaBase : public BaseTemporal {};

TEST_F(MarcaDeLaBase, UnaBasePuestaDesdeFueraEnSuSitioSeMarcaAntesDeAbrirla) {
    db_->Execute("CREATE TABLE T (A TEXT)");
    db_->Close();
    db_.reset();
    const auto marca = vb::MarcarEnUso(ruta_);
    ASSERT_TRUE(marca);
    // The restore by hand: another database, renamed over this one.
    const std::string nueva = carpeta_ + "/nueva.mdb";
    dao::DBEngine::CreateDatabase(nueva)->Execute("CREATE TABLE RESTAURADA (A TEXT)");
    ASSERT_EQ(std::rename(nueva.c_str(), ruta_.c_str()), 0);
    // The copy's next work on its data.
    db_ = dao::DBEngine::OpenDatabase(ruta_);
    EXPECT_EQ(valor("SELECT count(*) FROM sqlite_master WHERE name = 'RESTAURADA'").number(), 1);
    EXPECT_EQ(prueba::OtraInstalacionEscribe(ruta_), std::to_string(vb::kBaseAbierta));
    std::ifstream f(ruta_, std::ios::binary);
    std::string cabecera(15, '\0');
    f.read(cabecera.data(), 15);
    EXPECT_EQ(cabecera, "SQLite format 3") << "the database was replaced";
}

// Opening the database again, as a member does while another connection of this process is in the
// middle of its work, leaves that connection's engine locks in place, whether the copy marks the
// file or not: another program is still refused the file.
TEST_F(MarcaDeLaBase, AbrirLaBaseOtraVezNoQuitaLosCerrojosDeOtraConexion) {
    db_->Execute("CREATE TABLE T (A TEXT)");
    db_->Close();
    db_.reset();
    const std::pair<const char*, const char*> cerrojos[] = {
        {"read", "BEGIN; SELECT count(*) FROM T;"},
        {"write", "BEGIN IMMEDIATE;"},
    };
    for (const bool marcada : {false, true}) {
        for (const auto& [cerrojo, sql] : cerrojos) {
            SCOPED_TRACE(std::string(cerrojo) + (marcada ? " lock, marked" : " lock, not marked"));
            const auto marca = marcada ? vb::MarcarEnUso(ruta_) : nullptr;
            sqlite3* otra = nullptr;
            ASSERT_EQ(sqlite3_open_v2(ruta_.c_str(), &otra, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(otra, sql, nullptr, nullptr, nullptr), SQLITE_OK);
            ASSERT_FALSE(prueba::OtroTomaElExclusivo(ruta_)) << "the lock is not held";
            dao::DBEngine::OpenDatabase(ruta_)->Close();
            EXPECT_FALSE(prueba::OtroTomaElExclusivo(ruta_)) << "the lock was ended";
            sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(otra);
        }
    }
}

}  // namespace
