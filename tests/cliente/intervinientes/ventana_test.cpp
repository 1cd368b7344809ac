// The party form as a user meets it: opened from a declaration, typed into, left with Tab and
// Enter, its switches ticked, a party accepted, the next one started, and closed back to the
// declaration or to the party list.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>

#include "comun/InsertarPorColumna.h"
#include "Declaraciones/Carga.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Declaraciones/Pantallas/FrmTerLista.h"
#include "Intervinientes.h"
#include "Principal/Pantallas.h"
#include "cliente/ventanas/FilasCajas.h"
#include "cliente/ventanas/Salidas.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/Recortes.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/Colores.h"
#include "ui/ListaSeleccion.h"

namespace {

using prueba::Esperar;
using prueba::Foco;
using prueba::Pulsar;
using prueba::Rellenar;
using prueba::Tecla;
using prueba::Teclas;
using prueba::kDniA;
using prueba::kDniB;

class Ventana : public prueba::ConVentana {
protected:

    // The form opened as a declaration form opens it for a first party.
    FrmTerDatos* Abrir(const char* modelo = "60A") {
        DesdeDeclaracion(modelo);
        auto* f = static_cast<FrmTerDatos*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerDatos")));
        Esperar();
        return f;
    }
    static bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("FrmTerDatos")) != nullptr; }

    // A party of the home province typed in, complete.
    static void Teclear(FrmTerDatos* f, const QString& dni) {
        Rellenar(prueba::CajaDe(f, cajasTer::kDni), dni);
        Rellenar(prueba::CajaDe(f, cajasTer::kNombre), QStringLiteral("lopez ruiz maria"));
        Rellenar(prueba::CajaDe(f, cajasTer::kDomicilioCalle), QStringLiteral("nagusia"));
        Rellenar(prueba::CajaDe(f, cajasTer::kDomicilio.codmun), QStringLiteral("69"));
        Rellenar(prueba::CajaDe(f, cajasTer::kDomicilio.codpos), QStringLiteral("20069"));
        Rellenar(f->txtpparti, QStringLiteral("50"));
    }

    // Taxpayer 3, of kDniB, and the party of declaration 1 that names him as `tipo` ('S' or 'T'),
    // both of the name and at the address given (the columns from the kind of address to the
    // municipality); the declaration's parties then read as the declaration reads them.
    std::pair<int32_t, int32_t> Guardada(char tipo, const std::string& nombre, const std::string& domicilio) {
        const std::string comun = "'" + kDniB.toStdString() + "', '" + nombre + "', 'CL', 'DATO', 3, '', '', ";
        Mod().Ejecutar(insertar::T02 + "(3, 'O', " + comun + "'', '', " + domicilio + ", 1, 0)");
        oGeneral().NUMCONTRI(1);
        Mod().Ejecutar(insertar::T06 + "(1, '" + std::string(1, tipo) + "', 1, 3, 'O', " + comun + "'', '', " +
                       domicilio + ", 100)");
        int32_t sujetos = 0, transmitentes = 0;
        carga::Terceros(1, sujetos, transmitentes);
        return {sujetos, transmitentes};
    }
    // The form as the party list's Aceptar opens it on the party chosen there.
    static FrmTerDatos* DesdeLista() {
        oTerLista().ENTRADA(QStringLiteral("A"));
        oTerLista().MODELO(QStringLiteral("60A"));
        auto* lista = static_cast<FrmTerLista*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerLista")));
        Esperar();
        Pulsar(lista->cmdAceptar);
        return ui::Formularios().Buscar<FrmTerDatos>();
    }
};

TEST_F(Ventana, EachOpenBoxHasItsRowAndEachRowItsBox) {
    FrmTerDatos* f = Abrir();
    ModeloTerDatos modelo;
    prueba::CadaCajaConSuFila(f, modelo.Cajas());
}

