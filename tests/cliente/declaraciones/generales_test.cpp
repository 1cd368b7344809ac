// What acts on a whole declaration: the identity numbers of everybody named in it, its deletion
// and the most recent declarations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Declaraciones/generalDeclaraciones.h"
#include "Formulario60X.h"
#include "Presentadores/cPreDatos.h"
#include "Registros.h"
#include "Terceros/TerceroSvr.h"
#include "Terceros/TercerosDeclaracion.h"
#include "vb/Conversion.h"

namespace {

using Generales = Formulario60X;

// A party of the other-document kind.
cTerceros Otro(int16_t cst, const QString& documento, const QString& claveope = QString()) {
    cTerceros t = Parte(cst, documento, claveope);
    t.TIPODNI(QStringLiteral("N"));
    return t;
}

// Each case fills the subjects liable and the transferors, then calls the validation once. Every
// wrong number goes into a single warning, listed in storage order with the subjects first. For
// example, the second case rejects 11111111A, X and 4444 and accepts 22222222J.
TEST_F(Generales, WrongPartyNumbersAreListedInOneWarning) {
    // `lista` is the expected text between the fixed start and end of the message. It begins with
    // a space, and numbers are joined by ", ". An empty `lista` means the call must return true
    // and show nothing.
    struct Caso {
        std::vector<cTerceros> sujetos, transmitentes;
        const char* lista;  // "" when no warning
    };
    // The last case's transferor has an empty number, so the list is just its leading space, which
    // shows that an empty number is reported and not skipped.
    for (const Caso& c : {
             Caso{{Parte(1, "11111111H"), Parte(2, "22222222J")}, {Parte(1, "44444444A")}, ""},
             // Subjects liable first, then the transferor, each as stored.
             Caso{{Parte(1, "11111111A"), Parte(2, "22222222J"), Parte(3, "X")}, {Parte(1, "4444")},
                  " 11111111A, X, 4444"},
             // A deleted party is not looked at.
             Caso{{Parte(1, "11111111A", "E"), Parte(2, "22222222J")}, {}, ""},
             // Other documents: something that is not a zero.
             Caso{{Otro(1, "X123"), Otro(2, "  "), Otro(3, "0000"), Otro(4, "0.0E3")}, {}, "   , 0000, 0.0E3"},
             Caso{{}, {Otro(1, "")}, " "},
         }) {
        // Failures are labelled with the expected list, so a failing case can be told from the
        // others.
        SCOPED_TRACE(c.lista);
        // The fixture and the message recorder are both cleared before each case, so the parties
        // and messages checked below come from this case alone.
        Olvidar();
        guion_.Olvidar();
        for (const auto& t : c.sujetos) colSujetosPasivos().Add(t);
        for (const auto& t : c.transmitentes) colTransmitentes().Add(t);
        // The validation must return true exactly when no party is expected in the warning.
        const bool esperado = std::string(c.lista).empty();
        EXPECT_EQ(ValidarNifIntervinientes("60A"), esperado);
        if (esperado) {
            EXPECT_TRUE(guion_.Mostrados().empty());
            continue;
        }
        // One message is expected however many parties are wrong, not one message per party.
        ASSERT_EQ(guion_.Mostrados().size(), 1u);
        const ui::Mensaje& msg = guion_.Mostrados()[0];
        // Because the list starts with a space, the text has two spaces after the colon. For
        // example, "NIF:  11111111A, X, 4444 tiene/n…".
        EXPECT_EQ(msg.texto.toStdString(), std::string("El/Los Interviniente/s con NIF: ") + c.lista +
                                               " tiene/n un NIF erróneo o necesita/n llevar el dígito de control");
        EXPECT_EQ(msg.icono(), ui::mb::Exclamation);
        EXPECT_EQ(msg.titulo, ui::TituloAplicacion());
    }
}

// With the Basque language on, the list of numbers comes first and the Basque sentence follows it
// directly. The Spanish prefix is not used.
TEST_F(Generales, TheWarningInBasque) {
    colSujetosPasivos().Add(Parte(1, "11111111A"));
    colTransmitentes().Add(Parte(1, "4444"));
    Idioma(true);
    EXPECT_FALSE(ValidarNifIntervinientes("60T"));
    EXPECT_EQ(Textos(), std::vector<std::string>{" 11111111A, 4444 IFZ duten esku hartzailea(e)k IFZ okerra du(te) edo "
                                                 "kontrol digitua eraman behar du(te)."});
}

// The presenter stored under key 7 has a number the validation rejects. Both records get that
// presenter in each pass, so either model finds it. The wrong party 11111111A must not be reported
// while the presenter is wrong.
TEST_F(Generales, AWrongPresenterStopsBeforeTheParties) {
    Presentador(7, "33333333A");
    colSujetosPasivos().Add(Parte(1, "11111111A"));
    for (const char* modelo : {"60A", "620"}) {
        SCOPED_TRACE(modelo);
        guion_.Olvidar();
        // The comma operator chains both setters of one record into a single statement.
        oDecDatos60x().CSPR(7), oDecDatos60x().DNIPR("33333333A");
        oDecDatos620().CSPR(7), oDecDatos620().DNIPR("33333333A");
        EXPECT_FALSE(ValidarNifIntervinientes(modelo));
        EXPECT_EQ(Textos(), std::vector<std::string>{"El DNI del presentador es erróneo o carece del dígito de control"});
        // The presenter record is left loaded with the presenter's number, even though the
        // validation failed.
        EXPECT_EQ(oPreDatos().DNIP(), "33333333A");
        // Without a presenter only the parties are checked.
        guion_.Olvidar();
        // An empty presenter number counts as no presenter. The same wrong party is then reported
        // in the usual warning.
        oDecDatos60x().DNIPR(""), oDecDatos620().DNIPR("");
        EXPECT_FALSE(ValidarNifIntervinientes(modelo));
        ASSERT_EQ(guion_.Mostrados().size(), 1u);
        EXPECT_TRUE(guion_.Mostrados()[0].texto.startsWith("El/Los Interviniente/s con NIF:  11111111A"));
    }
}

// The two stored declarations differ only in their presenter. Presenter 7's number is accepted and
// presenter 8's (33333333A) is rejected. Both have the same two parties.
TEST_F(Generales, AStoredDeclarationIsLoadedWithItsPartiesToBeChecked) {
    namespace D60 = SvrQuelva::vBufferDeclaracion60X;
    Presentador(7);
    Presentador(8, "33333333A");
    vb::Variant b = partes::Declaracion60A(7, "REF", "SUJETO", "12345678Z");
    const int32_t csde = oDecDatos60x().GuardarDeclaracion(b);
    // The same buffer is saved again with only the presenter key changed, which gives the second
    // declaration.
    b(D60::CSPR) = int32_t{8};
    const int32_t otra = oDecDatos60x().GuardarDeclaracion(b);
    for (int32_t clave : {csde, otra}) {
        // Each declaration gets subject 11111111H, which passes, and transferor 4444, which is
        // expected in the warning.
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(clave, "S", 1, 0, "11111111H")));
        ASSERT_TRUE(CrearTerceroSvr()->InsertarTercero(partes::Tercero(clave, "T", 1, 0, "4444")));
    }

    // The declaration key is passed as text. The call loads the declaration and its parties, then
    // checks them. Only the transferor 4444 is reported.
    EXPECT_FALSE(ValidarNifDeclaracion(QString::number(csde), "60A"));
    EXPECT_EQ(Textos(), std::vector<std::string>{"El/Los Interviniente/s con NIF:  4444 tiene/n un NIF erróneo o "
                                                 "necesita/n llevar el dígito de control"});
    // Left loaded for printing.
    EXPECT_EQ(oDecDatos60x().CSDE(), csde);
    // The presenter number comes from presenter 7's stored record, not from the declaration
    // buffer.
    EXPECT_EQ(oDecDatos60x().DNIPR(), "33333333P");
    // P_SUJ equals the number of subjects loaded, which is 1 here.
    EXPECT_EQ(oDecDatos60x().P_SUJ(), 1);
    EXPECT_EQ(colTransmitentes().NumeroVivos(), 1);
    EXPECT_EQ(oPreDatos().DNIP(), "33333333P");

    // A wrong presenter: its own message, and the parties are not even loaded.
    Olvidar();
    guion_.Olvidar();
    EXPECT_FALSE(ValidarNifDeclaracion(QString::number(otra), "60A"));
    EXPECT_EQ(Textos(), std::vector<std::string>{"El DNI del presentador es erróneo o carece del dígito de control"});
    // When the presenter fails, the subject collection is never created, so it is Nothing rather
    // than empty.
    EXPECT_TRUE(colSujetosPasivos().EsNothing());
    // The declaration itself was read before the presenter check, so its presenter key is already
    // on the record.
    EXPECT_EQ(oDecDatos60x().CSPR(), 8);
}

