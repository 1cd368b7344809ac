// The taxpayer form as a user meets it: typed into, ticked, left with Tab and Enter, its pick
// lists chosen from and escaped, accepted and cancelled.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "Contribuyentes.h"
#include "Contribuyentes/Pantallas/frmConDatos.h"
#include "cliente/ventanas/FilasCajas.h"
#include "cliente/ventanas/Usuario.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/ListaSeleccion.h"

namespace {

using prueba::Apariciones;
using prueba::Esperar;
using prueba::Fila;
using prueba::Foco;
using prueba::kDni1;
using prueba::kDni2;
using prueba::Pulsar;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;

// Each test opens the taxpayer form, drives it with keys, clicks and focus changes, and then
// checks the boxes, the record returned by oConDatos() and the stored rows read through Filas and
// Columna. Every helper that feeds input calls Esperar afterwards, so that queued focus and paint
// events have run before the next check reads focus or text.
class Ventana : public prueba::ConPrincipal {
protected:
    // The form opened as the menu or the taxpayer list opens it.
    frmConDatos* Abrir(const char* modo = "A", const char* lista = "", int32_t csco = 0) {
        // The mode, the list flag and the key are set before the form is shown, so the form opens
        // on them. The defaults "A", "" and 0 give a new taxpayer, as the menu does. "C", "S" and
        // a stored key give that stored taxpayer, as the taxpayer list does.
        oConDatos().MODO(QLatin1String(modo));
        oConDatos().LISTA(QLatin1String(lista));
        oConDatos().CSCO(csco);
        // MostrarPantalla finds the form by name and returns its base type. The static_cast holds
        // only because the name passed is that of frmConDatos.
        auto* f = static_cast<frmConDatos*>(ui::Formularios().MostrarPantalla(QStringLiteral("frmConDatos")));
        Esperar();
        return f;
    }
    // This looks the form up by name on every call instead of keeping the pointer, so it stays
    // correct after Aceptar or Cancelar has closed and removed the form.
    bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("frmConDatos")) != nullptr; }
    static bool Editando(frmConDatos* f) {
        // A visible pick list counts as not editing, because while a list is shown the data frame
        // and the buttons are disabled, as EscapeInAPickListWritesNothing checks.
        return f->fraDatos->isEnabled() && f->fraBotones->isEnabled() && !f->HayListaVisible();
    }
    // Open: white, unlocked, in the tab order; closed: grey, locked, out of it.
    static bool AbiertaCaja(ui::CajaTexto* c) { return !c->Locked() && c->TabStop() && c->BackColor() == ui::ColorAbierto; }
    // All three conditions must hold for each state. A box that is locked but still white counts
    // as neither open nor closed, so both checks fail for it.
    static bool CerradaCaja(ui::CajaTexto* c) { return c->Locked() && !c->TabStop() && c->BackColor() == ui::ColorBloqueado; }
    static void Marcar(QCheckBox* casilla) {
        // A real mouse click runs the form's own handlers and focus changes as a user's click
        // would. The point is 8 pixels in from the right edge, at half the height.
        QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(casilla->width() - 8, casilla->height() / 2));
        Esperar();
    }
    // A new taxpayer typed in, complete but for the postal code.
    void Teclear(frmConDatos* f, const QString& dni = kDni1) {
        // The province stays at its default 20, so municipality code 69 is looked up in that
        // province. The text is typed in lower case because the boxes turn it to upper case, which
        // is why "LOPEZ RUIZ MARIA" is the value read back later.
        Rellenar(prueba::CajaDe(f, cajasCon::kDni), dni);
        Rellenar(prueba::CajaDe(f, cajasCon::kNombre), QStringLiteral("lopez ruiz maria"));
        Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QStringLiteral("nagusia"));
        Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codmun), QStringLiteral("69"));
    }

};

TEST_F(Ventana, EachOpenBoxHasItsRowAndEachRowItsBox) {
    ModeloConDatos modelo;
    // The model is used only for its list of boxes, which is matched against a form opened for a
    // new taxpayer.
    prueba::CadaCajaConSuFila(Abrir(), modelo.Cajas());
}

