// The presenter form as a user meets it: typed into, left with Tab and Enter, its pick lists
// chosen from with the keyboard and the mouse, accepted and cancelled.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>

#include "Presentadores.h"
#include "Presentadores/Pantallas/FrmPreDatos.h"
#include "Presentadores/Pantallas/FrmPreLista.h"
#include "Presentadores/ModeloPreDatos.h"
#include "Principal/Pantallas.h"
#include "cliente/ventanas/FilasCajas.h"
#include "cliente/ventanas/Salidas.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/ListaSeleccion.h"

namespace {

using prueba::Apariciones;
using prueba::Esperar;
using prueba::Foco;
using prueba::Pulsar;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;
using prueba::kDni1;
using prueba::kDni2;

// Each test starts from the stored data of ConPresentadores, with the screens registered and the
// main window open at 760 by 560.
class Ventana : public prueba::ConPresentadores {
protected:
    void SetUp() override {
        ConPresentadores::SetUp();
        RegistrarPantallas();
        // The main window is kept in m_ so tests can trigger its menus and check their enabled
        // state.
        m_ = AbrirPrincipal(760, 560);
    }

    // The form opened as the menu or the presenter list opens it.
    FrmPreDatos* Abrir(const char* modo = "A", const char* lista = "", int32_t cspr = 0) {
        // The form reads MODO, LISTA and CSPR from the shared record when shown, so they are set
        // first. The defaults "A", "" and 0 give a new presenter with the reset values; "C", "S"
        // and a key give a stored presenter, as the tests with key 3 show.
        oPreDatos().MODO(QLatin1String(modo));
        oPreDatos().LISTA(QLatin1String(lista));
        oPreDatos().CSPR(cspr);
        auto* f = static_cast<FrmPreDatos*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreDatos")));
        Esperar();
        return f;
    }
    // The form registry still lists FrmPreDatos only while the window is open; tests use this to
    // tell whether Aceptar, Cancelar or Escape closed it.
    bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("FrmPreDatos")) != nullptr; }

    // The form's frames are open: no pick list is up.
    static bool Editando(FrmPreDatos* f) {
        // While a pick list is up, fraDatos and cmdAceptar are disabled, as the province test
        // shows. So all three conditions together mean the user is back to typing.
        return f->fraDatos->isEnabled() && f->fraBotones->isEnabled() && !f->HayListaVisible();
    }
    // A new presenter typed in, complete but for the postal code and the telephone.
    void Teclear(FrmPreDatos* f, const QString& dni = kDni1) {
        // The province and street type are left at their reset values "20" and "CL". Municipality
        // 69 is valid in that province, which is why only the postal code (and optionally the
        // telephone) still has to be supplied before Aceptar passes.
        Rellenar(prueba::CajaDe(f, cajasPre::kDni), dni);
        Rellenar(prueba::CajaDe(f, cajasPre::kNombre), QStringLiteral("lopez ruiz maria"));
        Rellenar(prueba::CajaDe(f, cajasPre::kDomicilioCalle), QStringLiteral("nagusia"));
        Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codmun), QStringLiteral("69"));
    }

    // The form as the user reaches it from the menus, the presenter saved last opened from the
    // presenter list.
    prueba::Entrada Entrada() {
        prueba::Entrada e;
        // The menu item is chosen the way a user would, and the form is then found in the
        // registry; the EXPECT flags a menu that could not be chosen.
        e.nueva = [this] {
            EXPECT_TRUE(prueba::ElegirMenu(m_->mnuNuevoPresentador));
            return ui::Formularios().Buscar<FrmPreDatos>();
        };
        prueba::ConLista<FrmPreLista, FrmPreDatos>(e, m_->mnuAbrirPresentador);
        e.guardado = [this](const char* columna) {
            // The value comes from the row with the largest T01_CSPR, read straight from the
            // database rather than through the record.
            return Mod().Valor(std::string("SELECT ") + columna +
                               " FROM T01_PRESENTADORES WHERE T01_CSPR = (SELECT MAX(T01_CSPR) FROM T01_PRESENTADORES)");
        };
        e.mensajes = [this] { return Mostrados(); };
        return e;
    }

    MDIQuelva* m_ = nullptr;
};

