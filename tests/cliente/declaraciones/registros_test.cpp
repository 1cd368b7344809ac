// The declaration records and the concept, on their own and against the data server.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Contribuyentes/cConDatos.h"
#include "Declaraciones/CatalogoConceptos.h"
#include "Presentadores/cPreDatos.h"
#include "Terceros/cTerDatos.h"
#include "Programa.h"
#include "Registros.h"
#include "comun/Partes.h"
#include "comun/Numeros.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {

namespace D60 = SvrQuelva::vBufferDeclaracion60X;
namespace D620 = SvrQuelva::vBufferDeclaracion620;
namespace C = SvrQuelva::vBufferDatosConcepto;

// ---- The 60X record on its own ----

// Every field of the record given a value that no reset gives it.
void Llenar(cDecDatos60x& d) {
    // Every value here differs from what MODO("A") or InicializaFecha sets. For example, MONEDA is
    // "P" against "E" after a reset, and TIPODOC is "2" against "1". That makes a reset of any
    // field show up in a comparison.
    d.ENTRADA("P");
    d.CRITERIO("K");
    d.LISTA("DT");
    d.MODELO("60S");
    d.CSDE(12);
    d.DNIPR("11111111H");
    d.NOMBREPR("PRESENTADOR");
    d.DNISP("22222222J");
    d.NOMBRESP("SUJETO");
    d.CSPR(3);
    d.P_SUJ(2);
    d.P_TRA(1);
    d.BENEFICIO("ART. 5");
    d.EXENTO("X");
    d.NOSUJETO("X");
    // REFCAT and RECIBI each take indexes 0 to 2. Index 3 is refused, as another test below shows.
    for (int16_t i = 0; i < 3; ++i) {
        d.EscribirREFCAT("R" + QString::number(i), i);
        d.EscribirRECIBI("C" + QString::number(i), i);
    }
    d.CODMUN("069");
    d.CODPROV("20");
    d.EscribirIDENTIFICACION("LINEA 1", 0);
    d.EscribirIDENTIFICACION("LINEA 2", 1);
    d.NOTFED("NOTARIO");
    d.NUMPRO("1234");
    d.FECHADEV(20240115);
    d.FECHACON(20090101);
    d.Referencia("MI REF");
    d.MONEDA("P");
    d.CODCON("TIU");
    d.TIPODOC("2");
    d.CAMBIADOCONCEPTO(true);
    // Amounts go through Redondeado and are stored as money values. The rates PORBON, TIPOIMP and
    // PORRED are set as plain numbers.
    d.TOTAL(d.Redondeado(1));
    d.IMPBON(d.Redondeado(2));
    d.PORBON(3);
    d.CUOTA(d.Redondeado(4));
    d.TIPOIMP(5);
    d.BASEL(d.Redondeado(6));
    d.IMPRED(d.Redondeado(7));
    d.PORRED(8);
    d.BASEI(d.Redondeado(9));
    d.VALORD(d.Redondeado(10));
}

// The record as text, field by field, so that a difference names the field.
std::vector<std::string> Campos(const cDecDatos60x& d) {
    // `t` and `n` turn every field into text so that it can be compared. Numbers, flags and
    // amounts all go through SeisDecimales.
    auto t = [](const QString& s) { return s.toStdString(); };
    auto n = [](double v) { return SeisDecimales(v); };
    // Each entry reads "NAME=value", so a vector mismatch in EXPECT_EQ prints the name of the
    // field that differs.
    std::vector<std::string> c = {
        "ENTRADA=" + t(d.ENTRADA()), "CRITERIO=" + t(d.CRITERIO()), "LISTA=" + t(d.LISTA()),
        "MODO=" + t(d.MODO()), "MODELO=" + t(d.MODELO()), "CSDE=" + n(d.CSDE()),
        "DNIPR=" + t(d.DNIPR()), "NOMBREPR=" + t(d.NOMBREPR()), "DNISP=" + t(d.DNISP()),
        "NOMBRESP=" + t(d.NOMBRESP()), "CSPR=" + n(d.CSPR()), "P_SUJ=" + n(d.P_SUJ()),
        "P_TRA=" + n(d.P_TRA()), "BENEFICIO=" + t(d.BENEFICIO()), "EXENTO=" + t(d.EXENTO()),
        "NOSUJETO=" + t(d.NOSUJETO()), "CODMUN=" + t(d.CODMUN()), "CODPROV=" + t(d.CODPROV()),
        "IDENT0=" + t(d.IDENTIFICACION(0)), "IDENT1=" + t(d.IDENTIFICACION(1)),
        "NOTFED=" + t(d.NOTFED()), "NUMPRO=" + t(d.NUMPRO()), "FECHADEV=" + n(d.FECHADEV()),
        "FECHACON=" + n(d.FECHACON()), "Referencia=" + t(d.Referencia()), "MONEDA=" + t(d.MONEDA()),
        "CODCON=" + t(d.CODCON()), "TIPODOC=" + t(d.TIPODOC()),
        "CAMBIADOCONCEPTO=" + n(d.CAMBIADOCONCEPTO()), "TOTAL=" + n(d.TOTAL().Doble()),
        "IMPBON=" + n(d.IMPBON().Doble()), "PORBON=" + n(d.PORBON()), "CUOTA=" + n(d.CUOTA().Doble()),
        "TIPOIMP=" + n(d.TIPOIMP()), "BASEL=" + n(d.BASEL().Doble()), "IMPRED=" + n(d.IMPRED().Doble()),
        "PORRED=" + n(d.PORRED()), "BASEI=" + n(d.BASEI().Doble()), "VALORD=" + n(d.VALORD().Doble())};
    // The indexed texts are appended with their index in the name, for example "REFCAT2=".
    for (int16_t i = 0; i < 3; ++i) {
        c.push_back("REFCAT" + std::to_string(i) + "=" + t(d.REFCAT(i)));
        c.push_back("RECIBI" + std::to_string(i) + "=" + t(d.RECIBI(i)));
    }
    return c;
}

