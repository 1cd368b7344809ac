// The accrual date, the concept version, the concept, the rate, the display and the boxes of a
// 60X declaration, through the model of its entry form on copies of the built databases.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Declaraciones/cDecLista.h"
#include "Formulario60X.h"
#include "General/cImOf.h"
#include "Presentadores/cPreDeclaraciones.h"
#include "Presentadores/cPreSeleccion.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "Registros.h"
#include "comun/Partes.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace {

// ---- The accrual date ----

TEST_F(Formulario60X, AccrualDateWithinTheLimitsBothIncluded) {
    Nueva();
    struct Caso {
        bool euskera;
        const char* fecha;
        bool valida;
        const char* mensaje;
    };
    const char* rango = "La Fecha de Devengo no puede ser anterior al 01/01/1990\r\n ni posterior al 31/12/2030";
    const char* rangoEu = "Sortzapen data ezin da 1990/01/01\r\n baino lehenagokoa izan, ez eta 2030/12/31\r\n baino "
                          "beranduagokoa ere";
    for (const Caso& c : {Caso{false, "01/01/1990", true, ""}, Caso{false, "31/12/2030", true, ""},
                          Caso{false, "31/12/1989", false, rango}, Caso{false, "01/01/2031", false, rango},
                          Caso{false, "31/02/2005", false, "La Fecha de Devengo introducida no es correcta"},
                          Caso{false, "__/__/____", false, rango},
                          Caso{true, "1990/01/01", true, ""}, Caso{true, "1989/12/31", false, rangoEu},
                          Caso{true, "2005/02/31", false, "Sortzapen data okerra da"}}) {
        SCOPED_TRACE(c.fecha);
        Idioma(c.euskera);
        guion_.Olvidar();
        EXPECT_EQ(m->ValidarFecha(c.fecha), c.valida);
        if (c.valida) {
            EXPECT_TRUE(guion_.Mostrados().empty());
        } else {
            ASSERT_EQ(guion_.Mostrados().size(), 1u);
            const ui::Mensaje& msg = guion_.Mostrados()[0];
            EXPECT_EQ(msg.texto.toStdString(), c.mensaje);
            EXPECT_EQ(msg.titulo, c.euskera ? "Datuak oker sartu dira" : "Error en la Introducción de Datos");
            EXPECT_EQ(msg.icono(), ui::mb::Exclamation);
        }
    }
}

TEST_F(Formulario60X, ARefusedDateKeepsTheStoredOneAndTheFocus) {
    Nueva();
    Dejar("txtfechadt", "15/06/2005");
    EXPECT_EQ(oDecDatos60x().FECHADEV(), 20050615);
    Dejar("txtfechadt", "31/02/2006");
    EXPECT_EQ(oDecDatos60x().FECHADEV(), 20050615);
    EXPECT_EQ(m->Pantalla().fecha, "15/06/2005");
    EXPECT_EQ(m->TomarFoco(), "txtfechadt");
    EXPECT_EQ(m->TomarFoco(), "");
    // A blank box cannot be left either: the empty mask is out of range.
    Dejar("txtfechadt", "__/__/____");
    EXPECT_EQ(m->Pantalla().fecha, "15/06/2005");
    EXPECT_EQ(guion_.Mostrados().size(), 2u);
}

TEST_F(Formulario60X, TheFirstDateLoadsTheConceptsOfItsVersion) {
    Nueva();
    EXPECT_FALSE(m->Modificado());
    EXPECT_TRUE(m->Conceptos().isEmpty());
    Dejar("txtfechadt", "15/06/2010");
    const cDecDatos60x& d = oDecDatos60x();
    EXPECT_EQ(d.FECHADEV(), 20100615);
    EXPECT_EQ(d.FECHACON(), 20090101);
    EXPECT_EQ(m->Conceptos().size(), 8);
    EXPECT_EQ(m->ConceptoElegido(), -1);
    EXPECT_EQ(d.CODCON(), "");
    EXPECT_TRUE(m->Modificado());
    // Leaving it again unchanged does nothing.
    m.emplace();
    m->PresentaDatosDeclaracion();
    Dejar("txtfechadt", "15/06/2010");
    EXPECT_FALSE(m->Modificado());
}

TEST_F(Formulario60X, ADateBeforeEveryVersionHasNoConcepts) {
    Nueva();
    Dejar("txtfechadt", "15/06/2005");
    Dejar("txtfechadt", "15/06/1995");
    EXPECT_EQ(oDecDatos60x().FECHACON(), 0);
    EXPECT_EQ(m->Conceptos(), QStringList{""});
    EXPECT_EQ(m->TiposImpositivos(), QStringList{""});
}

