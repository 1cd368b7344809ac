// The 60A/60S/60T entry form as a user meets it: opened from the menu and the lists, typed into,
// left with Tab and Enter, its options and lists chosen, handed over to the party screens and
// back, accepted, cancelled with the mouse and with Escape.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>

#include "Ventana60X.h"
#include "cliente/ventanas/Salidas.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/Numeros.h"
#include "comun/Sqlite.h"
#include "ui/Boton.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
#include "vb/Conversion.h"

namespace {

using prueba::Esperar;

class Ventana : public prueba::Ventana60X {
protected:
    // Three taxpayers of the register, for the parties.
    void Padron() {
        Sqlite f = Mod();
        for (int32_t k = 1; k <= 3; ++k) partes::ContribuyenteDirecto(f, k, kDni[k - 1].toStdString(), 0, 0);
    }
    // The party screen adds two subjects liable and a transferor and comes back.
    static void Intervinientes(FrmDeclaracion60X* f) {
        Pulsar(f->CmdTerceros);
        ASSERT_TRUE(Abierta("FrmTerDatos"));
        Abierta("FrmTerDatos")->Volver(QStringLiteral("P"), [] {
            colSujetosPasivos().Add(Parte(1, kDni[0], QStringLiteral("A"), 1, 50));
            colSujetosPasivos().Add(Parte(2, kDni[1], QStringLiteral("A"), 2, 50));
            colTransmitentes().Add(Parte(1, kDni[2], QStringLiteral("A"), 3, 100));
            oDecDatos60x().DNISP(kDni[0]);
            oDecDatos60x().NOMBRESP(QStringLiteral("NOMBRE ") + kDni[0]);
        });
        Esperar();
    }
    // A new 60A mortgage of 2010 typed in, with its self-assessment.
    FrmDeclaracion60X* Teclear() {
        FrmDeclaracion60X* f = Nueva();
        Teclas(QStringLiteral("15062010"));
        Tecla(Qt::Key_Return);
        Rellenar(f->txtreferencia, QStringLiteral("ref-1"));
        Concepto(f, "203");
        Tecla(Qt::Key_Tab);
        Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("garcia notario"));
        Rellenar(prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1234"));
        Rellenar(prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("finca en la calle mayor"));
        Rellenar(prueba::CajaDe(f, cajas60x::kRefcat[0]), QStringLiteral("1234567"));
        Rellenar(prueba::CajaDe(f, cajas60x::kValord), QStringLiteral("1000"));
        Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("1200,50"));
        return f;
    }

    inline static const QString kDni[] = {QStringLiteral("11111111H"), QStringLiteral("22222222J"), QStringLiteral("44444444A")};
};

// The buttons that lead to a screen that is not part of the program are closed, not faked: the print
// window is taken out of the program for this test.
TEST_F(Ventana, ButtonsToScreensNotYetInTheProgramAreClosed) {
    ui::Formularios().QuitarPantalla(QStringLiteral("FrmImOf"));
    ASSERT_FALSE(ui::Formularios().PantallaRegistrada(QStringLiteral("FrmImOf")));
    FrmDeclaracion60X* f = Nueva();
    EXPECT_FALSE(f->cmdimprimir->isEnabled());
    EXPECT_TRUE(f->CmdPresentador->isEnabled());
    EXPECT_TRUE(f->CmdTerceros->isEnabled());
    EXPECT_TRUE(f->cmdAceptar->isEnabled());
}

