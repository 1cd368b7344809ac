// Aceptar and Imprimir of a 60X declaration: the checks of the data server, of the parties and of
// the identity numbers, and the save of the declaration with its parties.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Declaraciones/cDecLista.h"
#include "Declaraciones/generalDeclaraciones.h"
#include "Presentadores/cPreDeclaraciones.h"
#include "Formulario60X.h"
#include "comun/Casos.h"

namespace {

using Aceptar = Formulario60X;

// ---- The rules of the data server ----

TEST_F(Aceptar, EachRuleShowsItsMessageAndPutsTheFocusOnItsBox) {
    // Each case starts from a declaration that passes every rule and makes one change, so exactly
    // one rule, or the named pair, fails.
    struct Caso {
        const char* que;
        std::function<void(cDecDatos60x&)> cambio;
        // A value of 0 scripts no answer, and the message then offers only OK.
        int respuesta;  // to a warning
        // Whether ValidarCampos lets the declaration be saved.
        bool valida;
        std::string mensaje;
        // The box that takes the focus afterwards, or "" when it stays where it was.
        const char* foco;
    };
    // Only the warnings end with this question, and they are answered Yes or No rather than OK.
    const std::string seguir = "\r¿Desea continuar?";
    const std::vector<Caso> casos = {
        {"nothing", [](cDecDatos60x&) {}, 0, true, "", ""},
        {"1", [](cDecDatos60x& d) { d.CODCON(""); }, 0, false, "La casilla Concepto debe tener algún valor", "cmbconcepto"},
        {"2", [](cDecDatos60x& d) { d.NOTFED(" "); }, 0, false, "La casilla Notario-Fedatario debe tener algún valor", "txtnotfed"},
        {"3", [](cDecDatos60x& d) { d.NUMPRO(""); }, 0, false, "La casilla NºProtocolo debe tener algún valor", "txtnumpro"},
        {"4", [](cDecDatos60x& d) { d.EscribirIDENTIFICACION("", 0); }, 0, false,
         "La casilla Identificación debe tener algún valor", "txtidentificacion(0)"},
        {"8", [](cDecDatos60x& d) { d.IMPBON(d.Redondeado(5)); }, 0, false, "La casilla Beneficio fiscal debe tener algún valor", "txtbeneficio"},
        {"9", [](cDecDatos60x& d) { d.VALORD(d.Cero()); }, 0, false, "La casilla Valor Declarado debe ser mayor que cero", "txtvalord"},
        {"10", [](cDecDatos60x& d) { d.BASEI(d.Redondeado(99999)); }, 0, false,
         "La Base Imponible debe ser mayor o igual que el Valor Declarado", "txtbasei"},
        {"7 yes", [](cDecDatos60x& d) { d.EscribirREFCAT("", 0); }, ui::mb::Yes, true,
         "No se ha introducido ninguna Referencia Catastral ó Recibo IBI" + seguir, ""},
        {"7 no", [](cDecDatos60x& d) { d.EscribirREFCAT("", 0); }, ui::mb::No, false,
         "No se ha introducido ninguna Referencia Catastral ó Recibo IBI" + seguir, "txtrefcat(0)"},
        {"12 yes", [](cDecDatos60x& d) { d.CODCON("PG1"), d.BASEI(d.Redondeado(99999)); }, ui::mb::Yes, true,
         "El Valor Declarado introducido es mayor que la Base Imponible" + seguir, ""},
        {"12 no", [](cDecDatos60x& d) { d.CODCON("PG1"), d.BASEI(d.Redondeado(99999)); }, ui::mb::No, false,
         "El Valor Declarado introducido es mayor que la Base Imponible" + seguir, "txtvalord"},
        // Only the first failed rule is asked: Yes to 7 saves without the question of 12.
        {"7 and 12", [](cDecDatos60x& d) { d.EscribirREFCAT("", 0), d.CODCON("PG1"), d.BASEI(d.Redondeado(99999)); }, ui::mb::Yes,
         true, "No se ha introducido ninguna Referencia Catastral ó Recibo IBI" + seguir, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Completa refills the whole declaration before each case, so one case's change does not
        // carry over into the next.
        Completa();
        c.cambio(oDecDatos60x());
        // Clears the messages shown so far, so Textos and Mostrados()[0] hold only what this case
        // showed.
        guion_.Olvidar();
        if (c.respuesta) guion_.Responder(c.respuesta);
        EXPECT_EQ(m->ValidarCampos(), c.valida);
        EXPECT_EQ(Textos(), c.mensaje.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mensaje});
        if (!c.mensaje.empty()) {
            const ui::Mensaje& msg = guion_.Mostrados()[0];
            EXPECT_EQ(msg.titulo, "Datos Declaración");
            EXPECT_EQ(msg.icono(), ui::mb::Information);
            // A warning asks Yes or No, while a failed rule only informs, so the buttons follow
            // from whether an answer was scripted.
            EXPECT_EQ(msg.botones(), c.respuesta ? ui::mb::YesNo : ui::mb::OKOnly);
            EXPECT_EQ(msg.botonPorDefecto(), 1);
        }
        // The focus goes to the failing box. After a warning answered Yes, it stays unset and the
        // declaration goes on to be saved.
        EXPECT_EQ(m->TomarFoco(), c.foco);
    }
}

// ---- The parties against the concept ----

struct Rol {
    std::vector<double> partes;  // shares of the live parties
    // The 30 % each would push any sum past 100 if it were counted, so a passing case shows they
    // were left out.
    int borradas = 0;            // parties marked deleted, of 30 % each
};

TEST_F(Aceptar, NumbersOfPartiesAndTheirSharesAgainstTheConcept) {
    struct Caso {
        // The concept's code for how many subjects liable it wants, as the cases show: "1" one,
        // "2" more than one, "3" at least one, "" no rule.
        const char* tsuj;
        // The same kind of code for transferors, where "0", "1", "2" and "3" ask for none, one,
        // more than one and some, and "4" with none passes.
        const char* ttra;
        Rol sujetos, transmitentes;
        const char* mensaje;  // "" when the parties pass
    };
    const char* uno = "La declaración debe tener un sujeto pasivo";
    const char* varios = "La declaración debe tener más de un sujeto pasivo";
    const char* alguno = "La declaración debe tener algún sujeto pasivo";
    const char* suma = "La suma de los porcentajes de participación de los sujetos pasivos debe ser 100";
    const char* sumaT = "La suma de los porcentajes de participación de los transmitentes debe ser 100";
    for (const Caso& c : {
             // The baseline: one subject liable with the whole share, against a concept that wants
             // one.
             Caso{"1", "4", {{100}}, {}, ""},
             // Two subjects liable where the concept wants one, however their shares add up.
             Caso{"1", "4", {{50, 50}}, {}, uno},
             Caso{"2", "4", {{100}}, {}, varios},
             Caso{"2", "4", {{50, 50}}, {}, ""},
             Caso{"3", "4", {{}}, {}, alguno},
             Caso{"", "", {{}}, {{}}, ""},
             Caso{"3", "0", {{100}}, {{100}}, "La declaración debe tener 0 transmitentes"},
             Caso{"3", "1", {{100}}, {{50, 50}}, "La declaración debe tener un transmitente"},
             Caso{"3", "2", {{100}}, {{100}}, "La declaración debe tener más de un transmitente"},
             Caso{"3", "3", {{100}}, {{}}, "La declaración debe tener algún transmitente"},
             Caso{"3", "4", {{100}}, {{}}, ""},
             Caso{"3", "9", {{100}}, {{60}}, sumaT},
             // The shares in whole hundredths.
             Caso{"3", "4", {{33.33, 33.33, 33.33}}, {}, ""},
             Caso{"3", "4", {{33.34, 33.33, 33.33}}, {}, ""},
             Caso{"3", "4", {{20, 30, 49.99}}, {}, ""},
             Caso{"3", "4", {{20, 30, 49.98}}, {}, suma},
             Caso{"3", "4", {{50, 49.99}}, {}, suma},
             Caso{"3", "4", {{99.99}}, {}, suma},
             Caso{"3", "4", {{100}}, {{24.99, 24.99, 24.99, 24.99}}, ""},
             Caso{"3", "4", {{100}}, {{25.01, 25.01, 25.01, 25.01}}, ""},
             Caso{"3", "4", {{100}}, {{25.02, 25.02, 25.02, 25.02}}, sumaT},
             Caso{"3", "4", {{100}}, {{24.98, 24.98, 24.98, 24.98}}, sumaT},
             // Deleted parties are neither counted nor added.
             Caso{"1", "4", {{100}, 2}, {}, ""},
             Caso{"3", "1", {{50, 50}, 1}, {{100}, 1}, ""},
         }) {
        SCOPED_TRACE(std::string(c.tsuj) + "/" + c.ttra + " " + c.mensaje);
        // Nueva starts an empty declaration, so each case counts only the parties it adds.
        Nueva();
        oConcepto().T_SUJ(c.tsuj);
        oConcepto().T_TRA(c.ttra);
        // Both roles are filled the same way, each with its own collection and numbering from 1.
        for (auto [rol, col] : {std::pair{c.sujetos, &colSujetosPasivos()}, std::pair{c.transmitentes, &colTransmitentes()}}) {
            int16_t cst = 0;
            for (double p : rol.partes) {
                ++cst;
                // Live parties, marked "A", rotate through the identity numbers so that
                // neighbouring parties differ.
                col->Add(Parte(cst, kDni[cst % 4], "A", 0, p));
            }
            // Deleted parties, marked "E", take the numbers after the live ones.
            for (int k = 0; k < rol.borradas; ++k) col->Add(Parte(++cst, kDni[0], "E", 0, 30));
        }
        // The declaration's party counts are set to the live parties, as the party screens would
        // leave them.
        oDecDatos60x().P_SUJ(colSujetosPasivos().NumeroVivos());
        oDecDatos60x().P_TRA(colTransmitentes().NumeroVivos());
        guion_.Olvidar();
        // ValidarTerceros passes exactly when no message is expected.
        EXPECT_EQ(m->ValidarTerceros(), std::string(c.mensaje).empty());
        EXPECT_EQ(Textos(), std::string(c.mensaje).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mensaje});
    }
}