TEST_F(Ventana, ANewTaxpayerFromTheMenuOpensWithItsDefaultsAndIsSaved) {
    // The action is triggered directly, as a menu choice would trigger it. Esperar lets the form
    // open before it is looked up by its type.
    m_->mnuNuevoContribuyente->trigger();
    Esperar();
    auto* f = ui::Formularios().Buscar<frmConDatos>();
    ASSERT_TRUE(f);
    // The title is resource string 3, the same title the postal-code messages carry in
    // PostalCodesOfANationalAddressAreCheckedAtAceptar.
    EXPECT_EQ(f->Caption(), LoadResString(3));
    // The taxpayer menu is disabled while the form is open. The end of this test checks that it is
    // enabled again once the form closes.
    EXPECT_FALSE(m_->mnuContribuyente->menuAction()->isEnabled());
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDni));
    EXPECT_FALSE(f->chktipodni->isChecked());
    EXPECT_FALSE(f->chktipodomi->isChecked());
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.via)->text(), "CL");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nombreVia)->text(), "Calle");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codprov)->text(), "20");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nomprov)->text(), "ARVENZA");
    // With a home address the municipality is chosen by its code, so its code box is open while
    // the municipality name, the country and the province name are closed.
    EXPECT_TRUE(AbiertaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.codmun)));
    for (ui::CajaTexto* c : {prueba::CajaDe(f, cajasCon::kDomicilio.nommun), prueba::CajaDe(f, cajasCon::kDomicilio.pais),
                             prueba::CajaDe(f, cajasCon::kDomicilio.nomprov)})
        EXPECT_TRUE(CerradaCaja(c)) << c->objectName().toStdString();
    EXPECT_TRUE(f->cmdProvincia->isEnabled());
    EXPECT_TRUE(f->cmdMunicipio->isEnabled());
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNumero)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDeclaracionesSujeto)->text(), "");
    // Enter moves on as Tab does; the keys go in upper case, and a quote never reaches a box.
    Teclas(kDni1);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kNombre));
    Teclas(QStringLiteral("d'arcy ruiz maria"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(oConDatos().NOMBREC(), "DARCY RUIZ MARIA");
    // Tab goes from the name to the foreign-address check box, which comes before the street type
    // in the order checked by TheTabOrder.
    EXPECT_EQ(Foco(), f->chktipodomi);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilioCalle), QStringLiteral("nagusia"));
    Rellenar(prueba::CajaDe(f, cajasCon::kNumero), QStringLiteral("7a"));
    // The text "7a" stores 7: only the leading digits reach the number.
    EXPECT_EQ(oConDatos().NUMEROC(), 7);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codmun), QStringLiteral("69"));
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nommun)->text(), "Arvenza");
    // For a home address the municipality name is only shown. The record keeps NOMMUNC empty, and
    // T02_NOMMUNC is stored empty below.
    EXPECT_EQ(oConDatos().NOMMUNC(), "");
    // A postal code that starts with province 20 passes the check at Aceptar, where 48001 and
    // 20000 are refused in PostalCodesOfANationalAddressAreCheckedAtAceptar.
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Filas(), 1);
    // The key is assigned only when the taxpayer is saved, so it is found here through the DNI.
    const int32_t clave = oConDatos().ObtenerCodigoContribuyente(kDni1);
    EXPECT_EQ(Columna(clave, "T02_NOMBREC"), "DARCY RUIZ MARIA");
    EXPECT_EQ(Columna(clave, "T02_CODMUNC"), "69");
    EXPECT_EQ(Columna(clave, "T02_NOMMUNC"), "");
    EXPECT_EQ(Columna(clave, "T02_TIPODNI"), "O");
    // The unticked check boxes store "O" and "N", the same values the record's reset gives a new
    // taxpayer.
    EXPECT_EQ(Columna(clave, "T02_TIPODOMI"), "N");
    // Back to the main window, which counts the new taxpayer at once.
    EXPECT_TRUE(m_->mnuContribuyente->menuAction()->isEnabled());
    EXPECT_EQ(oGeneral().NUMCONTRI(), 1);
    // After a save from the menu, the list's ENTRADA is left empty.
    EXPECT_EQ(oConLista().ENTRADA(), "");
}