TEST_F(Ventana, ANewDeclarationIsTypedComputedSavedAndReopenedAsTyped) {
    Padron();
    prueba::Ventana60X::Registrar("FrmTerDatos");
    FrmDeclaracion60X* f = Nueva();
    ASSERT_TRUE(f);
    EXPECT_FALSE(m_->mnuDeclaracion->menuAction()->isEnabled());
    EXPECT_EQ(Foco(), f->txtfechadt);
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kModelo)->text(), "60A");
    EXPECT_EQ(f->txtfechadt->Text(), "__/__/____");
    EXPECT_EQ(f->cmbconcepto->count(), 0);
    EXPECT_TRUE(f->optmoneda[1]->isChecked());
    EXPECT_FALSE(f->optmoneda[0]->isEnabled());
    // Enter moves on as Tab does.
    Teclas(QStringLiteral("15062010"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(oDecDatos60x().FECHADEV(), 20100615);
    EXPECT_EQ(Foco(), f->txtreferencia);
    EXPECT_GT(f->cmbconcepto->count(), 5);
    Teclas(QStringLiteral("ref-1"));
    Tecla(Qt::Key_Return);
    EXPECT_EQ(oDecDatos60x().Referencia(), "REF-1");
    // The currency options are closed to a new declaration: Tab goes on to the concept.
    EXPECT_EQ(Foco(), f->cmbconcepto) << NombreFoco();
    Concepto(f, "203");
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(oDecDatos60x().CODCON(), "HIP");
    EXPECT_EQ(f->txttipoimp->text(), "0,50");
    EXPECT_TRUE(f->txttipoimp->isVisible());
    EXPECT_FALSE(f->cmbtipoimp->isVisible());
    // A public document: the notary and protocol are open.
    EXPECT_TRUE(f->opttipodoc[0]->isChecked());
    EXPECT_FALSE(f->FraTipoDoc->isEnabled());
    Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("garcia notario"));
    Rellenar(prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1234"));
    Rellenar(prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("finca en la calle mayor"));
    Rellenar(prueba::CajaDe(f, cajas60x::kRefcat[0]), QStringLiteral("1234567"));
    Rellenar(prueba::CajaDe(f, cajas60x::kValord), QStringLiteral("1000"));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kValord)->text(), "1.000,00");
    EXPECT_EQ(oDecDatos60x().VALORD().Doble(), 100000);
    Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("1200,50"));
    // A new base recomputes at once and sends the user to the reduction.
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas60x::kPorred));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "1.200,50");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasel)->text(), "1.200,50");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text(), "6,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "6,00");
    EXPECT_FALSE(prueba::CajaDe(f, cajas60x::kPorbon)->Locked());
    Teclas(QStringLiteral("10"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kPorred)->text(), "10,00");
    Rellenar(prueba::CajaDe(f, cajas60x::kBeneficio), QStringLiteral("vivienda habitual"));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kImpred)->text(), "120,05");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasel)->text(), "1.080,45");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text(), "5,40");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "5,40");
    // Amounts stand at the right of their boxes, the total in bold.
    EXPECT_TRUE(prueba::CajaDe(f, cajas60x::kTotal)->alignment() & Qt::AlignRight);
    EXPECT_TRUE(prueba::CajaDe(f, cajas60x::kTotal)->font().bold());

    // Aceptar without parties: the party rule stops it and the form stays.
    Pulsar(f->cmdAceptar);
    EXPECT_FALSE(mensajes_.Mostrados().empty());
    EXPECT_EQ(Forma(), f);
    mensajes_.Olvidar();
    // The parties are entered on the party screen, which hands the declaration back.
    Intervinientes(f);
    f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(oDecDatos60x().LISTA(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNombreSujeto)->text(), "NOMBRE 11111111H");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "5,40");
    EXPECT_EQ(f->cmbconcepto->currentText().right(5), "-203-");
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_FALSE(Forma());
    EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled());
    const std::string csde = Mod().Valor("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA");
    EXPECT_EQ(vb::CDbl(Mod().Valor("SELECT T03_TOTAL FROM T03_COMUNDECLA WHERE T03_CSDE = " + csde)), 540);
    EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T06_TERCEROS WHERE T06_CSDE = " + csde), "3");

    // Reopened from the recent declarations of the main window, it shows what was typed.
    m_->mnuDeclaracion->popup(m_->mapToGlobal(QPoint(0, 0)));
    Esperar();
    m_->mnuDeclaracion->hide();
    m_->d[0]->trigger();
    Esperar();
    f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtfechadt->Text(), "15/06/2010");
    EXPECT_EQ(f->txtreferencia->text(), "REF-1");
    EXPECT_EQ(f->cmbconcepto->currentText().right(5), "-203-");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNotario)->text(), "GARCIA NOTARIO");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kIdentificacion[0])->text(), "FINCA EN LA CALLE MAYOR");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kRefcat[0])->text(), "1234567");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kValord)->text(), "1.000,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "1.200,50");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kPorred)->text(), "10,00");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kTotal)->text(), "5,40");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kDniSujeto)->text(), "11111111H");
    // Nothing changed: Aceptar closes without a message.
    Pulsar(f->cmdAceptar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Forma());
}