TEST_F(Formulario60X, ChoosingAConceptAppliesIt) {
    Nueva();
    Dejar("txtfechadt", "15/06/2010");
    Concepto("201");  // ONU: public document, home province, 0.5 %
    const cDecDatos60x& d = oDecDatos60x();
    EXPECT_EQ(d.CODCON(), "ONU");
    EXPECT_TRUE(d.CAMBIADOCONCEPTO());
    EXPECT_EQ(oConcepto().T_EXT(), "201");
    EXPECT_EQ(d.TIPODOC(), "1");
    EXPECT_EQ(d.CODPROV(), "20");
    EXPECT_EQ(d.TIPOIMP(), 0.5);
    EXPECT_FALSE(m->Pantalla().tipoDocHabilitado);
    EXPECT_FALSE(m->Pantalla().tipoDocPrivado);
    EXPECT_EQ(m->Pantalla().tipoimp, "0,50");
}

TEST_F(Formulario60X, ANewDateInTheSameVersionKeepsTheConceptAndTheAmounts) {
    Nueva();
    Dejar("txtfechadt", "15/06/2010");
    Concepto("201");
    Dejar("txtnotfed", "NOTARIO");
    Dejar("txtbasei", "1.000,00");
    const cDecDatos60x antes = oDecDatos60x();
    ASSERT_EQ(antes.CUOTA().Doble(), 500);
    Dejar("txtfechadt", "20/01/2012");
    const cDecDatos60x& d = oDecDatos60x();
    EXPECT_EQ(d.FECHADEV(), 20120120);
    EXPECT_EQ(d.CODCON(), "ONU");
    EXPECT_EQ(d.NOTFED(), "NOTARIO");
    EXPECT_EQ(d.BASEI().Doble(), 100000);
    EXPECT_EQ(d.CUOTA().Doble(), antes.CUOTA().Doble());
}

TEST_F(Formulario60X, AnotherVersionClearsWhatDependsOnItAndKeepsAConceptItHas) {
    Nueva();
    Dejar("txtfechadt", "15/06/2005");
    Concepto("209");  // DNO: in the 1998 and 2002 versions only; no province
    ASSERT_EQ(oDecDatos60x().CODCON(), "DNO");
    Dejar("txtnotfed", "NOTARIO");
    Dejar("txtnumpro", "77");
    Dejar("txtbeneficio", "ART. 5");
    Dejar("txtidentificacion(0)", "FINCA");
    Dejar("txtreferencia", "MIA");
    Dejar("txtbasei", "1.000,00");
    m->MarcarExento(true);

    Dejar("txtfechadt", "15/06/1999");
    const cDecDatos60x& d = oDecDatos60x();
    EXPECT_EQ(d.FECHACON(), 19980101);
    EXPECT_EQ(d.CODCON(), "DNO");
    EXPECT_GE(m->ConceptoElegido(), 0);
    EXPECT_EQ(d.NOTFED() + d.NUMPRO() + d.BENEFICIO() + d.EXENTO() + d.CODPROV(), "");
    EXPECT_EQ(d.BASEI().Doble() + d.CUOTA().Doble() + d.TOTAL().Doble(), 0);
    // Kept: the act, the reference, the currency.
    EXPECT_EQ(d.IDENTIFICACION(0), "FINCA");
    EXPECT_EQ(d.Referencia(), "MIA");
    EXPECT_EQ(d.MONEDA(), "E");

    // The 2009 version has no DNO: concept and code go, the list has no selection.
    Dejar("txtfechadt", "15/06/2010");
    EXPECT_EQ(d.CODCON(), "");
    EXPECT_EQ(oConcepto().NOMBRE(), "");
    EXPECT_EQ(m->ConceptoElegido(), -1);
    EXPECT_EQ(m->Conceptos().size(), 8);
}