TEST_F(Ventana, AStoredForeignTaxpayerOpensWithItsCodesLocked) {
    Fila fila = Extranjero(5);
    fila.tipodni = "N";
    fila.dni = "X99";
    // The row is foreign, with document type "N" so that the other-document box opens ticked. The
    // value 1234 shows whether thousands are separated.
    fila.numsp = 1234;
    Guardado(fila);
    // The form opens as the taxpayer list opens it, with mode "C", list "S" and key 5.
    frmConDatos* f = Abrir("C", "S", 5);
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDni));
    EXPECT_TRUE(f->chktipodni->isChecked());
    EXPECT_TRUE(f->chktipodomi->isChecked());
    for (ui::CajaTexto* c : {prueba::CajaDe(f, cajasCon::kDomicilio.pais), prueba::CajaDe(f, cajasCon::kDomicilio.nomprov),
                             prueba::CajaDe(f, cajasCon::kDomicilio.nommun)})
        EXPECT_TRUE(AbiertaCaja(c)) << c->objectName().toStdString();
    for (ui::CajaTexto* c : {prueba::CajaDe(f, cajasCon::kDomicilio.codprov), prueba::CajaDe(f, cajasCon::kDomicilio.codmun)})
        EXPECT_TRUE(CerradaCaja(c)) << c->objectName().toStdString();
    EXPECT_FALSE(f->cmdProvincia->isEnabled());
    EXPECT_FALSE(f->cmdMunicipio->isEnabled());
    // The street-type button stays enabled because the street type belongs to both kinds of
    // address. Only the province and municipality lists are tied to the codes.
    EXPECT_TRUE(f->cmdVia->isEnabled());
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.pais)->text(), "FRANCIA");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nomprov)->text(), "GIRONDE");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nommun)->text(), "BURDEOS");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codpos)->text(), "33000");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDeclaracionesSujeto)->text(), "1.234");
    // The value 1234 is shown as "1.234" and aligned to the right.
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDeclaracionesSujeto)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Opening it changed nothing: Aceptar closes without saving.
    Mod().Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = 'CAMBIADO FUERA'");
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Columna(5, "T02_NOMBREC"), "CAMBIADO FUERA");
}

// A foreign postal code is no Spanish one: it shows and is kept as it was typed ("1900", never
// "01900"), also once the taxpayer is changed and accepted.
TEST_F(Ventana, AForeignPostalCodeGainsNoZeros) {
    Fila fila = Extranjero(5);
    // The stored number 1900 would become "01900" if it were padded like the home code 7001, which
    // loads as "07001" in the record test.
    fila.codpos = 1900;
    Guardado(fila);
    frmConDatos* f = Abrir("C", "S", 5);
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codpos)->text(), "1900");
    EXPECT_EQ(oConDatos().CODPOSC(), "1900");
    // Changing the name makes Aceptar save, so the stored postal code is checked after a real
    // write and not only after loading.
    Rellenar(prueba::CajaDe(f, cajasCon::kNombre), QStringLiteral("dupont marie"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Columna(5, "T02_CODPOSC"), "1900");
    EXPECT_EQ(Columna(5, "T02_NOMBREC"), "DUPONT MARIE");
}