// A recent declaration that another copy of the program deleted since the menu was filled opens
// nothing: the user is told in his language that it no longer exists, and it leaves the menu.
TEST_F(Ventana, ARecentDeclarationDeletedMeanwhileIsSaidToBeGoneAndLeavesTheMenu) {
    struct Caso {
        const char* idioma;
        const char* dicho;
    };
    const Caso casos[] = {
        {"C", "La declaración ya no existe en la base de datos; puede haberla eliminado otra copia del programa."},
        {"E", "Aitorpena jada ez dago datu-basean; programaren beste kopia batek ezabatu ahal izan du."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        const int32_t queda = Guardada(20100615), borrada = Guardada(20100616);
        HabilitarMenus();
        Esperar();
        ASSERT_TRUE(m_->d[0]->text().startsWith(QString::number(borrada) + QStringLiteral(" - 60A")));
        Mod().Ejecutar("DELETE FROM T04_60XDECLA WHERE T04_CSDE = " + std::to_string(borrada));
        Mod().Ejecutar("DELETE FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(borrada));
        mensajes_.Olvidar();
        ASSERT_TRUE(prueba::ElegirMenu(m_->d[0]));
        EXPECT_FALSE(Forma());
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        EXPECT_EQ(mensajes_.Mostrados()[0].texto, QString::fromUtf8(c.dicho));
        EXPECT_TRUE(m_->d[0]->isVisible());
        EXPECT_TRUE(m_->d[0]->text().startsWith(QString::number(queda) + QStringLiteral(" - 60A")));
        for (size_t i = 1; i < m_->d.size(); ++i) EXPECT_FALSE(m_->d[i]->isVisible()) << i;
        EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled());
        Mod().Ejecutar("DELETE FROM T04_60XDECLA");
        Mod().Ejecutar("DELETE FROM T03_COMUNDECLA");
    }
}

TEST_F(Ventana, ACopyOfAPesetaDeclarationOf2001IsInEuros) {
    const int32_t csde = Guardada(20010615, "P", 100000, 120000);
    FrmDeclaracion60X* f = Abrir("D", csde);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->optmoneda[1]->isChecked());
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kValord)->text(), "601,01");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "721,21");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text(), "3,61");
    EXPECT_EQ(oDecDatos60x().MONEDA(), "E");
    EXPECT_EQ(oDecDatos60x().CSDE(), 0);
    // Dated again in 2001, the copy may be kept in pesetas: the other currency empties the amounts.
    Rellenar(f->txtfechadt, QStringLiteral("16062001"));
    ASSERT_TRUE(f->optmoneda[0]->isEnabled());
    Pulsar(f->optmoneda[0]);
    EXPECT_EQ(oDecDatos60x().MONEDA(), "P");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kValord)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "");
    Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("120000"));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "120.000");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text(), "600");
    // The stored declaration stays as it was.
    EXPECT_EQ(Mod().Valor("SELECT T03_MONEDA FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(csde)), "P");
}

TEST_F(Ventana, ABaseBelowTheDeclaredValueIsRefusedAndTheOldBaseComesBack) {
    FrmDeclaracion60X* f = Teclear();
    ASSERT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "1.200,50");
    Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("900"));
    EXPECT_EQ(Mostrados(), std::vector<int>{166});
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "1.200,50");
    EXPECT_EQ(oDecDatos60x().BASEI().Doble(), 120050);
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas60x::kBasei));
    // A declared value above the base is refused the same way.
    mensajes_.Olvidar();
    Rellenar(prueba::CajaDe(f, cajas60x::kValord), QStringLiteral("2000"));
    EXPECT_EQ(Mostrados(), std::vector<int>{171});
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kValord)->text(), "1.000,00");
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas60x::kValord));
    // A press on Cancelar leaves a wrong base unchecked: the form closes without a message.
    mensajes_.Olvidar();
    prueba::CajaDe(f, cajas60x::kBasei)->setFocus(Qt::MouseFocusReason);
    prueba::CajaDe(f, cajas60x::kBasei)->selectAll();
    Teclas(QStringLiteral("5"));
    Pulsar(f->cmdCancelar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Forma());
    EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T03_COMUNDECLA"), "0");
}

// A base typed below the declared value and left by a press of a button: the message comes, the
// old base comes back and the user stays on the box; the press does not save, print or hand over.
TEST_F(Ventana, ARefusedBaseStopsTheButtonThatTookTheFocusFromIt) {
    Padron();
    prueba::Ventana60X::Registrar("FrmTerDatos");
    FrmDeclaracion60X* f = Teclear();
    Intervinientes(f);
    f = Forma();
    ASSERT_TRUE(f);
    mensajes_.Olvidar();
    const std::vector<std::pair<const char*, std::function<void(FrmDeclaracion60X*)>>> salidas = {
        {"click on Aceptar", [](FrmDeclaracion60X* g) { Pulsar(g->cmdAceptar); }},
        {"Alt+A", [](FrmDeclaracion60X*) { Tecla(Qt::Key_A, Qt::AltModifier); }},
        {"click on Intervinientes", [](FrmDeclaracion60X* g) { Pulsar(g->CmdTerceros); }},
    };
    for (const auto& [salida, salir] : salidas) {
        SCOPED_TRACE(salida);
        prueba::CajaDe(f, cajas60x::kBasei)->setFocus(Qt::MouseFocusReason);
        Esperar();
        prueba::CajaDe(f, cajas60x::kBasei)->selectAll();
        Teclas(QStringLiteral("900"));
        salir(f);
        EXPECT_EQ(Mostrados(), std::vector<int>{166});
        mensajes_.Olvidar();
        ASSERT_EQ(Forma(), f);
        EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "1.200,50");
        EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas60x::kBasei));
        EXPECT_EQ(Mod().Valor("SELECT COUNT(*) FROM T03_COMUNDECLA"), "0");
    }
    // Refused on Tab, then put right and left by Alt+A: Aceptar saves.
    Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("900"));
    EXPECT_EQ(Mostrados(), std::vector<int>{166});
    mensajes_.Olvidar();
    ASSERT_EQ(Foco(), prueba::CajaDe(f, cajas60x::kBasei));
    prueba::CajaDe(f, cajas60x::kBasei)->selectAll();
    Teclas(QStringLiteral("1500"));
    Tecla(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_FALSE(Forma());
    EXPECT_EQ(vb::CDbl(Mod().Valor("SELECT T04_BASEI FROM T04_60XDECLA")), 150000);
}

// The amount and percentage boxes refuse a key that does not fit and every key after it that
// does not fit either; a refused key leaves the selection, so what is typed next replaces it.
TEST_F(Ventana, KeysTheAmountBoxesRefuseLeaveThemAsTheyWere) {
    FrmDeclaracion60X* f = Teclear();
    Rellenar(prueba::CajaDe(f, cajas60x::kPorred), QStringLiteral("12,345,6"));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kPorred)->text(), "12,34");
    EXPECT_EQ(oDecDatos60x().PORRED(), 12.34);
    Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral(" 1500"));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "1.500,00");
    EXPECT_EQ(oDecDatos60x().BASEI().Doble(), 150000);
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kImpred)->text(), "185,10");
    EXPECT_EQ(Mostrados(), std::vector<int>{});
}