TEST_F(Ventana, TwoPartiesAreEnteredOneAfterTheOtherAndAtrasGoesBackToTheDeclaration) {
    oDecDatos60x().LISTA(QStringLiteral("DT"));
    FrmTerDatos* f = Abrir();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->optclavest0->isChecked());
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.nombreVia)->text(), "Calle");
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.nomprov)->text(), "ARVENZA");
    EXPECT_EQ(f->cmdCancelar->text(), Texto(4));
    EXPECT_TRUE(f->cmdSiguiente->isVisible());
    EXPECT_FALSE(f->cmdSiguiente->isEnabled());
    EXPECT_FALSE(m_->mnuPresentador->menuAction()->isEnabled()) << "the menus wait while a party is entered";

    // Enter moves on as Tab does; leaving the share with a new value goes to Aceptar.
    prueba::CajaDe(f, cajasTer::kDni)->setFocus(Qt::MouseFocusReason);
    Teclas(kDniA);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasTer::kNombre));
    Teclear(f, kDniA);
    EXPECT_EQ(oTerDatos().NOMBRET(), "LOPEZ RUIZ MARIA");
    EXPECT_EQ(f->txtpparti->text(), "50,00");
    EXPECT_EQ(Foco(), f->cmdAceptar);
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    ASSERT_TRUE(Abierta());
    EXPECT_EQ(Vivos(), std::vector<QString>{QStringLiteral("S1 ") + kDniA});
    EXPECT_EQ(f->cmdCancelar->text(), Texto(59));
    EXPECT_TRUE(f->cmdSiguiente->isEnabled());
    EXPECT_FALSE(prueba::CajaDe(f, cajasTer::kDni)->TabStop());
    EXPECT_FALSE(f->optclavest1->isEnabled());

    // Siguiente: a transferor this time.
    Pulsar(f->cmdSiguiente);
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDni)->text(), "");
    EXPECT_EQ(f->txtpparti->text(), "0,00");
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.nomprov)->text(), "ARVENZA");
    EXPECT_EQ(f->cmdCancelar->text(), Texto(4));
    QTest::mouseClick(f->optclavest1, Qt::LeftButton, {}, QPoint(8, f->optclavest1->height() / 2));
    Esperar();
    EXPECT_EQ(oTerDatos().CLAVEST(), "T");
    Teclear(f, kDniB);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Vivos(), (std::vector<QString>{QStringLiteral("S1 ") + kDniA, QStringLiteral("T1 ") + kDniB}));

    // Atrás closes: the declaration takes back its list letter and its first subject liable.
    Pulsar(f->cmdCancelar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "P");
    EXPECT_EQ(oDecDatos60x().LISTA(), "D");
    EXPECT_EQ(oDecDatos60x().DNISP(), kDniA);
    EXPECT_TRUE(m_->mnuPresentador->menuAction()->isEnabled());
}

// The two roles are one tab stop, reached by Shift+Tab from the identity number, on the role the
// party has; the right arrow makes it a transferor. A keyboard user types two transferors so,
// the second after Siguiente, which makes the new party a subject liable again: the focus comes to
// the checked role and the second is stored as a transferor too. In both languages, the buttons
// pressed by their access keys.
TEST_F(Ventana, TwoTransferorsTypedByTheKeyboardAreBothTransferors) {
    const auto accesoDe = [](QAbstractButton* b) { return QKeySequence::mnemonic(b->text())[0].key(); };
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        colSujetosPasivos().Nothing();
        colTransmitentes().Nothing();
        oTerDatos() = cTerDatos();
        FrmTerDatos* f = Abrir();
        ASSERT_TRUE(f);
        for (const QString& dni : {kDniA, kDniB}) {
            SCOPED_TRACE(dni.toStdString());
            prueba::CajaDe(f, cajasTer::kDni)->setFocus(Qt::MouseFocusReason);
            Esperar();
            Tecla(Qt::Key_Tab, Qt::ShiftModifier);
            Tecla(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(Foco(), f->optclavest0);
            EXPECT_TRUE(f->optclavest0->isChecked());
            Tecla(Qt::Key_Right);
            EXPECT_EQ(Foco(), f->optclavest1);
            EXPECT_TRUE(f->optclavest1->isChecked());
            EXPECT_EQ(oTerDatos().CLAVEST(), "T");
            Tecla(Qt::Key_Tab);
            Tecla(Qt::Key_Tab);
            EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasTer::kDni));
            Teclas(dni);
            Tecla(Qt::Key_Tab);
            Teclear(f, dni);
            Tecla(accesoDe(f->cmdAceptar), Qt::AltModifier);
            ASSERT_TRUE(Abierta());
            EXPECT_TRUE(mensajes_.Mostrados().empty());
            Tecla(accesoDe(f->cmdSiguiente), Qt::AltModifier);
            EXPECT_TRUE(f->optclavest0->isChecked()) << "a new party is a subject liable again";
        }
        EXPECT_EQ(Vivos(), (std::vector<QString>{QStringLiteral("T1 ") + kDniA, QStringLiteral("T2 ") + kDniB}));
        Pulsar(f->cmdCancelar);
        EXPECT_FALSE(Abierta());
    }
}