// Completa fills the form, and the table snapshot is taken before Aceptar saves it. This gives the
// "before" state that the deletion must return to.
TEST_F(Generales, DeletingADeclarationLeavesNothingOfIt) {
    Completa();
    const auto vacia = Tablas();
    ASSERT_TRUE(m->Aceptar());
    // The saved declaration has the highest common key, because it was the only one saved.
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    ASSERT_NE(Tablas(), vacia);
    EXPECT_TRUE(BorrarDeclaracionCompleta(csde, "60A"));
    // Counters included: the database is as before the save, but for the last key given.
    auto despues = Tablas();
    EXPECT_EQ(despues["sqlite_sequence"], (std::vector<Sqlite::Fila>{{"T02_CONTRIBUYENTES", "4"}, {"T03_COMUNDECLA", "1"}}));
    despues.erase("sqlite_sequence");
    auto antes = vacia;
    antes.erase("sqlite_sequence");
    EXPECT_EQ(despues, antes);
    EXPECT_TRUE(guion_.Mostrados().empty());
}

// Each trigger makes one step of the deletion fail: updating taxpayer 3, or deleting the parties,
// the 60X row or the common row. RAISE(ABORT) fails the statement that fires it.
TEST_F(Generales, AFailureAtAnyStepOfADeletionDeletesNothing) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    for (const char* cuando : {"BEFORE UPDATE ON T02_CONTRIBUYENTES WHEN NEW.T02_CSCO = 3",
                               "BEFORE DELETE ON T06_TERCEROS", "BEFORE DELETE ON T04_60XDECLA",
                               "BEFORE DELETE ON T03_COMUNDECLA"}) {
        SCOPED_TRACE(cuando);
        Ejecutar(std::string("CREATE TRIGGER falla ") + cuando + " BEGIN SELECT RAISE(ABORT, 'fallo'); END");
        const auto antes = Tablas();
        guion_.Olvidar();
        EXPECT_FALSE(BorrarDeclaracionCompleta(csde, "60A"));
        // Whichever step fails, every table must be as before the call, including steps that had
        // already run.
        EXPECT_EQ(Tablas(), antes);
        ASSERT_EQ(guion_.Mostrados().size(), 1u);
        EXPECT_TRUE(guion_.Mostrados()[0].texto.startsWith(
            "La declaración no se ha eliminado: no se ha borrado ningún dato.\r\n"));
        EXPECT_EQ(guion_.Mostrados()[0].titulo, "Borrado de la declaración");
        // The trigger is dropped so that the next case fails only at its own step.
        Ejecutar("DROP TRIGGER falla");
    }
}