TEST_F(Ventana, APrivateDocumentEmptiesAndClosesTheNotaryAndTheProtocol) {
    FrmDeclaracion60X* f = Nueva("60T");
    Teclas(QStringLiteral("15062010"));
    Tecla(Qt::Key_Tab);
    Concepto(f, "101");
    Tecla(Qt::Key_Tab);
    // The concept lets the user choose the document.
    EXPECT_TRUE(f->FraTipoDoc->isEnabled());
    Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("notario"));
    Rellenar(prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("77"));
    Pulsar(f->opttipodoc[1]);
    EXPECT_EQ(oDecDatos60x().TIPODOC(), "2");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNotario)->text(), "");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kProtocolo)->text(), "");
    EXPECT_TRUE(prueba::CajaDe(f, cajas60x::kNotario)->Locked());
    EXPECT_FALSE(prueba::CajaDe(f, cajas60x::kNotario)->TabStop());
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNotario)->BackColor(), ui::ColorBloqueado);
    // A click into the closed box passes the focus on, to the next box open to the user and no
    // further.
    prueba::CajaDe(f, cajas60x::kNotario)->setFocus(Qt::MouseFocusReason);
    Esperar();
    EXPECT_NE(Foco(), prueba::CajaDe(f, cajas60x::kNotario));
    EXPECT_EQ(Foco(), prueba::CajaDe(f, cajas60x::kIdentificacion[0]));
    Pulsar(f->opttipodoc[0]);
    EXPECT_EQ(oDecDatos60x().TIPODOC(), "1");
    EXPECT_FALSE(prueba::CajaDe(f, cajas60x::kNotario)->Locked());
    EXPECT_EQ(oDecDatos60x().NOTFED(), "");
}

TEST_F(Ventana, TheConceptBannerShowsOnlyForAConceptChosenWithItsDate) {
    struct Caso {
        const char* idioma;
        const char* fecha;
        const char* codext;
        bool castellano, euskera;
    };
    const Caso casos[] = {
        {"C", "15062008", "104", false, false},  // TUA before 2009
        {"C", "15062009", "104", true, false},   // TUA from 2009, in the user's language
        {"C", "15062009", "105", false, false},  // TUB needs 2010
        {"C", "15062010", "105", true, false},
        {"E", "20090615", "104", false, true},
    };
    for (const Caso& c : casos) {
        Idioma(c.idioma);
        FrmDeclaracion60X* f = Nueva("60T");
        Teclas(QLatin1String(c.fecha));
        Tecla(Qt::Key_Tab);
        Concepto(f, c.codext);
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(m_->picTUACas->isVisible(), c.castellano) << c.fecha << " " << c.codext;
        EXPECT_EQ(m_->pictua->isVisible(), c.euskera) << c.fecha << " " << c.codext;
        Pulsar(f->cmdCancelar);
        EXPECT_FALSE(m_->picTUACas->isVisible());
        EXPECT_FALSE(m_->pictua->isVisible());
    }
    // A stored TUA declaration opened again shows no banner until its concept is chosen.
    Idioma("C");
    namespace D60 = SvrQuelva::vBufferDeclaracion60X;
    vb::Variant b = partes::Declaracion60A(0, "TUA", "SUJETO", "12345678Z", 20100101);
    b(D60::MODELO) = "60T";
    b(D60::CODCON) = "TUA";
    FrmDeclaracion60X* f = Abrir("C", oDecDatos60x().GuardarDeclaracion(b), "", "60T");
    EXPECT_EQ(f->cmbconcepto->currentText().right(5), "-104-");
    EXPECT_FALSE(m_->picTUACas->isVisible());
}

// A click on the concept list's arrow drops the list down, with no message; a text that matches no
// concept is refused when the list is left.
TEST_F(Ventana, TheConceptListDropsDownOnAClickOfItsArrowAndRefusesAnUnknownTextWhenLeft) {
    FrmDeclaracion60X* f = Nueva();
    Teclas(QStringLiteral("15062010"));
    Tecla(Qt::Key_Tab);
    Teclas(QStringLiteral("ref-1"));
    ui::Combo* lista = f->cmbconcepto;
    QTest::mouseClick(lista, Qt::LeftButton, {}, QPoint(lista->width() - 6, lista->height() / 2));
    Esperar();
    EXPECT_TRUE(lista->view()->isVisible());
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_EQ(oDecDatos60x().Referencia(), "REF-1");
    QTest::keyClick(lista->view(), Qt::Key_Escape);
    Esperar();
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(Foco(), lista);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    Teclas(QStringLiteral("zzz"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Mostrados(), std::vector<int>{145});
    EXPECT_EQ(Foco(), lista);
}

// An accrual date from 1990 to 1997 is allowed, but its concept table has no concepts: the empty
// concept list holds the user going on (message 145) and lets them go back without it, with
// Shift+Tab through the reference or with a click in the date box, so that the date can be put
// right; a later date then fills the list.
TEST_F(Ventana, GoingBackToTheDateFromAListWithoutConceptsAsksNothing) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma);
        const bool euskera = *idioma == 'E';
        FrmDeclaracion60X* f = Nueva();
        Teclas(euskera ? QStringLiteral("19950615") : QStringLiteral("15061995"));
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), f->txtreferencia);
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), f->cmbconcepto);
        ASSERT_LE(f->cmbconcepto->count(), 1);
        mensajes_.Olvidar();
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Mostrados(), std::vector<int>{145});
        EXPECT_EQ(Foco(), f->cmbconcepto);
        mensajes_.Olvidar();
        Tecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Mostrados(), std::vector<int>{});
        EXPECT_EQ(Foco(), f->txtreferencia);
        Tecla(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Foco(), f->txtfechadt);
        // Back in the list, a click in the date box.
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), f->cmbconcepto);
        QTest::mouseClick(f->txtfechadt, Qt::LeftButton);
        Esperar();
        EXPECT_EQ(Mostrados(), std::vector<int>{});
        EXPECT_EQ(Foco(), f->txtfechadt);
        f->txtfechadt->selectAll();
        Teclas(euskera ? QStringLiteral("20100615") : QStringLiteral("15062010"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Mostrados(), std::vector<int>{});
        EXPECT_EQ(oDecDatos60x().FECHADEV(), 20100615);
        EXPECT_GT(f->cmbconcepto->count(), 5);
        Pulsar(f->cmdCancelar);
    }
}

