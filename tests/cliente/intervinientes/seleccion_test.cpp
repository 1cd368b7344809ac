// The presenter selection as a user meets it from a declaration form: the whole register by
// name at every visit, a presenter chosen and handed to the declaration of the model that opened
// the list, and Cancelar, which hands nothing but gives the declaration form back all the same.
#include <QApplication>

#include "Declaraciones/Pantallas/FrmPreSeleccion.h"
#include "Intervinientes.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreSeleccion.h"
#include "Principal/Pantallas.h"
#include "comun/CajaDe.h"
#include "comun/Capturas.h"
#include "comun/FilasPresentadores.h"
#include "comun/Recortes.h"
#include "ui/Boton.h"
#include "ui/Rejilla.h"

namespace {

using prueba::Esperar;
using prueba::Pulsar;

// Fixture for the presenter list: each test starts with an empty presenter register and a default
// selection record, and adds only the presenters it needs.
class Seleccion : public prueba::ConVentana {
protected:
    void SetUp() override {
        ConVentana::SetUp();
        // The selection record is shared state reached through oPreSeleccion(). It is rebuilt here
        // so that a model or a search left by an earlier test cannot change what the list shows.
        oPreSeleccion() = cPreSeleccion();
        // The register is emptied so that its rows are exactly those Presentadores adds.
        // NoPresenterLeavesOnlyCancelar relies on finding none at all.
        Mod().Ejecutar("DELETE FROM T01_PRESENTADORES");
    }
    // Presenters 1..n, named so that key order is name order.
    void Presentadores(int n) {
        Sqlite bd = Mod();
        for (int i = 1; i <= n; ++i) {
            // Two digits, zero-padded: i=3 gives "03" and i=12 gives "12". Names then sort as text
            // in key order for n up to 99.
            const std::string numero = (i < 10 ? "0" : "") + std::to_string(i);
            filas::Presentador(bd, i, "DNI" + numero, "PRESENTADOR " + numero, "MAYOR", "69", "", "943000000");
        }
    }
    // The list opened as a declaration form of `modelo` opens it.
    FrmPreSeleccion* Abrir(const char* modelo, const char* lista = "DT") {
        // The list letters go into both declaration records, because the model decides which one
        // the form writes to. Aceptar then leaves "D" where "DT" was, and Cancelar leaves an empty
        // string where "T" was.
        oDecDatos60x().LISTA(QLatin1String(lista));
        oDecDatos620().LISTA(QLatin1String(lista));
        oPreSeleccion().MODELO(QLatin1String(modelo));
        // MostrarPantalla returns the base form type. The cast holds only because the screen
        // registered under this name is a FrmPreSeleccion. Esperar lets its loading events run
        // before the test reads the grid.
        auto* f = static_cast<FrmPreSeleccion*>(ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreSeleccion")));
        Esperar();
        return f;
    }
    // True while a form of that name is still registered, so false once Aceptar or Cancelar has
    // closed it.
    static bool Abierta() { return ui::Formularios().Buscar(QStringLiteral("FrmPreSeleccion")) != nullptr; }

};

TEST_F(Seleccion, AceptarHandsThePresenterToTheDeclarationOfItsModel) {
    Presentadores(3);
    struct Caso {
        const char* modelo;
        bool es620;
    };
    // "60S" checks the hand-over into the 60x record and "620" checks it into the 620 record.
    for (const Caso& c : {Caso{"60S", false}, Caso{"620", true}}) {
        // Both records are reset in each round. Otherwise the presenter handed over in the 60S
        // round would break the final check that the other record's CSPR is 0.
        oDecDatos60x() = cDecDatos60x();
        oDecDatos620() = cDecDatos620();
        FrmPreSeleccion* f = Abrir(c.modelo);
        ASSERT_TRUE(f) << c.modelo;
        EXPECT_EQ(f->rejilla->TextMatrix(1, 1), "PRESENTADOR 01");
        // The second row, chosen by the keyboard, accepted with Enter.
        f->rejilla->setFocus(Qt::OtherFocusReason);
        // Down moves from row 1 to row 2, which is presenter key 2. That is why the checks below
        // expect CSPR 2, "PRESENTADOR 02" and "DNI02".
        QTest::keyClick(f->rejilla, Qt::Key_Down);
        QTest::keyClick(f->rejilla, Qt::Key_Return);
        Esperar();
        EXPECT_FALSE(Abierta()) << c.modelo;
        const int32_t cspr = c.es620 ? oDecDatos620().CSPR() : oDecDatos60x().CSPR();
        const QString nombre = c.es620 ? oDecDatos620().NOMBREPR() : oDecDatos60x().NOMBREPR();
        const QString dni = c.es620 ? oDecDatos620().DNIPR() : oDecDatos60x().DNIPR();
        const QString lista = c.es620 ? oDecDatos620().LISTA() : oDecDatos60x().LISTA();
        const QString entrada = c.es620 ? oDecDatos620().ENTRADA() : oDecDatos60x().ENTRADA();
        EXPECT_EQ(cspr, 2) << c.modelo;
        EXPECT_EQ(nombre, "PRESENTADOR 02") << c.modelo;
        EXPECT_EQ(dni, "DNI02") << c.modelo;
        EXPECT_EQ(lista, "D") << c.modelo;
        EXPECT_EQ(entrada, "P") << c.modelo;
        // The other model's record is left alone.
        EXPECT_EQ(c.es620 ? oDecDatos60x().CSPR() : oDecDatos620().CSPR(), 0) << c.modelo;
    }
}

TEST_F(Seleccion, CancelarHandsNothingButStripsTheT) {
    Presentadores(2);
    // CSPR is set to 0 first, so the check that it is still 0 shows that Cancelar handed no
    // presenter over.
    oDecDatos60x().CSPR(0);
    FrmPreSeleccion* f = Abrir("60A", "T");
    Pulsar(f->cmdCancelar);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(oDecDatos60x().CSPR(), 0);
    EXPECT_EQ(oDecDatos60x().DNIPR(), "");
    EXPECT_EQ(oDecDatos60x().LISTA(), "");
    EXPECT_EQ(oDecDatos60x().ENTRADA(), "P");
}

TEST_F(Seleccion, EveryVisitStartsWithTheWholeRegisterByName) {
    Presentadores(16);
    FrmPreSeleccion* f = Abrir("60A");
    // Rows come as one heading row plus blocks of fifteen. Sixteen presenters need two blocks: 1 +
    // 2×15 = 31.
    EXPECT_EQ(f->rejilla->Rows(), 31);
    // A search by the beginning of the name.
    Pulsar(f->cmdBuscar);
    // The first Buscar press opens the search. The click lands inside column 1 of the first data
    // row, at a point worked out from ColPos and RowPos divided by 15, so that typing goes into
    // that cell.
    QTest::mouseClick(f->rejilla->viewport(), Qt::LeftButton, {},
                      QPoint(f->rejilla->ColPos(1) / 15 + 20, f->rejilla->RowPos(1) / 15 + 6));
    Esperar();
    // Typed in lower case, this still matches PRESENTADOR 10 to 16, which is seven names; 01 to 09
    // begin "PRESENTADOR 0".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("presentador 1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Esperar();
    // The second Buscar press runs the search typed into the cell.
    Pulsar(f->cmdBuscar);
    EXPECT_EQ(oPreSeleccion().NUMPRESENSEL(), 7) << "PRESENTADOR 10 to 16";
    Pulsar(f->cmdCancelar);
    f = Abrir("60A");
    EXPECT_EQ(oPreSeleccion().NUMPRESENSEL(), 16);
    EXPECT_EQ(f->rejilla->TextMatrix(1, 1), "PRESENTADOR 01");
    EXPECT_FALSE(f->cmdTodos->isEnabled());
}

TEST_F(Seleccion, NoPresenterLeavesOnlyCancelar) {
    FrmPreSeleccion* f = Abrir("60A");
    EXPECT_FALSE(f->cmdAceptar->isEnabled());
    EXPECT_TRUE(f->cmdCancelar->isEnabled());
}

TEST_F(Seleccion, NoTextIsClippedAndScreenshots) {
    Presentadores(4);
    for (const char* idioma : {"C", "E"}) {
        // Captions are reloaded after the language changes, so the clipping check and the
        // screenshot use that language's texts.
        Idioma(idioma);
        m_->Anadir_captions();
        FrmPreSeleccion* f = Abrir("60A");
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), *idioma == 'C' ? QStringLiteral("seleccion-presentador-castellano")
                                                                                 : QStringLiteral("seleccion-presentador-euskera")));
        // The form is unloaded so that the next language round opens it afresh.
        f->Descargar();
        Esperar();
    }
}

}  // namespace