// The record after a change of the fields named: the full record with those fields replaced.
std::vector<std::string> Esperado(const cDecDatos60x& base, const std::function<void(cDecDatos60x&)>& cambio) {
    // The change is applied to a copy, so the base snapshot can be reused for further comparisons.
    cDecDatos60x d = base;
    cambio(d);
    return Campos(d);
}

using Registro60XEnMemoria = Programa;

// Setting MODO to "A" resets the declaration fields and clears the concept's name and rate.
// ENTRADA, CRITERIO, LISTA and MODELO keep the values the opening form handed over.
TEST_F(Registro60XEnMemoria, ModoAResetsTheDeclarationAndKeepsTheHandOver) {
    cDecDatos60x& d = oDecDatos60x();
    Llenar(d);
    oConcepto().NOMBRE("CONCEPTO");
    oConcepto().T_TIP(7);
    // The snapshot is taken before the reset. The expected record is then built from it.
    const cDecDatos60x lleno = d;

    d.MODO("A");
    const auto reset = Esperado(lleno, [](cDecDatos60x& e) {
        // What a new declaration starts with; the hand-over values stay.
        e.CSDE(0), e.MONEDA("E"), e.P_SUJ(0), e.P_TRA(0), e.FECHADEV(0), e.FECHACON(0);
        e.Referencia(""), e.CODCON(""), e.TIPODOC("1"), e.NOTFED(""), e.NUMPRO("");
        e.EscribirIDENTIFICACION("", 0), e.EscribirIDENTIFICACION("", 1), e.CODPROV(""), e.CODMUN("");
        for (int16_t i = 0; i < 3; ++i) e.EscribirREFCAT("", i), e.EscribirRECIBI("", i);
        e.EXENTO(""), e.NOSUJETO(""), e.BENEFICIO(""), e.CSPR(0), e.DNIPR(""), e.NOMBREPR("");
        // InicializaImportes sets every amount and rate to zero in the expected record, in the
        // same way as the reset.
        e.DNISP(""), e.NOMBRESP(""), e.CAMBIADOCONCEPTO(false), e.InicializaImportes();
        // MODO is one of the compared fields, so the expected record must carry "A" too.
        e.MODO("A");
    });
    EXPECT_EQ(Campos(d), reset);
    EXPECT_EQ(oConcepto().NOMBRE(), "");
    EXPECT_EQ(oConcepto().T_TIP(), 0);

    // Twice in a row: the same record.
    d.MODO("A");
    EXPECT_EQ(Campos(d), reset);
}

// The mode is compared exactly. A lower-case letter, a leading space or a longer text only stores
// the mode, and both the record and the concept stay as filled.
TEST_F(Registro60XEnMemoria, OnlyAnUpperCaseAResets) {
    for (const char* modo : {"a", "C", "D", " A", "AA"}) {
        SCOPED_TRACE(modo);
        cDecDatos60x& d = oDecDatos60x();
        Llenar(d);
        oConcepto().NOMBRE("CONCEPTO");
        const cDecDatos60x lleno = d;
        d.MODO(modo);
        EXPECT_EQ(Campos(d), Esperado(lleno, [&](cDecDatos60x& e) { e.MODO(modo); }));
        EXPECT_EQ(oConcepto().NOMBRE(), "CONCEPTO");
    }
}

// Only the fields named in the change are cleared. Everything else stays as filled, including
// CODCON, FECHACON, FECHADEV, the parties and the presenter.
TEST_F(Registro60XEnMemoria, InicializaFechaClearsWhatDependsOnTheConceptVersion) {
    cDecDatos60x& d = oDecDatos60x();
    Llenar(d);
    const cDecDatos60x lleno = d;
    d.InicializaFecha();
    EXPECT_EQ(Campos(d), Esperado(lleno, [](cDecDatos60x& e) {
                  e.TIPODOC("1"), e.NOTFED(""), e.NUMPRO(""), e.CODPROV(""), e.CODMUN("");
                  for (int16_t i = 0; i < 3; ++i) e.EscribirREFCAT("", i), e.EscribirRECIBI("", i);
                  e.EXENTO(""), e.NOSUJETO(""), e.BENEFICIO("");
                  e.TOTAL(e.Cero()), e.IMPBON(e.Cero()), e.PORBON(0), e.CUOTA(e.Cero()), e.TIPOIMP(0), e.BASEL(e.Cero());
                  e.IMPRED(e.Cero()), e.PORRED(0), e.BASEI(e.Cero()), e.VALORD(e.Cero());
              }));
}