TEST_F(Ventana, InBasqueTheCaptionsAreBasqueAndTheDateIsTypedYearFirst) {
    Idioma("E");
    FrmDeclaracion60X* f = Nueva("60S");
    EXPECT_EQ(f->Caption(), "Aitorpen datuak");
    EXPECT_EQ(f->lblidentificacion[0]->text(), "Eragiketaren");
    EXPECT_EQ(f->lblidentificacion[1]->text(), "identifikazioa:");
    EXPECT_EQ(f->cmdCancelar->text(), "&Utzi");
    EXPECT_EQ(f->FraMoneda->title(), "Moneta");
    EXPECT_EQ(f->FraTipoDoc->title(), "Agiri mota");
    EXPECT_EQ(f->txtfechadt->Text(), "____/__/__");
    Teclas(QStringLiteral("20100615"));
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(oDecDatos60x().FECHADEV(), 20100615);
    EXPECT_EQ(f->txtfechadt->Text(), "2010/06/15");
    // A wrong date is refused with the Basque message and the box keeps the focus.
    Rellenar(f->txtfechadt, QStringLiteral("20101345"));
    EXPECT_EQ(Mostrados(), std::vector<int>{140});
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, "Sortzapen data okerra da");
    EXPECT_EQ(f->txtfechadt->Text(), "2010/06/15");
    EXPECT_EQ(Foco(), f->txtfechadt);
    f->Descargar();
    Esperar();
    // The 60A names the act.
    Idioma("C");
    f = Nueva("60A");
    EXPECT_EQ(f->lblidentificacion[0]->text(), "Identificación del");
    EXPECT_EQ(f->lblidentificacion[1]->text(), "Acto Jurídico:");
    EXPECT_EQ(f->FraMoneda->title(), "Moneda");
    EXPECT_EQ(f->FraTipoDoc->title(), "Tipo Documento");
}

// A blank date cannot be left: it is outside the dates allowed, and the focus comes back. Escape,
// or a click on Cancelar, closes the form without a check.
TEST_F(Ventana, ABlankDateKeepsTheFocusAndEscapeCloses) {
    FrmDeclaracion60X* f = Nueva();
    EXPECT_EQ(Foco(), f->txtfechadt);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].texto, "La Fecha de Devengo no puede ser anterior al 01/01/1990\r\n ni posterior al 31/12/2030");
    EXPECT_EQ(Foco(), f->txtfechadt);
    EXPECT_EQ(f->txtfechadt->Text(), "__/__/____");
    mensajes_.Olvidar();
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Forma());
    EXPECT_TRUE(m_->mnuDeclaracion->menuAction()->isEnabled());
    f = Nueva();
    Pulsar(f->cmdCancelar);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(Forma());
}

// The form reads the model's concept table as it opens, and its boxes take their values from it:
// with the reference database gone once the form is open, a date and a concept typed in its list
// are taken, the concept by the Escape that closes the form. A table that cannot be read at
// opening is told, and no form stays.
TEST_F(Ventana, TheDateAndTheConceptAreTakenFromTheTableReadAtOpening) {
    const QString referencia = Valores().RutaBDLec;
    const QString perdida = QString::fromStdString(bases_.Ruta("no-esta.mdb"));
    Valores().RutaBDLec = perdida;
    EXPECT_FALSE(Nueva());
    EXPECT_EQ(mensajes_.Mostrados().size(), 1u);
    Valores().RutaBDLec = referencia;
    FrmDeclaracion60X* f = Nueva();
    ASSERT_TRUE(f);
    Valores().RutaBDLec = perdida;
    mensajes_.Olvidar();
    Teclas(QStringLiteral("15062010"));
    Tecla(Qt::Key_Tab);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), f->cmbconcepto);
    EXPECT_EQ(f->cmbconcepto->count(), 8);
    // Typing drops the list down: the first Escape puts it away, the second closes the form.
    Teclas(QStringLiteral("letras de cambio-207-"));
    Tecla(Qt::Key_Escape);
    ASSERT_FALSE(f->cmbconcepto->view()->isVisible());
    mensajes_.Responder(ui::mb::Yes);
    Tecla(Qt::Key_Escape);
    // Only the question about the changes.
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].icono(), ui::mb::Question);
    EXPECT_FALSE(Forma());
    EXPECT_EQ(oDecDatos60x().FECHACON(), 20090101);
    EXPECT_EQ(oDecDatos60x().CODCON(), "LET");
    Valores().RutaBDLec = referencia;
}

