// The party list of a declaration as a user meets it: the parties of both roles under a header
// that names the declaration, a party opened, added and deleted, and the way back.
#include <QApplication>
#include <QLabel>

#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Declaraciones/Pantallas/FrmTerLista.h"
#include "Intervinientes.h"
#include "Principal/Pantallas.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/Recortes.h"
#include "comun/TerceroEnMemoria.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/Rejilla.h"

namespace {

using prueba::Esperar;
using prueba::Pulsar;

// The tests open a declaration's party list the way a declaration form does, through Abrir, after
// filling the subject-liable and transferor collections with Parte. They then check the grid, the
// header labels and the buttons as a user drives them with the mouse and keys. Dni pads the number
// to two digits, so Dni(5) is "DNI05" and Dni(51) is "DNI51". Opening the list leaves a chosen row
// in oTerLista (CLAVEST, CST), which later forms read. A test that opens the list more than once
// unloads it with Descargar and Esperar before the next Abrir.
QString Dni(int i) { return QStringLiteral("DNI%1").arg(i, 2, 10, QLatin1Char('0')); }

// Fixture for the list tests: a main window (m_), captured messages (mensajes_) and helpers that
// fill the collections and open and read the list.
class Lista : public prueba::ConVentana {
protected:
    // `sujetos` subjects liable and `transmitentes` transferors in the collections.
    static void Partes(int sujetos, int transmitentes) {
        // Transferors take numbers from 51 up so they never share one with a subject liable:
        // Partes(2, 1) gives DNI01, DNI02 and DNI51.
        for (int i = 1; i <= sujetos; ++i) colSujetosPasivos().Add(Parte(static_cast<int16_t>(i), Dni(i)));
        for (int i = 1; i <= transmitentes; ++i) colTransmitentes().Add(Parte(static_cast<int16_t>(i), Dni(50 + i)));
    }
    // The list opened as a declaration form opens it.
    FrmTerLista* Abrir(const char* modelo = "60A") {
        // The entry and the model are set before the list is shown, because they decide which
        // declaration's data fills the header; the "620" case below shows other labels than "60A".
        oTerLista().ENTRADA(QStringLiteral("A"));
        oTerLista().MODELO(QLatin1String(modelo));
        auto* f = static_cast<FrmTerLista*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerLista")));
        Esperar();
        return f;
    }
    static std::vector<QString> Columna(FrmTerLista* f, int columna) {
        // Row 0 is the heading row, so reading starts at row 1. It stops at the first row whose
        // first column is empty, so only filled rows are returned and the empty rows at the bottom
        // of the grid are left out.
        std::vector<QString> r;
        for (int32_t i = 1; i < f->flxTerceros->Rows() && !f->flxTerceros->TextMatrix(i, 0).isEmpty(); ++i)
            r.push_back(f->flxTerceros->TextMatrix(i, columna));
        return r;
    }

};

TEST_F(Lista, SubjectsLiableComeFirstUnderAHeaderThatNamesTheDeclaration) {
    // Header data of a 60x declaration: the date in yyyymmdd form, shown as 05/01/2024, plus the
    // concept code and the act.
    oDecDatos60x().FECHADEV(20240105);
    oDecDatos60x().CODCON(QStringLiteral("CV01"));
    oDecDatos60x().EscribirIDENTIFICACION(QStringLiteral("COMPRAVENTA DE PISO"), 0);
    colTransmitentes().Add(Parte(1, Dni(51)));
    colSujetosPasivos().Add(Parte(1, Dni(1), QString(), 0, 33.33));
    // The "E" in Parte's third argument marks this subject as deleted: it is missing from the grid
    // (DNI01, DNI03, DNI51) and from the subject count, which reads 2.
    colSujetosPasivos().Add(Parte(2, Dni(2), QStringLiteral("E")));
    colSujetosPasivos().Add(Parte(3, Dni(3)));
    FrmTerLista* f = Abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(Columna(f, 1), (std::vector<QString>{"S", "S", "T"}));
    EXPECT_EQ(Columna(f, 3), (std::vector<QString>{Dni(1), Dni(3), Dni(51)}));
    // The share is shown with a decimal comma: 33.33 becomes "33,33".
    EXPECT_EQ(Columna(f, 4)[0], "33,33");
    EXPECT_EQ(f->flxTerceros->Rows(), 15);
    EXPECT_EQ(f->lblSujetosValor->text(), "2");
    EXPECT_EQ(f->lblTransmitentesValor->text(), "1");
    EXPECT_EQ(f->lblFechaValor->text(), "05/01/2024");
    EXPECT_EQ(f->lblPrimera->text(), Texto(112));
    EXPECT_EQ(f->lblPrimeraValor->text(), "CV01");
    EXPECT_EQ(f->lblSegundaValor->text(), "COMPRAVENTA DE PISO");
    EXPECT_TRUE(f->cmdAceptar->isEnabled());
    // Opening the list chooses its first row, the first subject liable.
    EXPECT_EQ(oTerLista().CLAVEST(), "S");
    EXPECT_EQ(oTerLista().CST(), 1);
    // A click on the heading changes nothing in the order.
    QTest::mouseClick(f->flxTerceros->viewport(), Qt::LeftButton, {}, QPoint(200, 4));
    Esperar();
    EXPECT_EQ(Columna(f, 3), (std::vector<QString>{Dni(1), Dni(3), Dni(51)}));
    f->Descargar();
    Esperar();

    // A 620 declaration fills the same two header rows with the vehicle's registration and make,
    // under their own captions 328 and 329.
    oDecDatos620().FECHATRA(20230301);
    oDecDatos620().NMATRICULA(QStringLiteral("1234BCD"));
    oDecDatos620().MARCA(QStringLiteral("SEAT IBIZA"));
    f = Abrir("620");
    EXPECT_EQ(f->lblPrimera->text(), Texto(328));
    EXPECT_EQ(f->lblPrimeraValor->text(), "1234BCD");
    EXPECT_EQ(f->lblSegunda->text(), Texto(329));
    EXPECT_EQ(f->lblSegundaValor->text(), "SEAT IBIZA");
}

TEST_F(Lista, RowsComeInBlocksOfFourteenWithAnEmptyRowAlwaysBelow) {
    // The grid holds one heading row plus blocks of 14 rows, with room for at least one empty row.
    // 13 parties plus one empty row fill one block: 1 + 14 = 15. 14 parties need a second block: 1
    // + 28 = 29. 27 parties still fit in 29, and 28 need 43.
    const std::pair<int, int32_t> casos[] = {{13, 15}, {14, 29}, {27, 29}, {28, 43}};
    for (auto [n, filas] : casos) {
        colSujetosPasivos().Nothing();
        Partes(n, 0);
        FrmTerLista* f = Abrir();
        EXPECT_EQ(f->flxTerceros->Rows(), filas) << n;
        f->Descargar();
        Esperar();
    }
}

TEST_F(Lista, EliminarDeletesTheHighlightedPartyOnlyAfterAYes) {
    Partes(2, 1);
    FrmTerLista* f = Abrir();
    // The third row: the transferor.
    QTest::mouseClick(f->flxTerceros->viewport(), Qt::LeftButton, {}, QPoint(200, f->flxTerceros->RowPos(3) / 15 + 8));
    Esperar();
    ASSERT_EQ(oTerLista().CLAVEST(), "T");
    // The first answer is No. The question defaults to its second button, so the live count stays
    // at 3.
    mensajes_.Responder(ui::mb::No);
    Pulsar(f->cmdEliminar);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    const ui::Mensaje pregunta = mensajes_.Mostrados()[0];
    EXPECT_EQ(pregunta.texto, QStringLiteral("¿Está seguro que desea eliminar el interviniente: DNI51 - NOMBRE DNI51 ?"));
    EXPECT_EQ(pregunta.titulo, Texto(324));
    EXPECT_EQ(pregunta.estilo, ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2);
    EXPECT_EQ(Vivos().size(), 3u);

    // After Yes the row leaves the grid, but the party stays in its collection, marked "E". The
    // transferor count drops to 0 and the choice returns to row 1.
    mensajes_.Responder(ui::mb::Yes);
    Pulsar(f->cmdEliminar);
    EXPECT_EQ(Columna(f, 3), (std::vector<QString>{Dni(1), Dni(2)}));
    EXPECT_EQ(colTransmitentes().Count(), 1) << "a deleted party stays, marked";
    EXPECT_EQ(colTransmitentes().BuscarCST(1)->CLAVEOPE(), "E");
    EXPECT_EQ(f->lblTransmitentesValor->text(), "0");
    EXPECT_EQ(oTerLista().CST(), 1) << "row 1 is chosen after a deletion";
}

TEST_F(Lista, DeletingTheLastPartyGoesBackToTheDeclaration) {
    Partes(1, 0);
    // LISTA "DT" and DNISP are set so that going back to the declaration shows the "T" taken off
    // and the subject's number emptied once no live party is left.
    oDecDatos60x().LISTA(QStringLiteral("DT"));
    oDecDatos60x().DNISP(Dni(1));
    FrmTerLista* f = Abrir();
    mensajes_.Responder(ui::mb::Yes);
    // Deleting the only party closes the list, and the declaration is entered with "P".
    Pulsar(f->cmdEliminar);
    EXPECT_EQ(ui::Formularios().Buscar(QStringLiteral("FrmTerLista")), nullptr);
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "P");
    EXPECT_EQ(oDecDatos60x().LISTA(), "D");
    EXPECT_EQ(oDecDatos60x().DNISP(), "");
}