// The taxpayer selection, reached from the party form's Contribuyentes button.
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/Pantallas/FrmConSeleccion.h"
#include "Contribuyentes/cConSeleccion.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Principal/frmAbout.h"
#include "ui/CajaTexto.h"

namespace {

// Derives from the presenter fixture so that the menu test can open both selections, using
// Presentadores and Abrir.
class SeleccionContribuyente : public Seleccion {
protected:
    void SetUp() override {
        Seleccion::SetUp();
        oConSeleccion() = cConSeleccion();
    }
    // Taxpayers 1..n with valid identity numbers, named so that key order is name order.
    void Registro(int n) {
        Sqlite f = Mod();
        for (int i = 1; i <= n; ++i) {
            const int numero = 10000000 + i;
            // A valid control letter comes from the number mod 23. For i=1, 10000001 mod 23 is 15,
            // which picks 'S', giving "10000001S".
            const std::string dni = std::to_string(numero) + "TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23];
            partes::ContribuyenteDirecto(f, i, dni, 0, 0);
            // The name is overwritten with a zero-padded one, so that name order equals key order,
            // as in Presentadores.
            f.Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = 'CONTRIBUYENTE " + std::string(i < 10 ? "0" : "") +
                       std::to_string(i) + "' WHERE T02_CSCO = " + std::to_string(i));
        }
        // The general record's taxpayer count is kept equal to the rows just inserted.
        oGeneral().NUMCONTRI(n);
    }
    // The party form of a first party, and its Contribuyentes button.
    FrmConSeleccion* DesdeTercero() {
        DesdeDeclaracion();
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerDatos"));
        Esperar();
        auto* datos = ui::Formularios().Buscar<FrmTerDatos>();
        // Returns null when either the party form or the selection fails to open, so each caller's
        // ASSERT_TRUE stops the test there.
        if (!datos) return nullptr;
        Pulsar(datos->cmdContribuyentes);
        return ui::Formularios().Buscar<FrmConSeleccion>();
    }
    // The order matters: Buscar opens the search, a click picks the cell of `columna` in the first
    // row, the text is typed and confirmed with Tab, and a second Buscar runs it.
    static void Buscar(FrmConSeleccion* f, int columna, const QString& texto) {
        Pulsar(f->cmdBuscar);
        QTest::mouseClick(f->rejilla->viewport(), Qt::LeftButton, {},
                          QPoint(f->rejilla->ColPos(columna) / 15 + 20, f->rejilla->RowPos(1) / 15 + 6));
        Esperar();
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Esperar();
        Pulsar(f->cmdBuscar);
    }
};

