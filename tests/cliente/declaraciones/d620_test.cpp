// The 620 declaration through the model of its entry form: the 4 % self-assessment, the two
// dates and the years in circulation, the currency, the boxes, the checks and the save.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "General/cImOf.h"
#include "Formulario620.h"
#include "Registros.h"
#include "comun/Partes.h"
#include "ui/Mensajes.h"

namespace {

namespace D620 = SvrQuelva::vBufferDeclaracion620;

TEST_F(Formulario620, FourPercentOfTheBase) {
    Nueva();
    // 4 % of 333 is 13.32 and of 337 is 13.48, both kept as 13, while 338 gives 13.52, raised to
    // 14, so the total is rounded to the nearest unit. A zero base leaves the rate at 0 as well as
    // the total.
    for (auto [base, total] : std::vector<std::pair<double, double>>{
             {1000000, 40000}, {333, 13}, {337, 13}, {338, 14}, {0, 0}}) {
        oDecDatos620().BASEI(oDecDatos620().Redondeado(base));
        // The rate and total are read only after CalcularValores, which derives them from the base
        // just set.
        m->CalcularValores();
        EXPECT_EQ(oDecDatos620().TIPOIMP(), base != 0 ? 4 : 0) << base;
        EXPECT_EQ(oDecDatos620().TOTAL().Doble(), total) << base;
    }
}

TEST_F(Formulario620, ANewDeclarationShowsEmptyAmountsAndPetrol) {
    Nueva();
    const Pantalla620& p = m->Pantalla();
    // The four texts are joined so that one check covers them all: price, base, total and cylinder
    // capacity show nothing, while power and rate below show zero with two decimals.
    EXPECT_EQ(EnCaja(cajas620::kPrecio) + EnCaja(cajas620::kBasei) + EnCaja(cajas620::kTotal) + p.cilindrada, "");
    EXPECT_EQ(p.potencia, "0,00");
    EXPECT_EQ(p.tipoimp, "0,00");
    EXPECT_EQ(p.anos, "0");
    EXPECT_TRUE(p.gasolina);
    EXPECT_FALSE(p.diesel);
    EXPECT_FALSE(p.pesetas);
    // Currency cannot be chosen on a new declaration, and the empty transfer date shows the mask
    // "__/__/____".
    EXPECT_FALSE(p.monedaHabilitada);
    EXPECT_FALSE(p.conPresentador);
    EXPECT_FALSE(m->Modificado());
    EXPECT_EQ(p.fechadt, "__/__/____");
}

TEST_F(Formulario620, YearsInCirculationAndTheOrderOfTheDates) {
    // Whole years, the anniversary completing one.
    struct Caso {
        int32_t transmision;
        int32_t matriculacion;
        int16_t anos;
    };
    for (const Caso& c : {
             // From 20/04/1999 to 15/03/2005 the sixth anniversary is not yet reached, so 5. From
             // 01/03/2020 to 29/02/2024 is one day short of four years, so 3. A registration of 0
             // gives 0.
             Caso{20050315, 19990420, 5},
             Caso{20050419, 19990420, 5},  // the day before the anniversary
             Caso{20050420, 19990420, 6},
             Caso{20240229, 20200301, 3},  // across a 29 February, a day short of four years
             Caso{20240301, 20200301, 4},
             Caso{20050420, 20050420, 0},
             Caso{20050420, 0, 0},
         }) {
        // AnosCirculacion takes the transfer date first and the registration date second, each as
        // a yyyymmdd number.
        EXPECT_EQ(Declaracion620::AnosCirculacion(c.transmision, c.matriculacion), c.anos)
            << c.matriculacion << " to " << c.transmision;
    }

    Nueva();
    Dejar("txtfechadt", "15/03/2005");
    Dejar("txtfechamat", "20/04/1999");
    EXPECT_EQ(oDecDatos620().ANOS(), 5);
    EXPECT_EQ(m->Pantalla().anos, "5");
    Dejar("txtfechadt", "20/04/2005");
    EXPECT_EQ(oDecDatos620().ANOS(), 6);
    // A registration after the transfer, a transfer before the registration.
    Dejar("txtfechamat", "21/04/2005");
    Dejar("txtfechadt", "19/04/1999");
    EXPECT_EQ(Textos(), (std::vector<std::string>{
                            "La Fecha de Matriculación no puede ser posterior a la Fecha de Transmisión",
                            "La Fecha de Transmisión no puede ser anterior a la Fecha de Matriculación"}));
    EXPECT_EQ(oDecDatos620().FECHAMAT(), 19990420);
    EXPECT_EQ(oDecDatos620().FECHATRA(), 20050420);
    EXPECT_EQ(m->Pantalla().fechadt, "20/04/2005");
    EXPECT_EQ(m->TomarFoco(), "txtfechadt");
    // Equal dates pass, with no year.
    Dejar("txtfechamat", "20/04/2005");
    EXPECT_EQ(oDecDatos620().ANOS(), 0);
}

TEST_F(Formulario620, DatesThatAreNoDatesOrOutOfRange) {
    Nueva();
    // 31/12/1989 is out of range, 30/02/2005 is no date, and 15/03/2005 is taken without a
    // message. Emptying the registration to its mask and typing 30/02/1999 are each refused, so
    // five entries give four messages.
    Dejar("txtfechadt", "31/12/1989");
    Dejar("txtfechadt", "30/02/2005");
    Dejar("txtfechadt", "15/03/2005");
    Dejar("txtfechamat", "__/__/____");
    Dejar("txtfechamat", "30/02/1999");
    EXPECT_EQ(Textos(), (std::vector<std::string>{
                            "La Fecha de Transmisión no puede ser anterior al 01/01/1990\r\n ni posterior al 31/12/2030",
                            "La Fecha de Transmisión introducida no es correcta",
                            "La Fecha de Matriculación introducida no es correcta",
                            "La Fecha de Matriculación introducida no es correcta"}));
    for (const auto& msg : guion_.Mostrados()) EXPECT_EQ(msg.titulo, "Error en la Introducción de Datos");
    EXPECT_EQ(m->TomarFoco(), "txtfechamat");
    // In the other language the date is typed year first, and the range message uses the same
    // year-first order.
    Idioma(true);
    guion_.Olvidar();
    Dejar("txtfechadt", "1989/12/31");
    EXPECT_EQ(Textos(), std::vector<std::string>{"Eskualdaketa data ezin da 1990/01/01\r\n baino lehenagokoa izan, ez "
                                                 "eta 2030/12/31\r\n baino beranduagokoa ere"});
}

TEST_F(Formulario620, ARegistrationTypedBeforeTheTransferDateIsNeitherCheckedNorStored) {
    Nueva();
    // With no transfer date yet, the registration is dropped silently. The stored value stays 0,
    // the declaration is not marked modified, and even an impossible date shows no message.
    Dejar("txtfechamat", "20/04/1999");
    EXPECT_TRUE(guion_.Mostrados().empty());
    EXPECT_EQ(oDecDatos620().FECHAMAT(), 0);
    EXPECT_FALSE(m->Modificado());
    EXPECT_EQ(m->Pantalla().fechamat, "__/__/____");
    Dejar("txtfechamat", "30/02/1999");
    EXPECT_TRUE(guion_.Mostrados().empty());
    // Once the transfer date is there, the registration date is taken.
    Dejar("txtfechadt", "15/03/2005");
    Dejar("txtfechamat", "20/04/1999");
    EXPECT_EQ(oDecDatos620().FECHAMAT(), 19990420);
    EXPECT_EQ(oDecDatos620().ANOS(), 5);
}

TEST_F(Formulario620, AStoredPesetaDeclarationMovedInto2002IsInEuros) {
    // The stored declaration is in pesetas, whose amounts are shown with no decimals.
    Abierta(Guardada("P", 1000000, 1200000));
    EXPECT_FALSE(m->Modificado());
    EXPECT_TRUE(m->Pantalla().pesetas);
    EXPECT_EQ(EnCaja(cajas620::kPrecio), "1.000.000");
    // A transfer date in 2002 forces euros. It clears price, base, rate and total, and locks the
    // currency choice.
    Dejar("txtfechadt", "10/01/2002");
    const cDecDatos620& d = oDecDatos620();
    EXPECT_EQ(d.MONEDA(), "E");
    EXPECT_EQ(d.PRECIOCV().Doble() + d.BASEI().Doble() + d.TIPOIMP() + d.TOTAL().Doble(), 0);
    EXPECT_FALSE(m->Pantalla().monedaHabilitada);
    EXPECT_FALSE(m->Pantalla().pesetas);
    EXPECT_EQ(m->Pantalla().monedaFormatos, "E");
    EXPECT_EQ(d.ANOS(), 2);
}

TEST_F(Formulario620, ACopyOfAPesetaDeclarationIsInEuroCents) {
    // Opened in mode "D" as a copy. The fixed rate of 166.386 pesetas to the euro turns 1.000.000
    // into 6.010,12 and 1.200.000 into 7.212,15, held as the cents 601012 and 721215. 4 % of
    // 721215 is 28848.6, stored as 28849. The copy has no key (CSDE 0) and counts as modified
    // until saved.
    Abierta(Guardada("P", 1000000, 1200000), "D");
    const cDecDatos620& d = oDecDatos620();
    EXPECT_EQ(d.PRECIOCV().Doble(), 601012);
    EXPECT_EQ(d.BASEI().Doble(), 721215);
    EXPECT_EQ(d.TIPOIMP(), 4);
    EXPECT_EQ(d.TOTAL().Doble(), 28849);
    EXPECT_EQ(d.MONEDA(), "E");
    EXPECT_EQ(d.CSDE(), 0);
    EXPECT_TRUE(m->Modificado());
    EXPECT_EQ(EnCaja(cajas620::kPrecio), "6.010,12");
    // Dated before 2002 the copy may choose pesetas, which clears the amounts.
    Dejar("txtfechadt", "20/06/2001");
    EXPECT_TRUE(m->Pantalla().monedaHabilitada);
    m->ElegirMoneda(true);
    EXPECT_EQ(d.MONEDA(), "P");
    EXPECT_EQ(d.PRECIOCV().Doble() + d.BASEI().Doble() + d.TOTAL().Doble(), 0);
    EXPECT_EQ(m->Pantalla().monedaFormatos, "P");
    // A copy of a euro declaration keeps its amounts.
    Abierta(Guardada("E", 500000, 600000, 20100615), "D");
    // A euro copy keeps its cents unchanged, and the total 24000 is 4 % of the base 600000.
    EXPECT_EQ(d.PRECIOCV().Doble(), 500000);
    EXPECT_EQ(d.TOTAL().Doble(), 24000);
}

TEST_F(Formulario620, PriceAndBase) {
    Nueva();
    Dejar("txtfechadt", "15/03/2005");
    const cDecDatos620& d = oDecDatos620();
    // With the base empty any price is taken.
    Dejar("txtpreciocv", "5.000,00");
    EXPECT_EQ(d.PRECIOCV().Doble(), 500000);
    Dejar("txtbasei", "4.000,00");
    Dejar("txtbasei", "6.000,00");
    EXPECT_EQ(d.BASEI().Doble(), 600000);
    EXPECT_EQ(d.TOTAL().Doble(), 24000);
    Dejar("txtpreciocv", "7.000,00");
    EXPECT_EQ(Textos(), (std::vector<std::string>{
                            "La Base Imponible debe ser mayor o igual que el Precio de la compraventa",
                            "El precio de la compraventa debe ser menor o igual que la base imponible"}));
    EXPECT_EQ(d.PRECIOCV().Doble(), 500000);
    EXPECT_EQ(EnCaja(cajas620::kPrecio), "5.000,00");
    EXPECT_EQ(m->TomarFoco(), "txtpreciocv");
    // Emptying the base clears the rate and total with it.
    Dejar("txtbasei", "");
    EXPECT_EQ(d.BASEI().Doble() + d.TIPOIMP() + d.TOTAL().Doble(), 0);
    // Exempt: the base is locked and any price is taken.
    Dejar("txtbasei", "6.000,00");
    // Marking exempt zeroes the base and total and locks the base box. The price is then taken
    // with no base to compare against, and unmarking leaves the base at zero but unlocked.
    m->MarcarExento(true);
    EXPECT_EQ(d.BASEI().Doble() + d.TOTAL().Doble(), 0);
    EXPECT_TRUE(m->Pantalla().baseiBloqueada);
    Dejar("txtpreciocv", "9.000,00");
    EXPECT_EQ(d.PRECIOCV().Doble(), 900000);
    m->MarcarExento(false);
    EXPECT_EQ(d.BASEI().Doble(), 0);
    EXPECT_FALSE(m->Pantalla().baseiBloqueada);
}

// Each case starts from Completa's valid declaration and breaks one field, labelled by its rule
// number. ValidarCampos is true only when no message is shown, and TomarFoco names the box of the
// failing rule, or "" when none fails.
TEST_F(Formulario620, EachRuleShowsItsMessageAndPutsTheFocusOnItsBox) {
    struct Caso {
        const char* que;
        std::function<void(cDecDatos620&)> cambio;
        std::string mensaje;
        const char* foco;
    };
    const std::vector<Caso> casos = {
        {"nothing", [](cDecDatos620&) {}, "", ""},
        {"1", [](cDecDatos620& d) { d.MARCA(" "); }, "La casilla Marca debe tener algún valor", "txtmarca"},
        {"2", [](cDecDatos620& d) { d.POTENCIA(0); }, "La casilla Potencia debe ser mayor que cero", "txtpotencia"},
        {"3", [](cDecDatos620& d) { d.CILINDRADA(0); }, "La casilla Cilindrada debe ser mayor que cero", "txtcilindrada"},
        {"4", [](cDecDatos620& d) { d.NBASTIDOR(""); }, "La casilla Nro. de Bastidor debe tener algún valor", "txtnbastidor"},
        {"5", [](cDecDatos620& d) { d.NMATRICULA(""); }, "La casilla Nro. de Matrícula debe tener algún valor", "txtnmatricula"},
        {"6", [](cDecDatos620& d) { d.FECHAMAT(0); }, "La casilla Fecha de Matriculación debe tener algún valor", "txtfechamat"},
        {"7", [](cDecDatos620& d) { d.FECHAMAT(20060101); },
         "La Fecha de Matriculación debe ser menor o igual que la Fecha de Transmisión", "txtfechamat"},
        {"9", [](cDecDatos620& d) { d.PRECIOCV(d.Cero()); }, "La casilla Precio de la compraventa debe ser mayor que cero", "txtpreciocv"},
        {"11", [](cDecDatos620& d) { d.BASEI(d.Cero()); }, "La casilla Base Imponible debe ser mayor que cero", "txtbasei"},
        {"10", [](cDecDatos620& d) { d.BASEI(d.Redondeado(1)); },
         "La Base Imponible debe ser mayor o igual que el Precio de la compraventa", "txtbasei"},
        {"exempt", [](cDecDatos620& d) { d.EXENTO("X"), d.BASEI(d.Cero()); }, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Completa();
        c.cambio(oDecDatos620());
        guion_.Olvidar();
        EXPECT_EQ(m->ValidarCampos(), c.mensaje.empty());
        EXPECT_EQ(Textos(), c.mensaje.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mensaje});
        if (!c.mensaje.empty()) {
            EXPECT_EQ(guion_.Mostrados()[0].titulo, "Datos Declaración");
        }
        EXPECT_EQ(m->TomarFoco(), c.foco);
    }
}

TEST_F(Formulario620, ABuyerAndASellerWhoseSharesAddUp) {
    struct Caso {
        std::vector<double> sujetos, transmitentes;
        const char* mensaje;
    };
    // The share sums are 99.99 and 99.96, which pass, and 99.98 and 99.95, which each give the
    // message of their role.
    for (const Caso& c : {
             Caso{{100}, {100}, ""},
             Caso{{}, {100}, "La declaración debe tener un sujeto pasivo"},
             Caso{{100}, {}, "La declaración debe tener un transmitente"},
             Caso{{33.33, 33.33, 33.33}, {100}, ""},
             Caso{{33.33, 33.33, 33.32}, {100}, "La suma de los porcentajes de participación de los sujetos pasivos debe ser 100"},
             Caso{{100}, {24.99, 24.99, 24.99, 24.99}, ""},
             Caso{{100}, {25, 25, 25, 24.95}, "La suma de los porcentajes de participación de los transmitentes debe ser 100"},
         }) {
        SCOPED_TRACE(c.mensaje);
        Nueva();
        // cst numbers the parties across both roles, so transferors continue after the last
        // subject liable, and P_SUJ and P_TRA are set by hand to the sizes of the collections.
        int16_t cst = 0;
        for (double p : c.sujetos) colSujetosPasivos().Add(Parte(++cst, "11111111H", "A", 0, p));
        for (double p : c.transmitentes) colTransmitentes().Add(Parte(++cst, "22222222J", "A", 0, p));
        oDecDatos620().P_SUJ(static_cast<int32_t>(c.sujetos.size()));
        oDecDatos620().P_TRA(static_cast<int32_t>(c.transmitentes.size()));
        guion_.Olvidar();
        EXPECT_EQ(m->ValidarTerceros(), std::string(c.mensaje).empty());
        EXPECT_EQ(Textos(), std::string(c.mensaje).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.mensaje});
    }
}