// Setters round on assignment. Rates keep two decimals, except PORBON, which keeps whole percents.
// Amounts keep whole units, and halves round away from zero.
TEST_F(Registro60XEnMemoria, AmountsRoundOnAssignmentToTheirDecimals) {
    using R = cDecDatos60x;
    // The rates and percentages are read as numbers, the amounts as money.
    struct Tasa {
        const char* campo;
        // These are pointers to the setter and getter overloads that take and return a double.
        void (R::*poner)(double);
        double (R::*leer)() const;
        double valor;
        double esperado;
    };
    // An amount is a result of the computation, brought back to whole units by the record.
    struct Importe {
        const char* campo;
        // The money setter takes a dinero::Importe, so the test value is first turned into money
        // through Redondeado.
        void (R::*poner)(const dinero::Importe&);
        const dinero::Importe& (R::*leer)() const;
        double valor;
        double esperado;
    };
    // This is one generic lambda for both tables. `if constexpr` picks the money path when the
    // element type is Importe.
    const auto comprobar = [](const auto& casos) {
        for (const auto& c : casos) {
            cDecDatos60x d;
            if constexpr (std::is_same_v<std::decay_t<decltype(c)>, Importe>) {
                (d.*c.poner)(d.Redondeado(c.valor));
                EXPECT_DOUBLE_EQ((d.*c.leer)().Doble(), c.esperado) << c.campo << " " << c.valor;
            } else {
                (d.*c.poner)(c.valor);
                EXPECT_DOUBLE_EQ((d.*c.leer)(), c.esperado) << c.campo << " " << c.valor;
            }
        }
    };
    // Worked cases: 95.5 gives 96 for PORBON, 12.125 gives 12.13 for PORRED, and 6.995 gives 7 for
    // TIPOIMP. 99.01 already has two decimals and is kept.
    comprobar(std::vector<Tasa>{
        {"PORBON", &R::PORBON, &R::PORBON, 95.5, 96},  // whole percent, unlike PORRED
        {"PORRED", &R::PORRED, &R::PORRED, 12.125, 12.13},
        {"TIPOIMP", &R::TIPOIMP, &R::TIPOIMP, 6.995, 7},
        {"TIPOIMP", &R::TIPOIMP, &R::TIPOIMP, 99.01, 99.01},
    });
    // Worked cases: 1234.5 gives 1235 and -1234.5 gives -1235. 0.49 gives 0, and -0.5 gives -1.
    comprobar(std::vector<Importe>{
        {"BASEI", &R::BASEI, &R::BASEI, 1234.5, 1235},
        {"BASEI", &R::BASEI, &R::BASEI, -1234.5, -1235},
        {"VALORD", &R::VALORD, &R::VALORD, 0.49, 0},
        {"IMPRED", &R::IMPRED, &R::IMPRED, 2.5, 3},
        {"BASEL", &R::BASEL, &R::BASEL, 1234566.5, 1234567},
        {"CUOTA", &R::CUOTA, &R::CUOTA, 86419.69, 86420},
        {"IMPBON", &R::IMPBON, &R::IMPBON, -0.5, -1},
        {"TOTAL", &R::TOTAL, &R::TOTAL, 43209.5, 43210},
    });
}

// Elements that were never written read as empty text. The valid indexes are 0 to 2 for REFCAT and
// RECIBI, and 0 to 1 for IDENTIFICACION.
TEST_F(Registro60XEnMemoria, IndexedTextsKeepTheirElementsAndRefuseOtherIndexes) {
    cDecDatos60x d;
    d.EscribirREFCAT("A", 2);
    d.EscribirRECIBI("B", 0);
    d.EscribirIDENTIFICACION("C", 1);
    EXPECT_EQ(d.REFCAT(2), "A");
    EXPECT_EQ(d.REFCAT(0), "");
    EXPECT_EQ(d.RECIBI(0), "B");
    EXPECT_EQ(d.IDENTIFICACION(1), "C");
    // Each lambda makes one out-of-range access, by reading or by writing. Each must throw
    // vb::Error with SubscriptOutOfRange.
    for (auto f : std::vector<std::function<void()>>{[&] { d.REFCAT(3); }, [&] { d.EscribirRECIBI("X", -1); },
                                                     [&] { d.IDENTIFICACION(2); }}) {
        try {
            f();
            // This line is reached only when the access did not throw.
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::err::SubscriptOutOfRange);
        }
    }
}

// ---- The 60X record against the data server ----

using Registro60X = Programa;

// A stored 60A declaration, through the record.
int32_t Guardar(const vb::Variant& b) { return oDecDatos60x().GuardarDeclaracion(b); }

// The stored identification is 60 characters long, so it must be split over the two lines. REFCAT2
// and RECIBI3 land at record indexes 1 and 2.
TEST_F(Registro60X, LoadsAStoredDeclarationAsStoredAndKeepsTheHandOver) {
    vb::Variant b = partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z", 20240115);
    b(D60::IDENTIFICACION) = std::string(50, 'A') + "BBBBBBBBBB";  // 60 characters
    b(D60::REFCAT2) = "R2";
    b(D60::RECIBI3) = "C3";
    const int32_t csde = Guardar(b);
    ASSERT_GT(csde, 0);
    // Rates with more decimals than the form gives them are taken with two, as the form shows them;
    // an amount with a fraction of a cent, which no save of the program writes, is taken in whole
    // cents, the cent the box and the page have always shown for it.
    Ejecutar("UPDATE T04_60XDECLA SET T04_PORRED = 12.125, T04_TIPOIMP = 6.375, T04_BASEI = 1200000.5");

    // These values are set before loading. The load must keep them: the hand-over fields, the key,
    // the concept version date, the concept-changed flag and P_SUJ.
    cDecDatos60x& d = oDecDatos60x();
    d.ENTRADA("A");
    d.MODO("C");
    d.LISTA("D");
    d.CSDE(csde);
    d.FECHACON(19980101);
    d.CAMBIADOCONCEPTO(true);
    d.P_SUJ(4);
    // The declaration is read by the CSDE set just above.
    d.CargarDeclaracion();

    EXPECT_EQ(d.CSDE(), csde);
    EXPECT_EQ(d.ENTRADA(), "A");
    EXPECT_EQ(d.MODO(), "C");
    EXPECT_EQ(d.LISTA(), "D");
    EXPECT_EQ(d.FECHACON(), 19980101);
    EXPECT_TRUE(d.CAMBIADOCONCEPTO());
    EXPECT_EQ(d.P_SUJ(), 4);
    EXPECT_EQ(d.Referencia(), "REF");
    EXPECT_EQ(d.MODELO(), "60A");
    EXPECT_EQ(d.DNISP(), "12345678Z");
    EXPECT_EQ(d.NOMBRESP(), "SUJETO");
    EXPECT_EQ(d.FECHADEV(), 20240115);
    EXPECT_EQ(d.MONEDA(), "E");
    EXPECT_EQ(d.CODCON(), "PG2");
    EXPECT_EQ(d.TIPODOC(), "1");
    EXPECT_EQ(d.NOTFED(), "NOTARIO");
    EXPECT_EQ(d.NUMPRO(), "1234");
    EXPECT_EQ(d.IDENTIFICACION(0), QString(50, 'A'));
    EXPECT_EQ(d.IDENTIFICACION(1), "BBBBBBBBBB");
    EXPECT_EQ(d.REFCAT(1), "R2");
    EXPECT_EQ(d.RECIBI(2), "C3");
    // Texts saved empty come back empty, whatever form their columns store them in.
    EXPECT_EQ(d.REFCAT(0), "");
    EXPECT_EQ(d.EXENTO(), "");
    // The stored 12.125 and 6.375 come back as 12.13 and 6.38.
    EXPECT_DOUBLE_EQ(d.PORRED(), 12.13);
    EXPECT_DOUBLE_EQ(d.TIPOIMP(), 6.38);
    // The stored 1200000.5 becomes 1200001 units. Both the box and the page show it as 12.000,01.
    EXPECT_EQ(d.BASEI().Unidades(), 1200001);
    EXPECT_EQ(d.BASEI().Texto(dinero::Uso::Caja), "12.000,01");
    EXPECT_EQ(d.BASEI().Texto(dinero::Uso::Pagina), "12.000,01");
    EXPECT_DOUBLE_EQ(d.VALORD().Doble(), 1000000);
    EXPECT_DOUBLE_EQ(d.TOTAL().Doble(), 150025);
    EXPECT_DOUBLE_EQ(d.CUOTA().Doble(), 84000);
    // No presenter.
    EXPECT_EQ(d.CSPR(), 0);
    EXPECT_EQ(d.DNIPR(), "");
    EXPECT_EQ(d.NOMBREPR(), "");
}