// R() gives the kTecleadas lambdas a read-only view of the shared record, so each can read the
// value the record took once its box was left.
const cPreDatos& R() { return oPreDatos(); }

// The boxes of the form in the tab order, as typed by each way of leaving them.
const prueba::Casilla kTecleadas[] = {
    {"txtdnip", prueba::kDni, [] { return R().DNIP(); }, "T01_DNIP"},
    {"txtnombrep", prueba::kNombre, [] { return R().NOMBREP(); }, "T01_NOMBREP"},
    {"txtviap", prueba::kVia, [] { return R().VIAP(); }, "T01_VIAP"},
    {"txtdomiciliop", prueba::kDomicilio, [] { return R().DOMICILIOP(); }, "T01_DOMICILIOP"},
    {"txtnumerop", prueba::kNumero, [] { return QString::number(R().NUMEROP()); }, "T01_NUMEROP"},
    {"txtletrap", prueba::kLetra, [] { return R().LETRAP(); }, "T01_LETRAP"},
    {"txtescalerap", prueba::kEscalera, [] { return R().ESCALERAP(); }, "T01_ESCALERAP"},
    {"txtpisop", prueba::kPiso, [] { return R().PISOP(); }, "T01_PISOP"},
    {"txtmanop", prueba::kMano, [] { return R().MANOP(); }, "T01_MANOP"},
    {"txtcodprovp", prueba::kProvincia, [] { return R().CODPROVP(); }, "T01_CODPROVP"},
    {"txtcodposp", prueba::kCodigoPostal, [] { return R().CODPOSP(); }, "T01_CODPOSP"},
    {"txtcodmunp", prueba::kMunicipio, [] { return R().CODMUNP(); }, "T01_CODMUNP"},
    {"txttelefonop", prueba::Tal(prueba::P("94312345%1")), [] { return R().TELEFONOP(); }, "T01_TELEFONOP"},
};

// A default new-presenter form is checked against ModeloPreDatos' list of boxes, in both
// directions.
TEST_F(Ventana, EachOpenBoxHasItsRowAndEachRowItsBox) {
    ModeloPreDatos modelo;
    prueba::CadaCajaConSuFila(Abrir(), modelo.Cajas());
}

// What the user types stays typed, however each box is left: in the box, in the presenter
// record, in the stored presenter and in the form opened again from the presenter list.
TEST_F(Ventana, WhatIsTypedStaysTypedHoweverEachBoxIsLeft) { prueba::Recorrer(Entrada(), kTecleadas); }

// An optional text emptied in its box is stored empty and shows an empty box again.
TEST_F(Ventana, AnEmptiedOptionalTextReopensEmpty) {
    // Only the four named boxes (letter, stair, floor and hand) are emptied; the rest of
    // kTecleadas is filled as usual.
    prueba::Vaciar(Entrada(), prueba::Todas(kTecleadas),
                   prueba::Nombradas(kTecleadas, {"txtletrap", "txtescalerap", "txtpisop", "txtmanop"}));
}