// Tab visits the fields in the order of the paper form and passes over what only shows.
TEST_F(Ventana, TheTabOrder) {
    prueba::Ventana60X::Registrar("FrmTerDatos");
    prueba::Ventana60X::Registrar("FrmPreSeleccion");
    prueba::Ventana60X::Registrar("FrmImOf");
    FrmDeclaracion60X* f = Teclear();
    f->txtfechadt->setFocus(Qt::TabFocusReason);
    Esperar();
    const std::vector<QWidget*> orden = {f->txtfechadt,
                                         f->txtreferencia,
                                         f->cmbconcepto,
                                         prueba::CajaDe(f, cajas60x::kNotario),
                                         prueba::CajaDe(f, cajas60x::kProtocolo),
                                         prueba::CajaDe(f, cajas60x::kIdentificacion[0]),
                                         prueba::CajaDe(f, cajas60x::kIdentificacion[1]),
                                         prueba::CajaDe(f, cajas60x::kRefcat[0]),
                                         prueba::CajaDe(f, cajas60x::kRefcat[1]),
                                         prueba::CajaDe(f, cajas60x::kRefcat[2]),
                                         prueba::CajaDe(f, cajas60x::kRecibi[0]),
                                         prueba::CajaDe(f, cajas60x::kRecibi[1]),
                                         prueba::CajaDe(f, cajas60x::kRecibi[2]),
                                         prueba::CajaDe(f, cajas60x::kValord),
                                         f->chkexento,
                                         f->chknosujeto,
                                         prueba::CajaDe(f, cajas60x::kBeneficio),
                                         prueba::CajaDe(f, cajas60x::kBasei),
                                         prueba::CajaDe(f, cajas60x::kPorred),
                                         prueba::CajaDe(f, cajas60x::kPorbon),
                                         f->CmdPresentador,
                                         f->CmdTerceros,
                                         f->cmdAceptar,
                                         f->cmdCancelar,
                                         f->cmdimprimir,
                                         f->txtfechadt};
    for (size_t i = 0; i + 1 < orden.size(); ++i) {
        ASSERT_EQ(Foco(), orden[i]) << i << " " << NombreFoco();
        Tecla(Qt::Key_Tab);
    }
    EXPECT_EQ(Foco(), orden.back());
    // Shift+Tab onto a closed box passes the focus forward again.
    prueba::CajaDe(f, cajas60x::kValord)->setFocus(Qt::TabFocusReason);
    Esperar();
    Pulsar(f->chkexento);
    EXPECT_TRUE(prueba::CajaDe(f, cajas60x::kBasei)->Locked());
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kBasei)->text(), "");
    EXPECT_TRUE(prueba::CajaDe(f, cajas60x::kPorred)->Locked());
    prueba::CajaDe(f, cajas60x::kPorred)->setFocus(Qt::BacktabFocusReason);
    Esperar();
    EXPECT_NE(Foco(), prueba::CajaDe(f, cajas60x::kPorred));
    EXPECT_NE(Foco(), prueba::CajaDe(f, cajas60x::kBasei));
}

// The hand-overs: LISTA gets its "T" while another screen is open and loses it on the way back;
// the print dialog gives the declaration back unchanged, the presenter selection changed.
TEST_F(Ventana, HandOversToOtherScreensAndBack) {
    prueba::Ventana60X::Registrar("FrmTerDatos");
    prueba::Ventana60X::Registrar("FrmTerLista");
    prueba::Ventana60X::Registrar("FrmPreSeleccion");
    prueba::Ventana60X::Registrar("FrmImOf");
    const int32_t csde = Guardada(20100615);
    FrmDeclaracion60X* f = Abrir("C", csde, "P");
    Pulsar(f->CmdPresentador);
    ASSERT_TRUE(Abierta("FrmPreSeleccion"));
    EXPECT_FALSE(Forma());
    EXPECT_EQ(oDecDatos60x().LISTA(), "PT");
    Abierta("FrmPreSeleccion")->Volver(QStringLiteral("P"), [] {
        oDecDatos60x().CSPR(7);
        oDecDatos60x().NOMBREPR(QStringLiteral("GESTORIA"));
        oDecDatos60x().DNIPR(QStringLiteral("33333333P"));
    });
    Esperar();
    f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(oDecDatos60x().LISTA(), "P");
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNombrePresentador)->text(), "GESTORIA");
    EXPECT_TRUE(f->chkConPresentador->isChecked());
    EXPECT_TRUE(f->chkConPresentador->isEnabled());
    // Unticked, the declaration has no presenter.
    Pulsar(f->chkConPresentador);
    EXPECT_EQ(oDecDatos60x().CSPR(), 0);
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNombrePresentador)->text(), "");
    EXPECT_FALSE(f->chkConPresentador->isEnabled());
    // The first party goes to the party form, ready for a new party of this model.
    Pulsar(f->CmdTerceros);
    ASSERT_TRUE(Abierta("FrmTerDatos"));
    EXPECT_EQ(oTerDatos().ENTRADA(), "D");
    EXPECT_EQ(oTerDatos().LISTA(), "");
    EXPECT_EQ(oTerDatos().MODELO(), "60A");
    Abierta("FrmTerDatos")->Volver(QStringLiteral("P"), [] { colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H"), QStringLiteral("A"))); });
    Esperar();
    f = Forma();
    ASSERT_TRUE(f);
    // With parties, the party list, which starts afresh.
    Pulsar(f->CmdTerceros);
    ASSERT_TRUE(Abierta("FrmTerLista"));
    EXPECT_EQ(oTerLista().ENTRADA(), "A");
    EXPECT_EQ(oTerLista().MODELO(), "60A");
    Abierta("FrmTerLista")->Volver(QStringLiteral("P"));
    Esperar();
    f = Forma();
    ASSERT_TRUE(f);
    EXPECT_EQ(oDecDatos60x().LISTA(), "P");
    // Imprimir of a changed declaration asks first; No keeps the form and its focus on the button.
    mensajes_.Responder(ui::mb::No);
    Pulsar(f->cmdimprimir);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.startsWith(LoadResString(169)));
    EXPECT_EQ(Forma(), f);
    EXPECT_EQ(Foco(), f->cmdimprimir);
}