TEST_F(Ventana, TheForeignAddressBoxSwitchesTheLayout) {
    frmConDatos* f = Abrir();
    // The home data, including municipality 69 and a valid postal code, is typed before the
    // switch, so the test can see which of it is cleared.
    Teclear(f);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
    Marcar(f->chktipodomi);
    EXPECT_TRUE(f->chktipodomi->isChecked());
    // Ticking moves the focus to the street-type box, the first box of the address.
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDomicilio.via));
    EXPECT_EQ(oConDatos().TIPODOMI(), "E");
    for (ui::CajaTexto* c : std::initializer_list<ui::CajaTexto*>{
             prueba::CajaDe(f, cajasCon::kDomicilio.codprov), prueba::CajaDe(f, cajasCon::kDomicilio.nomprov),
             prueba::CajaDe(f, cajasCon::kDomicilio.codmun), prueba::CajaDe(f, cajasCon::kDomicilio.nommun)})
        EXPECT_EQ(c->text(), "");
    for (ui::CajaTexto* c : {prueba::CajaDe(f, cajasCon::kDomicilio.pais), prueba::CajaDe(f, cajasCon::kDomicilio.nomprov),
                             prueba::CajaDe(f, cajasCon::kDomicilio.nommun)})
        EXPECT_TRUE(AbiertaCaja(c));
    for (ui::CajaTexto* c : {prueba::CajaDe(f, cajasCon::kDomicilio.codprov), prueba::CajaDe(f, cajasCon::kDomicilio.codmun)})
        EXPECT_TRUE(CerradaCaja(c));
    // The postal code belongs to both kinds of address, so it survives the switch.
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codpos)->text(), "20069");
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.pais), QStringLiteral("francia"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.nomprov), QStringLiteral("gironde"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.nommun), QStringLiteral("burdeos"));
    // The country is typed in lower case and reaches the record in upper case.
    EXPECT_EQ(oConDatos().PAIS(), "FRANCIA");
    // Cleared again: the country and both names go, the codes stay empty.
    Marcar(f->chktipodomi);
    EXPECT_EQ(oConDatos().TIPODOMI(), "N");
    for (ui::CajaTexto* c : std::initializer_list<ui::CajaTexto*>{
             prueba::CajaDe(f, cajasCon::kDomicilio.pais), prueba::CajaDe(f, cajasCon::kDomicilio.nomprov),
             prueba::CajaDe(f, cajasCon::kDomicilio.nommun), prueba::CajaDe(f, cajasCon::kDomicilio.codprov),
             prueba::CajaDe(f, cajasCon::kDomicilio.codmun)})
        EXPECT_EQ(c->text(), "");
    EXPECT_TRUE(CerradaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.pais)));
    EXPECT_TRUE(AbiertaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.codprov)));
    // The postal code survives the switch back, as it survived the first switch.
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codpos)->text(), "20069");
    // Without a province the check asks for one.
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{39});
    // The focus lands on the province code box, now open, so that the user can type the province
    // there.
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDomicilio.codprov));
}

// The country asked for is typed and the form accepted by Aceptar's access key: the check sees
// the country, and it is stored.
TEST_F(Ventana, ACountryTypedAfterItsMessageReachesAceptarsAccessKey) {
    frmConDatos* f = Abrir();
    Teclear(f);
    // Ticking empties the municipality code that Teclear typed, so this taxpayer has every address
    // field but the country.
    Marcar(f->chktipodomi);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.nomprov), QStringLiteral("gironde"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("33000"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.nommun), QStringLiteral("burdeos"));
    Pulsar(f->cmdAceptar);
    // ASSERT stops the test if any other message comes first, since the steps that follow depend
    // on this exact refusal.
    ASSERT_EQ(Mostrados(), std::vector<int>{32});
    // Olvidar clears the messages recorded so far, so the check after the access key sees only new
    // ones.
    mensajes_.Olvidar();
    prueba::CajaDe(f, cajasCon::kDomicilio.pais)->setFocus(Qt::MouseFocusReason);
    Teclas(QStringLiteral("francia"));
    // The country box is never left before Alt+A, so the typed text has to reach the record
    // through the access key alone.
    Tecla(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_FALSE(Abierta());
    // The saved row is found through the DNI typed by Teclear.
    EXPECT_EQ(Columna(oConDatos().ObtenerCodigoContribuyente(kDni1), "T02_PAIS"), "FRANCIA");
}

TEST_F(Ventana, AnotherDocumentIsTickedAndTheFocusGoesBackToTheNumber) {
    frmConDatos* f = Abrir();
    // "x1234" is not accepted while the other-document box is unticked, and message 28 is given.
    Teclear(f, QStringLiteral("x1234"));
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{28});
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDni));
    mensajes_.Olvidar();
    Marcar(f->chktipodni);
    EXPECT_EQ(oConDatos().TIPODNI(), "N");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDni));
    // Ticking the box keeps the typed number, now shown as "X1234", and leaves the focus in it, so
    // a second Aceptar is enough.
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDni)->text(), "X1234");
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Columna(oConDatos().ObtenerCodigoContribuyente(QStringLiteral("X1234")), "T02_TIPODNI"), "N");
}