TEST_F(Formulario60X, RateListWithoutTheMarkersAndWithout05ForTP0) {
    Nueva("60T");
    Dejar("txtfechadt", "15/06/2010");
    EXPECT_EQ(m->TiposImpositivos(), (QStringList{"0,5", "1", "2", "4", "7"}));
    Concepto("113");  // TP0
    ASSERT_EQ(oDecDatos60x().CODCON(), "TP0");
    EXPECT_EQ(m->TiposImpositivos(), (QStringList{"1", "2", "4", "7"}));
    // Its rate is picked from the list, which the form shows instead of the rate box.
    EXPECT_TRUE(m->Pantalla().tipoEnLista);
    EXPECT_EQ(oDecDatos60x().TIPOIMP(), 0);
    m->ClickTipo(Tipo("4"));
    EXPECT_EQ(oDecDatos60x().TIPOIMP(), 4);
    EXPECT_EQ(m->Pantalla().tipoElegido, Tipo("4"));
    Concepto("101");
    EXPECT_EQ(m->TiposImpositivos(), (QStringList{"0,5", "1", "2", "4", "7"}));
    EXPECT_FALSE(m->Pantalla().tipoEnLista);
}

TEST_F(Formulario60X, PickingTheRateAlreadySetChangesNothing) {
    Abierta(Guardada("60T", "TP0", 20100615, 4));
    // Opening a stored declaration computes it again without marking it changed.
    EXPECT_FALSE(m->Modificado());
    EXPECT_EQ(oDecDatos60x().TIPOIMP(), 4);
    EXPECT_EQ(oDecDatos60x().CUOTA().Doble(), 48000);
    m->ClickTipo(Tipo("4"));
    EXPECT_FALSE(m->Modificado());
    DejarTipo("2");
    EXPECT_TRUE(m->Modificado());
    EXPECT_EQ(oDecDatos60x().CUOTA().Doble(), 24000);
    // A rate that is not in the list.
    DejarTipo("3");
    ASSERT_EQ(guion_.Mostrados().size(), 1u);
    EXPECT_EQ(guion_.Mostrados()[0].texto, "Debe seleccionar uno de los códigos de la lista");
    EXPECT_EQ(m->TomarFoco(), "cmbtipoimp");
    EXPECT_EQ(oDecDatos60x().TIPOIMP(), 2);
}

TEST_F(Formulario60X, TheScaleConceptHasNoRateAndTheExemptOneNoBase) {
    Nueva();
    Dejar("txtfechadt", "15/06/2010");
    Dejar("txtbasei", "1.000,00");
    Concepto("207");  // LET: the fixed scale
    const cDecDatos60x& d = oDecDatos60x();
    EXPECT_EQ(d.TIPOIMP(), 0);
    EXPECT_EQ(d.CUOTA().Doble(), 721);  // 166,386 pesetas: 1,200 pesetas
    Concepto("206");  // CAN: always exempt
    EXPECT_EQ(d.EXENTO(), "X");
    EXPECT_EQ(d.BASEI().Doble() + d.CUOTA().Doble(), 0);
    EXPECT_FALSE(m->Pantalla().exentoHabilitado);
    EXPECT_TRUE(m->Pantalla().exento);
    // The next concept that is not always exempt takes the mark off.
    Concepto("201");
    EXPECT_EQ(d.EXENTO(), "");
}

TEST_F(Formulario60X, AConceptMustBeOneOfTheList) {
    Nueva();
    // With no date the lists do nothing at all.
    m->ClickConcepto(-1);
    DejarConcepto("NADA");
    EXPECT_TRUE(guion_.Mostrados().empty());

    Dejar("txtfechadt", "15/06/2010");
    // Typed in lower case, compared literally: "[" is no pattern.
    for (const char* texto : {"", "NADA", "Letras [e cambio-207-"}) {
        SCOPED_TRACE(texto);
        guion_.Olvidar();
        DejarConcepto(texto);
        ASSERT_EQ(guion_.Mostrados().size(), 1u);
        EXPECT_EQ(guion_.Mostrados()[0].texto, "Debe seleccionar uno de los códigos de la lista");
        EXPECT_EQ(m->TomarFoco(), "cmbconcepto");
    }
    DejarConcepto("letras de cambio-207-");
    EXPECT_EQ(oDecDatos60x().CODCON(), "LET");
    m->ClickConcepto(-1);
    EXPECT_EQ(m->TomarFoco(), "cmbconcepto");
}