TEST_F(Lista, DatosOpensThePartyAndAcceptingAChangeComesBackToItsRow) {
    // Parties with valid identity numbers, so that the party form accepts them.
    const QString dnis[] = {QStringLiteral("22222222J"), QStringLiteral("33333333P"), QStringLiteral("44444444A"),
                            QStringLiteral("55555555K")};
    colSujetosPasivos().Add(Parte(1, dnis[0]));
    colSujetosPasivos().Add(Parte(2, dnis[1]));
    colTransmitentes().Add(Parte(1, dnis[2]));
    colTransmitentes().Add(Parte(2, dnis[3]));
    FrmTerLista* f = Abrir();
    // The second transferor, chosen by the keyboard, opened with Enter.
    f->flxTerceros->setFocus(Qt::OtherFocusReason);
    // From row 1, three Down presses reach row 4. The order is S1, S2, T1, T2, so row 4 is the
    // second transferor.
    for (int i = 0; i < 3; ++i) QTest::keyClick(f->flxTerceros, Qt::Key_Down);
    Esperar();
    ASSERT_EQ(oTerLista().CLAVEST(), "T");
    ASSERT_EQ(oTerLista().CST(), 2);
    // Return on a filled row opens the party form in place of the list. Siguiente is hidden for a
    // party opened from the list.
    QTest::keyClick(f->flxTerceros, Qt::Key_Return);
    Esperar();
    auto* datos = ui::Formularios().Buscar<FrmTerDatos>();
    ASSERT_TRUE(datos);
    EXPECT_EQ(ui::Formularios().Buscar(QStringLiteral("FrmTerLista")), nullptr);
    EXPECT_EQ(prueba::CajaDe(datos, cajasTer::kDni)->text(), dnis[3]);
    EXPECT_FALSE(datos->cmdSiguiente->isVisible());
    datos->txtpparti->setFocus(Qt::MouseFocusReason);
    Esperar();
    // The old share is selected first, so the typed "25" replaces it. Tab then leaves the box so
    // the share is taken before Aceptar.
    datos->txtpparti->selectAll();
    QTest::keyClicks(datos->txtpparti, QStringLiteral("25"));
    QTest::keyClick(datos->txtpparti, Qt::Key_Tab);
    Esperar();
    QTest::mouseClick(datos->cmdAceptar, Qt::LeftButton);
    Esperar();
    auto* lista = ui::Formularios().Buscar<FrmTerLista>();
    ASSERT_TRUE(lista);
    // Aceptar closes the party form and reopens the list on the party's own row, showing the new
    // share.
    EXPECT_EQ(lista->flxTerceros->Row(), 4);
    EXPECT_EQ(lista->flxTerceros->TextMatrix(4, 4), "25");
}