TEST_F(Ventana, PostalCodesOfANationalAddressAreCheckedAtAceptar) {
    struct Caso {
        const char* codigo;
        int mensaje;
    };
    frmConDatos* f = Abrir();
    Teclear(f);
    // Each code fails with a message of its own: 48001 with 33 and 20000 with 35.
    for (const Caso& c : {Caso{"48001", 33}, Caso{"20000", 35}}) {
        // The messages are cleared at the start of each round, so each round expects exactly one.
        mensajes_.Olvidar();
        Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QLatin1String(c.codigo));
        Pulsar(f->cmdAceptar);
        EXPECT_EQ(Mostrados(), std::vector<int>{c.mensaje}) << c.codigo;
        EXPECT_EQ(mensajes_.Mostrados()[0].titulo, LoadResString(3)) << c.codigo;
        EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDomicilio.codpos)) << c.codigo;
        // A refused code keeps the form open with the focus on the postal code, and no row is
        // stored, as the count after the loop shows.
        EXPECT_TRUE(Abierta());
    }
    EXPECT_EQ(Filas(), 0);
}

TEST_F(Ventana, AnotherProvinceEmptiesAndLocksTheMunicipalityCode) {
    frmConDatos* f = Abrir();
    Teclear(f);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codprov), QStringLiteral("5"));
    // The typed "5" is padded to "05" in the record.
    EXPECT_EQ(oConDatos().CODPROVC(), "05");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nomprov)->text(), "ÁVILA");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codmun)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nommun)->text(), "");
    EXPECT_EQ(oConDatos().CODMUNC(), "");
    // Outside province 20, the municipality is given by name. Its code box is emptied and locked,
    // its name box opens, and its list button is disabled.
    EXPECT_TRUE(CerradaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.codmun)));
    EXPECT_TRUE(AbiertaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.nommun)));
    EXPECT_FALSE(f->cmdMunicipio->isEnabled());
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.nommun), QStringLiteral("avila"));
    // Back to the home province: the municipality is chosen by its code again.
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codprov), QStringLiteral("20"));
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nommun)->text(), "");
    EXPECT_EQ(oConDatos().NOMMUNC(), "");
    EXPECT_TRUE(AbiertaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.codmun)));
    EXPECT_TRUE(CerradaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.nommun)));
    EXPECT_TRUE(f->cmdMunicipio->isEnabled());
    // Leaving the empty municipality code opens its list; a choice moves on to Aceptar.
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codmun), QString());
    ASSERT_TRUE(f->lstcodmunc->isVisible());
    // The list opens on item 1. Down moves off that item and Return takes the new one, which fills
    // both the code and the name.
    EXPECT_EQ(f->lstcodmunc->Seleccionado(), 1);
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Editando(f));
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codmun)->text(), "4");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nommun)->text(), "Alkarzubi");
    EXPECT_EQ(Foco(), f->cmdAceptar);
}

// Escape in a pick list closes it and writes nothing: the record and the code box stay as they
// were, and the focus goes back to the code box.
TEST_F(Ventana, EscapeInAPickListWritesNothing) {
    frmConDatos* f = Abrir();
    // The buttons open the lists on the item of the name shown; Escape there writes nothing either.
    Pulsar(f->cmdProvincia);
    ASSERT_TRUE(f->lstcodprovc->isVisible());
    // The province list opens on the item of the name shown, ARVENZA.
    EXPECT_EQ(f->lstcodprovc->Texto(f->lstcodprovc->Seleccionado()), "ARVENZA");
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(oConDatos().CODPROVC(), "20");
    EXPECT_TRUE(Editando(f));
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDomicilio.codprov));
    struct Caso {
        ui::CajaTexto* caja;
        ui::ListaSeleccion* lista;
        const char* codigo;
        std::function<QString()> campo;
        // The field antes holds the value the record had before the unknown code was typed. The
        // field campo reads that value back after Escape.
        const char* antes;
    };
    const std::vector<Caso> casos = {
        {nullptr, f->lstviac, "XX", [] { return oConDatos().VIAC(); }, "CL"},
        {prueba::CajaDe(f, cajasCon::kDomicilio.codprov), f->lstcodprovc, "99", [] { return oConDatos().CODPROVC(); }, "20"},
        {prueba::CajaDe(f, cajasCon::kDomicilio.codmun), f->lstcodmunc, "999", [] { return oConDatos().CODMUNC(); }, ""},
    };
    for (const Caso& c : casos) {
        // The static_cast gives every case the same QLineEdit type for the focus and text
        // comparisons.
        QLineEdit* caja = c.caja ? static_cast<QLineEdit*>(c.caja) : prueba::CajaDe(f, cajasCon::kDomicilio.via);
        Rellenar(caja, QLatin1String(c.codigo));
        ASSERT_TRUE(c.lista->isVisible()) << c.codigo;
        EXPECT_FALSE(f->fraDatos->isEnabled());
        // While the list is shown, the data frame and Aceptar are both disabled.
        EXPECT_FALSE(f->cmdAceptar->isEnabled());
        Tecla(Qt::Key_Down);
        Tecla(Qt::Key_Escape);
        EXPECT_TRUE(Editando(f)) << c.codigo;
        EXPECT_TRUE(Abierta());
        EXPECT_EQ(Foco(), caja) << c.codigo;
        EXPECT_EQ(caja->text(), QLatin1String(c.codigo));
        // The box keeps the unknown code it was given, while the record keeps its earlier value.
        EXPECT_EQ(c.campo(), QLatin1String(c.antes)) << c.codigo;
        // The unknown code is still there: leaving the box would open the list again.
        caja->selectAll();
        // The earlier value is typed over the selected code, so the next case starts from a box
        // that will not open its list. The municipality code had no earlier value, so nothing is
        // typed and its text stays selected.
        if (*c.antes) Teclas(QLatin1String(c.antes));
    }
}