TEST_F(Ventana, ANewPresenterFromTheMenuIsTypedInAndSaved) {
    // The menu action is triggered directly, so the form opens without going through the menu
    // itself.
    m_->mnuNuevoPresentador->trigger();
    Esperar();
    auto* f = ui::Formularios().Buscar<FrmPreDatos>();
    ASSERT_TRUE(f);
    // The presenter menu stays disabled while the form is open; the end of the test checks that it
    // is enabled again after saving.
    EXPECT_FALSE(m_->mnuPresentador->menuAction()->isEnabled());
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDni));
    // A new presenter opens with street type CL and province 20 and their names already shown,
    // matching the reset values of mode "A".
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.via)->text(), "CL");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nombreVia)->text(), "Calle");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.codprov)->text(), "20");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nomprov)->text(), "ARVENZA");
    // Enter moves on as Tab does; the keys go in upper case.
    Teclas(kDni1);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kNombre));
    Teclas(QStringLiteral("lopez ruiz maria"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(oPreDatos().NOMBREP(), "LOPEZ RUIZ MARIA");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDomicilio.via));
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilioCalle), QStringLiteral("nagusia"));
    // The typed "7a" ends as 7 in the record and as "7" in the stored column.
    Rellenar(prueba::CajaDe(f, cajasPre::kNumero), QStringLiteral("7a"));
    EXPECT_EQ(oPreDatos().NUMEROP(), 7);
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codmun), QStringLiteral("69"));
    // Municipality 69 of province 20 fills its name at once. That name, "Arvenza", is stored as
    // shown, in mixed case, unlike the typed name, which is stored in capitals.
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nommun)->text(), "Arvenza");
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("20069"));
    // The dash is dropped as the box takes the text, leaving only digits.
    Rellenar(prueba::CajaDe(f, cajasPre::kTelefono), QStringLiteral("943-000111"));
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kTelefono)->text(), "943000111");
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Filas(), 1);
    // The key given to the new row is not known in advance, so it is looked up by identity number.
    const int32_t clave = oPreDatos().ObtenerCodigoPresentador(kDni1);
    EXPECT_EQ(Columna(clave, "T01_NOMBREP"), "LOPEZ RUIZ MARIA");
    EXPECT_EQ(Columna(clave, "T01_CODMUNP"), "69");
    EXPECT_EQ(Columna(clave, "T01_NOMMUNP"), "Arvenza");
    EXPECT_EQ(Columna(clave, "T01_NUMEROP"), "7");
    // The main window counts the new presenter at once.
    EXPECT_TRUE(m_->mnuPresentador->menuAction()->isEnabled());
    // The general record counts 1 presenter as soon as the form closes.
    EXPECT_EQ(oGeneral().NUMPRESEN(), 1);
}

// The boxes keep no marked letter: each is taken as its plain capital instead of being dropped.
TEST_F(Ventana, EveryMarkedLetterOfANameIsTakenAsItsPlainCapital) {
    FrmPreDatos* f = Abrir();
    ASSERT_TRUE(f);
    Teclear(f);
    // The name box is refilled after Teclear, so only its marked letters differ from an accepted
    // presenter.
    Rellenar(prueba::CajaDe(f, cajasPre::kNombre), prueba::kNombreConMarcas);
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kNombre)->text(), prueba::kNombreSinMarcas);
    EXPECT_EQ(oPreDatos().NOMBREP(), prueba::kNombreSinMarcas);
    // With a valid postal code, Aceptar can only fail on the name, so an empty message list proves
    // the name was taken.
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Columna(oPreDatos().ObtenerCodigoPresentador(kDni1), "T01_NOMBREP"), prueba::kNombreSinMarcas.toStdString());
}

TEST_F(Ventana, AProvinceCodeOfZerosOpensTheProvinceListAndEmptiesTheBox) {
    FrmPreDatos* f = Abrir();
    // The code "00" opens the province list on its first item and empties the box. While the list
    // is up, the data frame and Aceptar are disabled.
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codprov), QStringLiteral("00"));
    EXPECT_TRUE(f->lstcodprovp->isVisible());
    EXPECT_EQ(Foco(), f->lstcodprovp);
    EXPECT_EQ(f->lstcodprovp->Seleccionado(), 1);
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.codprov)->text(), "");
    EXPECT_FALSE(f->fraDatos->isEnabled());
    EXPECT_FALSE(f->cmdAceptar->isEnabled());
    // Escape gives the box the focus back and changes nothing.
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(Editando(f));
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDomicilio.codprov));
    // The record still holds "20", the value from before "00" was typed.
    EXPECT_EQ(oPreDatos().CODPROVP(), "20");
    // Typing moves through the list; Enter takes the province and moves to the postal code.
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codprov), QStringLiteral("99"));
    ASSERT_EQ(Foco(), f->lstcodprovp);
    // Typing "b" in the list moves the selection to BADAJOZ, code 06.
    Teclas(QStringLiteral("b"));
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Editando(f));
    EXPECT_EQ(oPreDatos().CODPROVP(), "06");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.codprov)->text(), "06");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nomprov)->text(), "BADAJOZ");
    // Enter skips cmdProvincia, which comes next in the tab order, and lands on the postal code.
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDomicilio.codpos));
}

