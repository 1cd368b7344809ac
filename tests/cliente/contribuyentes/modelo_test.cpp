// The rules of the taxpayer form without its window: the check with its messages and boxes, the
// save and its refusals, Aceptar and the hand-over to the list, the two check boxes and the
// address block as the taxpayer uses it.
#include "Contribuyentes.h"

#include "Contribuyentes/ModeloConDatos.h"
#include "comun/DejarCodigo.h"

namespace {

using prueba::Dejar;

using prueba::Fila;
using prueba::kDni1;
using prueba::kDni2;
using prueba::kDni3;
using Salida = ModeloDomicilio::Salida;

// Fixture for the model of the taxpayer form, run with no window. The model reads and writes the
// shared record oConDatos(), so each test sets that record (mode, key, list flag) before it builds
// a model.
class Modelo : public prueba::ConContribuyentes {
protected:
    // The model of the form, as the form loads it.
    std::unique_ptr<ModeloConDatos> Cargado() {
        // Cargar runs right after construction, so the loaded state follows whatever MODO and CSCO
        // the record holds at that moment. The check tests below build a model without Cargar and
        // call only ValidarCampos.
        auto m = std::make_unique<ModeloConDatos>();
        m->Cargar();
        return m;
    }
    // Makes the record a foreign address: kind "E", a country, and province and municipality names
    // with both codes emptied. A case can then blank one of these fields to trip a single rule.
    static void Foraneo(cConDatos& r) {
        r.TIPODOMI(QStringLiteral("E"));
        r.PAIS(QStringLiteral("FRANCIA"));
        r.CODPROVC(QString());
        r.NOMPROVC(QStringLiteral("GIRONDE"));
        r.CODMUNC(QString());
        r.NOMMUNC(QStringLiteral("BURDEOS"));
        r.CODPOSC(QStringLiteral("33000"));
    }
    // The box the model asked the focus for since it was last asked: one, or none.
    template <class M>
    static std::vector<QString> Enfocados(M& m) {
        // An empty name means no box was asked for and gives an empty vector. EXPECT_EQ against a
        // one-element vector then fails and prints both sides.
        const QString control = m.TomarFoco();
        return control.isEmpty() ? std::vector<QString>{} : std::vector<QString>{control};
    }
};

TEST_F(Modelo, EachRuleOfTheCheckShowsItsMessageAndFocusesItsBox) {
    // A case pairs a description for the failure output with one change to a valid new taxpayer,
    // the message id the shown text must map to, and the box that must take the focus.
    struct Caso {
        const char* que;
        std::function<void(cConDatos&)> cambiar;
        int mensaje;
        const char* caja;
    };
    // Several rules share an id or a box. For example, the wrong letter and the all-zero number
    // both expect 28 on txtdnic, while zeros under the other document kind expect 29.
    const std::vector<Caso> casos = {
        {"official number with a wrong letter", [](cConDatos& r) { r.DNIC(QStringLiteral("12345678A")); }, 28, "txtdnic"},
        {"official number of zeros", [](cConDatos& r) { r.DNIC(QStringLiteral("000000")); }, 28, "txtdnic"},
        {"other document of zeros",
         [](cConDatos& r) {
             // Kind "N" is the other document, which has its own zero rule distinct from the
             // official number's.
             r.TIPODNI(QStringLiteral("N"));
             r.DNIC(QStringLiteral("000"));
         },
         29, "txtdnic"},
        {"no name", [](cConDatos& r) { r.NOMBREC(QString()); }, 30, "txtnombrec"},
        {"no street", [](cConDatos& r) { r.DOMICILIOC(QString()); }, 31, "txtdomicilioc"},
        {"foreign without country",
         [](cConDatos& r) {
             Foraneo(r);
             r.PAIS(QString());
         },
         32, "txtpais"},
        {"postal code of another province", [](cConDatos& r) { r.CODPOSC(QStringLiteral("48001")); }, 33, "txtcodposc"},
        {"postal code of four digits", [](cConDatos& r) { r.CODPOSC(QStringLiteral("2006")); }, 34, "txtcodposc"},
        {"postal code ending in 000", [](cConDatos& r) { r.CODPOSC(QStringLiteral("20000")); }, 35, "txtcodposc"},
        {"no postal code", [](cConDatos& r) { r.CODPOSC(QString()); }, 36, "txtcodposc"},
        {"foreign without province",
         [](cConDatos& r) {
             Foraneo(r);
             r.NOMPROVC(QString());
         },
         37, "txtnomprovc"},
        {"other province without municipality name",
         [](cConDatos& r) {
             // Province 05 is not the home province, so the municipality code is left empty and
             // its name is required. The postal code 05001 is changed with it so that the
             // other-province postal code rule does not fire first.
             r.CODPROVC(QStringLiteral("05"));
             r.CODMUNC(QString());
             r.CODPOSC(QStringLiteral("05001"));
         },
         38, "txtnommunc"},
        {"no province", [](cConDatos& r) { r.CODPROVC(QString()); }, 39, "txtcodprovc"},
        {"home province without municipality code", [](cConDatos& r) { r.CODMUNC(QString()); }, 40, "txtcodmunc"},
    };
    for (const Caso& c : casos) {
        // Nuevo starts each case from a taxpayer that passes the check, as the empty change below
        // shows. Only the case's own change can then fail.
        Nuevo();
        c.cambiar(oConDatos());
        // Clears the messages recorded so far, so only those of this check are counted.
        mensajes_.Olvidar();
        ModeloConDatos m;
        EXPECT_FALSE(m.ValidarCampos()) << c.que;
        // Exactly one message per failing case, so the check stops at the first rule it breaks.
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u) << c.que;
        const ui::Mensaje& mensaje = mensajes_.Mostrados()[0];
        EXPECT_EQ(IdDe(mensaje.texto), c.mensaje) << c.que;
        EXPECT_EQ(mensaje.titulo, LoadResString(3)) << c.que;
        EXPECT_EQ(mensaje.estilo, ui::mb::Information | ui::mb::OKOnly) << c.que;
        // The focus goes to the box of the failing rule, even for rules that share a message id.
        EXPECT_EQ(Enfocados(m), std::vector<QString>{QLatin1String(c.caja)}) << c.que;
    }
    // The valid taxpayer and the other valid forms pass without a message.
    for (auto cambiar : std::vector<std::function<void(cConDatos&)>>{
             [](cConDatos&) {},
             [](cConDatos& r) {
                 // With the other-document kind, a short code such as X99 passes, whereas
                 // 12345678A under the official kind is refused for its letter.
                 r.TIPODNI(QStringLiteral("N"));
                 r.DNIC(QStringLiteral("X99"));
             },
             [](cConDatos& r) { Foraneo(r); },
             [](cConDatos& r) {
                 // The valid counterpart of the missing-name case above: an other-province address
                 // passes once the municipality name is typed.
                 r.CODPROVC(QStringLiteral("05"));
                 r.CODMUNC(QString());
                 r.NOMMUNC(QStringLiteral("AVILA"));
                 r.CODPOSC(QStringLiteral("05001"));
             }}) {
        Nuevo();
        cambiar(oConDatos());
        mensajes_.Olvidar();
        EXPECT_TRUE(ModeloConDatos().ValidarCampos());
        EXPECT_TRUE(mensajes_.Mostrados().empty());
    }
    // In Basque the Basque text and caption.
    Idioma("E");
    // The Basque ids checked here are the Spanish ones used above (30 and 3) plus 10000.
    Nuevo();
    oConDatos().NOMBREC(QString());
    mensajes_.Olvidar();
    EXPECT_FALSE(ModeloConDatos().ValidarCampos());
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, LoadResString(10030));
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(10003));
}