TEST_F(Formulario620, SavedWithItsPartiesAndOpenedAgainAsTyped) {
    Completa("C");
    // After the save the form hands back the new key. Devolver and the "P" entry reopen the
    // taxpayer's list with that declaration chosen.
    ASSERT_TRUE(m->Aceptar());
    const int32_t csde = std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA"));
    EXPECT_EQ(m->ClaveEntregada(), csde);
    // Closing, the taxpayer's list that opened the form comes back with it chosen.
    EXPECT_EQ(m->Devolver(), "FrmConDeclaraciones");
    EXPECT_EQ(oConDeclaraciones().ENTRADA(), "P");
    EXPECT_EQ(oConDeclaraciones().CSDE(), csde);
    Sqlite f(bases_.Mod());
    EXPECT_EQ(partes::Guardadas(f, csde), (std::vector<std::string>{"S1 11111111H", "T1 22222222J"}));
    Abierta(csde);
    const cDecDatos620& d = oDecDatos620();
    EXPECT_EQ(d.MARCA(), "SEAT IBIZA");
    EXPECT_EQ(d.POTENCIA(), 75);
    EXPECT_EQ(d.CILINDRADA(), 1600);
    EXPECT_EQ(d.ANOS(), 5);
    EXPECT_EQ(d.TOTAL().Doble(), 24000);
    EXPECT_EQ(d.P_SUJ() + d.P_TRA(), 2);
    // The reopened cylinder capacity is shown with a thousands separator, and loading alone does
    // not mark the declaration modified.
    EXPECT_EQ(m->Pantalla().cilindrada, "1.600");
    EXPECT_FALSE(m->Modificado());
}