TEST_F(Aceptar, PartiesThatFailMoveTheFocusToThePartyButtonAndSaveNothing) {
    Completa();
    // A second transferor added to the one Completa gives, with the counts raised to match, so the
    // transferor shares no longer pass.
    colTransmitentes().Add(Parte(2, kDni[3], "A", 0, 10));
    oDecDatos60x().P_TRA(2);
    // A snapshot of every table, compared afterwards to prove that a refused Aceptar wrote
    // nothing.
    const auto antes = Tablas();
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(m->TomarFoco(), "CmdTerceros");
    EXPECT_EQ(Tablas(), antes);
}

// ---- Aceptar ----

TEST_F(Aceptar, AnUnchangedDeclarationClosesOnlyOnceItPassesTheChecks) {
    // Stored directly rather than through the form, with concept ONU and its 0.5 rate.
    const int32_t csde = Guardada("60A", "ONU", 20100615, 0.5);
    Abierta(csde);
    oDecDatos60x().CODCON("");  // as a stored declaration whose concept is gone
    const auto antes = Tablas();
    // Refused twice in a row: a failed Aceptar leaves the form as it was, so the same rule fails
    // again.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_FALSE(m->Aceptar());
        EXPECT_EQ(m->TomarFoco(), "cmbconcepto");
    }
    EXPECT_EQ(Textos(), std::vector<std::string>(2, "La casilla Concepto debe tener algún valor"));
    oDecDatos60x().CODCON("ONU");
    // A concept with no rule on parties, so only the concept box was in the way.
    oConcepto().T_SUJ("");
    EXPECT_TRUE(m->Aceptar());
    // An unchanged declaration that passes closes without writing anything.
    EXPECT_EQ(Tablas(), antes);
}

