// The saves of the data copy: the declaration tables of an earlier installation stored in the
// user database with the keys they had, through the loaders that read them.
#include <gtest/gtest.h>

#include "Anterior.h"
#include "ConsultasTraspaso.h"
#include "Registros.h"
#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "general.h"

namespace {

namespace Q = consultas_traspaso;

// Copies declaration tables from the earlier database, read through general_, into the user
// database, written through decla_. Each test fills the earlier database first.
class GuardaTraspaso : public ::testing::Test {
public:
    GuardaTraspaso() : anterior_(bases_) {
        general_.mdbname(anterior_.Ruta());
        decla_.mdbname(bases_.Mod());
    }

    // Each call loads again from the earlier database as it is now, so rows a test adds after
    // construction are seen.
    vb::Variant Comun() { return Cargado(&svr::cDatosGeneral::CargarComunDecla, Q::kComunDecla); }
    vb::Variant De60x() { return Cargado(&svr::cDatosGeneral::Cargar60xDecla, Q::k60xDecla); }
    vb::Variant De620() { return Cargado(&svr::cDatosGeneral::Cargar620Decla, Q::k620Decla); }

protected:

    // Both sides are dumped with BaseAnterior::Tabla, so comparing them tells a blank from an
    // empty text or a NULL, and a number from its text.
    std::vector<Sqlite::Fila> Usuario(const std::string& tabla, const std::string& orden) {
        return BaseAnterior::Tabla(bases_.Mod(), tabla, orden);
    }
    std::vector<Sqlite::Fila> DeAnterior(const std::string& tabla, const std::string& orden) {
        return BaseAnterior::Tabla(anterior_.Ruta(), tabla, orden);
    }
    // Opens a new connection on each call, so every value reflects what the save has committed.
    std::string ValorUsuario(const std::string& sql) { return Sqlite(bases_.Mod()).Valor(sql); }
    int Cuenta(const std::string& tabla) { return std::stoi(ValorUsuario("SELECT count(*) FROM " + tabla)); }

    BasesPrueba bases_;
    BaseAnterior anterior_;
    svr::cDatosGeneral general_;
    svr::cDeclaSvr decla_;

private:
    // Starts from an empty Variant, so nothing of an earlier load remains.
    vb::Variant Cargado(void (svr::cDatosGeneral::*cargar)(const std::string&, vb::Variant&),
                        const std::string& consulta) {
        vb::Variant v;
        (general_.*cargar)(consulta, v);
        return v;
    }
};

TEST_F(GuardaTraspaso, TheThreeDeclarationTablesArriveAsTheyWere) {
    anterior::Declaraciones(anterior_);
    // Each save answers the key of the last row it stored. The common rows 7, 12, 15, 21 give 21,
    // the 60X rows 7, 15, 21 give 21, and the single 620 row gives 12.
    EXPECT_EQ(decla_.GuardarComunDeclaTraspaso(Comun()), 21);
    EXPECT_EQ(decla_.Guardar60xDeclaTraspaso(De60x()), 21);
    EXPECT_EQ(decla_.Guardar620DeclaTraspaso(De620()), 12);
    // The dumps carry each value's type, so a key stored as text or a changed blank fails here.
    EXPECT_EQ(Usuario("T03_COMUNDECLA", "T03_CSDE"), DeAnterior("T03_COMUNDECLA", "T03_CSDE"));
    EXPECT_EQ(Usuario("T04_60XDECLA", "T04_CSDE"), DeAnterior("T04_60XDECLA", "T04_CSDE"));
    EXPECT_EQ(Usuario("T05_620DECLA", "T05_CSDE"), DeAnterior("T05_620DECLA", "T05_CSDE"));
}

TEST_F(GuardaTraspaso, KeysSevenAndTwelveAreKeptAndTheLastOneAnswered) {
    anterior_.Ejecutar(
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
        "T03_MONEDA) VALUES (7, 'A', 0, '60A', 'X', 'X', 20240101, 1, 'E');"
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
        "T03_MONEDA) VALUES (12, 'B', 0, '620', 'Y', 'Y', 20240102, 2, 'E');");
    // Two rows with keys 7 and 12, which the save keeps rather than renumbering them 1 and 2. It
    // answers 12, the last key.
    EXPECT_EQ(decla_.GuardarComunDeclaTraspaso(Comun()), 12);
    const auto filas = Sqlite(bases_.Mod()).Filas("SELECT T03_CSDE, T03_REFERENCIA FROM T03_COMUNDECLA ORDER BY 1");
    EXPECT_EQ(filas, (std::vector<Sqlite::Fila>{{"7", "A"}, {"12", "B"}}));
}

// A table without rows gives a buffer whose one row is empty: its key converts to 0 and
// nothing is stored under it, nor is anything raised.
TEST_F(GuardaTraspaso, AnEmptyBufferStoresNothing) {
    anterior_.Ejecutar(
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
        "T03_MONEDA) VALUES (12, 'B', 0, '620', 'Y', 'Y', 20240102, 2, 'E');"
        "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA) VALUES (12, 'SEAT');");
    // The common part has a row but the 60X table has none, so the empty buffer yields 0 and no
    // row is written.
    EXPECT_EQ(decla_.Guardar60xDeclaTraspaso(De60x()), 0);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 0);

