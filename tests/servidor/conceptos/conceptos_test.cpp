/*
 * Tests the concept reference lookups of the declaration server. They cover which version of a
 * model's concepts is in force at a date, the pick list of display texts, the data of one concept,
 * the lookup from a display text back to its code, and the whole catalogue of a model. Most tests
 * query the shared reference file through SobreLec and compare the answers with rows read straight
 * from the same file with Sqlite. Others build a small T11_CONCEPTOS file of their own with
 * Referencia to reach nulls, missing columns and tricky texts. Every call goes through a server
 * object newly bound to a file path with mdbname.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Registros.h"
#include "cDeclaSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Errores.h"
#include "comun/Sqlite.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

using namespace SvrQuelva;
using vb::Variant;

// What the pick list shows for a description and an external code.
std::string Mostrado(const std::string& descripcion, const std::string& codext) {
    // Drops the last five characters of the description and appends the external code between
    // dashes. For example, "Primero(XYZ)" has 12 characters and code "1", so the result is
    // "Primero" plus "-1-", giving "Primero-1-". The test descriptions end in a five-character
    // "(XYZ)" part so that this cut removes exactly that part.
    return vb::Left(descripcion, vb::Len(descripcion) - 5) + "-" + codext + "-";
}

// Reads every element of a one-dimensional Variant array, from its lower to its upper bound, as
// text, so a pick list can be compared with a std::vector in one EXPECT_EQ.
std::vector<std::string> Textos(const Variant& lista) {
    std::vector<std::string> t;
    for (int32_t i = lista.LBound(); i <= lista.UBound(); ++i) t.push_back(vb::CStr(lista(i)));
    return t;
}

// One concept of a small reference table of a test's own. An absent value is stored as Null.
struct Concepto {
    // The code of the concept, written into T11_CODIGO.
    std::string codigo;
    // Written into T11_ORDEN only when Referencia creates that column; otherwise it is ignored.
    int orden;
    // Members fill in declaration order, so {"AAA", 1, c, e, "901"} sets descc, desce and codext
    // and keeps sujetop at "1". Any member left out or given as nullopt is inserted as NULL.
    std::optional<std::string> descc, desce, codext, sujetop = "1";
};

// Turns a present value into a single-quoted SQL literal exactly as given, and an absent one into
// NULL.
std::string Texto(const std::optional<std::string>& v) { return v ? "'" + *v + "'" : "NULL"; }

class Conceptos : public ::testing::Test {
protected:
    // Each call yields a new server object bound to the path, so the tests never reuse state
    // between lookups.
    std::unique_ptr<_cDeclaSvr> Sobre(const std::string& ruta) {
        auto d = std::make_unique<svr::cDeclaSvr>();
        d->mdbname(ruta);
        return d;
    }
    // Bound to the shared reference file that bases_ provides.
    std::unique_ptr<_cDeclaSvr> SobreLec() { return Sobre(bases_.Lec()); }

    // A reference file with only T11_CONCEPTOS, of model "60T" and version 20020101, with or
    // without the later columns T11_ORDEN and T11_CODEXT.
    std::string Referencia(const std::string& nombre, const std::vector<Concepto>& conceptos, bool conOrden = true,
                           bool conCodext = true) {
        const std::string ruta = bases_.Ruta(nombre);
        Sqlite bd(ruta, true);
        // The optional columns are spliced in at the same places as in the INSERT below, so the
        // column list and the values line up for every combination of the two flags.
        bd.Ejecutar(std::string("CREATE TABLE T11_CONCEPTOS (T11_MODELO TEXT(3) COLLATE NOCASE, T11_FECHA INTEGER, ") +
                    "T11_CODIGO TEXT(3) COLLATE NOCASE, " + (conOrden ? "T11_ORDEN SMALLINT, " : "") +
                    "T11_DESCC TEXT(120) COLLATE NOCASE, T11_DESCE TEXT(120) COLLATE NOCASE, " +
                    (conCodext ? "T11_CODEXT TEXT(3) COLLATE NOCASE, " : "") +
                    "T11_SUJETOP TEXT(1), T11_TRANSMI TEXT(1), T11_TIPODOC TEXT(1), T11_PROVINCIA TEXT(1), "
                    "T11_REFCAT TEXT(1), T11_VALORD TEXT(1), T11_EXENTO TEXT(1), T11_TIPOIMP DOUBLE)");
        for (const auto& c : conceptos) {
            // Every row gets model '60T' and version 20020101, plus the same fixed values for the
            // remaining rule columns. The test that reads a concept back from such a file relies
            // on T11_TIPOIMP being 6.5.
            bd.Ejecutar(std::string("INSERT INTO T11_CONCEPTOS (T11_MODELO, T11_FECHA, T11_CODIGO, ") +
                        (conOrden ? "T11_ORDEN, " : "") + "T11_DESCC, T11_DESCE, " + (conCodext ? "T11_CODEXT, " : "") +
                        "T11_SUJETOP, T11_TRANSMI, T11_TIPODOC, T11_PROVINCIA, T11_REFCAT, T11_VALORD, "
                        "T11_EXENTO, T11_TIPOIMP) VALUES ('60T', 20020101, '" + c.codigo + "', " +
                        (conOrden ? std::to_string(c.orden) + ", " : "") + Texto(c.descc) + ", " + Texto(c.desce) +
                        ", " + (conCodext ? Texto(c.codext) + ", " : "") + Texto(c.sujetop) +
                        ", '2', '1', '0', '1', '2', '', 6.5)");
        }
        // The path is what Sobre takes to bind a server object to this file.
        return ruta;
    }

    // Supplies the shared reference file (Lec) and the paths for the files a test builds itself
    // (Ruta).
    BasesPrueba bases_;
};

// ---------------------------------------------------------------------------------------------
// Version in force

TEST_F(Conceptos, VersionInForceIsTheLatestOnOrBeforeTheDate) {
    // Each case gives a model, the date asked and the version expected, where 0 means none is in
    // force. For example, 60T at 20011231 gets 19980101 because 20020101 is later. "60t" answers
    // like "60T", and a quote inside the model gives 0 rather than an error.
    struct Caso {
        const char* modelo;
        int32_t fecha;
        int32_t version;
    } casos[] = {
        {"60T", 19971231, 0},        {"60T", 19980101, 19980101}, {"60T", 20011231, 19980101},
        {"60T", 20020101, 20020101}, {"60A", 20081231, 20020101}, {"60S", 20240615, 20090101},
        {"620", 20240615, 0},        {"60t", 20240615, 20090101}, {"60'T", 20240615, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + std::to_string(c.fecha));
        EXPECT_EQ(SobreLec()->ObtenerFechaConcepto(c.modelo, c.fecha), c.version);
    }
}

// ---------------------------------------------------------------------------------------------
// Pick list

TEST_F(Conceptos, PickListShowsEachDescriptionCutByItsOwnCodePartInOrder) {
    // Expected texts are built from the rows themselves, in T11_ORDEN order, for version 20090101
    // of 60T.
    Sqlite bd = Sqlite::Marcada(bases_.Lec());
    for (int16_t idioma : {Idioma::Castellano, Idioma::Euskera}) {
        SCOPED_TRACE(idioma);
        // Castellano is taken as 0 here to pick the description column.
        const std::string columna = idioma == 0 ? "T11_DESCC" : "T11_DESCE";
        auto filas = bd.Filas("SELECT " + columna + ", T11_CODEXT FROM T11_CONCEPTOS "
                              "WHERE T11_MODELO='60T' AND T11_FECHA=20090101 ORDER BY T11_ORDEN");
        // More than two rows are required so that the order and the one-by-one comparison mean
        // something.
        ASSERT_GT(filas.size(), 2u);
        std::vector<std::string> esperados;
        for (const auto& f : filas) esperados.push_back(Mostrado(f[0], f[1]));
        // The variable starts as a number, so the call must replace it with a zero-based
        // one-dimensional array.
        Variant lista = 99;
        SobreLec()->ObtenerConceptosModelo("60T", 20090101, lista, idioma);
        ASSERT_EQ(lista.dims(), 1);
        EXPECT_EQ(lista.LBound(), 0);
        EXPECT_EQ(Textos(lista), esperados);
    }
}

// A model with no rows ("620") and a date one day past a version (20090102) both give an array
// with one Empty element, not an empty array. So the list call takes its date as an exact version,
// not as the one in force.
TEST_F(Conceptos, AModelAndVersionWithoutConceptsGiveOneEmptyEntry) {
    Variant lista;
    SobreLec()->ObtenerConceptosModelo("620", 20090101, lista, Idioma::Castellano);
    ASSERT_EQ(lista.dims(), 1);
    EXPECT_EQ(lista.UBound(), 0);
    EXPECT_TRUE(lista(0).isEmpty());
    SobreLec()->ObtenerConceptosModelo("60T", 20090102, lista, Idioma::Euskera);
    EXPECT_EQ(lista.UBound(), 0);
    EXPECT_TRUE(lista(0).isEmpty());
}

TEST_F(Conceptos, EachLanguageIsCutByItsOwnLength) {
    // Each language is cut by five of its own characters. The 40-character Euskera text keeps 35
    // characters while the 20-character one keeps 15, so the cut is not a fixed width. The
    // assertions fix the lengths as vb::Len counts them, "ñ" included.
    const std::string cas30 = "Compraventa de solares y (ABC)";  // 30 characters
    const std::string eus40 = "Orubeen salerosketa eta antzekoak,ñ(ABC)";  // 40 characters
    const std::string eus20 = "Orubeen saleros(ABC)";  // 20 characters
    ASSERT_EQ(vb::Len(cas30), 30);
    ASSERT_EQ(vb::Len(eus40), 40);
    ASSERT_EQ(vb::Len(eus20), 20);
    auto ruta = Referencia("largos.mdb", {{"AAA", 1, cas30, eus40, "901"}, {"BBB", 2, cas30, eus20, "902"}});
    Variant castellano, euskera;
    Sobre(ruta)->ObtenerConceptosModelo("60T", 20020101, castellano, Idioma::Castellano);
    Sobre(ruta)->ObtenerConceptosModelo("60T", 20020101, euskera, Idioma::Euskera);
    EXPECT_EQ(Textos(castellano), (std::vector<std::string>{"Compraventa de solares y -901-",
                                                            "Compraventa de solares y -902-"}));
    EXPECT_EQ(Textos(euskera), (std::vector<std::string>{"Orubeen salerosketa eta antzekoak,ñ-901-",
                                                         "Orubeen saleros-902-"}));
}

// A NULL external code shows as nothing between the dashes, as in "Sin código externo--".
TEST_F(Conceptos, ColumnsWithoutValueShowAsEmptyText) {
    auto ruta = Referencia("nulos.mdb", {{"AAA", 1, "Sin código externo(XYZ)", "Kanpo-koderik gabe(XYZ)", std::nullopt},
                                         {"BBB", 2, "Solo castellano(XYZ)", "Bakarrik(XYZ)", "777"}});
    Variant castellano, euskera;
    Sobre(ruta)->ObtenerConceptosModelo("60T", 20020101, castellano, Idioma::Castellano);
    Sobre(ruta)->ObtenerConceptosModelo("60T", 20020101, euskera, Idioma::Euskera);
    EXPECT_EQ(Textos(castellano), (std::vector<std::string>{"Sin código externo--", "Solo castellano-777-"}));
    EXPECT_EQ(Textos(euskera), (std::vector<std::string>{"Kanpo-koderik gabe--", "Bakarrik-777-"}));
}

// With T11_ORDEN the order is 1, 2, 3, giving CCC, AAA, BBB. The same rows without that column
// come in code order: AAA, BBB, CCC.
TEST_F(Conceptos, AReferenceFileWithoutTheOrderColumnListsByCode) {
    std::vector<Concepto> conceptos = {{"CCC", 1, "Tercero(XYZ)", "Hirugarrena(XYZ)", "3"},
                                       {"AAA", 2, "Primero(XYZ)", "Lehena(XYZ)", "1"},
                                       {"BBB", 3, "Segundo(XYZ)", "Bigarrena(XYZ)", "2"}};
    Variant conOrden, sinOrden;
    Sobre(Referencia("con-orden.mdb", conceptos))->ObtenerConceptosModelo("60T", 20020101, conOrden, 0);
    Sobre(Referencia("sin-orden.mdb", conceptos, false))->ObtenerConceptosModelo("60T", 20020101, sinOrden, 0);
    EXPECT_EQ(Textos(conOrden), (std::vector<std::string>{"Tercero-3-", "Primero-1-", "Segundo-2-"}));
    EXPECT_EQ(Textos(sinOrden), (std::vector<std::string>{"Primero-1-", "Segundo-2-", "Tercero-3-"}));
}

// ErrorDe runs the call and gives the error number raised, 0 if none. A file without T11_CODEXT
// cannot give a list even in code order, and neither can a file that is not there.
TEST_F(Conceptos, APickListThatCannotBeReadEvenInCodeOrderRaises) {
    auto ruta = Referencia("sin-codext.mdb", {{"AAA", 1, "Primero(XYZ)", "Lehena(XYZ)", ""}}, true, false);
    Variant lista;
    EXPECT_NE(ErrorDe([&] { Sobre(ruta)->ObtenerConceptosModelo("60T", 20020101, lista, 0); }), 0);
    EXPECT_NE(ErrorDe([&] { Sobre(bases_.Ruta("no-existe.mdb"))->ObtenerConceptosModelo("60T", 20020101, lista, 0); }),
              0);
}

// ---------------------------------------------------------------------------------------------
// Data of one concept

TEST_F(Conceptos, DataOfAConceptInEitherLanguage) {
    using namespace vBufferDatosConcepto;
    // The descriptions of ARR in version 20090101, read straight from the file, are the expected
    // DESCRIPCION in each language.
    Sqlite bd = Sqlite::Marcada(bases_.Lec());
    auto fila = bd.Filas("SELECT T11_DESCC, T11_DESCE FROM T11_CONCEPTOS "
                         "WHERE T11_MODELO='60T' AND T11_CODIGO='ARR' AND T11_FECHA=20090101")[0];
    for (int16_t idioma : {Idioma::Castellano, Idioma::Euskera}) {
        SCOPED_TRACE(idioma);
        Variant datos;
        ASSERT_TRUE(SobreLec()->ObtenerDatosConcepto("60T", "ARR", 20090101, datos, idioma));
        // Ultimo is the highest index of the buffer, so the data array always has every field.
        ASSERT_EQ(datos.UBound(), Ultimo);
        EXPECT_EQ(vb::CStr(datos(DESCRIPCION)), idioma == 0 ? fila[0] : fila[1]);
        // These are the expected texts of the rule fields from SUJETOP to EXENTO, indexed by their
        // offset from SUJETOP, so those fields must be consecutive in vBufferDatosConcepto.
        const char* reglas[] = {"3", "1", "2", "1", "1", "0", "0"};
        for (int32_t i = SUJETOP; i <= EXENTO; ++i) EXPECT_EQ(vb::CStr(datos(i)), reglas[i - SUJETOP]) << i;
        // The rate comes back as a number, not as text.
        EXPECT_TRUE(datos(TIPOIMP).isNumber());
        EXPECT_DOUBLE_EQ(vb::CDbl(datos(TIPOIMP)), 99.01);
        EXPECT_EQ(vb::CStr(datos(CODEXT)), "108");
    }
}

// Each case misses in a different way: an unknown code, a model without it, a date one day past a
// version, and a code with a quote. Each must give false and overwrite the earlier "antes" with
// every entry Empty.
TEST_F(Conceptos, AConceptThatDoesNotExistGivesFalseAndTenEmptyEntries) {
    struct Caso {
        const char* modelo;
        const char* codigo;
        int32_t version;
    } casos[] = {{"60T", "ZZZ", 20090101}, {"60A", "ARR", 20090101}, {"60T", "ARR", 20090102}, {"60T", "A'R", 20090101}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.codigo);
        Variant datos = "antes";
        EXPECT_FALSE(SobreLec()->ObtenerDatosConcepto(c.modelo, c.codigo, c.version, datos, 0));
        ASSERT_EQ(datos.UBound(), vBufferDatosConcepto::Ultimo);
        for (int32_t i = 0; i <= vBufferDatosConcepto::Ultimo; ++i) EXPECT_TRUE(datos(i).isEmpty()) << i;
    }
}

TEST_F(Conceptos, NullColumnsOfAConceptComeAsEmptyText) {
    // Only descc is given, so desce, codext and sujetop are NULL. Asking in Euskera reads the NULL
    // DESCE.
    auto ruta = Referencia("nulos.mdb", {{"AAA", 1, "Sin nada(XYZ)", std::nullopt, std::nullopt, std::nullopt}});
    Variant datos;
    ASSERT_TRUE(Sobre(ruta)->ObtenerDatosConcepto("60T", "AAA", 20020101, datos, Idioma::Euskera));
    // NULL columns come back as empty text, not as Null or Empty.
    EXPECT_EQ(datos(vBufferDatosConcepto::DESCRIPCION), Variant(""));
    EXPECT_EQ(datos(vBufferDatosConcepto::SUJETOP), Variant(""));
    EXPECT_EQ(datos(vBufferDatosConcepto::CODEXT), Variant(""));
}

// A file without T11_CODEXT still yields the data of a concept, with the external code left Empty.
TEST_F(Conceptos, AReferenceFileWithoutTheExternalCodeGivesTheDataWithoutIt) {
    auto ruta = Referencia("sin-codext.mdb", {{"AAA", 1, "Primero(XYZ)", "Lehena(XYZ)", ""}}, true, false);
    Variant datos;
    ASSERT_TRUE(Sobre(ruta)->ObtenerDatosConcepto("60T", "AAA", 20020101, datos, Idioma::Castellano));
    ASSERT_EQ(datos.UBound(), vBufferDatosConcepto::Ultimo);
    EXPECT_EQ(vb::CStr(datos(vBufferDatosConcepto::DESCRIPCION)), "Primero(XYZ)");
    EXPECT_EQ(vb::CStr(datos(vBufferDatosConcepto::SUJETOP)), "1");
    EXPECT_DOUBLE_EQ(vb::CDbl(datos(vBufferDatosConcepto::TIPOIMP)), 6.5);
    // An absent column gives Empty here, unlike a NULL column, which gives "".
    EXPECT_TRUE(datos(vBufferDatosConcepto::CODEXT).isEmpty());

    // A miss on the same file still clears every entry, including the values left from the hit
    // above.
    EXPECT_FALSE(Sobre(ruta)->ObtenerDatosConcepto("60T", "ZZZ", 20020101, datos, Idioma::Castellano));
    for (int32_t i = 0; i <= vBufferDatosConcepto::Ultimo; ++i) EXPECT_TRUE(datos(i).isEmpty()) << i;
}

// A file that is not there raises instead of returning false.
TEST_F(Conceptos, DataThatCannotBeReadEvenWithoutTheExternalCodeRaises) {
    Variant datos;
    EXPECT_NE(ErrorDe([&] { Sobre(bases_.Ruta("no-existe.mdb"))->ObtenerDatosConcepto("60T", "ARR", 20090101, datos, 0); }),
              0);
}

// ---------------------------------------------------------------------------------------------
// Concept of a picked display text

TEST_F(Conceptos, EveryEntryOfThePickListLeadsBackToItsConcept) {
    // Every model and version listed here must have concepts in the shared file, because an empty
    // version gives a one-entry list and the size check below would fail.
    Sqlite bd = Sqlite::Marcada(bases_.Lec());
    for (const char* modelo : {"60A", "60S", "60T"}) {
        for (int32_t version : {19980101, 20020101, 20090101}) {
            auto codigos = bd.Filas(std::string("SELECT T11_CODIGO FROM T11_CONCEPTOS WHERE T11_MODELO='") + modelo +
                                    "' AND T11_FECHA=" + std::to_string(version) + " ORDER BY T11_ORDEN");
            for (int16_t idioma : {Idioma::Castellano, Idioma::Euskera}) {
                SCOPED_TRACE(std::string(modelo) + " " + std::to_string(version) + " " + std::to_string(idioma));
                Variant lista;
                SobreLec()->ObtenerConceptosModelo(modelo, version, lista, idioma);
                // The list has one entry per concept, so entry i lines up with code i in T11_ORDEN
                // order.
                ASSERT_EQ(lista.UBound() + 1, static_cast<int32_t>(codigos.size()));
                for (int32_t i = 0; i <= lista.UBound(); ++i)
                    EXPECT_EQ(SobreLec()->DameConceptoporDescripcion(modelo, vb::CStr(lista(i)), version, idioma),
                              Variant(codigos[i][0]));
            }
        }
    }
}

// The lookup must match the whole display text literally. "Otros actos?" and "Otros actosX" each
// find only their own concept, and "Cuota * -006-" finds nothing although the description holds a
// "*". A text in the other language, a cut text, an empty text and a text with a quote all give
// Empty.
TEST_F(Conceptos, ADisplayTextFindsOnlyItsOwnConcept) {
    // The longer descriptions come first, so a match on the beginning would find them instead.
    auto ruta = Referencia("prefijos.mdb", {{"LAR", 1, "Compraventa de vivienda usada(XYZ)", "Etxebizitza erabilia(XYZ)", "002"},
                                            {"COR", 2, "Compraventa de vivienda(XYZ)", "Etxebizitza(XYZ)", "001"},
                                            {"COM", 3, "Otros actosX(XYZ)", "Beste egintza X(XYZ)", "005"},
                                            {"COD", 4, "Otros actos?(XYZ)", "Beste egintza ?(XYZ)", "004"},
                                            {"EST", 5, "Cuota * general(XYZ)", "Kuota * orokorra(XYZ)", "006"}});
    // An Empty codigo means the text must lead to no concept.
    struct Caso {
        const char* texto;
        int16_t idioma;
        Variant codigo;
    } casos[] = {
        {"Compraventa de vivienda-001-", Idioma::Castellano, "COR"},
        {"Compraventa de vivienda usada-002-", Idioma::Castellano, "LAR"},
        {"Otros actos?-004-", Idioma::Castellano, "COD"},
        {"Otros actosX-005-", Idioma::Castellano, "COM"},
        {"Etxebizitza-001-", Idioma::Euskera, "COR"},
        {"Beste egintza ?-004-", Idioma::Euskera, "COD"},
        {"Cuota * general-006-", Idioma::Castellano, "EST"},
        {"Cuota * -006-", Idioma::Castellano, Variant()},
        {"Compraventa de vivienda-001-", Idioma::Euskera, Variant()},
        {"Compraventa de vivienda-00", Idioma::Castellano, Variant()},
        {"Compraventa de vivienda", Idioma::Castellano, Variant()},
        {"Com", Idioma::Castellano, Variant()},
        {"", Idioma::Castellano, Variant()},
        {"D'Artagnan-009-", Idioma::Castellano, Variant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Sobre(ruta)->DameConceptoporDescripcion("60T", c.texto, 20020101, c.idioma), c.codigo);
    }
    // The same text finds nothing for another model or for a version the file lacks.
    EXPECT_EQ(Sobre(ruta)->DameConceptoporDescripcion("60A", "Compraventa de vivienda-001-", 20020101, 0), Variant());
    EXPECT_EQ(Sobre(ruta)->DameConceptoporDescripcion("60T", "Compraventa de vivienda-001-", 20090101, 0), Variant());
}

// ---------------------------------------------------------------------------------------------
// The whole table of a model

// The table of a model holds, version by version, what the single calls answer: the pick list in
// both languages, the concept each entry leads to with its data, and the rates of the version.
TEST_F(Conceptos, TheTableOfAModelHoldsWhatTheSingleCallsAnswer) {
    namespace C = vBufferCatalogoConceptos;
    Sqlite bd = Sqlite::Marcada(bases_.Lec());
    for (const char* modelo : {"60A", "60S", "60T"}) {
        Variant conceptos, tipos;
        // The concept catalogue is two-dimensional: the first index is the field, up to C::Ultimo,
        // and the second is the row. Its rows run version by version (19980101, 20020101,
        // 20090101) and, within a version, in pick-list order, so a single running counter walks
        // them.
        SobreLec()->ObtenerCatalogoConceptos(modelo, conceptos, tipos);
        ASSERT_EQ(conceptos.UBound(1), C::Ultimo);
        int32_t fila = 0;
        for (int32_t version : {19980101, 20020101, 20090101}) {
            SCOPED_TRACE(std::string(modelo) + " " + std::to_string(version));
            Variant castellano, euskera;
            SobreLec()->ObtenerConceptosModelo(modelo, version, castellano, Idioma::Castellano);
            SobreLec()->ObtenerConceptosModelo(modelo, version, euskera, Idioma::Euskera);
            // fila advances together with i and is never reset, so it keeps counting across
            // versions.
            for (int32_t i = 0; i <= castellano.UBound(); ++i, ++fila) {
                ASSERT_LE(fila, conceptos.UBound(2));
                EXPECT_EQ(vb::CLng(conceptos(C::FECHA, fila)), version);
                EXPECT_EQ(conceptos(C::LISTAC, fila), castellano(i));
                EXPECT_EQ(conceptos(C::LISTAE, fila), euskera(i));
                const Variant codigo = conceptos(C::CODIGO, fila);
                EXPECT_EQ(SobreLec()->DameConceptoporDescripcion(modelo, vb::CStr(castellano(i)), version, 0), codigo);
                Variant datosC, datosE;
                // The catalogue code must lead to data in both languages, and the Castellano call
                // must find it.
                ASSERT_TRUE(SobreLec()->ObtenerDatosConcepto(modelo, codigo.str(), version, datosC, Idioma::Castellano));
                SobreLec()->ObtenerDatosConcepto(modelo, codigo.str(), version, datosE, Idioma::Euskera);
                EXPECT_EQ(conceptos(C::DESCC, fila), datosC(vBufferDatosConcepto::DESCRIPCION));
                EXPECT_EQ(conceptos(C::DESCE, fila), datosE(vBufferDatosConcepto::DESCRIPCION));
                // Data fields SUJETOP through CODEXT map one-to-one onto consecutive catalogue
                // columns starting at C::SUJETOP. For example, field SUJETOP+2 is compared with
                // column C::SUJETOP+2.
                for (int32_t campo = vBufferDatosConcepto::SUJETOP; campo <= vBufferDatosConcepto::CODEXT; ++campo)
                    EXPECT_EQ(conceptos(C::SUJETOP + campo - vBufferDatosConcepto::SUJETOP, fila), datosC(campo)) << campo;
            }
        }
        // The catalogue holds no rows beyond those of the three versions walked.
        EXPECT_EQ(fila, conceptos.UBound(2) + 1);
    }
    // The rates of each version, of the concepts of every model.
    Variant conceptos, tipos;
    // A model with no concepts gives an empty second dimension (UBound -1), while the rates are
    // still checked from the same call.
    SobreLec()->ObtenerCatalogoConceptos("620", conceptos, tipos);
    EXPECT_EQ(conceptos.UBound(2), -1);
    // The expected rates are the distinct pairs of version and rate over the whole table, for
    // every model, leaving out 0, 99.01 and 99.02. They are ordered by version and then by rate,
    // and taken as rounded hundredths so the comparison is in whole numbers; 6.5, for example,
    // becomes 650.
    auto esperados = bd.Filas("SELECT DISTINCT T11_FECHA, CAST(ROUND(T11_TIPOIMP * 100) AS INTEGER) FROM T11_CONCEPTOS "
                              "WHERE T11_TIPOIMP NOT IN (0, 99.01, 99.02) ORDER BY T11_FECHA, T11_TIPOIMP");
    ASSERT_EQ(tipos.UBound(2) + 1, static_cast<int32_t>(esperados.size()));
    for (int32_t i = 0; i <= tipos.UBound(2); ++i) {
        EXPECT_EQ(vb::CStr(tipos(vBufferTiposConceptos::FECHA, i)), esperados[i][0]) << i;
        // Rounding the returned rate times 100 matches the ROUND in the query above.
        EXPECT_EQ(std::to_string(std::lround(vb::CDbl(tipos(vBufferTiposConceptos::TIPOIMP, i)) * 100)), esperados[i][1])
            << i;
    }
}

// Without T11_ORDEN the catalogue is in code order, so AAA is row 0. Row 1, CCC, shows
// "Hirugarrena(XYZ)" (16 characters) cut by 5 to "Hirugarrena-3-". A missing file raises.
TEST_F(Conceptos, TheTableOfAModelWithoutTheOrderColumnIsInCodeOrderAndAnUnreadableOneRaises) {
    auto ruta = Referencia("sin-orden.mdb", {{"CCC", 1, "Tercero(XYZ)", "Hirugarrena(XYZ)", "3"},
                                             {"AAA", 2, "Primero(XYZ)", "Lehena(XYZ)", "1"}}, false);
    Variant conceptos, tipos;
    Sobre(ruta)->ObtenerCatalogoConceptos("60T", conceptos, tipos);
    ASSERT_EQ(conceptos.UBound(2), 1);
    EXPECT_EQ(conceptos(vBufferCatalogoConceptos::CODIGO, 0), Variant("AAA"));
    EXPECT_EQ(conceptos(vBufferCatalogoConceptos::LISTAE, 1), Variant("Hirugarrena-3-"));
    EXPECT_NE(ErrorDe([&] { Sobre(bases_.Ruta("no-existe.mdb"))->ObtenerCatalogoConceptos("60T", conceptos, tipos); }), 0);
}

}  // namespace
