// The mark a running copy holds on its database follows the database's name: a file put in its
// place from outside (a restore by hand, `mv` or `rsync`) is marked before the database layer opens
// it again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BaseTemporal.h"
#include "comun/OtraInstalacion.h"
#include "vb/FicheroJunto.h"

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

}  // namespace