    // Both tables are emptied, so each loader returns its single row of Empty entries.
    anterior_.Ejecutar("DELETE FROM T05_620DECLA; DELETE FROM T03_COMUNDECLA");
    EXPECT_EQ(decla_.Guardar620DeclaTraspaso(De620()), 0);
    EXPECT_EQ(Cuenta("T05_620DECLA"), 0);
    EXPECT_EQ(decla_.GuardarComunDeclaTraspaso(Comun()), 0);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 0);
}

TEST_F(GuardaTraspaso, AnEmptyTextIsStoredAsOneBlank) {
    // Every text column of the three rows is written as '' in the earlier database, and a sample
    // of them is read back below.
    anterior_.Ejecutar(
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
        "T03_MONEDA) VALUES (7, '', 0, '60A', '', '', 20240101, 1, '');"
        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
        "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
        "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
        "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) VALUES (7, '', '', '', '', '', 0, 0, '', '', '', '', '', '', 0, '', '', '', "
        "0, 0, 0, 0, 0, 0, 0, 0);"
        "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, T05_NBASTIDOR, "
        "T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) VALUES (7, '', 0, '', '', 0, '', '', 0, 0, 0, '', 0, 0);");
    decla_.GuardarComunDeclaTraspaso(Comun());
    decla_.Guardar60xDeclaTraspaso(De60x());
    decla_.Guardar620DeclaTraspaso(De620());
    struct Texto {
        const char* tabla;
        const char* columna;
    };
    const Texto textos[] = {
        {"T03_COMUNDECLA", "T03_REFERENCIA"}, {"T03_COMUNDECLA", "T03_DNISP"},
        {"T03_COMUNDECLA", "T03_NOMBRESP"},   {"T03_COMUNDECLA", "T03_MONEDA"},
        {"T04_60XDECLA", "T04_CODCON"},       {"T04_60XDECLA", "T04_IDENTIFICACION"},
        {"T04_60XDECLA", "T04_RECIBI3"},      {"T04_60XDECLA", "T04_BENEFICIO"},
        {"T05_620DECLA", "T05_MARCA"},        {"T05_620DECLA", "T05_DIESEL"},
        {"T05_620DECLA", "T05_NMATRICULA"},   {"T05_620DECLA", "T05_EXENTO"},
    };
    // Brackets make a blank visible: one blank reads [ ] and an empty text reads [].
    for (const Texto& t : textos)
        EXPECT_EQ(ValorUsuario(std::string("SELECT '[' || ") + t.columna + " || ']' FROM " + t.tabla), "[ ]")
            << t.columna;
}

// The municipality code of the 60X part is never stored: a code that a byte cannot hold does
// not stop the copy.
TEST_F(GuardaTraspaso, TheDiscardedCodesOfThe60xPartNeverStopTheCopy) {
    // Province codes 20 and 48 with municipality codes 300 and -1. The last two lie outside a
    // byte's 0 to 255 range, yet the save goes on.
    anterior_.Ejecutar(
        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
        "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
        "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
        "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) VALUES (7, 'PG2', '2', ' ', ' ', 'X', 20, 300, ' ', ' ', ' ', ' ', ' ', ' ', "
        "0, ' ', ' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0);"
        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
        "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
        "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
        "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) VALUES (8, 'PG2', '2', ' ', ' ', 'X', 48, -1, ' ', ' ', ' ', ' ', ' ', ' ', "
        "0, ' ', ' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0);");
    // Returns 8, the last key, so both rows were written.
    EXPECT_EQ(decla_.Guardar60xDeclaTraspaso(De60x()), 8);
    const auto filas = Sqlite(bases_.Mod()).Filas("SELECT T04_CSDE, T04_CODPROV, T04_CODMUN FROM T04_60XDECLA ORDER BY 1");
    // Both codes come out 0 in both rows, whatever the earlier database held.
    EXPECT_EQ(filas, (std::vector<Sqlite::Fila>{{"7", "0", "0"}, {"8", "0", "0"}}));
}