TEST_F(Registro60X, IdentificationLoadsIntoItsTwoLines) {
    struct Caso {
        std::string guardado;
        QString linea0, linea1;
    };
    const QString cincuenta(50, 'X');
    for (const Caso& c : {Caso{std::string(50, 'X') + "0123456789", cincuenta, "0123456789"},
                          Caso{std::string(50, 'X'), cincuenta, ""},
                          Caso{"CORTA", "CORTA", ""},
                          Caso{"UNO" + std::string(47, ' ') + "DOS", "UNO", "DOS"},
                          Caso{"", "", ""}}) {
        SCOPED_TRACE(c.guardado);
        vb::Variant b = partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z");
        b(D60::IDENTIFICACION) = c.guardado;
        cDecDatos60x& d = oDecDatos60x();
        // Each case saves a new declaration and loads it by the key the save returns.
        d.CSDE(Guardar(b));
        d.CargarDeclaracion();
        EXPECT_EQ(d.IDENTIFICACION(0), c.linea0);
        EXPECT_EQ(d.IDENTIFICACION(1), c.linea1);
    }
}

TEST_F(Registro60X, LoadsThePresenterOfTheDeclaration) {
    Presentador(5);
    cDecDatos60x& d = oDecDatos60x();
    d.CSDE(Guardar(partes::Declaracion60A(5, "REF", "SUJETO", "12345678Z")));
    d.CargarDeclaracion();
    EXPECT_EQ(d.CSPR(), 5);
    // Presenter 5's number and name are read from the presenter table, not from the declaration.
    EXPECT_EQ(d.DNIPR(), "33333333P");
    EXPECT_EQ(d.NOMBREPR(), "GESTORIA");

    // A presenter no longer stored: empty texts.
    Ejecutar("DELETE FROM T01_PRESENTADORES");
    // The declaration still names presenter 5. With no presenter row left, the load gives empty
    // texts instead of the values loaded before.
    d.CargarDeclaracion();
    EXPECT_EQ(d.DNIPR(), "");
    EXPECT_EQ(d.NOMBREPR(), "");
}

// Loading a key that has no row overwrites every filled field with an empty or zero value. Only
// CSDE keeps the key that was asked for.
TEST_F(Registro60X, AKeyNotStoredLoadsEmptyValues) {
    cDecDatos60x& d = oDecDatos60x();
    Llenar(d);
    d.CSDE(999);
    d.CargarDeclaracion();
    EXPECT_EQ(d.CSDE(), 999);
    EXPECT_EQ(d.MODELO(), "");
    EXPECT_EQ(d.CODCON(), "");
    EXPECT_EQ(d.FECHADEV(), 0);
    EXPECT_EQ(d.CSPR(), 0);
    EXPECT_EQ(d.DNIPR(), "");
    EXPECT_EQ(d.IDENTIFICACION(0), "");
    EXPECT_EQ(d.BASEI().Doble(), 0);
}