TEST_F(Modelo, ANewTaxpayerOpensWithTheNamesOfItsCodes) {
    // Mode "A" loads a new taxpayer. The province name shown is looked up from the default code
    // 20, and the number boxes show empty rather than a zero.
    oConDatos().MODO(QStringLiteral("A"));
    auto m = Cargado();
    const ModeloDomicilio& d = m->Domicilio();
    EXPECT_FALSE(m->Modificado());
    EXPECT_FALSE(m->DniExtranjero());
    EXPECT_FALSE(m->DomicilioExtranjero());
    EXPECT_EQ(d.Mostrado(CajaDomicilio::Via), "CL");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreVia), "Calle");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodProv), "20");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreProv), "ARVENZA");
    EXPECT_TRUE(d.Editable(CajaDomicilio::CodMun));
    for (CajaDomicilio caja : {CajaDomicilio::NombreMun, CajaDomicilio::Pais, CajaDomicilio::NombreProv})
        EXPECT_FALSE(d.Editable(caja));
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtnumeroc")), "");
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtnumsp")), "");
}

TEST_F(Modelo, AStoredForeignTaxpayerOpensWithItsNamesOpenAndItsCodesClosed) {
    Fila f = Extranjero(5);
    // 1234 is chosen so that the shown count carries a thousands separator, "1.234".
    f.numsp = 1234;
    f.numtr = 2;
    Guardado(f);
    // Mode "C" with key 5 makes Cargar read stored taxpayer 5.
    oConDatos().MODO(QStringLiteral("C"));
    oConDatos().CSCO(5);
    auto m = Cargado();
    const ModeloDomicilio& d = m->Domicilio();
    EXPECT_FALSE(m->Modificado());
    EXPECT_TRUE(m->DomicilioExtranjero());
    for (CajaDomicilio caja : {CajaDomicilio::Pais, CajaDomicilio::NombreProv, CajaDomicilio::NombreMun})
        EXPECT_TRUE(d.Editable(caja));
    // A foreign address has its names typed by hand, so the code boxes and their province and
    // municipality controls stay off. No postal code format applies either.
    for (CajaDomicilio caja : {CajaDomicilio::CodProv, CajaDomicilio::CodMun}) EXPECT_FALSE(d.Editable(caja));
    EXPECT_FALSE(d.ProvinciaHabilitada());
    EXPECT_FALSE(d.MunicipioHabilitado());
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreProv), "GIRONDE");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreMun), "BURDEOS");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodProv), "");
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodPos), "33000");
    EXPECT_EQ(d.FormatoCodigoPostal(), "");
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtnumsp")), "1.234");
    EXPECT_EQ(m->Mostrado(QStringLiteral("txtnumtr")), "2");
}