TEST_F(Ventana, AnotherProvinceTypesTheMunicipalityByName) {
    FrmPreDatos* f = Abrir();
    Teclear(f);
    EXPECT_EQ(oPreDatos().CODMUNP(), "69");
    // Province 5 is not 20. The municipality code is cleared, locked, taken out of the tab order
    // and given the locked colour, its name box opens, and cmdMunicipio is disabled, so the
    // municipality can only be typed by name.
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codprov), QStringLiteral("5"));
    EXPECT_EQ(oPreDatos().CODPROVP(), "05");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nomprov)->text(), "ÁVILA");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.codmun)->text(), "");
    EXPECT_EQ(oPreDatos().CODMUNP(), "");
    EXPECT_TRUE(prueba::CajaDe(f, cajasPre::kDomicilio.codmun)->Locked());
    EXPECT_FALSE(prueba::CajaDe(f, cajasPre::kDomicilio.codmun)->TabStop());
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.codmun)->BackColor(), ui::ColorBloqueado);
    EXPECT_FALSE(prueba::CajaDe(f, cajasPre::kDomicilio.nommun)->Locked());
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nommun)->BackColor(), ui::ColorAbierto);
    EXPECT_FALSE(f->cmdMunicipio->isEnabled());
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.nommun), QStringLiteral("avila"));
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("5001"));
    // The postal code "5001" is shown padded to five digits as "05001".
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.codpos)->text(), "05001");
    Pulsar(f->cmdAceptar);
    EXPECT_FALSE(Abierta());
    const int32_t clave = oPreDatos().ObtenerCodigoPresentador(kDni1);
    EXPECT_EQ(Columna(clave, "T01_NOMMUNP"), "AVILA");
    // The stored province column reads "5" although the box and the record showed "05".
    EXPECT_EQ(Columna(clave, "T01_CODPROVP"), "5");
}

TEST_F(Ventana, PostalCodesOfTheHomeProvinceAreCheckedAtAceptar) {
    struct Caso {
        const char* codigo;
        int mensaje;
    };
    FrmPreDatos* f = Abrir();
    Teclear(f);
    // Each wrong postal code is paired with the one message number expected for it. After each,
    // focus returns to the postal code and the window stays open; only "20001" is accepted.
    for (const Caso& c : {Caso{"48001", 33}, Caso{"20000", 35}, Caso{"0", 36}}) {
        // Olvidar clears the messages recorded so far, so each case is checked against its own
        // message alone.
        mensajes_.Olvidar();
        Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QLatin1String(c.codigo));
        Pulsar(f->cmdAceptar);
        EXPECT_EQ(Mostrados(), std::vector<int>{c.mensaje}) << c.codigo;
        EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDomicilio.codpos)) << c.codigo;
        EXPECT_TRUE(Abierta());
    }
    // None of the three refused codes stored a row.
    EXPECT_EQ(Filas(), 0);
    mensajes_.Olvidar();
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("20001"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Filas(), 1);
}

TEST_F(Ventana, AnIdentityNumberOfAnotherPresenterIsRefusedAndTheWindowStays) {
    Guardado(3, kDni1);
    Guardado(8, kDni2);
    FrmPreDatos* f = Abrir();
    Teclear(f, kDni2);
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("20069"));
    Pulsar(f->cmdAceptar);
    // A new presenter with the identity number of key 8 is refused; the window stays open and
    // keeps what was typed.
    EXPECT_EQ(Mostrados(), std::vector<int>{269});
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kNombre)->text(), "LOPEZ RUIZ MARIA");
    // The form is unloaded before reopening, so the second part starts from a fresh form in mode
    // "C".
    f->Descargar();
    Esperar();

    mensajes_.Olvidar();
    f = Abrir("C", "S", 3);
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDni)->text(), kDni1);
    // Editing key 3 to take key 8's identity number gets its own message. Row 3 keeps kDni1 and
    // still only two rows exist.
    Rellenar(prueba::CajaDe(f, cajasPre::kDni), kDni2);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{270});
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(Columna(3, "T01_DNIP"), kDni1.toStdString());
    EXPECT_EQ(Filas(), 2);
}