TEST_F(SeleccionContribuyente, AChosenTaxpayerFillsThePartyAndTheSearchIsKeptForTheNextParty) {
    Registro(12);
    FrmConSeleccion* f = DesdeTercero();
    ASSERT_TRUE(f);
    // Twelve taxpayers fit in one block: 1 heading + 15 = 16 rows.
    EXPECT_EQ(f->rejilla->Rows(), 16);
    Buscar(f, 1, QStringLiteral("contribuyente 1"));
    // "contribuyente 1" matches only 10, 11 and 12, since 01 to 09 begin with "0". CRITERIO "S"
    // shows that a search is in force.
    EXPECT_EQ(oConSeleccion().NUMCONTRISEL(), 3) << "10, 11 and 12";
    EXPECT_EQ(oConSeleccion().CRITERIO(), "S");
    // The second row of the result, accepted with a double click.
    QTest::mouseDClick(f->rejilla->viewport(), Qt::LeftButton, {}, QPoint(60, f->rejilla->RowPos(2) / 15 + 6));
    Esperar();
    auto* datos = ui::Formularios().Buscar<FrmTerDatos>();
    ASSERT_TRUE(datos);
    EXPECT_EQ(ui::Formularios().Buscar(QStringLiteral("FrmConSeleccion")), nullptr);
    EXPECT_EQ(oTerDatos().CSCO(), 11);
    EXPECT_EQ(prueba::CajaDe(datos, cajasTer::kNombre)->text(), "CONTRIBUYENTE 11");
    EXPECT_TRUE(datos->cmdAceptar->isEnabled());

    // The next visit opens on the same search.
    Pulsar(datos->cmdContribuyentes);
    f = ui::Formularios().Buscar<FrmConSeleccion>();
    ASSERT_TRUE(f);
    EXPECT_EQ(oConSeleccion().NUMCONTRISEL(), 3);
    EXPECT_TRUE(f->cmdTodos->isEnabled());
    // Todos forgets it; Cancelar hands nothing back.
    Pulsar(f->cmdTodos);
    EXPECT_EQ(oConSeleccion().NUMCONTRISEL(), 12);
    EXPECT_EQ(oConSeleccion().CRITERIO(), "");
    // Cancelar leaves the party's CSCO at 11 from the earlier choice, sets ENTRADA to "", and
    // returns to the party form.
    Pulsar(f->cmdCancelar);
    EXPECT_EQ(oTerDatos().ENTRADA(), "");
    EXPECT_EQ(oTerDatos().CSCO(), 11);
    ASSERT_TRUE(ui::Formularios().Buscar<FrmTerDatos>());
}