TEST_F(Aceptar, ANewDeclarationIsSavedWithItsPartiesAndItsKeyHandedToTheList) {
    // The list the form was opened from. The empty string stands for opening from no list.
    for (const char* lista : {"D", "C", "P", ""}) {
        SCOPED_TRACE(lista);
        Completa(lista);
        ASSERT_TRUE(m->Aceptar());
        EXPECT_TRUE(guion_.Mostrados().empty());
        // The new declaration is the one with the highest key.
        const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
        // The key is handed back only when the form was opened from a list.
        EXPECT_EQ(m->ClaveEntregada(), std::string(lista).empty() ? 0 : csde);
        // Each entry is the role (S subject liable, T transferor), the party number and its
        // identity number.
        EXPECT_EQ(Guardadas(csde), (std::vector<std::string>{"S1 11111111H", "S2 22222222J", "T1 44444444A"}));
        // Aceptar closes the form without keeping the key; the list comes back with it chosen.
        EXPECT_EQ(oDecDatos60x().CSDE(), 0);
        // All three lists are set to 1 first, so the one that Devolver changes stands out.
        oDecLista().CSDE(1);
        oConDeclaraciones().CSDE(1);
        oPreDeclaraciones().CSDE(1);
        m->Devolver();
        // For the empty list this is '\0', which matches none of the three, so none changes.
        const char l = *lista;
        EXPECT_EQ(oDecLista().CSDE(), l == 'D' ? csde : 1);
        EXPECT_EQ(oConDeclaraciones().CSDE(), l == 'C' ? csde : 1);
        EXPECT_EQ(oPreDeclaraciones().CSDE(), l == 'P' ? csde : 1);
    }
    // Each insert added 1 to the counter of its role.
    EXPECT_EQ(Contadores(1), "5/1");
    // Taxpayer 1 is a subject liable and taxpayer 3 a transferor in each of the four saves, so
    // each counter went from 1 to 5.
    EXPECT_EQ(Contadores(3), "1/5");
}