TEST_F(Registro60X, HandsTheCheckAndTheSaveToTheDataServer) {
    cDecDatos60x& d = oDecDatos60x();
    vb::Variant v = partes::Validacion60A();
    // A valid vector gives 0. Emptying the concept code makes the check answer 1.
    EXPECT_EQ(d.ValidarDatosDeclaracion(v), 0);
    v(SvrQuelva::vBufferValidacion60X::CODCON) = "";
    EXPECT_EQ(d.ValidarDatosDeclaracion(v), 1);

    // A buffer with CSDE 0 is saved as a new declaration and gets a key greater than 0.
    const int32_t csde = d.GuardarDeclaracion(partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z"));
    EXPECT_GT(csde, 0);
    EXPECT_EQ(d.CSDE(), 0);  // the record does not keep the key
    EXPECT_EQ(Cuenta("T04_60XDECLA WHERE T04_CSDE = " + std::to_string(csde)), 1);
    // A key whose declaration is gone: nothing saved, answered 0.
    vb::Variant b = partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z");
    // This key is one past the only declaration saved, so no stored declaration has it.
    b(D60::CSDE) = csde + 1;
    EXPECT_EQ(d.GuardarDeclaracion(b), 0);
}

// ---- Concepts ----

vb::Variant VectorConcepto(int32_t ultimo) {
    // Entries 0 to `ultimo` are filled by position from `textos`. With `ultimo` at TIPOIMP, the
    // final "EXT" text has no entry.
    vb::Variant v = vb::Variant::Array(0, ultimo);
    const char* textos[] = {"DESCRIPCION (101)", "3", "1", "2", "1", "0", "1", "", "", "EXT"};
    for (int32_t i = 0; i <= ultimo; ++i) v(i) = textos[i];
    // The rate entry is overwritten with a number that has more than two decimals.
    v(C::TIPOIMP) = 99.0199999;
    return v;
}

// Without the external-code entry, the earlier "ANTES" is emptied rather than kept.
TEST(Concepto, TakesOverAConceptVectorWithOrWithoutTheExternalCode) {
    for (int32_t ultimo : {C::CODEXT, C::TIPOIMP}) {
        SCOPED_TRACE(ultimo);
        cConcepto c;
        c.T_EXT("ANTES");
        c.ActualizaConcepto(VectorConcepto(ultimo));
        EXPECT_EQ(c.NOMBRE(), "DESCRIPCION (101)");
        EXPECT_EQ(c.T_SUJ(), "3");
        EXPECT_EQ(c.T_TRA(), "1");
        EXPECT_EQ(c.T_DOC(), "2");
        EXPECT_EQ(c.T_PRO(), "1");
        EXPECT_EQ(c.T_CAT(), "0");
        EXPECT_EQ(c.T_VAL(), "1");
        EXPECT_EQ(c.T_EXE(), "");
        // Held to 2 decimals: the marker compares by plain equality.
        EXPECT_EQ(c.T_TIP(), cConcepto::kTipoElegido);
        EXPECT_EQ(c.T_EXT(), ultimo == C::CODEXT ? "EXT" : "");
    }
}

TEST(Concepto, InicializaEmptiesEverything) {
    cConcepto c;
    c.ActualizaConcepto(VectorConcepto(C::CODEXT));
    c.Inicializa();
    for (const QString& t : {c.NOMBRE(), c.T_SUJ(), c.T_TRA(), c.T_DOC(), c.T_PRO(), c.T_CAT(), c.T_VAL(),
                             c.T_EXE(), c.T_EXT()})
        EXPECT_EQ(t, "");
    EXPECT_EQ(c.T_TIP(), 0);
}

using Conceptos = Programa;

// The day before, the day of and the day after each version of every model: the version in force
// is the latest not after the date, read alike by the server and by the catalogue the form reads.
TEST_F(Conceptos, VersionDateOfTheConceptTableAtTheAccrualDate) {
    // Before the first version, the answer is 0. A date from each version on answers that version;
    // for example, 20081231 gives 20020101.
    const std::pair<int32_t, int32_t> casos[] = {
        {19971231, 0},        {19980101, 19980101}, {19980102, 19980101}, {20011231, 19980101},
        {20020101, 20020101}, {20020102, 20020101}, {20081231, 20020101}, {20090101, 20090101},
        {20090102, 20090101}, {20240115, 20090101},
    };
    cDecDatos60x& d = oDecDatos60x();
    for (const char* modelo : {"60A", "60S", "60T"}) {
        d.MODELO(QLatin1String(modelo));
        const CatalogoConceptos catalogo = CatalogoConceptos::Leer(d.MODELO());
        for (auto [fecha, version] : casos) {
            SCOPED_TRACE(std::string(modelo) + " " + std::to_string(fecha));
            d.FECHADEV(fecha);
            EXPECT_EQ(d.ObtenerFechaConcepto(), version);
            // ObtenerFechaConcepto only returns the version and leaves FECHACON at 0.
            EXPECT_EQ(d.FECHACON(), 0);  // stores nothing
            EXPECT_EQ(catalogo.Version(fecha), version);
        }
    }
}

// The concept is looked up by model, code and FECHACON in the catalogue read once above. A code
// found keeps CODCON and fills the concept.
TEST_F(Conceptos, LoadsTheConceptOfTheVersionOrClearsIt) {
    cDecDatos60x& d = oDecDatos60x();
    d.MODELO("60A");
    d.CODCON("LET");
    d.FECHACON(20090101);
    const CatalogoConceptos catalogo = CatalogoConceptos::Leer(d.MODELO());
    d.ObtenerDatosConcepto(catalogo);
    EXPECT_EQ(d.CODCON(), "LET");
    EXPECT_TRUE(oConcepto().NOMBRE().startsWith("Letras de cambio")) << oConcepto().NOMBRE().toStdString();
    EXPECT_EQ(oConcepto().T_SUJ(), "1");
    EXPECT_EQ(oConcepto().T_DOC(), "2");
    EXPECT_EQ(oConcepto().T_TIP(), cConcepto::kTipoEscala);
    EXPECT_EQ(oConcepto().T_EXT(), "207");

    // In Basque the description of the other language.
    Valores().Idioma = 10000;
    d.ObtenerDatosConcepto(catalogo);
    EXPECT_TRUE(oConcepto().NOMBRE().startsWith("Truke-letrak")) << oConcepto().NOMBRE().toStdString();

    // DNO is not a concept of the 2009 version.
    d.CODCON("DNO");
    d.ObtenerDatosConcepto(catalogo);
    EXPECT_EQ(d.CODCON(), "");
    EXPECT_EQ(oConcepto().NOMBRE(), "");
    EXPECT_EQ(oConcepto().T_EXT(), "");
    EXPECT_EQ(oConcepto().T_TIP(), 0);
}

// Each entry is a concept description followed by its external code between dashes. In version
// 2009 they run from -201- to -208-.
TEST_F(Conceptos, ListOfTheConceptsOfTheModelAndVersion) {
    cDecDatos60x& d = oDecDatos60x();
    d.MODELO("60A");
    d.FECHACON(20090101);
    const CatalogoConceptos catalogo = CatalogoConceptos::Leer(d.MODELO());
    const QStringList lista = d.CargarListaConceptos(catalogo);
    ASSERT_EQ(lista.size(), 8);  // DNO is gone in 2009
    EXPECT_TRUE(lista[0].startsWith("Escrituras de declaración de obra nueva")) << lista[0].toStdString();
    EXPECT_TRUE(lista[0].endsWith("-201-")) << lista[0].toStdString();
    EXPECT_TRUE(lista[7].endsWith("-208-"));

    d.FECHACON(20020101);
    // The 2002 version has one more concept (DNO), which gives 9 entries.
    EXPECT_EQ(d.CargarListaConceptos(catalogo).size(), 9);
    // No version: one empty entry.
    d.FECHACON(0);
    // With FECHACON at 0 there is no version. The list is then a single empty string rather than
    // empty.
    EXPECT_EQ(d.CargarListaConceptos(catalogo), QStringList{""});
}

// ---- The 620 record ----

using Registro620 = Registro60X;

// A lower-case "a" leaves the record as filled. An upper-case "A" empties the vehicle and the
// parties, sets MONEDA to "E" and GASOLINA to "X", and keeps the hand-over fields.
TEST_F(Registro620, ModoAResetsToAPetrolVehicleAndOnlyAnUpperCaseAResets) {
    cDecDatos620& d = oDecDatos620();
    auto llenar = [&] {
        d.ENTRADA("P"), d.LISTA("C"), d.MODELO("620"), d.CRITERIO("K"), d.CSDE(4), d.MONEDA("P");
        d.P_SUJ(1), d.P_TRA(2), d.FECHATRA(20010101), d.Referencia("R"), d.MARCA("SEAT"), d.POTENCIA(75);
        d.GASOLINA(""), d.DIESEL("X"), d.CILINDRADA(1600), d.NBASTIDOR("VIN"), d.NMATRICULA("M");
        d.FECHAMAT(19990420), d.EXENTO("X"), d.ANOS(5), d.CSPR(3), d.DNIPR("D"), d.NOMBREPR("N");
        d.DNISP("S"), d.NOMBRESP("NS"), d.PRECIOCV(d.Redondeado(100)), d.BASEI(d.Redondeado(200)), d.TIPOIMP(4), d.TOTAL(d.Redondeado(8));
    };
    llenar();
    d.MODO("a");
    EXPECT_EQ(d.MARCA(), "SEAT");
    EXPECT_EQ(d.GASOLINA(), "");
    EXPECT_EQ(d.TOTAL().Doble(), 8);

    for (int vez = 0; vez < 2; ++vez) {
        d.MODO("A");
        EXPECT_EQ(d.CSDE(), 0);
        EXPECT_EQ(d.MONEDA(), "E");
        // Sums and concatenations check several fields with one assertion. A zero sum or an empty
        // text means each field is zero or empty.
        EXPECT_EQ(d.P_SUJ() + d.P_TRA(), 0);
        EXPECT_EQ(d.FECHATRA() + d.FECHAMAT(), 0);
        EXPECT_EQ(d.Referencia() + d.MARCA() + d.DIESEL() + d.NBASTIDOR() + d.NMATRICULA() + d.EXENTO(), "");
        EXPECT_EQ(d.GASOLINA(), "X");
        EXPECT_EQ(d.POTENCIA() + d.CILINDRADA() + d.ANOS(), 0);
        EXPECT_EQ(d.CSPR(), 0);
        EXPECT_EQ(d.DNIPR() + d.NOMBREPR() + d.DNISP() + d.NOMBRESP(), "");
        EXPECT_EQ(d.PRECIOCV().Doble() + d.BASEI().Doble() + d.TIPOIMP() + d.TOTAL().Doble(), 0);
        // The hand-over values stay.
        EXPECT_EQ(d.ENTRADA() + d.LISTA() + d.MODELO() + d.CRITERIO(), "PC620K");
    }
}

TEST_F(Registro620, AmountsRoundOnAssignment) {
    cDecDatos620 d;
    // POTENCIA keeps two decimals: 75.125 gives 75.13.
    d.POTENCIA(75.125);
    EXPECT_DOUBLE_EQ(d.POTENCIA(), 75.13);
    d.PRECIOCV(d.Redondeado(1234.5));
    EXPECT_EQ(d.PRECIOCV().Doble(), 1235);
    d.PRECIOCV(d.Redondeado(-1234.5));
    EXPECT_EQ(d.PRECIOCV().Doble(), -1235);
    d.TIPOIMP(4);
    EXPECT_EQ(d.TIPOIMP(), 4);
    d.BASEI(d.Redondeado(333.5));
    EXPECT_EQ(d.BASEI().Doble(), 334);
    // 13.32 gives 13, since the amount is rounded to whole units.
    d.TOTAL(d.Redondeado(13.32));
    EXPECT_EQ(d.TOTAL().Doble(), 13);
    // The years are only kept: neither date changes them.
    d.ANOS(6);
    d.FECHAMAT(20050420);
    EXPECT_EQ(d.ANOS(), 6);
    // InicializaImportes zeroes the price, base, rate and total, but leaves POTENCIA as it was.
    d.InicializaImportes();
    EXPECT_EQ(d.PRECIOCV().Doble() + d.BASEI().Doble() + d.TIPOIMP() + d.TOTAL().Doble(), 0);
    EXPECT_DOUBLE_EQ(d.POTENCIA(), 75.13);
}

// This builds a full 620 save vector. POTENCIA (75.125) and TIPOIMP (4.005) have more decimals
// than their setters keep, so the load can be seen to keep the stored values.
vb::Variant Declaracion620(int32_t cspr) {
    vb::Variant b = vb::Variant::Array(0, D620::Ultimo);
    b(D620::CSDE) = int32_t{0};
    b(D620::REFERENCIA) = "REF";
    b(D620::CSPR) = cspr;
    b(D620::MODELO) = "620";
    b(D620::DNISP) = "12345678Z";
    b(D620::NOMBRESP) = "COMPRADOR";
    b(D620::FECHADT) = int32_t{20050315};
    b(D620::TOTAL) = 28849.0;
    b(D620::MONEDA) = "E";
    b(D620::MARCA) = "SEAT IBIZA";
    b(D620::POTENCIA) = 75.125;
    b(D620::GASOLINA) = "";
    b(D620::DIESEL) = "X";
    b(D620::CILINDRADA) = int16_t{1600};
    b(D620::NBASTIDOR) = "VIN123";
    b(D620::NMATRICULA) = "1234ABC";
    b(D620::FECHAM) = int32_t{19990420};
    b(D620::ANOS) = int16_t{5};
    b(D620::PRECIOCV) = 601012.0;
    b(D620::EXENTO) = "";
    b(D620::BASEI) = 721215.0;
    b(D620::TIPOIMP) = 4.005;
    return b;
}

TEST_F(Registro620, SavesChecksAndLoadsAsStored) {
    Presentador(8);
    cDecDatos620& d = oDecDatos620();
    const int32_t csde = d.GuardarDeclaracion(Declaracion620(8));
    ASSERT_GT(csde, 0);
    // The save returns the new key, but the record's own CSDE stays at 0.
    EXPECT_EQ(d.CSDE(), 0);

    // The mode, the list, the key and P_TRA are set before loading. The load must keep them.
    d.MODO("C");
    d.LISTA("P");
    d.CSDE(csde);
    d.P_TRA(3);
    d.CargarDeclaracion();
    EXPECT_EQ(d.MODO(), "C");
    EXPECT_EQ(d.LISTA(), "P");
    EXPECT_EQ(d.P_TRA(), 3);
    EXPECT_EQ(d.CSDE(), csde);
    EXPECT_EQ(d.MODELO(), "620");
    EXPECT_EQ(d.FECHATRA(), 20050315);
    EXPECT_EQ(d.MARCA(), "SEAT IBIZA");
    // The load keeps stored values as they are, unlike the POTENCIA setter, which gives 75.13 for
    // the same number.
    EXPECT_DOUBLE_EQ(d.POTENCIA(), 75.125);  // as stored, not rounded
    EXPECT_DOUBLE_EQ(d.TIPOIMP(), 4.005);
    EXPECT_EQ(d.GASOLINA(), "");
    EXPECT_EQ(d.DIESEL(), "X");
    EXPECT_EQ(d.CILINDRADA(), 1600);
    EXPECT_EQ(d.FECHAMAT(), 19990420);
    EXPECT_EQ(d.ANOS(), 5);
    EXPECT_EQ(d.PRECIOCV().Doble(), 601012);
    EXPECT_EQ(d.BASEI().Doble(), 721215);
    EXPECT_EQ(d.TOTAL().Doble(), 28849);
    // The presenter fields come from presenter 8's stored record.
    EXPECT_EQ(d.DNIPR(), "33333333P");
    EXPECT_EQ(d.NOMBREPR(), "GESTORIA");

    namespace V = SvrQuelva::vBufferValidacion620;
    // This builds a validation vector with every checked entry empty or zero.
    vb::Variant v = vb::Variant::Array(0, V::Ultimo);
    for (int32_t i : {V::MARCA, V::NBASTIDOR, V::NMATRICULA, V::EXENTO}) v(i) = "";
    for (int32_t i : {V::POTENCIA, V::PRECIOCV, V::BASEI}) v(i) = 0.0;
    for (int32_t i : {V::CILINDRADA, V::ANOS}) v(i) = int16_t{0};
    for (int32_t i : {V::FECHAM, V::FECHAT}) v(i) = int32_t{0};
    // The answer names the first check that fails. With the make empty, that is 1; once the make
    // is filled, the power check fails and gives 2.
    EXPECT_EQ(d.ValidarDatosDeclaracion(v), 1);  // no make
    v(V::MARCA) = "SEAT";
    EXPECT_EQ(d.ValidarDatosDeclaracion(v), 2);  // no power
}


// A stored declaration opened after one of the other currency: every amount is read in its own
// currency, never left labelled with the one opened before.
TEST_F(Registro620, OpenedAfterOneOfTheOtherCurrencyItsAmountsAreInItsOwn) {
    using dinero::Moneda;
    cDecDatos620& d = oDecDatos620();
    // The pesetas declaration is dated 2001, and the euro declaration uses the 2005 date from
    // Declaracion620. Both store the same numbers.
    vb::Variant pesetas = Declaracion620(0);
    pesetas(D620::MONEDA) = "P";
    pesetas(D620::FECHADT) = int32_t{20010315};
    const int32_t enPesetas = d.GuardarDeclaracion(pesetas);
    const int32_t enEuros = d.GuardarDeclaracion(Declaracion620(0));
    ASSERT_GT(enPesetas, 0);
    ASSERT_GT(enEuros, 0);
    struct Caso {
        int32_t antes;
        int32_t despues;
        Moneda moneda;
        const char* total;
    };
    for (const Caso c : {Caso{enEuros, enPesetas, Moneda::Pesetas, "28.849"},
                         Caso{enPesetas, enEuros, Moneda::Euros, "288,49"}}) {
        SCOPED_TRACE(c.total);
        // Each case loads one declaration and then the other. The amounts must take the currency
        // of the second load.
        d.MODO("C");
        d.CSDE(c.antes);
        d.CargarDeclaracion();
        d.CSDE(c.despues);
        d.CargarDeclaracion();
        for (const dinero::Importe& i : {d.TOTAL(), d.PRECIOCV(), d.BASEI()}) EXPECT_EQ(i.Divisa(), c.moneda);
        // The same stored 28849 is compared in each currency. Its box text is "28.849" in pesetas
        // and "288,49" in euros.
        EXPECT_EQ(d.TOTAL(), dinero::Importe(28849, c.moneda));
        EXPECT_EQ(d.PRECIOCV(), dinero::Importe(601012, c.moneda));
        EXPECT_EQ(d.BASEI(), dinero::Importe(721215, c.moneda));
        EXPECT_EQ(d.TOTAL().Texto(dinero::Uso::Caja).toStdString(), c.total);
    }
}

// Each entry of a record's save vector is carried by exactly one field of its record: the save
// vector and the load are made from that one table.
template <class R>
void UnCampoPorLugar(const char* registro, int32_t ultimo) {
    // `filas` counts how many fields claim each entry, from 0 to `ultimo`.
    std::vector<int> filas(static_cast<size_t>(ultimo) + 1);
    for (const CampoBuffer<R>& c : R::Campos()) {
        // An entry outside the vector stops the check at once, before it is counted in `filas`.
        ASSERT_GE(c.lugar, 0) << registro;
        ASSERT_LE(c.lugar, ultimo) << registro;
        ++filas[static_cast<size_t>(c.lugar)];
    }
    // A count of 0 means an entry has no field, and a count of 2 or more means a duplicate. Both
    // fail.
    for (int32_t i = 0; i <= ultimo; ++i) EXPECT_EQ(filas[static_cast<size_t>(i)], 1) << registro << " entry " << i;
}

TEST(CamposBuffer, EachEntryOfEachSaveVectorHasExactlyOneField) {
    UnCampoPorLugar<cDecDatos60x>("60X", D60::Ultimo);
    UnCampoPorLugar<cDecDatos620>("620", D620::Ultimo);
    UnCampoPorLugar<cPreDatos>("presenter", SvrQuelva::vBufferPresentador::Ultimo);
    UnCampoPorLugar<cConDatos>("taxpayer", SvrQuelva::vBufferContribuyente::Ultimo);
    UnCampoPorLugar<cTerceros>("party of a declaration", SvrQuelva::vBufferTercero::Ultimo);
}

// A new record made after a full one: each field it clears is as in a new record never filled,
// and each field it keeps (what the opening form hands over) is as it was. Every field is filled
// through its own row, so a field added to the table is filled and checked with no line here.
// `fichas` gives the record whose table holds the fields (the record itself, or the party the
// party form works on).
template <class R, class F>
void NuevoTrasLleno(const char* registro, std::set<int32_t> conservados, F fichas) {
    using Ficha = std::decay_t<decltype(fichas(std::declval<R&>()))>;
    // `nunca` is a fresh record given MODO("A"). It is the "never filled" reference for every
    // field.
    R nunca;
    nunca.MODO("A");
    R r;
    // Every field that has a setter is filled from the text "7", through the field's own
    // conversion. Fields without a setter are skipped both here and in the check.
    for (const CampoBuffer<Ficha>& c : Ficha::Campos())
        if (c.poner) c.poner(fichas(r), vb::Variant(std::string("7")));
    // The full record is kept before the reset. It gives the value that each kept field must still
    // show.
    const R lleno = r;
    r.MODO("A");
    for (const CampoBuffer<Ficha>& c : Ficha::Campos()) {
        if (!c.poner) continue;
        SCOPED_TRACE(std::string(registro) + " entry " + std::to_string(c.lugar));
        // Values are compared as text through CStr, so fields of any type compare the same way.
        const std::string antes = vb::CStr(c.tomar(fichas(lleno))), nuevo = vb::CStr(c.tomar(fichas(nunca)));
        // If "7" matched the reset value, a kept field could not be told from a cleared one.
        ASSERT_NE(antes, nuevo) << "the full record must differ from a new one";
        // Entries listed in `conservados` must still show the full value. Every other entry must
        // equal the never-filled record.
        EXPECT_EQ(vb::CStr(c.tomar(fichas(r))), conservados.count(c.lugar) ? antes : nuevo);
    }
}
// In this overload the record holds its own field table, so `fichas` returns the record itself.
template <class R>
void NuevoTrasLleno(const char* registro, std::set<int32_t> conservados) {
    NuevoTrasLleno<R>(registro, std::move(conservados), [](auto& r) -> auto& { return r; });
}

using RegistroNuevo = Programa;

// The 60X and 620 records keep only MODELO. The presenter and the taxpayer keep nothing.
TEST_F(RegistroNuevo, ANewRecordAfterAFullOneHasEveryFieldItClearsAsNeverFilled) {
    NuevoTrasLleno<cDecDatos60x>("60X", {D60::MODELO});
    NuevoTrasLleno<cDecDatos620>("620", {D620::MODELO});
    NuevoTrasLleno<cPreDatos>("presenter", {});
    NuevoTrasLleno<cConDatos>("taxpayer", {});
    namespace T = SvrQuelva::vBufferTercero;
    // The party record's table is that of its Tercero(). It keeps the CST and CSCO entries across
    // the reset.
    NuevoTrasLleno<cTerDatos>("party", {T::CST, T::CSCO}, [](auto& r) -> auto& { return r.Tercero(); });
}

}  // namespace