// The model's concept table is read as the form opens: later changes of the date, the concept and
// the rate, in either language, take their values from it whatever became of the reference
// database meanwhile.
TEST_F(Formulario60X, TheDateTheConceptAndTheRateComeFromTheTableReadAtOpening) {
    Nueva("60T");
    Valores().RutaBDLec = QString::fromStdString(bases_.Ruta("no-esta.mdb"));
    const cDecDatos60x& d = oDecDatos60x();
    Dejar("txtfechadt", "15/06/2010");
    EXPECT_EQ(d.FECHACON(), 20090101);
    EXPECT_EQ(m->TiposImpositivos(), (QStringList{"0,5", "1", "2", "4", "7"}));
    Concepto("113");
    ASSERT_EQ(d.CODCON(), "TP0");
    EXPECT_TRUE(oConcepto().NOMBRE().startsWith("Otras transmisiones")) << oConcepto().NOMBRE().toStdString();
    EXPECT_EQ(m->TiposImpositivos(), (QStringList{"1", "2", "4", "7"}));
    DejarTipo("4");
    EXPECT_EQ(d.TIPOIMP(), 4);
    DejarConcepto("transmisión de bienes muebles-107-");
    EXPECT_EQ(d.CODCON(), "TMU");
    EXPECT_EQ(oConcepto().T_TIP(), 4);
    // An earlier version, its concepts in the language of the run.
    Idioma(true);
    Dejar("txtfechadt", "2005/06/15");
    EXPECT_EQ(d.FECHACON(), 20020101);
    EXPECT_EQ(d.CODCON(), "TMU");
    EXPECT_TRUE(oConcepto().NOMBRE().startsWith("Ondasun higigarrien")) << oConcepto().NOMBRE().toStdString();
    EXPECT_TRUE(m->Conceptos()[m->ConceptoElegido()].startsWith("Ondasun higigarrien"));
    Dejar("txtfechadt", "1995/06/15");
    EXPECT_EQ(m->Conceptos(), QStringList{""});
    EXPECT_EQ(d.CODCON(), "");
    EXPECT_TRUE(guion_.Mostrados().empty());
}

// Without the concept table the form cannot work: its reading at opening raises the error.
TEST_F(Formulario60X, AnUnreadableReferenceDatabaseStopsTheOpening) {
    const int32_t guardada = Guardada("60T", "TP0", 20100615, 4);
    Valores().RutaBDLec = QString::fromStdString(bases_.Ruta("no-esta.mdb"));
    EXPECT_THROW(Nueva(), vb::Error);
    EXPECT_THROW(Abierta(guardada), vb::Error);
}

// ---- Display ----

TEST_F(Formulario60X, AmountsShowInTheUnitOfTheCurrency) {
    Nueva();
    Dejar("txtfechadt", "15/06/2010");
    cDecDatos60x& d = oDecDatos60x();
    d.VALORD(d.Redondeado(12345));
    m->PresentaDatosDeclaracion();
    EXPECT_EQ(EnCaja(cajas60x::kValord), "123,45");
    EXPECT_EQ(m->Pantalla().porred, "0,00");
    EXPECT_TRUE(m->Pantalla().porredBloqueado);
    EXPECT_EQ(EnCaja(cajas60x::kBasei), "");
    d.VALORD(d.Cero());
    m->PresentaDatosDeclaracion();
    EXPECT_EQ(EnCaja(cajas60x::kValord), "");
    m->ElegirMoneda(true);
    d.VALORD(d.Redondeado(12345));
    m->PresentaDatosDeclaracion();
    EXPECT_EQ(EnCaja(cajas60x::kValord), "12.345");
}

TEST_F(Formulario60X, TheConceptDecidesWhatIsLocked) {
    Nueva("60T");
    Dejar("txtfechadt", "15/06/2010");
    Concepto("107");  // TMU: no references, no province, user's document type
    EXPECT_TRUE(m->Pantalla().catastroBloqueado);
    EXPECT_TRUE(m->Pantalla().tipoDocHabilitado);
    EXPECT_FALSE(m->Pantalla().valordBloqueado);
    Concepto("108");  // ARR: private document, no declared value
    EXPECT_FALSE(m->Pantalla().catastroBloqueado);
    EXPECT_TRUE(m->Pantalla().tipoDocPrivado);
    EXPECT_FALSE(m->Pantalla().tipoDocHabilitado);
    EXPECT_TRUE(m->Pantalla().notfedBloqueado);
    EXPECT_TRUE(m->Pantalla().valordBloqueado);
    EXPECT_FALSE(m->Pantalla().exentoHabilitado);
    // T_DOC "2" selects Priv. whatever the record holds.
    oDecDatos60x().TIPODOC("1");
    m->PresentaDatosDeclaracion();
    EXPECT_TRUE(m->Pantalla().tipoDocPrivado);
    EXPECT_FALSE(m->Pantalla().conPresentador);
}