TEST_F(Aceptar, TheSavedDeclarationOpensAgainAsTyped) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    Abierta(csde);
    const cDecDatos60x& d = oDecDatos60x();
    EXPECT_EQ(d.MODELO(), "60A");
    EXPECT_EQ(d.CODCON(), "HIP");
    // Dates are held as yyyymmdd integers.
    EXPECT_EQ(d.FECHADEV(), 20100615);
    EXPECT_EQ(d.FECHACON(), 20090101);
    EXPECT_EQ(d.NOTFED(), "NOTARIO");
    EXPECT_EQ(d.IDENTIFICACION(0), "FINCA EN LA CALLE MAYOR");
    EXPECT_EQ(d.REFCAT(0), "1234567");
    // Amounts are held in cents, so BASEI 120000 appears in its box as "1.200,00" and TOTAL 600 as
    // "6,00".
    EXPECT_EQ(d.VALORD().Doble(), 100000);
    EXPECT_EQ(d.BASEI().Doble(), 120000);
    EXPECT_EQ(d.CUOTA().Doble(), 600);
    EXPECT_EQ(d.TOTAL().Doble(), 600);
    EXPECT_EQ(d.DNISP(), "11111111H");
    EXPECT_EQ(d.P_SUJ(), 2);
    EXPECT_EQ(d.P_TRA(), 1);
    // A declaration just opened is not marked changed.
    EXPECT_FALSE(m->Modificado());
    // The stored concept code was found among the concepts on offer.
    EXPECT_GE(m->ConceptoElegido(), 0);
    EXPECT_EQ(EnCaja(cajas60x::kBasei), "1.200,00");
    EXPECT_EQ(EnCaja(cajas60x::kTotal), "6,00");
}

TEST_F(Aceptar, ResavingNetsTheCountersOfThePartiesThatStayed) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    // Taxpayer 2 rose from 1 to 2 as a subject liable in the first save.
    ASSERT_EQ(Contadores(2), "2/1");
    Abierta(csde);
    // The party screens delete the second subject liable and add the fourth taxpayer.
    colSujetosPasivos().begin()[1].CLAVEOPE("E");
    // Party number 3, linked to taxpayer 4, with half the share.
    colSujetosPasivos().Add(Parte(3, kDni[3], "A", 4, 50));
    // Vuelta stands for the return from the party screens, which marks the declaration changed.
    Vuelta();
    ASSERT_TRUE(m->Modificado());
    ASSERT_TRUE(m->Aceptar());
    EXPECT_EQ(Guardadas(csde), (std::vector<std::string>{"S1 11111111H", "S3 55555555K", "T1 44444444A"}));
    // A resave updates the stored row instead of inserting a second one.
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 1);
    EXPECT_EQ(Contadores(1), "2/1");  // stayed
    EXPECT_EQ(Contadores(2), "1/1");  // removed
    EXPECT_EQ(Contadores(4), "2/1");  // added
    // The transferor also stayed, so its counter keeps the 2 it reached in the first save.
    EXPECT_EQ(Contadores(3), "1/2");
    // A resave hands no key to a list, and the form keeps the key of the stored declaration.
    EXPECT_EQ(m->ClaveEntregada(), 0);
    EXPECT_EQ(oDecDatos60x().CSDE(), csde);
}

