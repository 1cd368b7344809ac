// The stored columns as the built user database holds them and as the server declares them.
#include <gtest/gtest.h>

#include "ColumnasDeHoy.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"

namespace {

// Each column of the file in its table's order, its declared type and default as the engine keeps them.
std::vector<ColumnaDeHoy> ColumnasDelFichero(const std::string& ruta) {
    Sqlite db(ruta);
    std::vector<ColumnaDeHoy> columnas;
    for (auto& f : db.Filas("select m.name, c.name, c.type, ifnull(c.dflt_value, '') from sqlite_master m, "
                            "pragma_table_info(m.name) c where m.type = 'table' and m.name like 'T0%' "
                            "order by m.name, c.cid"))
        columnas.push_back({f[0], f[1], f[2], f[3]});
    return columnas;
}

TEST(Columnas, TheBuiltUserDatabaseHoldsEveryColumnUnderItsNameTypeAndDefault) {
    EXPECT_EQ(ColumnasDelFichero(BasesPrueba::UsuarioVacia().string()), ColumnasDeHoy());
}

}  // namespace
