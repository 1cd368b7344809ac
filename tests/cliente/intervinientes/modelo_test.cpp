// The rules of the party form without its window: the check with its messages and boxes, the
// share, the states of a party being added, accepted, changed and stored, the identity number
// looked up in the taxpayer register, and the hand-over when the form closes.
#include "Intervinientes.h"

#include "Declaraciones/Intervinientes.h"
#include "Declaraciones/ModeloTerDatos.h"
#include "Terceros/TercerosDeclaracion.h"

namespace {

using prueba::kDniA;
using prueba::kDniB;
using prueba::kDniC;
using Porcentaje = ModeloTerDatos::Porcentaje;

// Tests that drive ModeloTerDatos directly, with no window. The party being edited lives in
// oTerDatos, Completo fills it with a valid party, and messages are recorded in mensajes_ instead
// of being shown.
class Modelo : public prueba::ConTerceros {
protected:
    // The model of the form, as the form loads it.
    std::unique_ptr<ModeloTerDatos> Cargado() {
        auto m = std::make_unique<ModeloTerDatos>();
        // Cargar is the first call on every model here. It reads oTerDatos, and the list and
        // declaration state, as the form does when it opens.
        m->Cargar();
        return m;
    }
    // A new party typed in and accepted through the model.
    void Aceptado(ModeloTerDatos& m, const QString& dni, const char* rol = "S") {
        Completo(dni, rol);
        // Completo sets the role letter in the data, and ElegirRol must agree with it: true picks
        // transferor. Aceptar of a new party returns false because the form stays open for the
        // next one.
        m.ElegirRol(rol[0] == 'T');
        ASSERT_FALSE(m.Aceptar());
    }
    // The box the model asked the focus for since it was last asked: one, or none.
    template <class M>
    static std::vector<QString> Enfocados(M& m) {
        const QString control = m.TomarFoco();
        return control.isEmpty() ? std::vector<QString>{} : std::vector<QString>{control};
    }
};

TEST_F(Modelo, EachRuleOfTheCheckShowsItsMessageWithTheFormsCaptionAndFocusesItsBox) {
    struct Caso {
        const char* que;
        std::function<void(cTerDatos&)> cambiar;
        int mensaje;
        const char* caja;
    };
    const std::vector<Caso> casos = {
        {"wrong check letter", [](cTerDatos& t) { t.DNIT(QStringLiteral("12345678A")); }, 28, "txtdnit"},
        {"no name", [](cTerDatos& t) { t.NOMBRET(QString()); }, 30, "txtnombret"},
        {"no street", [](cTerDatos& t) { t.DOMICILIOT(QString()); }, 31, "txtdomiciliot"},
        {"postal code of another province", [](cTerDatos& t) { t.CODPOST(QStringLiteral("48001")); }, 33, "txtcodpost"},
        {"home province without municipality code", [](cTerDatos& t) { t.CODMUN(QString()); }, 40, "txtcodmunt"},
        {"subject liable with a foreign identity number", [](cTerDatos& t) { t.TIPODNI(QStringLiteral("N")); }, 311, "chktipodni"},
        {"subject liable with a foreign address",
         [](cTerDatos& t) {
             t.TIPODOMI(QStringLiteral("E"));
             t.PAIS(QStringLiteral("FRANCIA"));
             t.CODPROVT(QString());
             t.CODMUN(QString());
             t.NOMPROVT(QStringLiteral("LANDES"));
             t.NOMMUN(QStringLiteral("DAX"));
             t.CODPOST(QStringLiteral("40100"));
         },
         312, "chktipodomi"},
        {"no share", [](cTerDatos& t) { t.PPARTI(0); }, 313, "txtpparti"},
    };
    for (const Caso& c : casos) {
        // Each case starts again from a complete party and breaks one field, so only one rule
        // fails. The model must show one Information/OKOnly message with caption 300 and ask the
        // focus for that rule's box.
        DesdeDeclaracion();
        Completo();
        c.cambiar(oTerDatos());
        mensajes_.Olvidar();
        auto m = Cargado();
        EXPECT_FALSE(m->ValidarCampos()) << c.que;
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u) << c.que;
        const ui::Mensaje& mensaje = mensajes_.Mostrados()[0];
        EXPECT_EQ(IdDe(mensaje.texto), c.mensaje) << c.que;
        EXPECT_EQ(mensaje.titulo, Texto(300)) << c.que;
        EXPECT_EQ(mensaje.estilo, ui::mb::Information | ui::mb::OKOnly) << c.que;
        EXPECT_EQ(Enfocados(*m), std::vector<QString>{QLatin1String(c.caja)}) << c.que;
    }
}