TEST_F(Formulario60X, TheBannerOfTheNewRatesOnceChosen) {
    struct Caso {
        const char* fecha;
        const char* codext;
        bool banner;
    };
    for (const Caso& c : {Caso{"15/06/2009", "104", true}, Caso{"15/06/2008", "104", false},
                          Caso{"15/06/2010", "105", true}, Caso{"15/06/2009", "105", false},
                          Caso{"15/06/2009", "101", false}}) {
        SCOPED_TRACE(std::string(c.fecha) + " " + c.codext);
        Nueva("60T");
        Dejar("txtfechadt", c.fecha);
        EXPECT_FALSE(m->Pantalla().bannerTUA);
        Concepto(c.codext);
        EXPECT_EQ(m->Pantalla().bannerTUA, c.banner);
    }
    // A stored TUA opened without choosing it again shows none.
    Abierta(Guardada("60T", "TUA", 20090615, 4));
    EXPECT_EQ(oDecDatos60x().CODCON(), "TUA");
    EXPECT_FALSE(m->Pantalla().bannerTUA);
}

// ---- The boxes ----

TEST_F(Formulario60X, TheBaseMayNotBeBelowTheDeclaredValue) {
    Nueva();
    Dejar("txtfechadt", "15/06/2010");
    Concepto("201");
    Dejar("txtvalord", "2.000,00");
    ASSERT_EQ(oDecDatos60x().VALORD().Doble(), 200000);
    Dejar("txtbasei", "1.500,00");
    ASSERT_EQ(guion_.Mostrados().size(), 1u);
    EXPECT_EQ(guion_.Mostrados()[0].texto, "La Base Imponible debe ser mayor o igual que el Valor Declarado");
    EXPECT_EQ(guion_.Mostrados()[0].titulo, "Error en la Introducción de Datos");
    EXPECT_EQ(oDecDatos60x().BASEI().Doble(), 0);
    EXPECT_EQ(EnCaja(cajas60x::kBasei), "");
    EXPECT_EQ(m->TomarFoco(), "txtbasei");
    // Less than a unit is still a base, and compared.
    Dejar("txtbasei", "0,50");
    EXPECT_EQ(guion_.Mostrados().size(), 2u);

    Dejar("txtbasei", "2.000,00");
    EXPECT_EQ(oDecDatos60x().BASEI().Doble(), 200000);
    EXPECT_EQ(oDecDatos60x().CUOTA().Doble(), 1000);
    EXPECT_EQ(m->TomarFoco(), "txtporred");
    // A declared value above the base.
    Dejar("txtvalord", "2.500,00");
    EXPECT_EQ(guion_.Mostrados().back().texto, "El valor declarado debe ser menor o igual que la base imponible");
    EXPECT_EQ(oDecDatos60x().VALORD().Doble(), 200000);
    EXPECT_EQ(EnCaja(cajas60x::kValord), "2.000,00");
    EXPECT_EQ(m->TomarFoco(), "txtvalord");
    // An empty box is 0, and 0 is never compared.
    Dejar("txtvalord", "");
    EXPECT_EQ(oDecDatos60x().VALORD().Doble(), 0);
    EXPECT_EQ(oDecDatos60x().CUOTA().Doble(), 1000);  // the declared value computes nothing
}

TEST_F(Formulario60X, LoansOf60AMayHaveABaseBelowTheValue) {
    Nueva();
    Dejar("txtfechadt", "15/06/2010");
    Concepto("201");
    Dejar("txtvalord", "2.000,00");
    oDecDatos60x().CODCON("PG0");
    Dejar("txtbasei", "1.000,00");
    EXPECT_TRUE(guion_.Mostrados().empty());
    EXPECT_EQ(oDecDatos60x().BASEI().Doble(), 100000);
}

