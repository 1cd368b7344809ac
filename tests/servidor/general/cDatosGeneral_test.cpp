/*
 * Tests the general-data member object against the two test databases: the user one for the
 * language and update settings, the PDF folder and the table counts, the reference one for the
 * date limits, update address, pick lists and look-ups by code. Each test shapes its fixture by
 * writing straight to a file through Sqlite, then builds a new object for each call with Sobre, so
 * every value checked is read back from the file and not from an earlier object. Failures are
 * caught by ErrorDe and compared as numbers, either with a vb::err code or just against 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Registros.h"
#include "cDatosGeneral.h"
#include "comun/BasesPrueba.h"
#include "comun/Errores.h"
#include "comun/Sqlite.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

using namespace SvrQuelva;

// gtest builds a new fixture for each test, so each test gets its own BasesPrueba member and the
// paths it hands out.
class DatosGeneral : public ::testing::Test {
protected:
    // A fresh object on the user database (the settings and the counts).
    std::unique_ptr<_cDatosGeneral> SobreMod() { return Sobre(bases_.Mod()); }
    // A fresh object on the reference database (lists, look-ups, limits, address).
    std::unique_ptr<_cDatosGeneral> SobreLec() { return Sobre(bases_.Lec()); }
    // Returns the svr object through its _cDatosGeneral interface. mdbname only names the file and
    // checks nothing here: a path that names no file fails later, in the first member that reads
    // or writes (see ADatabaseThatCannotBeOpenedFailsTheMember).
    static std::unique_ptr<_cDatosGeneral> Sobre(const std::string& ruta) {
        auto dg = std::make_unique<svr::cDatosGeneral>();
        dg->mdbname(ruta);
        return dg;
    }

    // Mod and Lec give the paths of the user and reference databases. Ruta builds other paths; one
    // test uses it for a file that does not exist.
    BasesPrueba bases_;
};

// ---------------------------------------------------------------------------------------------
// Settings

TEST_F(DatosGeneral, BuiltDatabasesGiveTheShippedSettings) {
    EXPECT_EQ(SobreMod()->ObtenerActOnline(), -1);
    EXPECT_EQ(SobreMod()->DameIdioma(), "C");
    EXPECT_EQ(SobreLec()->ObtenerURLAct(), "");
    vb::Variant fechas;
    SobreLec()->DameFechaMinimaMaxima(fechas);
    // The limits come back as a one-dimension array whose upper bound is
    // vBufferFechaMinimaMaxima::Ultimo. Its entries are read through that buffer's indexes, not
    // through fixed positions.
    ASSERT_EQ(fechas.UBound(), vBufferFechaMinimaMaxima::Ultimo);
    EXPECT_EQ(vb::CLng(fechas(vBufferFechaMinimaMaxima::FECMIN)), 19900101);
    EXPECT_EQ(vb::CLng(fechas(vBufferFechaMinimaMaxima::FECMAX)), 20301231);
}

TEST_F(DatosGeneral, SettingsAsStoredAreReadTrimmed) {
    // The two texts are pasted into the UPDATE as SQL literals, so the quotes are SQL syntax and
    // the spaces inside them are stored. The reader must trim those spaces: 'C ' reads back as
    // "C", '  E' as "E", and '' as empty text.
    struct Caso {
        const char* actOnline;
        const char* idioma;
        int16_t esperadoAct;
        const char* esperadoIdioma;
    } casos[] = {
        {"0", "'E'", 0, "E"},
        {"1", "'C '", 1, "C"},
        {"-1", "'  E'", -1, "E"},
        {"1", "''", 1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        // The UPDATE has no WHERE, so it sets both columns on every row of the table. Fresh
        // objects then read the values back.
        Sqlite(bases_.Mod(), true).Ejecutar(std::string("UPDATE T00_GENERAL SET T00_ActOnline=") + c.actOnline +
                                          ", T00_Idioma=" + c.idioma);
        EXPECT_EQ(SobreMod()->ObtenerActOnline(), c.esperadoAct);
        EXPECT_EQ(SobreMod()->DameIdioma(), c.esperadoIdioma);
    }
}

TEST_F(DatosGeneral, EmptySettingsTablesGiveZeroEmptyTextAndEmptyLimits) {
    // With the settings row gone from both files, each reader gives a value instead of an error:
    // 0, "", "" and a two-entry array of Empty limits.
    Sqlite(bases_.Mod(), true).Ejecutar("DELETE FROM T00_GENERAL");
    Sqlite(bases_.Lec(), true).Ejecutar("DELETE FROM T10_GENERAL");
    EXPECT_EQ(SobreMod()->ObtenerActOnline(), 0);
    EXPECT_EQ(SobreMod()->DameIdioma(), "");
    EXPECT_EQ(SobreLec()->ObtenerURLAct(), "");
    // It starts as the scalar 7 so the test can show that the member replaces it with a new array,
    // bounds 0 to 1 and both entries Empty.
    vb::Variant fechas = 7;
    SobreLec()->DameFechaMinimaMaxima(fechas);
    ASSERT_EQ(fechas.LBound(), 0);
    ASSERT_EQ(fechas.UBound(), 1);
    EXPECT_TRUE(fechas(0).isEmpty());
    EXPECT_TRUE(fechas(1).isEmpty());
}

// A user's setting with no value is its column's default, as in every table of the user database;
// the reference database's settings are the program's own, and a Null there still raises.
TEST_F(DatosGeneral, ANullUserSettingIsItsDefaultAndANullReferenceSettingRaises) {
    Sqlite(bases_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma=NULL");
    Sqlite(bases_.Lec(), true).Ejecutar("UPDATE T10_GENERAL SET T10_URLAct=NULL");
    EXPECT_EQ(SobreMod()->DameIdioma(), "");
    EXPECT_EQ(ErrorDe([&] { SobreLec()->ObtenerURLAct(); }), vb::err::InvalidUseOfNull);
}

TEST_F(DatosGeneral, LanguageIsStoredTrimmedAndQuotesStayText) {
    // Each expected value is the input trimmed: " C " reads back as "C", and "E'" reads back with
    // its quote. This shows the text is stored as data and not pasted into the statement.
    for (const char* idioma : {"E", " C ", "E'"}) {
        SCOPED_TRACE(idioma);
        SobreMod()->CambiarIdioma(idioma);
        EXPECT_EQ(SobreMod()->DameIdioma(), vb::Trim(idioma));
    }
    // Three changes still leave one row: storing updates the existing row and does not add one.
    EXPECT_EQ(Sqlite::Marcada(bases_.Mod()).Filas("SELECT count(*) FROM T00_GENERAL")[0][0], "1");
}

TEST_F(DatosGeneral, UpdateSettingIsStoredAsANumber) {
    for (int16_t valor : {0, 1, -1}) {
        // Storing returns an Empty value when it succeeds. The loop covers the three values the
        // setting takes here.
        EXPECT_TRUE(SobreMod()->GuardarActOnline(valor).isEmpty());
        EXPECT_EQ(SobreMod()->ObtenerActOnline(), valor);
    }
    // Text that holds a number is converted, so "1" is stored as 1.
    EXPECT_TRUE(SobreMod()->GuardarActOnline(std::string("1")).isEmpty());
    EXPECT_EQ(SobreMod()->ObtenerActOnline(), 1);
    // Text that is no number never reaches the statement.
    EXPECT_EQ(ErrorDe([&] { SobreMod()->GuardarActOnline(std::string("0, T00_Idioma='X'")); }),
              vb::err::TypeMismatch);
    // The refused call changed nothing: the setting is still the 1 stored before it, and the
    // language is still the shipped "C".
    EXPECT_EQ(SobreMod()->ObtenerActOnline(), 1);
    EXPECT_EQ(SobreMod()->DameIdioma(), "C");
}

TEST_F(DatosGeneral, StoringASettingOnATableWithoutItsRowAddsTheRow) {
    // With no settings row, storing one value inserts a row, and its other columns take their
    // defaults. After the language is stored, the update setting reads -1. After the update
    // setting is stored, the language reads "".
    Sqlite(bases_.Mod(), true).Ejecutar("DELETE FROM T00_GENERAL");
    SobreMod()->CambiarIdioma("E");
    EXPECT_EQ(SobreMod()->DameIdioma(), "E");
    EXPECT_EQ(SobreMod()->ObtenerActOnline(), -1);  // the table's default

    Sqlite(bases_.Mod(), true).Ejecutar("DELETE FROM T00_GENERAL");
    SobreMod()->GuardarActOnline(int16_t{0});
    EXPECT_EQ(SobreMod()->ObtenerActOnline(), 0);
    EXPECT_EQ(SobreMod()->DameIdioma(), "");
    // A second store on the inserted row updates it. The direct query then finds a single row that
    // holds both stored values.
    SobreMod()->CambiarIdioma("C");
    auto filas = Sqlite::Marcada(bases_.Mod()).Filas("SELECT T00_ActOnline, T00_Idioma FROM T00_GENERAL");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0], (Sqlite::Fila{"0", "C"}));
}

// The folder of the PDF files is kept as it was given, whatever it holds; none is "", also on a
// table without its row, which storing one adds.
TEST_F(DatosGeneral, ThePdfFolderIsKeptAsGiven) {
    // A freshly built user database holds no folder, and it reads as "".
    EXPECT_EQ(SobreMod()->DameCarpetaPdf(), "");
    // The values hold spaces, a quote, a comma, letters outside ASCII, and also empty text. Each
    // one must read back exactly as given, with no trimming.
    for (const char* carpeta : {"/home/ane/Impresos", "/home/ane/Documentos/Mis PDF de O'Neil, año 2024", ""}) {
        SCOPED_TRACE(carpeta);
        SobreMod()->GuardarCarpetaPdf(carpeta);
        EXPECT_EQ(SobreMod()->DameCarpetaPdf(), carpeta);
    }
    // A Null folder reads as "". Setting it leaves the rest of the row alone: the language is
    // still "C".
    Sqlite(bases_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_CarpetaPdf=NULL");
    EXPECT_EQ(SobreMod()->DameCarpetaPdf(), "");
    EXPECT_EQ(SobreMod()->DameIdioma(), "C");

    // On a table with no row the folder reads as "". Storing it inserts the row, and the update
    // setting takes the table's default of -1.
    Sqlite(bases_.Mod(), true).Ejecutar("DELETE FROM T00_GENERAL");
    EXPECT_EQ(SobreMod()->DameCarpetaPdf(), "");
    SobreMod()->GuardarCarpetaPdf("/tmp/pdf");
    EXPECT_EQ(SobreMod()->DameCarpetaPdf(), "/tmp/pdf");
    EXPECT_EQ(SobreMod()->ObtenerActOnline(), -1);  // the table's default
}

// ---------------------------------------------------------------------------------------------
// Counts

TEST_F(DatosGeneral, CountsOfTheUserTables) {
    // All three counts are 0 on the built user database.
    EXPECT_EQ(SobreMod()->NumeroDeclaraciones(), 0);
    EXPECT_EQ(SobreMod()->NumeroContribuyentes(), 0);
    EXPECT_EQ(SobreMod()->NumeroPresentadores(), 0);
    Sqlite bd(bases_.Mod(), true);
    bd.Ejecutar("INSERT INTO T03_COMUNDECLA (T03_MODELO) VALUES ('60A'),('620')");
    bd.Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_DNIC) VALUES ('1'),('2'),('3')");
    // More presenters than a 16-bit count holds.
    bd.Ejecutar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<40000) "
                "INSERT INTO T01_PRESENTADORES (T01_DNIP) SELECT i FROM n");
    EXPECT_EQ(SobreMod()->NumeroDeclaraciones(), 2);
    EXPECT_EQ(SobreMod()->NumeroContribuyentes(), 3);
    EXPECT_EQ(SobreMod()->NumeroPresentadores(), 40000);
}

TEST_F(DatosGeneral, ADatabaseThatCannotBeOpenedFailsTheMember) {
    // Building on the missing path does not raise, and each member raises once it runs. The test
    // only checks that there is an error, not which one.
    auto dg = Sobre(bases_.Ruta("no-existe.mdb"));
    EXPECT_NE(ErrorDe([&] { dg->NumeroDeclaraciones(); }), 0);
    EXPECT_NE(ErrorDe([&] { dg->ObtenerActOnline(); }), 0);
    vb::Variant v;
    EXPECT_NE(ErrorDe([&] { dg->CargarVias("Select T09_CODIGO, T09_CAS From T09_SIGLASVIA", v); }), 0);
}

// ---------------------------------------------------------------------------------------------
// Pick lists

TEST_F(DatosGeneral, StreetTypesComeAsTheQueryGivesThem) {
    vb::Variant vias;
    // The loader runs whatever SELECT it is given. The same query, run directly, is the reference,
    // and its rows are compared one by one in order.
    SobreLec()->CargarVias("Select T09_CODIGO, T09_CAS From T09_SIGLASVIA ORDER BY T09_CAS", vias);
    auto filas = Sqlite::Marcada(bases_.Lec()).Filas("SELECT T09_CODIGO, T09_CAS FROM T09_SIGLASVIA ORDER BY T09_CAS");
    // The first index of the result is the column (CODIGO, NOMBRE) and the second is the row.
    // RowCount must equal the number of rows of the direct query.
    ASSERT_EQ(vias.UBound(1), vBufferVias::Ultimo);
    ASSERT_EQ(vb::RowCount(vias), static_cast<int32_t>(filas.size()));
    for (int32_t i = 0; i < vb::RowCount(vias); ++i) {
        EXPECT_EQ(vb::CStr(vias(vBufferVias::CODIGO, i)), filas[i][0]);
        EXPECT_EQ(vb::CStr(vias(vBufferVias::NOMBRE, i)), filas[i][1]);
    }
    vb::Variant basque;
    // Asking for another name column only changes the text, so the number of rows is the same.
    SobreLec()->CargarVias("Select T09_CODIGO, T09_EUS From T09_SIGLASVIA ORDER BY T09_EUS", basque);
    EXPECT_EQ(vb::RowCount(basque), vb::RowCount(vias));
}

TEST_F(DatosGeneral, ProvincesAndMunicipalitiesAreKeyedByCAndTheirNumber) {
    vb::Variant provincias;
    SobreLec()->CargarProvincias("Select T07_PRO_ID, T07_PRO_CAS From T07_PROVINCIAS ORDER BY T07_PRO_CAS",
                                 provincias);
    // The table is expected to hold exactly 52 provinces, and each one is checked.
    ASSERT_EQ(vb::RowCount(provincias), 52);
    bool arvenza = false;
    for (int32_t i = 0; i < 52; ++i) {
        // Each key is "c" followed by the id without leading zeros, so id 1 becomes "c1" and id 20
        // becomes "c20".
        const std::string clave = vb::CStr(provincias(vBufferProvincias::CODIGO, i));
        const std::string nombre = vb::CStr(provincias(vBufferProvincias::NOMBRE, i));
        // UCase leaving the name unchanged means the name is already upper case, accented letters
        // included.
        EXPECT_EQ(nombre, vb::UCase(nombre));
        if (clave == "c1") {
            EXPECT_EQ(nombre, "ÁLAVA");
        }
        if (clave == "c20") arvenza = nombre == "ARVENZA";
    }
    EXPECT_TRUE(arvenza);

    vb::Variant municipios;
    SobreLec()->CargarMunicipios("Select T08_CODMUN, T08_NOMMUN From T08_MUNICIPIOS ORDER BY T08_NOMMUN",
                                 municipios);
    auto filas = Sqlite::Marcada(bases_.Lec()).Filas("SELECT T08_CODMUN, T08_NOMMUN FROM T08_MUNICIPIOS ORDER BY T08_NOMMUN");
    ASSERT_EQ(vb::RowCount(municipios), static_cast<int32_t>(filas.size()));
    for (int32_t i = 0; i < vb::RowCount(municipios); ++i) {
        // A municipality's key is "c" followed by the code's stored text. Its name comes back as
        // stored, with no change of case.
        EXPECT_EQ(vb::CStr(municipios(vBufferMunicipios::CODIGO, i)), "c" + filas[i][0]);
        EXPECT_EQ(vb::CStr(municipios(vBufferMunicipios::NOMBRE, i)), filas[i][1]);  // as stored
    }
}

TEST_F(DatosGeneral, TaxRatesOfTheFormLeaveOutTheMarkers) {
    // The WHERE leaves out 0, 99.01 and 99.02, and DISTINCT gives each remaining rate once.
    const std::string inicio =
        "Select DISTINCT T11_TIPOIMP From T11_CONCEPTOS WHERE T11_FECHA=20090101 AND T11_TIPOIMP<>99.02 "
        "AND T11_TIPOIMP<>99.01 AND T11_TIPOIMP<>0";
    vb::Variant tipos, tiposTP0;
    SobreLec()->CargarTipos(inicio + " ORDER BY T11_TIPOIMP", tipos);
    // The second query also drops 0.5, so its upper bound is exactly one lower.
    SobreLec()->CargarTipos(inicio + " AND T11_TIPOIMP<>0.5 ORDER BY T11_TIPOIMP", tiposTP0);
    // The rates come as a one-dimension array from index 0. The lowest is expected to be 0.5, and
    // each entry must be greater than the one before it.
    ASSERT_EQ(tipos.dims(), 1);
    ASSERT_GT(tipos.UBound(), 1);
    EXPECT_DOUBLE_EQ(vb::CDbl(tipos(0)), 0.5);
    EXPECT_EQ(tiposTP0.UBound(), tipos.UBound() - 1);
    for (int32_t i = 0; i <= tipos.UBound(); ++i) {
        const double tipo = vb::CDbl(tipos(i));
        EXPECT_NE(tipo, 99.01);
        EXPECT_NE(tipo, 99.02);
        EXPECT_NE(tipo, 0.0);
        if (i > 0) {
            EXPECT_LT(vb::CDbl(tipos(i - 1)), tipo);
        }
    }
}

// A query with no rows still gives an array with index 0. The two-column loaders return 2 columns
// by 1 row of Empty, and CargarTipos returns a single Empty entry.
TEST_F(DatosGeneral, AQueryWithoutRowsLeavesOneEmptyRow) {
    const std::string sinFilas = " From T09_SIGLASVIA WHERE T09_CODIGO='QQ'";
    vb::Variant vias, provincias, municipios, tipos;
    SobreLec()->CargarVias("Select T09_CODIGO, T09_CAS" + sinFilas, vias);
    // The province and municipality loaders accept any two-column query. Here they get the
    // street-type one, which finds nothing.
    SobreLec()->CargarProvincias("Select T09_CODIGO, T09_CAS" + sinFilas, provincias);
    SobreLec()->CargarMunicipios("Select T09_CODIGO, T09_CAS" + sinFilas, municipios);
    SobreLec()->CargarTipos("Select T09_CODIGO" + sinFilas, tipos);
    for (const vb::Variant* v : {&vias, &provincias, &municipios}) {
        ASSERT_EQ(v->dims(), 2);
        EXPECT_EQ(v->UBound(1), 1);
        EXPECT_EQ(v->UBound(2), 0);
        EXPECT_TRUE((*v)(0, 0).isEmpty());
        EXPECT_TRUE((*v)(1, 0).isEmpty());
    }
    ASSERT_EQ(tipos.dims(), 1);
    EXPECT_EQ(tipos.UBound(), 0);
    EXPECT_TRUE(tipos(0).isEmpty());
}

TEST_F(DatosGeneral, AStatementTheEngineRefusesFailsTheLoader) {
    vb::Variant v;
    // An unknown table and a misspelled statement both make each loader raise. The same v is
    // reused for every call.
    for (const char* sql : {"Select T99_X From T99_NADA", "Selec mal escrito"}) {
        SCOPED_TRACE(sql);
        EXPECT_NE(ErrorDe([&] { SobreLec()->CargarVias(sql, v); }), 0);
        EXPECT_NE(ErrorDe([&] { SobreLec()->CargarTipos(sql, v); }), 0);
    }
}

TEST_F(DatosGeneral, ANullNameInTheProvinceListRaisesInvalidUseOfNull) {
    // A Null name in a single row makes the whole load raise InvalidUseOfNull; the list is not
    // built with a gap.
    Sqlite(bases_.Lec(), true).Ejecutar("UPDATE T07_PROVINCIAS SET T07_PRO_CAS=NULL WHERE T07_PRO_ID=20");
    vb::Variant v;
    EXPECT_EQ(ErrorDe([&] {
                  SobreLec()->CargarProvincias("Select T07_PRO_ID, T07_PRO_CAS From T07_PROVINCIAS", v);
              }),
              vb::err::InvalidUseOfNull);
}

// ---------------------------------------------------------------------------------------------
// Look-ups

TEST_F(DatosGeneral, LookUpsByCode) {
    using Miembro = void (_cDatosGeneral::*)(const std::string&, std::string&);
    // Each case calls one of three look-ups through a member pointer on a fresh object. A street
    // code matches in any case, so "cl" finds the same row as "CL". Province and municipality
    // codes are taken by their number: "020", "20" and "20'" all find 20, while "00", "000", "XX"
    // and "" find nothing.
    struct Caso {
        const char* nombre;
        Miembro miembro;
        const char* scod;
        const char* esperado;
    } casos[] = {
        {"via", &_cDatosGeneral::ObtenerDescriVia, "CL", "CALLE"},
        {"via", &_cDatosGeneral::ObtenerDescriVia, "cl", "CALLE"},
        {"via", &_cDatosGeneral::ObtenerDescriVia, "UR", "URBANIZACIÓN"},
        {"via", &_cDatosGeneral::ObtenerDescriVia, "ZZ", ""},
        {"via", &_cDatosGeneral::ObtenerDescriVia, "  ", ""},
        {"via", &_cDatosGeneral::ObtenerDescriVia, "C'", ""},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "020", "ARVENZA"},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "20", "ARVENZA"},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "01", "ÁLAVA"},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "15", "A CORUÑA"},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "", ""},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "00", ""},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "XX", ""},
        {"provincia", &_cDatosGeneral::ObtenerNombreProvincia, "20'", "ARVENZA"},
        {"municipio", &_cDatosGeneral::ObtenerNombreMunicipio, "069", "Arvenza"},
        {"municipio", &_cDatosGeneral::ObtenerNombreMunicipio, "1", "Abendoriaga"},
        {"municipio", &_cDatosGeneral::ObtenerNombreMunicipio, "000", ""},
        {"municipio", &_cDatosGeneral::ObtenerNombreMunicipio, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " " + c.scod);
        // Preset so that a miss shows up: the look-up must overwrite it with "", not leave it as
        // it was.
        std::string nombre = "sin tocar";
        (SobreLec().get()->*c.miembro)(c.scod, nombre);
        EXPECT_EQ(nombre, c.esperado);
    }
}

TEST_F(DatosGeneral, ANullNameOfALookUpRaisesInvalidUseOfNull) {
    // A row found by its code but with a Null name raises, unlike a code that finds no row, which
    // gives "".
    Sqlite(bases_.Lec(), true).Ejecutar("UPDATE T08_MUNICIPIOS SET T08_NOMMUN=NULL WHERE T08_CODMUN=69");
    std::string nombre;
    EXPECT_EQ(ErrorDe([&] { SobreLec()->ObtenerNombreMunicipio("069", nombre); }), vb::err::InvalidUseOfNull);
}

}  // namespace