// The check that saving or printing a declaration runs on the presenter: its message only.
TEST_F(Ventana, TheDeclarationCheckNeitherLoadsNorShowsTheWindow) {
    // The name is emptied in the record directly, not through the form, which is never shown.
    Nuevo();
    oPreDatos().NOMBREP(QString());
    QWidget* antes = Foco();
    // Pantalla only gets the form; it does not show it.
    auto* f = static_cast<FrmPreDatos*>(ui::Formularios().Pantalla(QStringLiteral("FrmPreDatos")));
    // ValidarCampos(false) fails on the empty name with message 30 and nothing else. The form
    // stays unloaded and hidden, focus does not move, and the menu stays enabled.
    EXPECT_FALSE(f->ValidarCampos(false));
    EXPECT_EQ(Mostrados(), std::vector<int>{30});
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, "Quelvaro");
    EXPECT_FALSE(f->Cargado());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Foco(), antes);
    EXPECT_TRUE(m_->mnuPresentador->menuAction()->isEnabled());
    EXPECT_FALSE(Abierta());
    // The form never reached the registry, as Abierta shows, and the test deletes it itself.
    delete f;
}

TEST_F(Ventana, AceptarWithNothingChangedChecksClosesAndSavesNothing) {
    Guardado(3, kDni1);
    FrmPreDatos* f = Abrir("C", "S", 3);
    // The stored name is changed behind the form's back. If Aceptar wrote anything, the form's
    // copy would overwrite it, so the unchanged outside value proves nothing was saved.
    Mod().Ejecutar("UPDATE T01_PRESENTADORES SET T01_NOMBREP = 'CAMBIADO FUERA'");
    // Going through the boxes without changing them changes nothing.
    for (int i = 0; i < 6; ++i) Tecla(Qt::Key_Tab);
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Columna(3, "T01_NOMBREP"), "CAMBIADO FUERA");
    // Back to the presenter list, as the user left it.
    EXPECT_EQ(oPreLista().ENTRADA(), "P");
    EXPECT_TRUE(ui::Formularios().Buscar(QStringLiteral("FrmPreLista")));
}

TEST_F(Ventana, ATelephoneOfZerosIsRefusedUntilTheBoxIsLeftEmpty) {
    FrmPreDatos* f = Abrir();
    Teclear(f);
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("20069"));
    // All zeros empties the box at once, yet Aceptar still refuses it with 272 and puts focus on
    // the telephone.
    Rellenar(prueba::CajaDe(f, cajasPre::kTelefono), QStringLiteral("000000000"));
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kTelefono)->text(), "");
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{272});
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kTelefono));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(oPreDatos().TELEFONOP(), "");
    mensajes_.Olvidar();
    // An eight-digit number is refused with a different message, 271; only an empty box lets
    // Aceptar save.
    Rellenar(prueba::CajaDe(f, cajasPre::kTelefono), QStringLiteral("94300011"));
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{271});
    Rellenar(prueba::CajaDe(f, cajasPre::kTelefono), QString());
    Pulsar(f->cmdAceptar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Filas(), 1);
}

TEST_F(Ventana, AnUnknownStreetTypeOpensItsListEveryTimeTheBoxIsLeft) {
    FrmPreDatos* f = Abrir();
    // An unknown street type opens the list on its first item and clears the shown name. Escape
    // keeps "XX" in the box but leaves the record at "CL", so the next Tab opens the list again.
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.via), QStringLiteral("xx"));
    EXPECT_TRUE(f->lstviap->isVisible());
    EXPECT_EQ(f->lstviap->Seleccionado(), 1);
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nombreVia)->text(), "");
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDomicilio.via));
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.via)->text(), "XX");
    EXPECT_EQ(oPreDatos().VIAP(), "CL");
    Tecla(Qt::Key_Tab);
    ASSERT_TRUE(f->lstviap->isVisible());
    // A double click takes an item and moves on to the street.
    const int plaza = f->lstviap->BuscarClave(QStringLiteral("PZ"));
    QListWidgetItem* item = f->lstviap->item(plaza - 1);
    f->lstviap->scrollToItem(item);
    const QRect r = f->lstviap->visualItemRect(item);
    // QTest::mouseDClick sends only the double-click event, so a plain click goes first, as the
    // first press of a real double click would.
    QTest::mouseClick(f->lstviap->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(f->lstviap->viewport(), Qt::LeftButton, {}, r.center());
    Esperar();
    EXPECT_TRUE(Editando(f));
    EXPECT_EQ(oPreDatos().VIAP(), "PZ");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.via)->text(), "PZ");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nombreVia)->text(), "Plaza");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDomicilioCalle));
    // The button opens the list on the street type shown.
    Pulsar(f->cmdVia);
    EXPECT_EQ(f->lstviap->Seleccionado(), plaza);
    Tecla(Qt::Key_Escape);
}