TEST_F(Formulario620, AFailureAtAnyStepOfTheSaveLeavesTheDatabaseAsItWas) {
    // The aborting trigger is placed in turn on the 620 row, on a transferor party and on the
    // update of taxpayer 1, so each step of the save fails once.
    for (const char* cuando : {"BEFORE INSERT ON T05_620DECLA", "BEFORE INSERT ON T06_TERCEROS WHEN NEW.T06_CLAVEST = 'T'",
                               "BEFORE UPDATE ON T02_CONTRIBUYENTES WHEN NEW.T02_CSCO = 1"}) {
        SCOPED_TRACE(cuando);
        Completa();
        Ejecutar(std::string("CREATE TRIGGER falla ") + cuando + " BEGIN SELECT RAISE(ABORT, 'fallo'); END");
        const auto antes = Sqlite(bases_.Mod()).Tablas();
        guion_.Olvidar();
        EXPECT_FALSE(m->Aceptar());
        // Equal tables show that everything written before the failing step was undone as well.
        // CSDE staying 0 means a later Aceptar inserts again instead of updating.
        EXPECT_EQ(Sqlite(bases_.Mod()).Tablas(), antes);
        ASSERT_EQ(guion_.Mostrados().size(), 1u);
        EXPECT_TRUE(guion_.Mostrados()[0].texto.startsWith("La declaración no se ha guardado"));
        EXPECT_EQ(oDecDatos620().CSDE(), 0);
        // The trigger is dropped each round, since the next round creates it again under the same
        // name.
        Ejecutar("DROP TRIGGER falla");
    }
}

TEST_F(Formulario620, PrintingChecksTheIdentityNumbersEvenUnchanged) {
    Completa();
    ASSERT_TRUE(m->Aceptar());
    Abierta(std::stoi(Valor("Select max(T03_CSDE) From T03_COMUNDECLA")));
    // An identity number of "4444" is refused at printing with one message, even though the
    // declaration was just opened. Restoring the valid number lets printing go ahead with no
    // message.
    colTransmitentes().begin()->DNI("4444");
    EXPECT_FALSE(m->Imprimir());
    EXPECT_EQ(guion_.Mostrados().size(), 1u);
    colTransmitentes().begin()->DNI("22222222J");
    guion_.Olvidar();
    EXPECT_TRUE(m->Imprimir());
    EXPECT_TRUE(guion_.Mostrados().empty());
    // The print window gets this declaration and hands it back to the 620 form ("B").
    m->Entregar("FrmImOf");
    EXPECT_EQ(oImOf().CSDE(), oDecDatos620().CSDE());
    EXPECT_EQ(oImOf().MODELO(), "620");
    EXPECT_EQ(oImOf().ENTRADA(), "B");
}

}  // namespace
