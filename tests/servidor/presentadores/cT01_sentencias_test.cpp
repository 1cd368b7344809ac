// The statement texts of the presenter record, built from its properties without a database.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Columnas.h"
#include "Nuevo.h"
#include "cT01.h"
#include "comun/SentenciaPorColumna.h"

namespace {

// Record from Nuevo with key 7 and an apostrophe in its name, so the statements must double the
// quote.
svr::cT01 Presentador() {
    svr::cT01 p = Nuevo("12345678Z", "D'ARTAGNAN GESTORES");
    p.KeyT01_CSPR(7);
    return p;
}

// The duplicate check uses <> on the key so a record never counts its own row. The new-record
// lookup selects the key by identity number alone.
TEST(SentenciasT01, OperacionesPorClaveYDni) {
    const svr::cT01 p = Presentador();
    struct Caso {
        std::string obtenida, esperada;
    } casos[] = {
        {p.SentenciaBorrar(), "Delete From T01_PRESENTADORES Where T01_CSPR=7"},
        {p.SentenciaExiste(),
         "Select count(*) From T01_PRESENTADORES Where T01_CSPR=7 And T01_DNIP='12345678Z'"},
        {p.SentenciaDniDuplicado(),
         "Select count(*) From T01_PRESENTADORES Where T01_CSPR<>7 And T01_DNIP='12345678Z'"},
        {p.SentenciaExistePresenAlta(),
         "Select T01_CSPR From T01_PRESENTADORES Where T01_DNIP='12345678Z'"},
        {p.SentenciaSeleccionar(), "Select * From T01_PRESENTADORES Where T01_CSPR=7"},
        {p.SentenciaDeclaracionesPresentador(),
         "Select Count(*) From T03_COMUNDECLA Where T03_CSPR=7"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtenida, c.esperada);
}

// Codes go in as the number their text begins with; texts with their quotes doubled. Checked
// column by column: a column added to the table changes none of these.
TEST(SentenciasT01, ModificarEInsertar) {
    // Expected literal for each non-key column. "01" becomes 1, "01001" 1001 and the empty
    // municipality code 0. The telephone "012345678" goes in as 12345678, while the empty
    // staircase stays ''.
    const svr::cT01 p = Presentador();
    const std::pair<const char*, const char*> valores[] = {
        {"T01_DNIP", "'12345678Z'"}, {"T01_NOMBREP", "'D''ARTAGNAN GESTORES'"}, {"T01_VIAP", "'CL'"},
        {"T01_DOMICILIOP", "'MAYOR'"}, {"T01_NUMEROP", "12"}, {"T01_LETRAP", "'B'"}, {"T01_ESCALERAP", "''"},
        {"T01_PISOP", "'3'"}, {"T01_MANOP", "'IZD'"}, {"T01_CODPROVP", "1"}, {"T01_CODPOSP", "1001"},
        {"T01_CODMUNP", "0"}, {"T01_NOMMUNP", "'GASTEIZ'"}, {"T01_TELEFONOP", "12345678"},
    };
    // columnas keeps every column in the order Columnas() gives. sinClave drops the key columns.
    std::vector<std::string> columnas, sinClave;
    for (const auto& c : svr::cT01::Columnas()) {
        columnas.emplace_back(c.columna.nombre);
        if (!c.clave) sinClave.emplace_back(c.columna.nombre);
    }

    const std::string modificar = p.SentenciaModificar();
    // rfind from position 0 returning 0 is a prefix test.
    EXPECT_EQ(modificar.rfind("Update T01_PRESENTADORES Set T01_DNIP='12345678Z', T01_NOMBREP=", 0), 0u) << modificar;
    std::string donde;
    std::vector<std::string> asignadas;
    std::map<std::string, std::string> asignado;
    // Splits the update into column/value pairs in statement order and writes its WHERE part into
    // donde.
    for (const auto& [c, v] : sentencia::Asignaciones(modificar, donde)) asignadas.push_back(c), asignado[c] = v;
    EXPECT_EQ(donde, "WHERE T01_CSPR=7");
    // Assignments follow the declared column order and never set the key.
    EXPECT_EQ(asignadas, sinClave);
    for (const auto& [columna, valor] : valores) EXPECT_EQ(asignado.at(columna), valor) << columna;

    struct Caso {
        bool traspaso;
        const char* inicio;
        const std::vector<std::string>& columnas;
    };
    // The ordinary insert leaves the key out. The transfer insert puts the key first, with the
    // record's value 7.
    for (const Caso& c : {Caso{false, "Insert into T01_PRESENTADORES (T01_DNIP, T01_NOMBREP, ", sinClave},
                          Caso{true, "Insert into T01_PRESENTADORES (T01_CSPR, T01_DNIP, ", columnas}}) {
        const std::string insertar = p.SentenciaInsertar(c.traspaso);
        EXPECT_EQ(insertar.rfind(c.inicio, 0), 0u) << insertar;
        EXPECT_NE(insertar.find(c.traspaso ? ") Values (7,'12345678Z'," : ") Values ('12345678Z',"), std::string::npos)
            << insertar;
        EXPECT_EQ(sentencia::ColumnasInsertar(insertar), c.columnas);
        const auto insertado = sentencia::ValoresInsertar(insertar);
        EXPECT_EQ(insertado.count("(values)"), 0u) << insertar;
        for (const auto& [columna, valor] : valores) EXPECT_EQ(insertado.at(columna), valor) << columna;
        if (c.traspaso) {
            EXPECT_EQ(insertado.at("T01_CSPR"), "7");
        }
    }
}

// Every search starts from keys 1 and up. A name or number prefix becomes Like 'prefix*' with
// quotes doubled. An empty Variant adds nothing, just as an empty string does. Order 2 sorts by
// identity number, and 1 or 0 by name.
TEST(SentenciasT01, Busqueda) {
    const std::string inicio =
        "Select T01_CSPR,T01_NOMBREP,T01_DNIP,T01_DOMICILIOP,T01_CODMUNP,T01_NOMMUNP From "
        "T01_PRESENTADORES Where T01_CSPR >= 1 ";
    struct Caso {
        vb::Variant nombre, dni;
        int16_t orden;
        std::string filtros;
    } casos[] = {
        {"", "", 1, " Order by T01_NOMBREP"},
        {vb::Variant(), vb::Variant(), 2, " Order by T01_DNIP"},
        {"GAR", "", 1, " And T01_NOMBREP Like 'GAR*' Order by T01_NOMBREP"},
        {"", "123", 2, " And T01_DNIP Like '123*' Order by T01_DNIP"},
        {"O'D", "X1", 1, " And T01_NOMBREP Like 'O''D*' And T01_DNIP Like 'X1*' Order by T01_NOMBREP"},
        {"", "", 0, " Order by T01_NOMBREP"},
    };
    int caso = 0;
    for (const auto& c : casos) {
        vb::Variant filtro = vb::Variant::Array(0, 2);
        filtro(0) = 0;
        filtro(1) = c.nombre;
        filtro(2) = c.dni;
        // A fresh record builds each text, so the filter and order alone decide the result.
        EXPECT_EQ(svr::cT01().SQLBusqueda(filtro, c.orden), inicio + c.filtros) << "case " << caso;
        ++caso;
    }
}

}  // namespace
