// The texts cT02 sends, character for character.
#include <gtest/gtest.h>

#include "Columnas.h"
#include "Registros.h"
#include "cT02.h"

namespace {

// Builds a record with key 42 and every field filled. Codes given as texts ("01", "01001", "069")
// come out of the statements unquoted and without leading zeros (1, 1001, 69). Empty texts stay as
// ''.
svr::cT02 Contribuyente() {
    svr::cT02 t;
    t.KeyT02_CSCO(42);
    t.datT02_TIPODNI("O");
    t.datT02_DNIC("12345678Z");
    t.datT02_NOMBREC("GARCIA LOPEZ, ANA");
    t.datT02_VIAC("CL");
    t.datT02_DOMICILIOC("MAYOR");
    t.datT02_NUMEROC(7);
    t.datT02_LETRAC("B");
    t.datT02_ESCALERAC("1");
    t.datT02_PISOC("3");
    t.datT02_MANOC("IZD");
    t.datT02_TIPODOMI("N");
    t.datT02_PAIS("");
    t.datT02_CODPROVC("01");
    t.datT02_NOMPROVC("");
    t.datT02_CODPOSC("01001");
    t.datT02_CODMUNC("069");
    t.datT02_NOMMUNC("VILLA");
    t.datT02_NUMSP(2);
    t.datT02_NUMTR(0);
    return t;
}

// The shared tail of both insert texts, from the document kind's value through the closing
// parenthesis. The two inserts differ only in whether the key column and its value 42 lead their
// lists.
const std::string kValores =
    "'O','12345678Z','GARCIA LOPEZ, ANA','CL','MAYOR',7,'B','1','3','IZD','N','',1,'',1001,69,"
    "'VILLA',2,0)";

// With false, T02_CSCO is left out of both the column list and the value list. With true, it comes
// first in each, followed by the same nineteen columns in the same order.
TEST(cT02Sentencias, InsertarNormalYTraspaso) {
    svr::cT02 t = Contribuyente();
    EXPECT_EQ(t.SentenciaInsertar(false),
              "Insert into T02_CONTRIBUYENTES (T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, "
              "T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, T02_ESCALERAC, T02_PISOC, T02_MANOC, "
              "T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, T02_CODPOSC, T02_CODMUNC, "
              "T02_NOMMUNC, T02_NUMSP, T02_NUMTR) Values (" + kValores);
    EXPECT_EQ(t.SentenciaInsertar(true),
              "Insert into T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, "
              "T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, T02_ESCALERAC, T02_PISOC, "
              "T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, T02_CODPOSC, "
              "T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) Values (42," + kValores);
}

// The update sets every column except the key, in the insert's order. The key appears only in the
// WHERE clause.
TEST(cT02Sentencias, Modificar) {
    EXPECT_EQ(Contribuyente().SentenciaModificar(),
              "Update T02_CONTRIBUYENTES Set T02_TIPODNI='O', T02_DNIC='12345678Z', "
              "T02_NOMBREC='GARCIA LOPEZ, ANA', T02_VIAC='CL', T02_DOMICILIOC='MAYOR', "
              "T02_NUMEROC=7, T02_LETRAC='B', T02_ESCALERAC='1', T02_PISOC='3', T02_MANOC='IZD', "
              "T02_TIPODOMI='N', T02_PAIS='', T02_CODPROVC=1, T02_NOMPROVC='', T02_CODPOSC=1001, "
              "T02_CODMUNC=69, T02_NOMMUNC='VILLA', T02_NUMSP=2, T02_NUMTR=0 WHERE T02_CSCO=42");
}

// The duplicate query leaves out the record's own key. It matches the number under binary
// collation in two spellings, here 12345678Z and 12345678z, which differ only in the case of the
// final letter. It also adds a plain comparison. The registration query asks the same two
// spellings as two selects joined by Union All.
TEST(cT02Sentencias, ConsultasPorClaveYPorDni) {
    svr::cT02 t = Contribuyente();
    EXPECT_EQ(t.SentenciaExiste(),
              "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO=42 And T02_DNIC='12345678Z'");
    EXPECT_EQ(t.SentenciaDniDuplicado(),
              "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO<>42 And "
              "T02_DNIC COLLATE BINARY In ('12345678Z','12345678z') And T02_DNIC='12345678Z'");
    EXPECT_EQ(t.SentenciaExisteContribAlta(),
              "Select T02_CSCO From T02_CONTRIBUYENTES Where T02_DNIC COLLATE BINARY='12345678Z' And "
              "T02_DNIC='12345678Z' Union All Select T02_CSCO From T02_CONTRIBUYENTES Where "
              "T02_DNIC COLLATE BINARY='12345678z' And T02_DNIC='12345678Z'");
    EXPECT_EQ(t.SentenciaSeleccionar(), "Select * From T02_CONTRIBUYENTES WHERE T02_CSCO=42");
    EXPECT_EQ(t.SentenciaBorrar(), "Delete From T02_CONTRIBUYENTES Where T02_CSCO=42");
}

// Keys above the 16-bit range and codes that are not numbers stay sound texts.
TEST(cT02Sentencias, ClavesGrandesYCodigosSinNumero) {
    // 40000 does not fit in 16 bits. The statements must still write it in full.
    svr::cT02 t = Contribuyente();
    t.KeyT02_CSCO(40000);
    // An empty province is written as 0, and leading blanks are dropped from the postal code, so "
    // 20001" becomes 20001. A code that is not a number, "X1", is written as 0, and a seven-digit
    // counter is written as it is.
    t.datT02_CODPROVC("");
    t.datT02_CODPOSC("  20001");
    t.datT02_CODMUNC("X1");
    t.datT02_NUMSP(1234567);
    EXPECT_EQ(t.SentenciaBorrar(), "Delete From T02_CONTRIBUYENTES Where T02_CSCO=40000");
    // The search only looks for the fragment. When it fails, the streamed message prints the whole
    // update so the difference can be seen.
    EXPECT_NE(t.SentenciaModificar().find("T02_CODPROVC=0, T02_NOMPROVC='', T02_CODPOSC=20001, "
                                          "T02_CODMUNC=0, T02_NOMMUNC='VILLA', T02_NUMSP=1234567,"),
              std::string::npos)
        << t.SentenciaModificar();
}

// A single quote inside any text is doubled. This holds in a WHERE value, in an update assignment
// and in an insert value alike.
TEST(cT02Sentencias, ComillasDobladasEnCadaTexto) {
    svr::cT02 t = Contribuyente();
    t.datT02_DNIC("X'1");
    t.datT02_NOMBREC("D'ARTAGNAN");
    t.datT02_NOMMUNC("L'ESTANY");
    EXPECT_EQ(t.SentenciaExiste(),
              "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO=42 And T02_DNIC='X''1'");
    EXPECT_NE(t.SentenciaModificar().find("T02_NOMBREC='D''ARTAGNAN'"), std::string::npos);
    EXPECT_NE(t.SentenciaInsertar(false).find("'L''ESTANY'"), std::string::npos);
}

// Builds the filter array that the search builders read. NoLeido is set to 0, and the name and
// number are placed as given, so either can be Null.
vb::Variant Filtro(vb::Variant nombre, vb::Variant dni) {
    vb::Variant a = vb::Variant::Array(0, SvrQuelva::arrayValoresNombreDni::Ultimo);
    a(SvrQuelva::arrayValoresNombreDni::NoLeido) = 0;
    a(SvrQuelva::arrayValoresNombreDni::NOMBRE) = nombre;
    a(SvrQuelva::arrayValoresNombreDni::DNI) = dni;
    return a;
}

// orden 1 sorts by name and 2 by number. The last table entry shows that any other value also
// sorts by name.
struct CasoBusqueda {
    vb::Variant nombre;
    vb::Variant dni;
    int16_t orden;
    std::string filtros;  // after "Where T02_CSCO >= 1 "
};

// A name adds a Like with '*' appended. A number adds a binary range whose upper bound is the
// prefix with its last character raised by one ('123' gives '124', '1' gives '2'), and then a
// Like. When both are given, the name filter comes first. Empty and Null act the same.
const CasoBusqueda kBusquedas[] = {
    {"", "", 1, " Order by T02_NOMBREC"},
    {"", "", 2, " Order by T02_DNIC"},
    {vb::Null, vb::Null, 1, " Order by T02_NOMBREC"},
    {"GAR", "", 1, " And T02_NOMBREC Like 'GAR*' Order by T02_NOMBREC"},
    // The identity number's beginning is also asked of its index, as ranges.
    {"", "123", 2,
     " And (T02_DNIC COLLATE BINARY >= '123' And T02_DNIC COLLATE BINARY < '124') And T02_DNIC Like '123*' Order by T02_DNIC"},
    {"GAR", "1", 2,
     " And T02_NOMBREC Like 'GAR*' And (T02_DNIC COLLATE BINARY >= '1' And T02_DNIC COLLATE BINARY < '2') And T02_DNIC Like "
     "'1*' Order by T02_DNIC"},
    {"D'AR", "", 1, " And T02_NOMBREC Like 'D''AR*' Order by T02_NOMBREC"},
    // Pattern characters keep their meaning inside a prefix.
    {"G?R", "", 1, " And T02_NOMBREC Like 'G?R*' Order by T02_NOMBREC"},
    // An order the callers never send lists by name rather than ending the text with no column.
    {"", "", 0, " Order by T02_NOMBREC"},
};

// All three builders share the same filter tail. The count text is that tail cut before " Order by
// ". For the "GAR" case this gives " And T02_NOMBREC Like 'GAR*'". With no filter the cut is
// empty, so only the prefix and its trailing blank remain.
TEST(cT02Sentencias, BusquedaYBusquedaTodo) {
    const std::string busqueda =
        "Select T02_CSCO,T02_NOMBREC,T02_DNIC,T02_DOMICILIOC,T02_CODMUNC,T02_NOMMUNC,T02_NUMSP,"
        "T02_NUMTR From T02_CONTRIBUYENTES Where T02_CSCO >= 1 ";
    // The whole-row list has twenty columns in table order, except that the postal code is moved
    // to the end.
    const std::string todo =
        "Select T02_CSCO,T02_TIPODNI,T02_DNIC,T02_NOMBREC,T02_VIAC,T02_DOMICILIOC,T02_NUMEROC,"
        "T02_LETRAC,T02_ESCALERAC,T02_PISOC,T02_MANOC,T02_TIPODOMI,T02_PAIS,T02_CODPROVC,"
        "T02_NOMPROVC,T02_CODMUNC,T02_NOMMUNC,T02_NUMSP,T02_NUMTR,T02_CODPOSC From "
        "T02_CONTRIBUYENTES Where T02_CSCO >= 1 ";
    // A default object is enough, because only the filter and the order shape these texts.
    svr::cT02 t;
    for (const auto& c : kBusquedas) {
        vb::Variant filtro = Filtro(c.nombre, c.dni);
        EXPECT_EQ(t.SQLBusqueda(filtro, c.orden), busqueda + c.filtros);
        EXPECT_EQ(t.SQLBusquedaTodo(filtro, c.orden), todo + c.filtros);
        EXPECT_EQ(t.SQLCuentaBusqueda(filtro),
                  "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO >= 1 " +
                      c.filtros.substr(0, c.filtros.find(" Order by ")));
    }
}

// The whole-row list is made from the column table: a column the list's layout has no place for
// would shift the postal code, which comes last, onto another entry.
TEST(cT02Sentencias, TheWholeRowListHasAPlaceForEachColumn) {
    // The whole-row list layout needs exactly Ultimo + 1 places, so a column added to the table
    // without a place in the layout fails here.
    EXPECT_EQ(svr::cT02::Columnas().size(), size_t{SvrQuelva::vBufferListaContribuyentesTodo::Ultimo + 1});
}

}  // namespace