TEST_F(Aceptar, ACopyIsANewDeclarationWithItsLiveParties) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    Olvidar();
    cDecDatos60x& d = oDecDatos60x();
    // Opened as a copy ("D") of the stored declaration, from list "C".
    d.ENTRADA("A"), d.MODO("D"), d.LISTA("C"), d.CSDE(csde);
    m.emplace();
    m->Abrir();
    colTransmitentes().begin()->CLAVEOPE("E");
    colTransmitentes().Add(Parte(2, kDni[3], "A", 4, 100));
    ASSERT_TRUE(m->Aceptar());
    const int32_t copia = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    // The copy gets a key of its own, above the source's key.
    EXPECT_GT(copia, csde);
    EXPECT_EQ(m->ClaveEntregada(), copia);
    // The deleted transferor is not copied, and the new one keeps its number 2.
    EXPECT_EQ(Guardadas(copia), (std::vector<std::string>{"S1 11111111H", "S2 22222222J", "T2 55555555K"}));
    // The source declaration still has its three parties.
    EXPECT_EQ(Guardadas(csde).size(), 3u);
}

// ---- A save that cannot be whole stores nothing ----

// The message of a save that stored nothing, with its reason.
std::string NoGuardada(const std::string& motivo) {
    // The first line is the same for every failed save; the reason follows after \r\n.
    return "La declaración no se ha guardado: no se ha grabado ningún dato.\r\n" + motivo;
}

TEST_F(Aceptar, AFailureAtAnyStepOfTheSaveLeavesTheDatabaseAsItWas) {
    struct Caso {
        const char* paso;
        std::string disparador;  // makes that step fail
    };
    // A trigger that aborts the statement of one step, so everything that step's save wrote before
    // it must be rolled back.
    auto falla = [](const std::string& cuando) {
        return "CREATE TRIGGER falla " + cuando + " BEGIN SELECT RAISE(ABORT, 'fallo provocado'); END";
    };
    for (const Caso& c : {
             Caso{"the common part", falla("BEFORE INSERT ON T03_COMUNDECLA")},
             Caso{"the 60X part", falla("BEFORE INSERT ON T04_60XDECLA")},
             Caso{"the first party", falla("BEFORE INSERT ON T06_TERCEROS WHEN NEW.T06_DNIT = '11111111H'")},
             Caso{"the second party", falla("BEFORE INSERT ON T06_TERCEROS WHEN NEW.T06_DNIT = '22222222J'")},
             Caso{"the transferor", falla("BEFORE INSERT ON T06_TERCEROS WHEN NEW.T06_CLAVEST = 'T'")},
             Caso{"the counter of the taxpayer of the transferor",
                  falla("BEFORE UPDATE ON T02_CONTRIBUYENTES WHEN NEW.T02_CSCO = 3")},
             // The store refuses the row without an error: the answer says so.
             Caso{"a party refused", "CREATE TRIGGER falla BEFORE INSERT ON T06_TERCEROS WHEN NEW.T06_CLAVEST = 'T' "
                                     "BEGIN SELECT RAISE(IGNORE); END"},
         }) {
        SCOPED_TRACE(c.paso);
        Completa();
        const QString referencia = QString::fromStdString(c.paso);
        // The step's name becomes the reference, so the retry's row can be found by it afterwards.
        Dejar("txtreferencia", referencia);
        Ejecutar(c.disparador);
        // Taken after the trigger exists, so the comparison covers only what Aceptar wrote.
        const auto antes = Tablas();
        guion_.Olvidar();

        EXPECT_FALSE(m->Aceptar());
        EXPECT_EQ(Tablas(), antes);
        ASSERT_EQ(guion_.Mostrados().size(), 1u);
        // The first 64 characters are the first line and its \r. The reason after them differs by
        // step.
        EXPECT_EQ(guion_.Mostrados()[0].texto.left(64).toStdString(),
                  "La declaración no se ha guardado: no se ha grabado ningún dato.\r");
        EXPECT_EQ(guion_.Mostrados()[0].titulo, "Datos Declaración");
        // The declaration stays as typed and is saved once the fault is gone.
        EXPECT_EQ(oDecDatos60x().CSDE(), 0);
        EXPECT_EQ(oDecDatos60x().Referencia(), referencia);
        // Two subjects liable and one transferor are still live in the form.
        EXPECT_EQ(colSujetosPasivos().NumeroVivos() + colTransmitentes().NumeroVivos(), 3);
        EXPECT_TRUE(m->Modificado());
        // Without the trigger the same declaration saves, and the next case starts with no
        // trigger.
        Ejecutar("DROP TRIGGER falla");
        EXPECT_TRUE(m->Aceptar());
        EXPECT_EQ(Cuenta("T03_COMUNDECLA WHERE T03_REFERENCIA = '" + std::string(c.paso) + "'"), 1);
        // The retry stores all three parties of the new declaration.
        EXPECT_EQ(Cuenta("T06_TERCEROS WHERE T06_CSDE = (Select max(T03_CSDE) From T03_COMUNDECLA)"), 3);
    }
}