// Ticking "Domicilio extranjero" drops the province and municipality; clearing it drops the
// country and the names and leaves the codes empty. The street and the postal code stay.
TEST_F(Modelo, TheForeignAddressBoxEmptiesWhatTheOtherKindHasNot) {
    Nuevo();
    auto m = Cargado();
    // Ticking the box sends the focus to txtviac and marks the model changed, even before any box
    // is typed in.
    m->MarcarDomicilioExtranjero(true);
    EXPECT_EQ(m->TomarFoco(), "txtviac");
    EXPECT_TRUE(m->Modificado());
    cConDatos& r = oConDatos();
    // Presentar runs before the record and the shown texts are compared, as in each address test
    // here.
    m->Domicilio().Presentar();
    EXPECT_EQ(r.TIPODOMI(), "E");
    for (const QString& t : {r.CODPROVC(), r.NOMPROVC(), r.CODMUNC(), r.NOMMUNC()}) EXPECT_EQ(t, "");
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::NombreProv), "");
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::NombreMun), "");
    // The street and the postal code set by Nuevo survive the switch.
    EXPECT_EQ(r.CODPOSC(), "20069");
    EXPECT_EQ(r.DOMICILIOC(), "NAGUSIA");
    // SalirTexto returns true for a value that changes the box. The foreign names can be typed
    // once the box is ticked.
    EXPECT_TRUE(m->Domicilio().SalirTexto(CajaDomicilio::Pais, QStringLiteral("FRANCIA")));
    EXPECT_TRUE(m->Domicilio().SalirTexto(CajaDomicilio::NombreProv, QStringLiteral("GIRONDE")));
    EXPECT_TRUE(m->Domicilio().SalirTexto(CajaDomicilio::NombreMun, QStringLiteral("BURDEOS")));

    // Clearing the box drops the foreign names just typed. It opens the province code again and
    // closes the country.
    m->MarcarDomicilioExtranjero(false);
    m->Domicilio().Presentar();
    EXPECT_EQ(r.TIPODOMI(), "N");
    for (const QString& t : {r.PAIS(), r.NOMPROVC(), r.NOMMUNC(), r.CODPROVC(), r.CODMUNC()}) EXPECT_EQ(t, "");
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::NombreProv), "");
    EXPECT_EQ(r.CODPOSC(), "20069");
    EXPECT_TRUE(m->Domicilio().Editable(CajaDomicilio::CodProv));
    EXPECT_FALSE(m->Domicilio().Editable(CajaDomicilio::Pais));
}