TEST_F(Formulario60X, ALeftBoxChangesTheRecordOnlyWhenItsValueChanged) {
    Nueva();
    Dejar("txtfechadt", "15/06/2010");
    Concepto("201");
    m.emplace();
    m->PresentaDatosDeclaracion();
    const cDecDatos60x& d = oDecDatos60x();
    Dejar("txtreferencia", "");
    Dejar("txtbasei", "");
    Dejar("txtvalord", "");
    Dejar("txtporred", "");
    EXPECT_FALSE(m->Modificado());
    Dejar("txtrefcat(2)", "1234567");
    EXPECT_EQ(d.REFCAT(2), "1234567");
    EXPECT_TRUE(m->Modificado());
    // A locked box takes nothing: ONU imposes a public document, whose notary is typed.
    m->ElegirTipoDoc(true);
    EXPECT_EQ(d.TIPODOC(), "2");
    EXPECT_TRUE(m->Pantalla().notfedBloqueado);
    Dejar("txtnotfed", "NOTARIO");
    EXPECT_EQ(d.NOTFED(), "");
    // Percentages: the reduction once there is a base, the bonus once there is a tax.
    Dejar("txtporred", "10,00");
    EXPECT_EQ(d.PORRED(), 0);
    Dejar("txtbasei", "1.000,00");
    Dejar("txtporred", "10,00");
    Dejar("txtporbon", "50,00");
    EXPECT_EQ(d.IMPRED().Doble(), 10000);
    EXPECT_EQ(d.CUOTA().Doble(), 450);
    EXPECT_EQ(d.TOTAL().Doble(), 225);
}

TEST_F(Formulario60X, APrivateDocumentHasNoNotaryNorProtocol) {
    Nueva("60T");
    Dejar("txtfechadt", "15/06/2010");
    Concepto("101");  // TIU: the user chooses the document type
    Dejar("txtnotfed", "NOTARIO");
    Dejar("txtnumpro", "12");
    m->ElegirTipoDoc(true);
    EXPECT_EQ(oDecDatos60x().NOTFED() + oDecDatos60x().NUMPRO(), "");
    EXPECT_TRUE(m->Pantalla().tipoDocPrivado);
    m->ElegirTipoDoc(false);
    EXPECT_EQ(oDecDatos60x().TIPODOC(), "1");
    EXPECT_FALSE(m->Pantalla().notfedBloqueado);
}

TEST_F(Formulario60X, ClosingGoesBackToTheListThatOpenedTheForm) {
    Nueva();
    cEstadoDeclaraciones* estados[] = {&oDecLista(), &oConDeclaraciones(), &oPreDeclaraciones()};
    struct Caso {
        const char* lista;
        const char* pantalla;
        int estado;  // the list state that takes "P", -1 none
    };
    for (const Caso& c : {Caso{"D", "FrmDecLista", 0}, Caso{"C", "FrmConDeclaraciones", 1},
                          Caso{"P", "FrmPreDeclaraciones", 2}, Caso{"", "", -1}, Caso{"DT", "", -1}}) {
        SCOPED_TRACE(c.lista);
        for (cEstadoDeclaraciones* e : estados) {
            e->ENTRADA(QStringLiteral("AD"));
            e->CSDE(7);
        }
        oDecDatos60x().LISTA(c.lista);
        EXPECT_EQ(m->Devolver(), c.pantalla);
        // Nothing was saved: the list comes back on the declaration it had chosen.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(estados[i]->ENTRADA(), i == c.estado ? "P" : "AD") << i;
            EXPECT_EQ(estados[i]->CSDE(), 7) << i;
        }
    }
}

TEST_F(Formulario60X, EachSubScreenIsHandedTheDeclarationOnTheScreen) {
    Nueva("60S");
    oDecDatos60x().LISTA("P");
    oDecDatos60x().CSDE(12);
    m->Entregar("FrmTerDatos");
    EXPECT_EQ(oDecDatos60x().LISTA(), "PT");
    const cTerDatos& t = oTerDatos();
    EXPECT_EQ(t.ENTRADA() + t.MODO() + "/" + t.NUEVO() + t.LISTA() + "/" + t.MODELO(), "DA//60S");
    oDecDatos60x().LISTA("");
    m->Entregar("FrmTerLista");
    EXPECT_EQ(oDecDatos60x().LISTA(), "T");
    EXPECT_EQ(oTerLista().ENTRADA() + oTerLista().MODELO(), "A60S");
    m->Entregar("FrmPreSeleccion");
    EXPECT_EQ(oPreSeleccion().MODELO(), "60S");
    // The print window prints this declaration and hands it back to this form ("A").
    oImOf() = cImOf();
    m->Entregar("FrmImOf");
    EXPECT_EQ(oImOf().CSDE(), 12);
    EXPECT_EQ(oImOf().MODELO(), "60S");
    EXPECT_EQ(oImOf().ENTRADA(), "A");
    EXPECT_EQ(m->PantallaTerceros(), "FrmTerDatos");
    oDecDatos60x().P_TRA(1);
    EXPECT_EQ(m->PantallaTerceros(), "FrmTerLista");
}

}  // namespace