TEST_F(Ventana, AChoiceInTheProvinceListMovesOnToThePostalCode) {
    frmConDatos* f = Abrir();
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codprov), QStringLiteral("00"));
    ASSERT_TRUE(f->lstcodprovc->isVisible());
    // The invalid code "00" opens the list and empties the box.
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.codprov)->text(), "");
    Teclas(QStringLiteral("b"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Editando(f));
    // Typing "b" and then Return chooses code "06" from the list. The record stores the code only,
    // and the name BADAJOZ is only shown.
    EXPECT_EQ(oConDatos().CODPROVC(), "06");
    EXPECT_EQ(oConDatos().NOMPROVC(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDomicilio.nomprov)->text(), "BADAJOZ");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasCon::kDomicilio.codpos));
    // Province 06 is not 20, so the municipality code box stays closed.
    EXPECT_TRUE(CerradaCaja(prueba::CajaDe(f, cajasCon::kDomicilio.codmun)));
}

TEST_F(Ventana, AnIdentityNumberOfAnotherTaxpayerIsRefusedAndTheWindowStays) {
    Guardado(Con(3, kDni1));
    // Two stored taxpayers: kDni1 under key 3 and kDni2 under key 8.
    Guardado(Con(8, kDni2));
    frmConDatos* f = Abrir();
    Teclear(f, kDni2);
    Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    // A new taxpayer with kDni2 is refused with message 41. The form stays open with the text that
    // was typed.
    EXPECT_EQ(Mostrados(), std::vector<int>{41});
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kNombre)->text(), "LOPEZ RUIZ MARIA");
    // Descargar closes the first form before the stored one is opened.
    f->Descargar();
    Esperar();

    // The messages are cleared, so the second half of the test sees only its own.
    mensajes_.Olvidar();
    f = Abrir("C", "S", 3);
    EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDni)->text(), kDni1);
    Rellenar(prueba::CajaDe(f, cajasCon::kDni), kDni2);
    Pulsar(f->cmdAceptar);
    // Changing key 3 to the DNI of key 8 is refused with message 42. The stored DNI of key 3 is
    // unchanged and the row count stays at 2.
    EXPECT_EQ(Mostrados(), std::vector<int>{42});
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Columna(3, "T02_DNIC"), kDni1.toStdString());
    EXPECT_EQ(Filas(), 2);
}

// A press on Cancelar takes the focus from a box with an unknown code: the form closes without
// opening the list. Escape opens no list either; it asks first, what is typed being a change not
// yet saved, and on Yes closes the same way.
TEST_F(Ventana, CancelarAndEscapeCloseWithoutOpeningAPickList) {
    for (bool escape : {false, true}) {
        frmConDatos* f = Abrir();
        // Apariciones counts how many times the province list is shown. It must stay at 0 for both
        // ways of closing.
        Apariciones listas(f->lstcodprovc);
        prueba::CajaDe(f, cajasCon::kDomicilio.codprov)->setFocus(Qt::MouseFocusReason);
        // The unknown code "99" is typed and the box is not left, so the list could only open once
        // the focus moves away.
        Teclas(QStringLiteral("99"));
        mensajes_.Olvidar();
        if (escape) {
            // The answer Yes is set before the key, so that the question Escape asks is answered
            // and the form closes.
            mensajes_.Responder(ui::mb::Yes);
            Tecla(Qt::Key_Escape);
        } else {
            Pulsar(f->cmdCancelar);
        }
        // Escape shows exactly one message, its question. Cancelar shows none.
        EXPECT_EQ(mensajes_.Mostrados().size(), escape ? 1u : 0u) << escape;
        EXPECT_FALSE(Abierta()) << escape;
        EXPECT_EQ(listas.veces, 0) << escape;
        EXPECT_TRUE(m_->mnuContribuyente->menuAction()->isEnabled());
    }
    EXPECT_EQ(Filas(), 0);
}