TEST_F(Ventana, AnEmptyMunicipalityCodeOpensItsListAndAChoiceMovesOnToTheTelephone) {
    FrmPreDatos* f = Abrir();
    // An empty municipality code opens its list on item 1. Down and Enter take item 2,
    // municipality 4, Alkarzubi.
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codmun), QString());
    ASSERT_TRUE(f->lstcodmunp->isVisible());
    EXPECT_EQ(f->lstcodmunp->Seleccionado(), 1);
    Tecla(Qt::Key_Down);
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Editando(f));
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.codmun)->text(), "4");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nommun)->text(), "Alkarzubi");
    EXPECT_EQ(oPreDatos().CODMUNP(), "4");
    // The record's municipality name stays empty although the name box shows Alkarzubi.
    EXPECT_EQ(oPreDatos().NOMMUNP(), "");
    // Focus goes to the telephone, past cmdMunicipio, the next stop in the tab order.
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kTelefono));
}

// A press on Cancelar takes the focus from a box with an unknown code: the form closes without
// opening the list.
TEST_F(Ventana, CancelarClosesWithoutOpeningAPickList) {
    FrmPreDatos* f = Abrir();
    // Apariciones counts how many times the province list is shown; the test expects it never to
    // be.
    Apariciones listas(f->lstcodprovp);
    // Focus is set and "99" typed without leaving the box, so only the press on Cancelar takes the
    // focus away.
    prueba::CajaDe(f, cajasPre::kDomicilio.codprov)->setFocus(Qt::MouseFocusReason);
    Teclas(QStringLiteral("99"));
    Pulsar(f->cmdCancelar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(listas.veces, 0);
    EXPECT_EQ(Filas(), 0);
    EXPECT_TRUE(m_->mnuPresentador->menuAction()->isEnabled());
}

// A click on Aceptar leaves the box first: an unknown code opens its list, and while the list is
// up Aceptar does not answer.
TEST_F(Ventana, AceptarLeavesTheBoxFirstAndAListStopsIt) {
    FrmPreDatos* f = Abrir();
    Teclear(f);
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("20069"));
    // Street type "xx" is typed but the box is not left; the click on Aceptar is what leaves it.
    prueba::CajaDe(f, cajasPre::kDomicilio.via)->setFocus(Qt::MouseFocusReason);
    prueba::CajaDe(f, cajasPre::kDomicilio.via)->selectAll();
    Teclas(QStringLiteral("xx"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(f->lstviap->isVisible());
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_TRUE(Abierta());
    // Enter takes the list's selected item, so the street type becomes valid again.
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Editando(f));
    // A code typed and then Aceptar clicked is taken before the check.
    prueba::CajaDe(f, cajasPre::kDomicilioCalle)->setFocus(Qt::MouseFocusReason);
    prueba::CajaDe(f, cajasPre::kDomicilioCalle)->selectAll();
    Teclas(QStringLiteral("kalea"));
    // "kalea" was never left by Tab, yet it is stored in capitals, so Aceptar took the box's text
    // before checking.
    Pulsar(f->cmdAceptar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Columna(oPreDatos().ObtenerCodigoPresentador(kDni1), "T01_DOMICILIOP"), "KALEA");
}

// A press on Cancelar that does not end in a click (the mouse released away from it) closes
// nothing: the code typed is taken then, and later code boxes keep taking theirs, so Aceptar stores
// what the window shows.
TEST_F(Ventana, APressOnCancelarReleasedElsewhereLosesNothing) {
    Guardado(3, kDni1);
    FrmPreDatos* f = Abrir("C", "S", 3);
    prueba::CajaDe(f, cajasPre::kDomicilio.via)->setFocus(Qt::MouseFocusReason);
    prueba::CajaDe(f, cajasPre::kDomicilio.via)->selectAll();
    Teclas(QStringLiteral("pz"));
    // The press lands in the middle of cmdCancelar, and the release 200 pixels lower falls off the
    // button, so no click results.
    const QPoint dentro(f->cmdCancelar->width() / 2, f->cmdCancelar->height() / 2);
    QTest::mousePress(f->cmdCancelar, Qt::LeftButton, {}, dentro);
    Esperar();
    // During the press the record still holds "CL"; "PZ" is only taken once the release lands
    // elsewhere.
    EXPECT_EQ(oPreDatos().VIAP(), "CL");
    QTest::mouseRelease(f->cmdCancelar, Qt::LeftButton, {}, dentro + QPoint(0, 200));
    Esperar();
    ASSERT_TRUE(Abierta());
    EXPECT_EQ(oPreDatos().VIAP(), "PZ");
    EXPECT_EQ(prueba::CajaDe(f, cajasPre::kDomicilio.nombreVia)->text(), "Plaza");
    // Later code boxes still take their values: province 1 becomes "01" and the typed municipality
    // name is stored in capitals.
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codprov), QStringLiteral("1"));
    EXPECT_EQ(oPreDatos().CODPROVP(), "01");
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.nommun), QStringLiteral("vitoria"));
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("01001"));
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Columna(3, "T01_VIAP"), "PZ");
    EXPECT_EQ(Columna(3, "T01_CODPROVP"), "1");
    EXPECT_EQ(Columna(3, "T01_NOMMUNP"), "VITORIA");
}