TEST_F(Ventana, AShareAboveOneHundredIsRefusedAndTheOldShareComesBack) {
    FrmTerDatos* f = Abrir();
    Rellenar(f->txtpparti, QStringLiteral("40"));
    mensajes_.Olvidar();
    Rellenar(f->txtpparti, QStringLiteral("100,01"));
    EXPECT_EQ(Mostrados(), std::vector<int>{314});
    EXPECT_EQ(f->txtpparti->text(), "40,00");
    EXPECT_DOUBLE_EQ(oTerDatos().PPARTI(), 40);
    // Leaving it unchanged does not jump to Aceptar.
    f->txtpparti->setFocus(Qt::MouseFocusReason);
    Esperar();
    prueba::CajaDe(f, cajasTer::kNombre)->setFocus(Qt::MouseFocusReason);
    Esperar();
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasTer::kNombre));
}

TEST_F(Ventana, AForeignSubjectLiableIsRefusedAtAceptarWithTheFocusOnItsSwitch) {
    FrmTerDatos* f = Abrir();
    Teclear(f, kDniA);
    QTest::mouseClick(f->chktipodomi, Qt::LeftButton, {}, QPoint(8, f->chktipodomi->height() / 2));
    Esperar();
    EXPECT_EQ(oTerDatos().TIPODOMI(), "E");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajasTer::kDomicilio.via));
    EXPECT_TRUE(prueba::CajaDe(f, cajasTer::kDomicilio.codprov)->Locked());
    EXPECT_TRUE(prueba::CajaDe(f, cajasTer::kDomicilio.codmun)->Locked());
    EXPECT_FALSE(prueba::CajaDe(f, cajasTer::kDomicilio.pais)->Locked());
    EXPECT_FALSE(prueba::CajaDe(f, cajasTer::kDomicilio.nomprov)->Locked());
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.codprov)->text(), "");
    Rellenar(prueba::CajaDe(f, cajasTer::kDomicilio.pais), QStringLiteral("francia"));
    Rellenar(prueba::CajaDe(f, cajasTer::kDomicilio.nomprov), QStringLiteral("landes"));
    Rellenar(prueba::CajaDe(f, cajasTer::kDomicilio.nommun), QStringLiteral("dax"));
    Rellenar(prueba::CajaDe(f, cajasTer::kDomicilio.codpos), QStringLiteral("40100"));
    mensajes_.Olvidar();
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{312});
    EXPECT_EQ(Foco(), f->chktipodomi);
    EXPECT_TRUE(Vivos().empty());
    // The same party as a transferor is accepted.
    QTest::mouseClick(f->optclavest1, Qt::LeftButton, {}, QPoint(8, f->optclavest1->height() / 2));
    Esperar();
    mensajes_.Olvidar();
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Vivos(), std::vector<QString>{QStringLiteral("T1 ") + kDniA});
}