// Enter moves on as Tab does where it opens no party: on an empty row of the grid, and on a
// button, which it presses.
TEST_F(Lista, EnterMovesOnAsTabDoesWhereItOpensNoParty) {
    Partes(1, 0);
    FrmTerLista* f = Abrir();
    // Row 3 is empty with only one party, so nothing is chosen (CST 0) and Aceptar is disabled.
    prueba::Clic(*f->flxTerceros, 3, 1);
    ASSERT_EQ(oTerLista().CST(), 0);
    ASSERT_FALSE(f->cmdAceptar->isEnabled());
    QTest::keyClick(f->flxTerceros, Qt::Key_Return);
    Esperar();
    EXPECT_EQ(QApplication::focusWidget(), f->cmdCancelar);
    EXPECT_TRUE(ui::Formularios().Buscar<FrmTerLista>());
    // Enter on a focused button presses it. Cancelar closes the list.
    QTest::keyClick(f->cmdCancelar, Qt::Key_Return);
    Esperar();
    EXPECT_FALSE(ui::Formularios().Buscar<FrmTerLista>()) << "Atrás pressed";
}

TEST_F(Lista, NuevoOpensAnEmptyPartyAndItsTransferorIsChosenOnTheWayBack) {
    Partes(1, 0);
    FrmTerLista* f = Abrir();
    // Nuevo opens the party form empty, with LISTA "S" so that closing it returns to the list.
    Pulsar(f->cmdNuevo);
    auto* datos = ui::Formularios().Buscar<FrmTerDatos>();
    ASSERT_TRUE(datos);
    EXPECT_EQ(prueba::CajaDe(datos, cajasTer::kDni)->text(), "");
    EXPECT_EQ(oTerDatos().LISTA(), "S");
    Pulsar(datos->cmdCancelar);
    auto* lista = ui::Formularios().Buscar<FrmTerLista>();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->flxTerceros->Row(), 1);
}