TEST_F(Aceptar, AFailedResaveLeavesTheStoredDeclarationAndItsParties) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    // The steps of a resave: updating the common and 60X rows, deleting and inserting parties, and
    // the counter of taxpayer 2, whose party is deleted below.
    for (const char* cuando : {"BEFORE UPDATE ON T03_COMUNDECLA", "BEFORE UPDATE ON T04_60XDECLA",
                               "BEFORE DELETE ON T06_TERCEROS", "BEFORE INSERT ON T06_TERCEROS",
                               "BEFORE UPDATE ON T02_CONTRIBUYENTES WHEN NEW.T02_CSCO = 2"}) {
        SCOPED_TRACE(cuando);
        // Reopened every round, so each starts from the stored declaration.
        Abierta(csde);
        Dejar("txtreferencia", "CAMBIADA");
        // Removing the second subject liable makes the resave delete a party and change taxpayer
        // 2's counter, so each step is reached.
        colSujetosPasivos().begin()[1].CLAVEOPE("E");
        Ejecutar(std::string("CREATE TRIGGER falla ") + cuando + " BEGIN SELECT RAISE(ABORT, 'fallo'); END");
        const auto antes = Tablas();
        guion_.Olvidar();
        EXPECT_FALSE(m->Aceptar());
        EXPECT_EQ(Tablas(), antes);
        EXPECT_EQ(guion_.Mostrados().size(), 1u);
        // The form keeps pointing at the stored declaration, ready to save again.
        EXPECT_EQ(oDecDatos60x().CSDE(), csde);
        Ejecutar("DROP TRIGGER falla");
    }
}

TEST_F(Aceptar, ADeclarationDeletedMeanwhileIsNotSavedAndTheUserIsTold) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    Abierta(csde);
    Dejar("txtreferencia", "CAMBIADA");
    // Another running copy of the program deletes it.
    ASSERT_TRUE(BorrarDeclaracionCompleta(csde, "60A"));
    const auto antes = Tablas();
    guion_.Olvidar();
    EXPECT_FALSE(m->Aceptar());
    EXPECT_EQ(Tablas(), antes);
    // A resave that finds no stored row says so after the common first line.
    EXPECT_EQ(Textos(), std::vector<std::string>{NoGuardada(
                            "La declaración ya no existe en la base de datos; puede haberla eliminado otra copia "
                            "del programa.")});
    EXPECT_EQ(oDecDatos60x().CSDE(), csde);
    // What the user typed is kept.
    EXPECT_EQ(oDecDatos60x().Referencia(), "CAMBIADA");
}

// ---- Imprimir ----

TEST_F(Aceptar, PrintingAChangedDeclarationSavesItFirstWhenTheUserAgrees) {
    Completa("D");
    // The answer No to whether to save first.
    guion_.Responder(ui::mb::No);
    EXPECT_FALSE(m->Imprimir());
    EXPECT_EQ(m->TomarFoco(), "cmdimprimir");
    EXPECT_EQ(Textos(), std::vector<std::string>{"Es necesario guardar la declaración actual para realizar la "
                                                 "impresión\r¿Desea guardar la declaración?"});
    // Saying No stores nothing.
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 0);

    guion_.Responder(ui::mb::Yes);
    EXPECT_TRUE(m->Imprimir());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    EXPECT_EQ(oDecDatos60x().CSDE(), csde);
    // Once saved for printing, the declaration is treated as stored ("C"), so later saves update
    // it.
    EXPECT_EQ(oDecDatos60x().MODO(), "C");
    // A save made for printing hands no key to the list it came from.
    EXPECT_EQ(m->ClaveEntregada(), 0);

    // Back from printing, unchanged: straight to the print dialog again.
    oDecDatos60x().ENTRADA("PI");
    m.emplace();
    m->Abrir();
    guion_.Olvidar();
    // Stored and unchanged, so printing asks nothing.
    EXPECT_TRUE(m->Imprimir());
    EXPECT_TRUE(guion_.Mostrados().empty());
    // A later change and Aceptar rewrite it instead of inserting a second one.
    Dejar("txtreferencia", "OTRA");
    EXPECT_TRUE(m->Aceptar());
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 1);
    EXPECT_EQ(Guardadas(csde).size(), 3u);
    // The single stored row carries the new reference.
    EXPECT_EQ(Valor("Select T03_REFERENCIA From T03_COMUNDECLA"), "OTRA");
}

}  // namespace