// Tab visits the controls in the form's order and passes over the names shown for codes and the
// counters; a click on one of them moves on too.
TEST_F(Ventana, TheTabOrder) {
    Guardado(Con(3, kDni1));
    // A stored taxpayer is opened so that every box of a home address is in its usual open or
    // closed state.
    frmConDatos* f = Abrir("C", "S", 3);
    const std::vector<QWidget*> orden = {prueba::CajaDe(f, cajasCon::kDni),
                                         prueba::CajaDe(f, cajasCon::kNombre),
                                         f->chktipodomi,
                                         prueba::CajaDe(f, cajasCon::kDomicilio.via),
                                         f->cmdVia,
                                         prueba::CajaDe(f, cajasCon::kDomicilioCalle),
                                         prueba::CajaDe(f, cajasCon::kNumero),
                                         prueba::CajaDe(f, cajasCon::kLetra),
                                         prueba::CajaDe(f, cajasCon::kEscalera),
                                         prueba::CajaDe(f, cajasCon::kPiso),
                                         prueba::CajaDe(f, cajasCon::kMano),
                                         prueba::CajaDe(f, cajasCon::kDomicilio.codprov),
                                         f->cmdProvincia,
                                         prueba::CajaDe(f, cajasCon::kDomicilio.codpos),
                                         prueba::CajaDe(f, cajasCon::kDomicilio.codmun),
                                         f->cmdMunicipio,
                                         f->cmdAceptar,
                                         f->cmdCancelar,
                                         f->chktipodni,
                                         prueba::CajaDe(f, cajasCon::kDni)};
    // The focus is given with the Tab reason, so the form treats it as the first stop of the tab
    // order.
    prueba::CajaDe(f, cajasCon::kDni)->setFocus(Qt::TabFocusReason);
    Esperar();
    // The loop presses Tab between each pair of controls. The last entry is the DNI box again, so
    // the final press checks that the order wraps around to the start.
    for (size_t i = 0; i + 1 < orden.size(); ++i) {
        ASSERT_EQ(Foco(), orden[i]) << i << " " << (Foco() ? Foco()->objectName().toStdString() : "none");
        Tecla(Qt::Key_Tab);
    }
    EXPECT_EQ(Foco(), orden.back());
    // Each click lands on a box that only shows a value. The focus must move on: from the
    // street-type name to the street, and from the counter and the municipality name to Aceptar.
    for (auto [clic, siguiente] :
         {std::pair<QWidget*, QWidget*>{prueba::CajaDe(f, cajasCon::kDomicilio.nombreVia),
                                        prueba::CajaDe(f, cajasCon::kDomicilioCalle)},
          std::pair<QWidget*, QWidget*>{prueba::CajaDe(f, cajasCon::kDeclaracionesSujeto), f->cmdAceptar},
          std::pair<QWidget*, QWidget*>{prueba::CajaDe(f, cajasCon::kDomicilio.nommun), f->cmdAceptar}}) {
        clic->setFocus(Qt::MouseFocusReason);
        Esperar();
        EXPECT_EQ(Foco(), siguiente) << clic->objectName().toStdString();
    }
}