// The foreign identity number and foreign address that cases 311 and 312 refuse for a subject
// liable pass the check for a transferor. MarcarDomicilioExtranjero goes through the model before
// the foreign fields are set.
TEST_F(Modelo, ATransferorMayHaveAForeignIdentityNumberAndAddress) {
    DesdeDeclaracion();
    Completo(kDniA, "T");
    cTerDatos& t = oTerDatos();
    t.TIPODNI(QStringLiteral("N"));
    t.DNIT(QStringLiteral("X99"));
    auto m = Cargado();
    m->MarcarDomicilioExtranjero(true);
    t.PAIS(QStringLiteral("FRANCIA"));
    t.NOMPROVT(QStringLiteral("LANDES"));
    t.NOMMUN(QStringLiteral("DAX"));
    t.CODPOST(QStringLiteral("40100"));
    EXPECT_TRUE(m->ValidarCampos());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

TEST_F(Modelo, TheShareAboveOneHundredIsRefusedAndZeroPutsTheOldShareBackSilently) {
    DesdeDeclaracion();
    Completo();
    auto m = Cargado();
    struct Caso {
        int64_t centesimas;
        Porcentaje salida;
        std::vector<int> mensajes;
        double queda;
    };
    // The cases run in order on one model, and a share is given in hundredths. Completo's 50
    // survives 10001 (message 314, then restored) and 0 (restored silently). 5000 equals the
    // current share, so the result is Nada. 10000 is taken as 100, and 3333 as 33.33.
    const Caso casos[] = {
        {10001, Porcentaje::Restaurado, {314}, 50},
        {0, Porcentaje::Restaurado, {}, 50},
        {5000, Porcentaje::Nada, {}, 50},
        {10000, Porcentaje::Tomado, {}, 100},
        {3333, Porcentaje::Tomado, {}, 33.33},
    };
    for (const Caso& c : casos) {
        mensajes_.Olvidar();
        EXPECT_EQ(m->ComprobarPorcentaje(m->TomarPorcentaje(c.centesimas)), c.salida) << c.centesimas;
        EXPECT_EQ(Mostrados(), c.mensajes) << c.centesimas;
        EXPECT_DOUBLE_EQ(oTerDatos().PPARTI(), c.queda) << c.centesimas;
    }
    mensajes_.Olvidar();
    // Refusing 10001 again restores 33.33 and redisplays it as "33,33". The refusal is an
    // Exclamation with caption 141, unlike the check messages, which use caption 300.
    m->ComprobarPorcentaje(m->TomarPorcentaje(10001));
    EXPECT_EQ(mensajes_.Mostrados()[0].estilo, ui::mb::Exclamation | ui::mb::OKOnly);
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, Texto(141));
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtpparti")), "33,33");
}