// The about window opened over a selection closes again: the main window opens its menus when it
// is activated, and the selection closes them once more.
TEST_F(SeleccionContribuyente, TheMenusStayClosedAfterTheAboutWindow) {
    Registro(1);
    Presentadores(1);
    // Both openings are wrapped to return the base form type, so one loop covers the taxpayer and
    // the presenter selection.
    const std::function<ui::Formulario*()> aperturas[] = {[this] { return static_cast<ui::Formulario*>(DesdeTercero()); },
                                                          [this] { return static_cast<ui::Formulario*>(Abrir("60A")); }};
    for (const auto& abrir : aperturas) {
        ui::Formulario* f = abrir();
        ASSERT_TRUE(f);
        const std::string nombre = f->Nombre().toStdString();
        // Waits for the about window to appear and closes it with Escape on its Aceptar, so
        // ElegirMenu can return.
        prueba::AlAparecer cerrar([] { return ui::Formularios().Buscar<frmAbout>(); },
                                  [](QWidget& w) { QTest::keyClick(static_cast<frmAbout&>(w).cmdAceptar, Qt::Key_Escape); });
        ASSERT_TRUE(prueba::ElegirMenu(m_->mnuacerca)) << nombre;
        EXPECT_TRUE(cerrar.Visto()) << nombre;
        EXPECT_FALSE(m_->mnuDeclaracion->menuAction()->isEnabled()) << nombre;
        EXPECT_FALSE(m_->Boton("abrdec")->isEnabled()) << nombre;
        // The forms of this round are unloaded before the next opening.
        ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
        Esperar();
    }
}

TEST_F(SeleccionContribuyente, RowsComeInBlocksOfFifteen) {
    Registro(16);
    FrmConSeleccion* f = DesdeTercero();
    ASSERT_TRUE(f);
    // Sixteen taxpayers need a second block of fifteen: 1 + 30 = 31 rows.
    EXPECT_EQ(f->rejilla->Rows(), 31);
}

TEST_F(SeleccionContribuyente, NoTextIsClippedAndScreenshots) {
    Registro(4);
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        FrmConSeleccion* f = DesdeTercero();
        ASSERT_TRUE(f);
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*m_), *idioma == 'C' ? QStringLiteral("seleccion-contribuyente-castellano")
                                                                                 : QStringLiteral("seleccion-contribuyente-euskera")));
        // The selection is cancelled and the party form unloaded, so the next language opens both
        // again through DesdeTercero.
        Pulsar(f->cmdCancelar);
        if (auto* d = ui::Formularios().Buscar<FrmTerDatos>()) d->Descargar();
        Esperar();
    }
}

}  // namespace