// The header shows the legal act whole, in both languages, for an act as long as its box takes
// (50 characters). One too wide for the room all the same is cut after its last word that fits
// and marked so, never inside a word; its whole text is then the label's tip.
TEST_F(Lista, TheHeaderShowsTheLegalActWhole) {
    Partes(2, 1);
    struct Caso {
        QString acto, mostrado;
    };
    // Fifty wide letters, as many as the act's box takes, but too wide for the label: the case
    // with an empty expected text is the cut one.
    const QString ancho = QStringLiteral("WWWWWWWWWW MMMMMMMMMM WWWWWWWWWW MMMMMMMMMM WWWWWW");
    const Caso casos[] = {
        {QStringLiteral("COMPRAVENTA DE VIVIENDA CON GARAJE EN KALE NAGUSIA"), QStringLiteral("COMPRAVENTA DE VIVIENDA CON GARAJE EN KALE NAGUSIA")},
        {QStringLiteral("DONACION"), QStringLiteral("DONACION")},
        {ancho, QString()},
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + c.acto.toStdString());
            oDecDatos60x().EscribirIDENTIFICACION(c.acto, 0);
            FrmTerLista* f = Abrir();
            ASSERT_TRUE(f);
            EXPECT_EQ(prueba::TextosRecortados(*f), QStringList());
            const QString mostrado = f->lblSegundaValor->text();
            if (!c.mostrado.isEmpty()) {
                EXPECT_EQ(mostrado, c.mostrado);
            } else {
                // A cut text ends with a space and an ellipsis. Taking those two characters off
                // must leave a start of the act followed by a space, so the cut falls between
                // words.
                ASSERT_TRUE(mostrado.endsWith(QStringLiteral(" …"))) << mostrado.toStdString();
                const QString parte = mostrado.chopped(2);
                EXPECT_TRUE(c.acto.startsWith(parte + QLatin1Char(' '))) << mostrado.toStdString();
                EXPECT_EQ(f->lblSegundaValor->toolTip(), c.acto);
            }
            // One screenshot per language, of the long act that still fits whole.
            if (c.acto == casos[0].acto) {
                EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), QStringLiteral("intervinientes-acto-") + QLatin1String(idioma)));
            }
            f->Descargar();
            Esperar();
        }
    }
}

TEST_F(Lista, NoTextIsClippedAndScreenshots) {
    Partes(2, 1);
    oDecDatos60x().FECHADEV(20240105);
    oDecDatos60x().CODCON(QStringLiteral("CV01"));
    // The same header data is shown in both languages, checked for clipped text and saved as
    // screenshots.
    oDecDatos60x().EscribirIDENTIFICACION(QStringLiteral("COMPRAVENTA DE VIVIENDA EN ARVENZA"), 0);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        FrmTerLista* f = Abrir();
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_),
                                           *idioma == 'C' ? QStringLiteral("intervinientes-castellano") : QStringLiteral("intervinientes-euskera")));
        f->Descargar();
        Esperar();
    }
}

}  // namespace