TEST_F(Ventana, EscapeCancelsAndEnterOnAButtonPressesIt) {
    FrmPreDatos* f = Abrir();
    Teclear(f);
    // Escape in a box holding a code no province has: once the user says to leave without saving,
    // the window closes, and no list opens on the way.
    Apariciones listas(f->lstcodprovp);
    // The province box holds "99" while still focused, so leaving it would normally open the list.
    prueba::CajaDe(f, cajasPre::kDomicilio.codprov)->setFocus(Qt::MouseFocusReason);
    Teclas(QStringLiteral("99"));
    mensajes_.Olvidar();
    // Yes is set as the answer to the single confirmation that Escape brings up.
    mensajes_.Responder(ui::mb::Yes);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(listas.veces, 0);
    EXPECT_EQ(Filas(), 0);

    f = Abrir();
    Teclear(f);
    Rellenar(prueba::CajaDe(f, cajasPre::kDomicilio.codpos), QStringLiteral("20069"));
    // Focus is put on cmdAceptar, so Enter presses that button instead of moving on as it does in
    // a box.
    f->cmdAceptar->setFocus(Qt::TabFocusReason);
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(Filas(), 1);
}

// Tab visits the boxes in reading order and passes over the names shown for codes.
TEST_F(Ventana, TheTabOrder) {
    Guardado(3, kDni1);
    FrmPreDatos* f = Abrir("C", "S", 3);
    // The list ends with the identity box again, so the last Tab from cmdCancelar must wrap back
    // to the first box.
    const std::vector<QWidget*> orden = {prueba::CajaDe(f, cajasPre::kDni),
                                         prueba::CajaDe(f, cajasPre::kNombre),
                                         prueba::CajaDe(f, cajasPre::kDomicilio.via),
                                         f->cmdVia,
                                         prueba::CajaDe(f, cajasPre::kDomicilioCalle),
                                         prueba::CajaDe(f, cajasPre::kNumero),
                                         prueba::CajaDe(f, cajasPre::kLetra),
                                         prueba::CajaDe(f, cajasPre::kEscalera),
                                         prueba::CajaDe(f, cajasPre::kPiso),
                                         prueba::CajaDe(f, cajasPre::kMano),
                                         prueba::CajaDe(f, cajasPre::kDomicilio.codprov),
                                         f->cmdProvincia,
                                         prueba::CajaDe(f, cajasPre::kDomicilio.codpos),
                                         prueba::CajaDe(f, cajasPre::kDomicilio.codmun),
                                         f->cmdMunicipio,
                                         prueba::CajaDe(f, cajasPre::kTelefono),
                                         f->cmdAceptar,
                                         f->cmdCancelar,
                                         prueba::CajaDe(f, cajasPre::kDni)};
    prueba::CajaDe(f, cajasPre::kDni)->setFocus(Qt::TabFocusReason);
    Esperar();
    // The loop stops one short, so the final Tab's target is checked after the loop.
    for (size_t i = 0; i + 1 < orden.size(); ++i) {
        // On failure, the step and the focused widget's name are printed.
        ASSERT_EQ(Foco(), orden[i]) << i << " " << (Foco() ? Foco()->objectName().toStdString() : "none");
        Tecla(Qt::Key_Tab);
    }
    EXPECT_EQ(Foco(), orden.back());
    // A click on a name shown for a code moves on.
    prueba::CajaDe(f, cajasPre::kDomicilio.nombreVia)->setFocus(Qt::MouseFocusReason);
    Esperar();
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasPre::kDomicilioCalle));
}