// The boxes keep no marked letter: each is taken as its plain capital instead of being dropped, and
// the party's Aceptar writes the name so into the register.
TEST_F(Ventana, EveryMarkedLetterOfANameIsTakenAsItsPlainCapital) {
    FrmTerDatos* f = Abrir();
    ASSERT_TRUE(f);
    Teclear(f, kDniA);
    Rellenar(prueba::CajaDe(f, cajasTer::kNombre), prueba::kNombreConMarcas);
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kNombre)->text(), prueba::kNombreSinMarcas);
    EXPECT_EQ(oTerDatos().NOMBRET(), prueba::kNombreSinMarcas);
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Mod().Valor("SELECT T02_NOMBREC FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '" + kDniA.toStdString() + "'"),
              prueba::kNombreSinMarcas.toStdString());
}

TEST_F(Ventana, CancelarAfterAnUnknownCodeClosesWithoutOpeningAPickList) {
    FrmTerDatos* f = Abrir();
    prueba::CajaDe(f, cajasTer::kDomicilio.via)->setFocus(Qt::MouseFocusReason);
    Esperar();
    prueba::CajaDe(f, cajasTer::kDomicilio.via)->selectAll();
    Teclas(QStringLiteral("qq"));
    Pulsar(f->cmdCancelar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(oTerDatos().VIAT(), "CL");
}

// The store gives the codes of a province below 10 back without their zeros ("1", "1001"): a stored
// party of such a province, changed, and a new party filled from a taxpayer of one are accepted as
// they stand.
TEST_F(Ventana, APartyOfAProvinceCodedBelowTenIsAcceptedAsItStands) {
    Guardada('S', "RUIZ LOPEZ ANE", "'N', '', 1, '', 1001, 0, 'VITORIA'");
    auto* f = DesdeLista();
    ASSERT_TRUE(f);
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.codprov)->text(), "01");
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.codpos)->text(), "01001");
    Rellenar(prueba::CajaDe(f, cajasTer::kNombre), QStringLiteral("ruiz lopez ane maria"));
    // Passing through the province box keeps the province, and the municipality with it.
    prueba::CajaDe(f, cajasTer::kDomicilio.codprov)->setFocus(Qt::MouseFocusReason);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.nommun)->text(), "VITORIA");
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kNombre)->text(), "RUIZ LOPEZ ANE MARIA");
    EXPECT_EQ(oTerDatos().NOMBRET(), "RUIZ LOPEZ ANE MARIA");
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_FALSE(Abierta()) << "an existing party accepted goes back to the list";
    EXPECT_EQ(Mod().Valor("SELECT T02_NOMBREC FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 3"), "RUIZ LOPEZ ANE MARIA");
    ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
    Esperar();

    // A new party takes the taxpayer's address from the register by the identity number.
    colSujetosPasivos().Nothing();
    f = Abrir();
    Rellenar(prueba::CajaDe(f, cajasTer::kDni), kDniB);
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.codpos)->text(), "01001");
    Rellenar(f->txtpparti, QStringLiteral("100"));
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_EQ(Vivos(), std::vector<QString>{QStringLiteral("S1 ") + kDniB});
}

// A foreign postal code is no Spanish one: a stored foreign transferor and a new party filled from
// a foreign taxpayer show it, hold it and store it as it was typed ("1900", never "01900").
// The identity number of a party already accepted is closed: grey, out of the tab order, and a
// click into it moves the user on.
TEST_F(Ventana, AnAcceptedPartysIdentityNumberIsClosedAndAClickOnItMovesOn) {
    Guardada('S', "RUIZ LOPEZ ANE", "'N', '', 1, '', 1001, 0, 'VITORIA'");
    auto* f = DesdeLista();
    ASSERT_TRUE(f);
    EXPECT_TRUE(prueba::CajaDe(f, cajasTer::kDni)->Locked());
    EXPECT_FALSE(prueba::CajaDe(f, cajasTer::kDni)->TabStop());
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDni)->BackColor(), ui::ColorBloqueado);
    prueba::CajaDe(f, cajasTer::kDni)->setFocus(Qt::MouseFocusReason);
    Esperar();
    EXPECT_NE(Foco(), prueba::CajaDe(f, cajasTer::kDni));
    EXPECT_EQ(oTerDatos().DNIT(), kDniB);
    // Closed here, the form goes back to the list it came from while the test still runs.
    ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
    Esperar();
}