// A key typed into the concept or the rate list drops the whole list down, and what is typed goes
// on into the list's text. The rates are written with a decimal comma, as every number: "0,5"
// typed is the rate of half a percent.
TEST_F(Ventana, AKeyDropsTheWholeListDownAndTheRatesHaveADecimalComma) {
    Padron();
    prueba::Ventana60X::Registrar("FrmTerDatos");
    FrmDeclaracion60X* f = Nueva();
    Teclas(QStringLiteral("15062005"));
    Tecla(Qt::Key_Tab);
    // A key typed into a list: the list's own drop-down opens, with every entry.
    const auto teclear = [](ui::Combo* lista, const char* teclas) {
        lista->setFocus(Qt::MouseFocusReason);
        Esperar();
        lista->lineEdit()->selectAll();
        for (const char* c = teclas; *c; ++c) {
            QTest::keyClick(Foco(), *c);
            Esperar();
        }
        EXPECT_TRUE(lista->view()->isVisible()) << lista->objectName().toStdString();
        EXPECT_EQ(QApplication::activePopupWidget(), lista->view()->window()) << lista->objectName().toStdString();
    };
    teclear(f->cmbconcepto, "o");
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(f->cmbconcepto->view()->isVisible());
    // "Otros documentos notariales", whose rate is picked from the list of the 2002 rates.
    Concepto(f, "209");
    Tecla(Qt::Key_Tab);
    ASSERT_TRUE(f->cmbtipoimp->isVisible());
    QStringList tipos;
    for (int i = 0; i < f->cmbtipoimp->count(); ++i) tipos << f->cmbtipoimp->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"0,5", "1", "2", "4", "6"}));

    // "4" first, then "0,5", typed key by key while the list is down, and left with Tab.
    teclear(f->cmbtipoimp, "4");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(oDecDatos60x().TIPOIMP(), 4);
    teclear(f->cmbtipoimp, "0,5");
    Tecla(Qt::Key_Tab);
    EXPECT_TRUE(mensajes_.Mostrados().empty());
    EXPECT_FALSE(f->cmbtipoimp->view()->isVisible());
    EXPECT_EQ(f->cmbtipoimp->currentText(), "0,5");
    EXPECT_EQ(oDecDatos60x().TIPOIMP(), 0.5);

    Rellenar(prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("garcia notario"));
    Rellenar(prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1234"));
    Rellenar(prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("poder general"));
    Rellenar(prueba::CajaDe(f, cajas60x::kValord), QStringLiteral("1000"));
    Rellenar(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("1000"));
    EXPECT_EQ(prueba::CajaDe(f, cajas60x::kCuota)->text(), "5,00");
    Intervinientes(f);
    f = Forma();
    ASSERT_TRUE(f);
    Pulsar(f->cmdAceptar);
    EXPECT_EQ(Mostrados(), std::vector<int>{});
    EXPECT_EQ(DePunto(Mod().Valor("SELECT T04_TIPOIMP FROM T04_60XDECLA")), 0.5);
}