TEST_F(Modelo, ANewPartyIsAcceptedAndTheFormStaysForTheNextOne) {
    // A taxpayer in the register is what enables Contribuyentes; with none it is disabled, as the
    // last-but-one test shows.
    Contribuyente(7, kDniC);
    DesdeDeclaracion();
    auto m = Cargado();
    auto b = m->EstadoBotones();
    EXPECT_TRUE(b.aceptarHabilitado && b.siguienteVisible && !b.siguienteHabilitado && b.contribuyentesHabilitado);
    EXPECT_FALSE(b.atras);

    Aceptado(*m, kDniA);
    EXPECT_EQ(Vivos(), std::vector<QString>{QStringLiteral("S1 ") + kDniA});
    EXPECT_EQ(oTerDatos().MODO(), "C");
    // Once accepted, the party is in consult mode with NUEVO "A", which marks it as added in this
    // visit and locks its role and identity number.
    EXPECT_EQ(oTerDatos().NUEVO(), "A");
    EXPECT_FALSE(m->Nuevo()) << "role and identity number are locked once accepted";
    b = m->EstadoBotones();
    EXPECT_TRUE(b.siguienteHabilitado && b.atras && !b.aceptarHabilitado && !b.contribuyentesHabilitado);

    // A change after acceptance: Aceptar again, no Siguiente, Cancelar.
    EXPECT_TRUE(m->Salir(QStringLiteral("txtnombret"), QStringLiteral("OTRO NOMBRE")));
    b = m->EstadoBotones();
    EXPECT_TRUE(b.aceptarHabilitado && !b.siguienteHabilitado && !b.atras);
    EXPECT_FALSE(m->Aceptar()) << "a party added in this visit keeps the form open";
    EXPECT_EQ(colSujetosPasivos().Vivos()[0]->NOMBRE(), "OTRO NOMBRE");

    // Siguiente: a fresh subject liable of the home province, the accepted one kept.
    m->Siguiente();
    const cTerDatos& t = oTerDatos();
    EXPECT_EQ(t.MODO(), "A");
    EXPECT_EQ(t.NUEVO(), "");
    EXPECT_EQ(t.CLAVEST(), "S");
    EXPECT_EQ(t.VIAT(), "CL");
    EXPECT_EQ(t.CODPROVT(), "20");
    EXPECT_EQ(t.PPARTI(), 0);
    EXPECT_FALSE(m->Domicilio().Mostrado(CajaDomicilio::NombreVia).isEmpty());
    EXPECT_FALSE(m->Domicilio().Mostrado(CajaDomicilio::NombreProv).isEmpty());
    EXPECT_EQ(Vivos().size(), 1u);

    // A transferor next.
    Aceptado(*m, kDniB, "T");
    EXPECT_EQ(Vivos(), (std::vector<QString>{QStringLiteral("S1 ") + kDniA, QStringLiteral("T1 ") + kDniB}));
}

TEST_F(Modelo, ALiveIdentityNumberOfEitherRoleIsRefusedAndNothingIsAdded) {
    DesdeDeclaracion();
    auto m = Cargado();
    // The number is accepted as a transferor, then tried again in both roles. Each time it is
    // refused with 310, the party stays changed and in add mode, and only the first party remains.
    Aceptado(*m, kDniA, "T");
    for (const char* rol : {"S", "T"}) {
        m->Siguiente();
        Completo(kDniA, rol);
        m->ElegirRol(rol[0] == 'T');
        mensajes_.Olvidar();
        EXPECT_FALSE(m->Aceptar()) << rol;
        EXPECT_EQ(Mostrados(), std::vector<int>{310}) << rol;
        EXPECT_TRUE(m->Modificado()) << rol;
        EXPECT_EQ(oTerDatos().MODO(), "A") << rol;
    }
    EXPECT_EQ(Vivos(), std::vector<QString>{QStringLiteral("T1 ") + kDniA});
}