TEST_F(Ventana, AForeignPostalCodeGainsNoZeros) {
    ASSERT_EQ(Guardada('T', "DUPONT MARIE", "'E', 'FRANCIA', 0, 'LANDES', 1900, 0, 'BAYONNE'").second, 1);
    EXPECT_EQ(colTransmitentes().BuscarCST(1)->CODPOS(), "1900");
    auto* f = DesdeLista();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->chktipodomi->isChecked());
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.codpos)->text(), "1900");
    EXPECT_EQ(oTerDatos().CODPOST(), "1900");
    Rellenar(prueba::CajaDe(f, cajasTer::kNombre), QStringLiteral("dupont marie claire"));
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_EQ(Mod().Valor("SELECT T02_CODPOSC FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 3"), "1900");
    EXPECT_EQ(colTransmitentes().BuscarCST(1)->CODPOS(), "1900");
    ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
    Esperar();

    // A new party takes the taxpayer's address from the register by the identity number.
    colTransmitentes().Nothing();
    f = Abrir();
    Rellenar(prueba::CajaDe(f, cajasTer::kDni), kDniB);
    EXPECT_EQ(prueba::CajaDe(f, cajasTer::kDomicilio.codpos)->text(), "1900");
    EXPECT_EQ(oTerDatos().CODPOST(), "1900");
}

TEST_F(Ventana, NoTextIsClippedAndScreenshots) {
    Contribuyente(7, kDniA);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        colSujetosPasivos().Nothing();
        FrmTerDatos* f = Abrir();
        Teclear(f, QStringLiteral("11111111H"));
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << idioma;
        const QString nombre = *idioma == 'C' ? QStringLiteral("interviniente-castellano") : QStringLiteral("interviniente-euskera");
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
        Pulsar(f->cmdAceptar);
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << idioma << " accepted";
        f->Descargar();
        Esperar();
    }
}

// The share box holds at most three whole digits, so it has no thousands: the main keyboard's
// point, the keypad's decimal key ('|') and the comma all give its decimals. Once left, the box
// shows the share, the party record holds it, and Aceptar hands it to the declaration's parties.
TEST_F(Ventana, AShareTakesItsDecimalsFromThePointTheKeypadOrTheComma) {
    struct Caso {
        const char* teclas;
        const char* texto;
        double parte;
    };
    const Caso casos[] = {{"33.33", "33,33", 33.33}, {"33|33", "33,33", 33.33}, {"33,33", "33,33", 33.33},
                          {",5", "0,50", 0.5},       {"12.5", "12,50", 12.5},   {"100", "100,00", 100}};
    FrmTerDatos* f = Abrir();
    ASSERT_TRUE(f);
    Teclear(f, kDniA);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        f->txtpparti->setFocus(Qt::MouseFocusReason);
        Esperar();
        f->txtpparti->selectAll();
        for (const char* k = c.teclas; *k; ++k) {
            if (*k == '|') QTest::keyClick(f->txtpparti, Qt::Key_Period, Qt::KeypadModifier);
            else QTest::keyClick(f->txtpparti, *k);
        }
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(f->txtpparti->text().toStdString(), c.texto);
        EXPECT_DOUBLE_EQ(oTerDatos().PPARTI(), c.parte);
    }
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    ASSERT_EQ(Vivos(), std::vector<QString>{QStringLiteral("S1 ") + kDniA});
    EXPECT_DOUBLE_EQ(colSujetosPasivos().Vivos().front()->PORCEN(), 100);
}

}  // namespace