// Every text of the window fits its control, in either language: labels, buttons and the longest
// value each box takes.
TEST_F(Ventana, NoTextIsClipped) {
    Guardado(3, kDni1);
    for (const char* idioma : {"C", "E"}) {
        // The same checks run in both languages "C" and "E", each on a freshly opened form for key
        // 3.
        Idioma(idioma);
        FrmPreDatos* f = Abrir("C", "S", 3);
        for (QLabel* l : f->findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            const QFontMetrics fm(l->font());
            // '&' only marks the shortcut letter and is not drawn, so it is left out of the
            // measured width.
            EXPECT_LE(fm.horizontalAdvance(QString(l->text()).remove(QLatin1Char('&'))), l->contentsRect().width())
                << idioma << " " << l->objectName().toStdString() << ": " << l->text().toStdString();
            EXPECT_LE(fm.height(), l->height()) << idioma << " " << l->objectName().toStdString();
        }
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
            const QFontMetrics fm(b->font());
            // A button with an icon needs room for the icon's width plus 4; every button also
            // keeps a margin of 8.
            const int icono = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            EXPECT_LE(fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + icono + 8, b->width())
                << idioma << " " << b->objectName().toStdString();
        }
        // The widest value each box is meant for.
        const std::pair<const char*, const char*> valores[] = {
            {"txtdnip", "12345678Z"}, {"txtviap", "UR"},     {"txtnumerop", "88888"}, {"txtletrap", "BB"},
            {"txtescalerap", "DD"},   {"txtpisop", "10"},    {"txtmanop", "IZD"},     {"txtcodprovp", "48"},
            {"txtcodposp", "48888"},  {"txtcodmunp", "108"}, {"txttelefonop", "943888888"}};
        for (auto [nombre, valor] : valores) {
            auto* c = f->findChild<QLineEdit*>(QLatin1String(nombre));
            ASSERT_TRUE(c) << nombre;
            // For example, the telephone box must fit "943888888" plus 8 pixels of margin.
            EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(QLatin1String(valor)) + 8, c->width()) << nombre;
        }
        // The form is unloaded so the next language opens a new one with its own texts.
        f->Descargar();
        Esperar();
    }
}

TEST_F(Ventana, PicturesInBothLanguagesShowTheKeyTexts) {
    Guardado(3, kDni1);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        // The captions are refreshed after each language change, so the main window's title
        // matches the language.
        m_->Anadir_captions();
        FrmPreDatos* f = Abrir("C", "S", 3);
        const QString nombre = *idioma == 'C' ? QStringLiteral("presentador-castellano") : QStringLiteral("presentador-euskera");
        // NoMostrados returns the expected texts the form does not show, so an empty list means
        // every key text is visible.
        EXPECT_EQ(prueba::NoMostrados(*f, *idioma == 'C' ? QStringList{"Datos del Presentador", "GARCIA PEREZ ANA", "MAYOR",
                                                                        "ARVENZA", "Arvenza", "943123456", "Aceptar", "Cancelar"}
                                                         : QStringList{"Aurkezlearen datuak", "GARCIA PEREZ ANA", "MAYOR",
                                                                       "ARVENZA", "Arvenza", "943123456", "Ados", "Utzi"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
        prueba::CajaDe(f, cajasPre::kDomicilio.codprov)->setFocus();
        // "99" is no province, so Tab opens the province list for the second picture.
        Teclas(QStringLiteral("99"));
        Tecla(Qt::Key_Tab);
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre + QStringLiteral("-provincias")));
        // Escape closes the list before the form is unloaded.
        Tecla(Qt::Key_Escape);
        f->Descargar();
        Esperar();
    }
}

}  // namespace