// A foreign taxpayer stored with codes (written by another program) made national shows the
// names of its codes, never the foreign names the record no longer has.
TEST_F(Modelo, ANationalAddressShowsTheNamesOfTheCodesItKeeps) {
    // The stored record carries the foreign names and also codes 20 and 69. Once made national,
    // the names shown must come from the codes, while the record's own name fields stay empty.
    Fila f = Extranjero(5);
    f.codprov = 20;
    f.codmun = 69;
    Guardado(f);
    oConDatos().MODO(QStringLiteral("C"));
    oConDatos().CSCO(5);
    auto m = Cargado();
    m->MarcarDomicilioExtranjero(false);
    m->Domicilio().Presentar();
    EXPECT_EQ(oConDatos().CODPROVC(), "20");
    EXPECT_EQ(oConDatos().NOMPROVC(), "");
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::NombreProv), "ARVENZA");
    EXPECT_EQ(m->Domicilio().Mostrado(CajaDomicilio::NombreMun), "Arvenza");
}

TEST_F(Modelo, AnotherDocumentOnlyChangesItsKind) {
    Nuevo();
    auto m = Cargado();
    // Only TIPODNI flips between "N" and "O"; the number typed stays as it was.
    m->MarcarDniExtranjero(true);
    EXPECT_EQ(m->TomarFoco(), "txtdnic");
    EXPECT_TRUE(m->Modificado());
    EXPECT_EQ(oConDatos().TIPODNI(), "N");
    EXPECT_EQ(oConDatos().DNIC(), kDni1);
    m->MarcarDniExtranjero(false);
    EXPECT_EQ(oConDatos().TIPODNI(), "O");
}

// Outside the home province the municipality has no code: a new province empties it.
TEST_F(Modelo, AProvinceOtherThanTheHomeOneEmptiesTheMunicipalityCode) {
    Nuevo();
    auto m = Cargado();
    ModeloDomicilio& d = m->Domicilio();
    // Salida::Tomado means the province was accepted. Leaving 05 empties the municipality code,
    // closes its box and opens the name box instead.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("05")), Salida::Tomado);
    EXPECT_EQ(oConDatos().CODMUNC(), "");
    EXPECT_FALSE(d.Editable(CajaDomicilio::CodMun));
    EXPECT_TRUE(d.Editable(CajaDomicilio::NombreMun));
    EXPECT_FALSE(d.MunicipioHabilitado());
    EXPECT_EQ(d.Mostrado(CajaDomicilio::NombreProv), "ÁVILA");
    // Returning to 20 restores the code box and closes the name box.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("20")), Salida::Tomado);
    EXPECT_TRUE(d.Editable(CajaDomicilio::CodMun));
    EXPECT_FALSE(d.Editable(CajaDomicilio::NombreMun));
    EXPECT_TRUE(d.MunicipioHabilitado());
    // A code no province has opens the list; "00" is emptied from the box.
    EXPECT_EQ(Dejar(d, ListaDomicilio::Provincias, QStringLiteral("00")), Salida::AbrirLista);
    EXPECT_EQ(d.Mostrado(CajaDomicilio::CodProv), "");
    // A refused code leaves the record on its previous province.
    EXPECT_EQ(oConDatos().CODPROVC(), "20");
}