// Every text of the window fits its control, in either language: labels, check boxes, buttons
// and the longest value each box takes.
TEST_F(Ventana, NoTextIsClipped) {
    Fila fila;
    fila.clave = 3;
    // Counters of 1234567 give the widest value shown, "1.234.567", which is checked at the end of
    // each round.
    fila.numsp = 1234567;
    fila.numtr = 1234567;
    Guardado(fila);
    for (const char* idioma : {"C", "E"}) {
        // The loop runs once for each language code, "C" and "E", and reopens the form each time
        // so its texts are in that language.
        Idioma(idioma);
        frmConDatos* f = Abrir("C", "S", 3);
        for (QLabel* l : f->findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            const QFontMetrics fm(l->font());
            // The & is removed because it marks the access key and is not drawn.
            EXPECT_LE(fm.horizontalAdvance(QString(l->text()).remove(QLatin1Char('&'))), l->contentsRect().width())
                << idioma << " " << l->objectName().toStdString() << ": " << l->text().toStdString();
            EXPECT_LE(fm.height(), l->height()) << idioma << " " << l->objectName().toStdString();
        }
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
            const QFontMetrics fm(b->font());
            const int icono = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            // The margin allowed is 24 pixels for a check box and 8 for any other button. A button
            // with an icon gets the icon's width plus 4 more.
            const int casilla = qobject_cast<QCheckBox*>(b) ? 24 : 8;
            EXPECT_LE(fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + icono + casilla, b->width())
                << idioma << " " << b->objectName().toStdString();
        }
        const std::pair<const char*, const char*> valores[] = {
            {"txtdnic", "12345678Z"}, {"txtviac", "UR"},      {"txtnumeroc", "88888"}, {"txtletrac", "BB"},
            {"txtescalerac", "DD"},   {"txtpisoc", "10"},     {"txtmanoc", "IZD"},     {"txtcodprovc", "48"},
            {"txtcodposc", "48888"},  {"txtcodmunc", "108"},  {"txtnumsp", "1.234.567"}, {"txtnumtr", "1.234.567"},
            {"txtnomprovc", "PYRENEES ATLANTIQUES"}, {"txtpais", "REPUBLICA DOMINICANA"},
            {"txtnommunc", "VILLAFRANCA DE LOS BARROS"}};
        for (auto [nombre, valor] : valores) {
            auto* c = f->findChild<QLineEdit*>(QLatin1String(nombre));
            ASSERT_TRUE(c) << nombre;
            EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(QString::fromUtf8(valor)) + 8, c->width()) << nombre;
        }
        EXPECT_EQ(prueba::CajaDe(f, cajasCon::kDeclaracionesSujeto)->text(), "1.234.567");
        // The form is closed before the next language, so that Abrir shows a new one.
        f->Descargar();
        Esperar();
    }
}

TEST_F(Ventana, PicturesInBothLanguagesShowTheKeyTexts) {
    Fila fila;
    fila.clave = 3;
    fila.numsp = 2;
    fila.numtr = 1;
    Guardado(fila);
    // Taxpayer 3 has a home address and taxpayer 4 a foreign one, so each kind of address gets a
    // picture.
    Guardado(Extranjero(4));
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        const bool castellano = *idioma == 'C';
        const QString nombre = castellano ? QStringLiteral("contribuyente-castellano") : QStringLiteral("contribuyente-euskera");
        frmConDatos* f = Abrir("C", "S", 3);
        // NoMostrados lists the texts that cannot be found in the form, so an empty list means
        // every text is shown.
        EXPECT_EQ(prueba::NoMostrados(*f, castellano ? QStringList{"Datos del Contribuyente", "GARCIA PEREZ ANA", "MAYOR",
                                                                   "ARVENZA", "Arvenza", "Aceptar", "Cancelar"}
                                                     : QStringList{"Zergadunaren datuak", "GARCIA PEREZ ANA", "MAYOR",
                                                                   "ARVENZA", "Arvenza", "Ados", "Utzi"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
        // Leaving the municipality code empty opens its list, so the second picture shows the list
        // open.
        Rellenar(prueba::CajaDe(f, cajasCon::kDomicilio.codmun), QString());
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-municipios")));
        // Escape closes the list before the form is closed.
        Tecla(Qt::Key_Escape);
        f->Descargar();
        Esperar();
        f = Abrir("C", "S", 4);
        // The foreign taxpayer must show the country, the province and the municipality by their
        // names.
        EXPECT_EQ(prueba::NoMostrados(*f, {"FRANCIA", "GIRONDE", "BURDEOS"}), QStringList()) << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-extranjero")));
        f->Descargar();
        Esperar();
    }
}

}  // namespace