// Every text of the window fits its control, in either language and for each model.
TEST_F(Ventana, NoTextIsClipped) {
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        for (const char* modelo : {"60A", "60S", "60T"}) {
            FrmDeclaracion60X* f = Nueva(modelo);
            ASSERT_TRUE(f);
            const std::string donde = std::string(idioma) + " " + modelo + " ";
            for (QLabel* l : f->findChildren<QLabel*>()) {
                if (l->text().isEmpty() || !l->isVisibleTo(f)) continue;
                const QFontMetrics fm(l->font());
                EXPECT_LE(fm.horizontalAdvance(QString(l->text()).remove(QLatin1Char('&'))), l->contentsRect().width())
                    << donde << l->objectName().toStdString() << ": " << l->text().toStdString();
                EXPECT_LE(fm.height(), l->height()) << donde << l->objectName().toStdString();
            }
            for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
                const QFontMetrics fm(b->font());
                const int marca = qobject_cast<ui::Boton*>(b) ? 8 : 22;  // the tick or the circle
                const int icono = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
                EXPECT_LE(fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + icono + marca, b->width())
                    << donde << b->objectName().toStdString();
            }
            for (QGroupBox* g : f->findChildren<QGroupBox*>())
                EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16, g->width()) << donde << g->objectName().toStdString();
            // The widest value each box is meant for.
            const std::pair<QWidget*, const char*> valores[] = {{prueba::CajaDe(f, cajas60x::kValord), "999.999.999.999,99"},
                                                                {prueba::CajaDe(f, cajas60x::kTotal), "99.999.999.999,99"},
                                                                {prueba::CajaDe(f, cajas60x::kPorred), "99,99"},
                                                                {f->txttipoimp, "100,00"},
                                                                {f->txtfechadt, "00/00/0000"},
                                                                {prueba::CajaDe(f, cajas60x::kDniSujeto), "12345678Z"},
                                                                {prueba::CajaDe(f, cajas60x::kRefcat[0]), "MMMMMMM"},
                                                                {prueba::CajaDe(f, cajas60x::kRecibi[0]), "00000000"},
                                                                {prueba::CajaDe(f, cajas60x::kProtocolo), "00000000"}};
            for (auto [caja, valor] : valores)
                EXPECT_LE(QFontMetrics(caja->font()).horizontalAdvance(QLatin1String(valor)) + 8, caja->width())
                    << donde << caja->objectName().toStdString();
            for (int i = 0; i < f->cmbconcepto->count(); ++i)
                EXPECT_LE(QFontMetrics(f->cmbconcepto->font()).horizontalAdvance(f->cmbconcepto->itemText(i)) + 30,
                          f->cmbconcepto->width())
                    << donde << f->cmbconcepto->itemText(i).toStdString();
            f->Descargar();
            Esperar();
        }
    }
}

// Each model filled in as a user would, box after box with Tab, in both languages: every box
// shows what was typed.
TEST_F(Ventana, PicturesInBothLanguagesShowTheKeyTexts) {
    struct Caso {
        const char* modelo;
        const char* codext;
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        const bool castellano = *idioma == 'C';
        for (const Caso& c : {Caso{"60A", "203"}, Caso{"60S", "302"}, Caso{"60T", "104"}}) {
            FrmDeclaracion60X* f = Nueva(c.modelo);
            ASSERT_EQ(Foco(), f->txtfechadt);
            prueba::Tabular({{f->txtfechadt, *idioma == 'C' ? QStringLiteral("15062010") : QStringLiteral("20100615")},
                             {f->txtreferencia, QStringLiteral("EXP-2010/7")}});
            Concepto(f, c.codext);
            std::vector<std::pair<QWidget*, QString>> cajas = {
                {prueba::CajaDe(f, cajas60x::kNotario), QStringLiteral("ARANA ETXEBERRIA MIREN")},
                {prueba::CajaDe(f, cajas60x::kProtocolo), QStringLiteral("1520")},
                {prueba::CajaDe(f, cajas60x::kIdentificacion[0]), QStringLiteral("VIVIENDA EN LA CALLE MAYOR 7, 2 IZDA")},
                {prueba::CajaDe(f, cajas60x::kIdentificacion[1]), QStringLiteral("CON GARAJE Y TRASTERO")}};
            if (!prueba::CajaDe(f, cajas60x::kRefcat[0])->Locked()) {
                for (int i = 0; i < 3; ++i)
                    cajas.emplace_back(prueba::CajaDe(f, cajas60x::kRefcat[i]), QStringLiteral("451208%1").arg(i + 7));
                for (int i = 0; i < 3; ++i)
                    cajas.emplace_back(prueba::CajaDe(f, cajas60x::kRecibi[i]), QStringLiteral("0045120%1").arg(i + 7));
            }
            if (!prueba::CajaDe(f, cajas60x::kValord)->Locked())
                cajas.emplace_back(prueba::CajaDe(f, cajas60x::kValord), QStringLiteral("180000"));
            cajas.emplace_back(prueba::CajaDe(f, cajas60x::kBeneficio), QStringLiteral("VIVIENDA HABITUAL"));
            cajas.emplace_back(prueba::CajaDe(f, cajas60x::kBasei), QStringLiteral("185250,75"));
            cajas.emplace_back(prueba::CajaDe(f, cajas60x::kPorred), QStringLiteral("10"));
            cajas.emplace_back(prueba::CajaDe(f, cajas60x::kPorbon), QStringLiteral("5"));
            prueba::Tabular(cajas);
            EXPECT_EQ(Mostrados(), std::vector<int>{});
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kNotario)->text(), "ARANA ETXEBERRIA MIREN");
            EXPECT_EQ(prueba::CajaDe(f, cajas60x::kPorbon)->text(), "5,00");
            const QString nombre = QStringLiteral("declaracion%1-%2")
                                       .arg(QString::fromLatin1(c.modelo).right(1).toLower(),
                                            *idioma == 'C' ? QStringLiteral("castellano") : QStringLiteral("euskera"));
            EXPECT_EQ(prueba::NoMostrados(*f, {castellano ? "Datos Declaración" : "Aitorpen datuak", c.modelo,
                                               castellano ? "15/06/2010" : "2010/06/15", "EXP-2010/7",
                                               "ARANA ETXEBERRIA MIREN", "185.250,75", castellano ? "Aceptar" : "Ados",
                                               castellano ? "Cancelar" : "Utzi"}),
                      QStringList())
                << nombre.toStdString();
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), nombre));
            f->Descargar();
            Esperar();
        }
    }
}

}  // namespace