// For a model it does not know, the deletion removes the common row and the parties but leaves the
// 60X row. That is why T04 still counts 1.
TEST_F(Generales, AnUnknownModelDeletesTheCommonPartAndThePartiesOnly) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    EXPECT_TRUE(BorrarDeclaracionCompleta(csde, "XYZ"));
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 0);
    EXPECT_EQ(Cuenta("T06_TERCEROS"), 0);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 1);
}

// Two declarations are saved, and the list is read into a two-dimensional array with one row per
// declaration.
TEST_F(Generales, TheFourMostRecentDeclarations) {
    namespace U = SvrQuelva::vBufferUltimasDeclaraciones;
    vb::Variant v;
    for (int k = 0; k < 2; ++k) Guardada("60S", "CON", 20100615);
    LeerUltimasDeclaraciones(v);
    // The array keeps its full size even when fewer declarations are stored.
    ASSERT_EQ(v.UBound(1), U::UltimaFila);
    ASSERT_EQ(v.UBound(2), U::Ultimo);
    // Row 0 holds key 2, so the later of the two saves comes first.
    EXPECT_EQ(vb::CLng(v(0, U::CSDE)), 2);
    EXPECT_EQ(vb::CStr(v(1, U::MODELO)), "60S");
    EXPECT_EQ(vb::CStr(v(0, U::NOMBRESP)), "SUJETO");
    // With only two declarations saved, rows 2 and 3 are left Empty rather than removed.
    for (int32_t fila : {2, 3}) EXPECT_TRUE(v(fila, U::CSDE).isEmpty()) << fila;
}

}  // namespace