// A row that cannot be converted ends the save with its error, and the rows before it do
// not stay: the save takes effect whole or not at all, and releases the database.
TEST_F(GuardaTraspaso, AFailedRowLeavesNoneOfTheBufferStored) {
    // One failing save: the earlier rows to write, the save and loader for the table, and the
    // error the save must raise.
    struct Caso {
        const char* nombre;
        const char* filas;
        int32_t (svr::cDeclaSvr::*guardar)(const vb::Variant&);
        vb::Variant (GuardaTraspaso::*cargar)();
        const char* tabla;
        int32_t error;
    };
    // Each case writes a good row 7 and then a row 8 the save cannot convert. The three row-8
    // problems are a NULL reference text, a 60X row with only two columns given so its numbers are
    // NULL, and a cubic capacity of 40,000, above 32,767.
    const Caso casos[] = {
        {"Null text", "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
        "T03_MONEDA) VALUES (7, 'A', 0, '60A', 'X', 'X', 20240101, 1, 'E');"
                      "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, T03_NOMBRESP, T03_FECHADT, T03_TOTAL, "
                      "T03_MONEDA) VALUES (8, NULL, 0, '60A', 'X', 'X', 20240101, 1, 'E');",
         &svr::cDeclaSvr::GuardarComunDeclaTraspaso, &GuardaTraspaso::Comun, "T03_COMUNDECLA", vb::err::InvalidUseOfNull},
        {"Null number", "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
        "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
        "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
        "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) VALUES (7, 'PG2', '2', ' ', ' ', 'X', 0, 0, ' ', ' ', ' ', ' ', "
                        "' ', ' ', 0, ' ', ' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0);"
                        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON) VALUES (8, 'PG2');",
         &svr::cDeclaSvr::Guardar60xDeclaTraspaso, &GuardaTraspaso::De60x, "T04_60XDECLA", vb::err::InvalidUseOfNull},
        {"cubic capacity beyond 16 bits",
         "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, T05_NBASTIDOR, "
         "T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) VALUES (7, 'A', 0, ' ', ' ', 1390, ' ', ' ', 0, 0, 0, ' ', 0, 0);"
         "INSERT INTO T05_620DECLA (T05_CSDE, T05_MARCA, T05_POTENCIA, T05_GASOLINA, T05_DIESEL, T05_CILINDRADA, T05_NBASTIDOR, "
         "T05_NMATRICULA, T05_FECHAM, T05_ANOS, T05_PRECIOCV, T05_EXENTO, T05_BASEI, T05_TIPOIMP) VALUES (8, 'B', 0, ' ', ' ', 40000, ' ', ' ', 0, 0, 0, ' ', 0, 0);",
         &svr::cDeclaSvr::Guardar620DeclaTraspaso, &GuardaTraspaso::De620, "T05_620DECLA", vb::err::Overflow},
    };
    // The cases use different tables, so the rows one case leaves in the earlier database never
    // reach the next case's loader.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        anterior_.Ejecutar(caso.filas);
        // Loaded before the save, so any failure can only come from the save.
        const vb::Variant buffer = (this->*caso.cargar)();
        try {
            (decla_.*caso.guardar)(buffer);
            // ADD_FAILURE keeps the loop going, where FAIL would return from the whole test and
            // skip the later cases.
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), caso.error);
        }
        // Zero rows means row 7, converted before the failure, was not kept.
        EXPECT_EQ(Cuenta(caso.tabla), 0);
        // No database may stay open on the shared connection after the error.
        EXPECT_FALSE(svr::Conexion().BaseDatos());
        // Taking the write lock on a new connection shows the failed save left the user database
        // unlocked.
        EXPECT_NO_THROW(Sqlite(bases_.Mod(), true).Ejecutar("BEGIN IMMEDIATE; ROLLBACK"));
    }
}

}  // namespace