TEST_F(Modelo, AceptarSavesOnlyAChangedTaxpayerAndHandsTheNewKeyToTheList) {
    // A stored taxpayer with key 3, so the new key must come out greater than 3 and must replace 3
    // in the list.
    Guardado(Con(3, kDni2));
    // From the list: the new key becomes the list's chosen taxpayer.
    Nuevo();
    // LISTA "S" marks the form as opened from the list, whose chosen taxpayer is 3 until the save.
    oConDatos().LISTA(QStringLiteral("S"));
    oConLista().CSCO(3);
    auto m = Cargado();
    // Salir returns true only when the value differs from what the box already held. The repeat
    // with the same text returns false.
    EXPECT_TRUE(m->Salir(QStringLiteral("txtnombrec"), QStringLiteral("LOPEZ RUIZ MARIO")));
    EXPECT_FALSE(m->Salir(QStringLiteral("txtnombrec"), QStringLiteral("LOPEZ RUIZ MARIO")));
    EXPECT_TRUE(m->Salir(QStringLiteral("txtnumeroc"), QStringLiteral("12")));
    EXPECT_FALSE(m->Salir(QStringLiteral("txtnumeroc"), QStringLiteral("12")));
    EXPECT_TRUE(m->Aceptar());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    // The new key is looked up by its number. The list receives it, and the form's record goes
    // back to key 0.
    const int32_t nueva = oConDatos().ObtenerCodigoContribuyente(kDni1);
    EXPECT_GT(nueva, 3);
    EXPECT_EQ(oConLista().CSCO(), nueva);
    EXPECT_EQ(oConDatos().CSCO(), 0);
    EXPECT_EQ(Columna(nueva, "T02_NOMBREC"), "LOPEZ RUIZ MARIO");
    EXPECT_EQ(Columna(nueva, "T02_NUMEROC"), "12");
    EXPECT_TRUE(m->VolverALista());
    // ENTRADA "P" is what the list finds on its return.
    EXPECT_EQ(oConLista().ENTRADA(), "P");

    // An unchanged stored taxpayer is checked and not saved; the list keeps its taxpayer.
    oConLista() = cConLista();
    oConLista().CSCO(3);
    oConDatos().MODO(QStringLiteral("C"));
    oConDatos().LISTA(QStringLiteral("S"));
    oConDatos().CSCO(3);
    m = Cargado();
    // The name is changed in the table after the load. Aceptar on an unchanged model writes
    // nothing, so the outside name is still there after it.
    Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = 'CAMBIADO FUERA' WHERE T02_CSCO = 3");
    EXPECT_TRUE(m->Aceptar());
    EXPECT_EQ(Columna(3, "T02_NOMBREC"), "CAMBIADO FUERA");
    EXPECT_EQ(oConLista().CSCO(), 3);

    // From the main menu nothing is handed to the list.
    oConLista() = cConLista();
    // No LISTA flag this time, so the list's key stays 0 and its ENTRADA empty. The three rows are
    // taxpayer 3 and the two saved here.
    Nuevo(kDni3);
    m = Cargado();
    m->Salir(QStringLiteral("txtnombrec"), QStringLiteral("OTRO"));
    EXPECT_TRUE(m->Aceptar());
    EXPECT_EQ(oConLista().CSCO(), 0);
    EXPECT_FALSE(m->VolverALista());
    EXPECT_EQ(oConLista().ENTRADA(), "");
    EXPECT_EQ(Filas(), 3);
}

TEST_F(Modelo, ARefusedSaveSaysWhyAndKeepsTheFormOpen) {
    Guardado(Con(3, kDni1));
    Guardado(Con(8, kDni2));
    struct Caso {
        const char* que;
        const char* modo;
        int32_t csco;
        QString dni;
        int mensaje;
    };
    // Both refusals come with their own message id (41 or 42), title and style. No box is asked
    // for the focus.
    for (const Caso& c : {Caso{"new with a stored number", "A", 0, kDni1, 41},
                          Caso{"stored changed to another's number", "C", 3, kDni2, 42}}) {
        mensajes_.Olvidar();
        oConDatos().MODO(QLatin1String(c.modo));
        oConDatos().CSCO(c.csco);
        // Only the new case calls Nuevo with the number; the stored case loads taxpayer 3 in mode
        // "C".
        if (c.csco == 0) Nuevo(c.dni);
        auto m = Cargado();
        m->Salir(QStringLiteral("txtdnic"), c.dni);
        m->Salir(QStringLiteral("txtnombrec"), QStringLiteral("OTRO NOMBRE"));
        EXPECT_FALSE(m->Aceptar()) << c.que;
        EXPECT_EQ(Mostrados(), std::vector<int>{c.mensaje}) << c.que;
        EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(3)) << c.que;
        EXPECT_EQ(mensajes_.Mostrados()[0].estilo, ui::mb::Information) << c.que;
        EXPECT_TRUE(Enfocados(*m).empty()) << c.que;
    }
    // Neither refused save wrote: still two rows, and taxpayer 3 keeps its number and name.
    EXPECT_EQ(Filas(), 2);
    EXPECT_EQ(Columna(3, "T02_DNIC"), kDni1.toStdString());
    EXPECT_EQ(Columna(3, "T02_NOMBREC"), "GARCIA PEREZ ANA");
}

// Another copy of the program deleted the taxpayer while the form was open: the save writes
// nothing, and the user is told instead of the form closing as if it had been saved.
TEST_F(Modelo, ASaveThatWroteNothingIsToldAndTheFormStays) {
    Guardado(Con(3, kDni1));
    oConDatos().MODO(QStringLiteral("C"));
    oConDatos().CSCO(3);
    auto m = Cargado();
    m->Salir(QStringLiteral("txtnombrec"), QStringLiteral("OTRO NOMBRE"));
    // The row is deleted after the load, so the save's write affects no row. Aceptar then returns
    // false with a single message, and nothing is written back.
    Mod().Ejecutar("DELETE FROM T02_CONTRIBUYENTES");
    EXPECT_FALSE(m->Aceptar());
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.contains(QStringLiteral("contribuyente")));
    EXPECT_EQ(Filas(), 0);
}

}  // namespace