TEST_F(Modelo, AnExistingPartyChangedFromThePartyListClosesTheFormOnAceptar) {
    DesdeDeclaracion();
    {
        auto m = Cargado();
        Aceptado(*m, kDniA);
        m->Siguiente();
        Aceptado(*m, kDniB);
    }
    oTerLista().CLAVEST(QStringLiteral("S"));
    oTerLista().CST(2);
    cTerDatos& t = oTerDatos();
    t.ENTRADA(QStringLiteral("T"));
    t.LISTA(QStringLiteral("S"));
    t.MODO(QStringLiteral("C"));
    t.NUEVO(QStringLiteral("A"));  // left by the earlier visit: entry "T" clears it
    // Loading with entry "T" reads the chosen row: the second subject's identity number, with
    // NUEVO cleared. Every button below is off until something changes.
    auto m = Cargado();
    EXPECT_EQ(t.DNIT(), kDniB);
    EXPECT_EQ(t.NUEVO(), "");
    auto b = m->EstadoBotones();
    EXPECT_FALSE(b.siguienteVisible || b.contribuyentesVisible || b.aceptarHabilitado || b.atras || b.colocacionEntrada);
    EXPECT_FALSE(m->Nuevo());
    EXPECT_FALSE(m->Salir(QStringLiteral("txtdnit"), kDniC)) << "the identity number of a stored party is locked";

    // Taking 25% enables Aceptar. For a stored party, Aceptar returns true, writes the share into
    // the second subject and closes back to the list on the same row, with entry "P".
    ASSERT_TRUE(m->ComprobarPorcentaje(m->TomarPorcentaje(2500)) == Porcentaje::Tomado);
    EXPECT_TRUE(m->EstadoBotones().aceptarHabilitado);
    EXPECT_TRUE(m->Aceptar());
    EXPECT_DOUBLE_EQ(colSujetosPasivos().Vivos()[1]->PORCEN(), 25);
    EXPECT_EQ(m->Cerrar(), "FrmTerLista");
    EXPECT_EQ(oTerLista().ENTRADA(), "P");
    EXPECT_EQ(oTerLista().CLAVEST(), "S");
    EXPECT_EQ(oTerLista().CST(), 2);
}

TEST_F(Modelo, AnIdentityNumberTheRegisterKnowsFillsThePartyAndAnUnknownOneKeepsWhatWasTyped) {
    Contribuyente(7, kDniC);
    DesdeDeclaracion();
    auto m = Cargado();
    EXPECT_TRUE(m->Salir(QStringLiteral("txtnombret"), QStringLiteral("TECLEADO")));
    EXPECT_TRUE(m->Salir(QStringLiteral("txtdnit"), kDniB));
    // An identity number the register lacks changes nothing typed and links no taxpayer (CSCO 0).
    m->CargarContribuyente(true);
    EXPECT_EQ(oTerDatos().NOMBRET(), "TECLEADO");
    EXPECT_EQ(oTerDatos().CSCO(), 0);

    // The take, which also runs as the form closes, asks the register nothing; the step after it
    // on a form the user stays on loads the taxpayer.
    EXPECT_TRUE(m->Salir(QStringLiteral("txtdnit"), kDniC));
    EXPECT_EQ(oTerDatos().NOMBRET(), "TECLEADO");
    EXPECT_EQ(oTerDatos().CSCO(), 0);
    // The lookup happens here, not in Salir. It replaces the typed name and fills the address with
    // taxpayer 7's data, down to municipality "69".
    m->CargarContribuyente(true);
    EXPECT_EQ(oTerDatos().NOMBRET(), "CONTRIBUYENTE 7");
    EXPECT_EQ(oTerDatos().CSCO(), 7);
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::CodMun), "69");
    EXPECT_FALSE(m->Domicilio().Mostrado(CajaDomicilio::NombreMun).isEmpty());
    EXPECT_FALSE(m->Domicilio().Mostrado(CajaDomicilio::NombreVia).isEmpty());
}

TEST_F(Modelo, TheTaxpayerSelectionRoundTripKeepsOrReplacesWhatWasTyped) {
    Contribuyente(7, kDniC);
    DesdeDeclaracion();
    {
        auto m = Cargado();
        m->Salir(QStringLiteral("txtnombret"), QStringLiteral("TECLEADO"));
        m->Salir(QStringLiteral("txtdomiciliot"), QStringLiteral("CALLE"));
        EXPECT_TRUE(m->EstadoBotones().contribuyentesHabilitado);
        // Contribuyentes makes the form close to the taxpayer selection. The typed data must
        // survive the way there and back.
        m->Contribuyentes();
        EXPECT_EQ(m->Cerrar(), "FrmConSeleccion");
    }
    // Back without a choice: everything typed is there, and nothing counts as changed yet.
    oTerDatos().ENTRADA(QString());
    {
        auto m = Cargado();
        EXPECT_EQ(m->Mostrado(QStringLiteral("txtnombret")), "TECLEADO");
        EXPECT_EQ(m->Mostrado(QStringLiteral("txtdomiciliot")), "CALLE");
        EXPECT_FALSE(m->Modificado());
    }
    // Back with a choice: the taxpayer's data replace it and the party counts as changed.
    oTerDatos().ENTRADA(QStringLiteral("C"));
    oTerDatos().DNIT(kDniC);
    oTerDatos().CSCO(7);
    auto m = Cargado();
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtnombret")), "CONTRIBUYENTE 7");
    EXPECT_TRUE(m->Modificado());
}

TEST_F(Modelo, ContribuyentesWaitsForATaxpayerInTheRegister) {
    // An empty register leaves Contribuyentes visible but disabled.
    DesdeDeclaracion();
    auto m = Cargado();
    EXPECT_TRUE(m->EstadoBotones().contribuyentesVisible);
    EXPECT_FALSE(m->EstadoBotones().contribuyentesHabilitado);
}

TEST_F(Modelo, ClosingToTheDeclarationTakesOffTheTAndHandsOverTheFirstLiveSubjectLiable) {
    struct Caso {
        const char* modelo;
        const char* lista;
        const char* queda;
        const char* pantalla;
    };
    // Closing removes only the "T" from the declaration's list: "DT" becomes "D", "CT" becomes
    // "C", "T" becomes empty. The declaration is entered with "P", and its form's name is
    // returned.
    const Caso casos[] = {
        {"60A", "DT", "D", "FrmDeclaracion60X"},
        {"60T", "T", "", "FrmDeclaracion60X"},
        {"620", "CT", "C", "FrmDeclaracion620"},
        {"620", "T", "", "FrmDeclaracion620"},
    };
    for (const Caso& c : casos) {
        oDecDatos60x().LISTA(QLatin1String(c.lista));
        // Both declarations get the list, because which one Cerrar changes depends on the model
        // opened.
        oDecDatos620().LISTA(QLatin1String(c.lista));
        DesdeDeclaracion(c.modelo);
        auto m = Cargado();
        EXPECT_EQ(m->Cerrar(), c.pantalla) << c.modelo << c.lista;
        const QString lista = QLatin1String(c.modelo) == QLatin1String("620") ? oDecDatos620().LISTA() : oDecDatos60x().LISTA();
        const QString entrada = QLatin1String(c.modelo) == QLatin1String("620") ? oDecDatos620().ENTRADA() : oDecDatos60x().ENTRADA();
        EXPECT_EQ(lista, QLatin1String(c.queda)) << c.modelo << c.lista;
        EXPECT_EQ(entrada, "P") << c.modelo << c.lista;
    }

    // With no live subject liable both names are emptied; with one, the first live one is named.
    oDecDatos60x().DNISP(QStringLiteral("VIEJO"));
    DesdeDeclaracion();
    auto m = Cargado();
    Aceptado(*m, kDniA, "T");
    m->Cerrar();
    EXPECT_EQ(oDecDatos60x().DNISP(), "");
    EXPECT_EQ(oDecDatos60x().NOMBRESP(), "");
    m->Siguiente();
    Aceptado(*m, kDniB);
    m->Siguiente();
    Aceptado(*m, kDniC);
    colSujetosPasivos().Vivos()[0]->CLAVEOPE(QStringLiteral("E"));
    m->Cerrar();
    EXPECT_EQ(oDecDatos60x().DNISP(), kDniC);
    EXPECT_EQ(oDecDatos60x().NOMBRESP(), "LOPEZ RUIZ MARIA");
}

}  // namespace
