/*
 * Tests of the main window that run it over the test server fixture, filling the database through
 * `Declaraciones`, `Contribuyentes` and `Presentadores` and then reading menus, toolbar buttons
 * and the four recent-declaration items. The `Principal` fixture opens the window once with
 * `Abrir` and keeps it in `m`. Menu items are set only when their menu opens, so `Desplegar` must
 * run before they are checked. The recent items are refilled by `HabilitarMenus`, which the tests
 * call after changing the counts. `Pantalla` plays a working screen: it closes the window's menus
 * on load and activation and reopens them on unload, which drives the enabling tests and the
 * toolbar test.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include "ui/ListaSeleccion.h"
#include <QMenu>
#include <QTimer>
#include <QToolBar>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Declaraciones/cDecLista.h"
#include "Arranque/Pantallas/FrmIdioma.h"
#include "Principal/MDIQuelva.h"
#include "Programa.h"
#include "comun/Marcado.h"
#include "ui/Boton.h"
#include "ui/Twips.h"

namespace {

using prueba::Declaracion;

// A working screen as every one behaves: the main window's menus closed while it is open.
class Pantalla : public ui::Formulario {
public:
    // Shown as a child form; by default it is found by type. The toolbar test also registers it
    // under the list screen's name, so a toolbar click opens one.
    explicit Pantalla(const QString& nombre = QStringLiteral("FrmPantalla")) : Formulario(nombre, ui::TipoFormulario::Hijo) {}

protected:
    // Closing the menus on both load and activation keeps them closed when the screen is activated
    // again.
    void Form_Load() override { DeshabilitarMenus(); }
    void Form_Activate() override { DeshabilitarMenus(); }
    // The int16_t argument is left as it comes, so the unload goes on, and reopening the menus
    // here also refills the recent items (see the test that saves a seventh declaration).
    void Form_Unload(int16_t&) override { HabilitarMenus(); }
};

class Principal : public prueba::ConServidor {
protected:
    // The wait lets the window's show and first activation run. On a first start, that activation
    // is where the language window appears.
    MDIQuelva* Abrir() {
        m = new MDIQuelva;
        m->Mostrar();
        prueba::Esperar();
        return m;
    }
    // Opening a menu sets its items, as the user's click does.
    void Desplegar(QMenu* menu) {
        // Hidden right away so that no open popup holds the keyboard or mouse in the steps that
        // follow.
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
    QStringList Recientes() const {
        QStringList r;
        // Only visible items count. Each one reads as its shown text, " #", then its data, e.g. "6
        // - 60A - GARCÍA PÉREZ, ANA #6".
        for (QAction* d : m->d)
            if (d->isVisible()) r << prueba::Mostrado(*d) + QStringLiteral(" #") + d->data().toString();
        return r;
    }
    // Declarations 1 to n, of the four models in turn.
    std::vector<Declaracion> Lista(int n) {
        std::vector<Declaracion> lista;
        const char* modelos[] = {"60A", "60T", "60S", "620"};
        // The model index (csde + 2) % 4 gives declaration 1 "620", 2 "60A", 3 "60T", 4 "60S",
        // then 5 "620", 6 "60A", the models the tests expect.
        for (int csde = 1; csde <= n; ++csde) lista.push_back({csde, modelos[(csde + 2) % 4], "NOMBRE " + std::to_string(csde)});
        return lista;
    }
    using ConServidor::Declaraciones;
    void Declaraciones(int n) { Declaraciones(Lista(n)); }

    // Null until `Abrir`; the test over 0, 1 and 2 declarations uses this to open the window only
    // once.
    MDIQuelva* m = nullptr;
};

TEST_F(Principal, TheFourMostRecentDeclarationsHighestFirst) {
    auto lista = Lista(6);
    // Declarations 6 and 5 get an accented name and one with an ampersand, to check that the items
    // show such names as written.
    lista[5].nombre = "GARCÍA PÉREZ, ANA";
    lista[4].nombre = "ROS & HIJOS, S.L.";
    Declaraciones(lista);
    Abrir();
    // Only four of the six are shown, highest number first.
    EXPECT_EQ(Recientes(), QStringList({QStringLiteral("6 - 60A - GARCÍA PÉREZ, ANA #6"),
                                        QStringLiteral("5 - 620 - ROS & HIJOS, S.L. #5"),
                                        QStringLiteral("4 - 60S - NOMBRE 4 #4"), QStringLiteral("3 - 60T - NOMBRE 3 #3")}));
    EXPECT_TRUE(m->Boton("abrdec")->isEnabled());
    EXPECT_TRUE(m->Boton("elidec")->isEnabled());
    Desplegar(m->mnuDeclaracion);
    EXPECT_TRUE(m->mnuAbrirDeclaracion->isEnabled());
    EXPECT_TRUE(m->mnuEliminarDeclaracion->isEnabled());
}

TEST_F(Principal, FewerThanFourDeclarationsShowOnlyTheirItems) {
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        Declaraciones(n);
        if (!m) Abrir();
        // Refills the items from the new count; the `DeshabilitarMenus` at the end of each round
        // undoes this before the next one.
        HabilitarMenus();
        EXPECT_EQ(Recientes().size(), n);
        EXPECT_EQ(m->Boton("abrdec")->isEnabled(), n > 0);
        EXPECT_EQ(m->Boton("elidec")->isEnabled(), n > 0);
        Desplegar(m->mnuDeclaracion);
        EXPECT_EQ(m->mnuAbrirDeclaracion->isEnabled(), n > 0);
        EXPECT_EQ(m->mnuEliminarDeclaracion->isEnabled(), n > 0);
        DeshabilitarMenus();
    }
}

// Another running copy deletes declarations while the menus stay open here.
TEST_F(Principal, RefillingAfterDeletionsHidesTheItemsOfTheDeclarationsGone) {
    Declaraciones(4);
    Abrir();
    ASSERT_EQ(Recientes().size(), 4);
    // Cut from four declarations to two, the refill must hide the third and fourth items, not
    // leave their old text.
    Declaraciones(Lista(2));
    HabilitarMenus();
    EXPECT_EQ(Recientes(), QStringList({QStringLiteral("2 - 60A - NOMBRE 2 #2"), QStringLiteral("1 - 620 - NOMBRE 1 #1")}));
    Declaraciones(0);
    HabilitarMenus();
    EXPECT_TRUE(Recientes().isEmpty());
}

TEST_F(Principal, ItemsFollowTheCountsWhenTheirMenuOpens) {
    struct Caso {
        int declaraciones, contribuyentes, presentadores;
        bool abrirContribuyente, abrirPresentador, exportar, traspasar;
    };
    // Columns: declarations, taxpayers and presenters in the database, then whether opening a
    // taxpayer, opening a presenter, export and the data copy are enabled.
    const Caso casos[] = {
        {0, 0, 0, false, false, false, true},  // only an empty database offers the data copy
        {1, 0, 0, false, false, false, false},
        {0, 1, 0, true, false, true, false},
        {0, 0, 1, false, true, false, false},
        {2, 3, 4, true, true, true, false},
    };
    Abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.declaraciones << "/" << c.contribuyentes << "/" << c.presentadores);
        Declaraciones(c.declaraciones);
        Contribuyentes(c.contribuyentes);
        Presentadores(c.presentadores);
        HabilitarMenus();
        // Each menu sets its own items as it opens, so all four are opened before any item is
        // checked.
        for (QMenu* menu : {m->mnuDeclaracion, m->mnuContribuyente, m->mnuPresentador, m->mnuUtilidades}) Desplegar(menu);
        EXPECT_EQ(m->mnuAbrirContribuyente->isEnabled(), c.abrirContribuyente);
        EXPECT_EQ(m->mnuEliminarContribuyente->isEnabled(), c.abrirContribuyente);
        EXPECT_EQ(m->mnuAbrirPresentador->isEnabled(), c.abrirPresentador);
        EXPECT_EQ(m->mnuEliminarPresentador->isEnabled(), c.abrirPresentador);
        EXPECT_EQ(m->mnuExport->isEnabled(), c.exportar);
        // Import stays enabled whatever the counts.
        EXPECT_TRUE(m->mnuImport->isEnabled());
        EXPECT_EQ(m->mnutraspaso->isEnabled(), c.traspasar);
    }
}

TEST_F(Principal, AWorkingScreenClosesTheMenusAndTheRecentItemsUntilItGoes) {
    Declaraciones(2);
    Abrir();
    // Its `Form_Load` closes the menus and buttons checked below; help and online assistance stay
    // open.
    auto* pantalla = ui::Formularios().Mostrar<Pantalla>();
    for (QMenu* menu : {m->mnuDeclaracion, m->mnuContribuyente, m->mnuPresentador, m->mnuUtilidades})
        EXPECT_FALSE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
    EXPECT_TRUE(m->mnuAsistenciaOnline->menuAction()->isEnabled());
    EXPECT_TRUE(m->mnuAyuda->menuAction()->isEnabled());
    for (const char* boton : {"nuedec", "abrdec", "elidec", "salir"}) EXPECT_FALSE(m->Boton(boton)->isEnabled()) << boton;
    EXPECT_TRUE(m->Boton("ayu")->isEnabled());
    EXPECT_TRUE(Recientes().isEmpty());

    // The screen saved a declaration: the main window shows it among the recent ones.
    auto lista = Lista(2);
    // Number 7 is above the others, so it must come first among the recent items.
    lista.push_back({7, "620", "NUEVA"});
    Declaraciones(lista);
    // The unload calls `HabilitarMenus`, which reads the three declarations now in the database.
    pantalla->Descargar();
    for (QMenu* menu : {m->mnuDeclaracion, m->mnuContribuyente, m->mnuPresentador, m->mnuUtilidades})
        EXPECT_TRUE(menu->menuAction()->isEnabled()) << menu->objectName().toStdString();
    for (const char* boton : {"nuedec", "abrdec", "elidec", "ayu", "salir"}) EXPECT_TRUE(m->Boton(boton)->isEnabled()) << boton;
    ASSERT_EQ(Recientes().size(), 3);
    EXPECT_EQ(Recientes()[0], QStringLiteral("7 - 620 - NUEVA #7"));
}

// A first-time user opens the Declaración menu on an empty database, then saves a declaration:
// the toolbar's Abrir and Eliminar open the list of declarations, though the menu's items were
// last set while there was nothing to open.
TEST_F(Principal, TheToolbarOpensTheDeclarationsWhateverTheMenuShowedLast) {
    const QString lista = QStringLiteral("FrmDecLista");
    // Registered under the list screen's name so the toolbar clicks open a `Pantalla`, whose
    // `Descargar` and `Buscar` can be checked; it is removed again at the end.
    ui::Formularios().RegistrarPantalla(lista, [lista] { return new Pantalla(lista); });
    Abrir();
    Desplegar(m->mnuDeclaracion);
    // The precondition that makes the test meaningful: the menu's Abrir item was last set with no
    // declaration.
    ASSERT_FALSE(m->mnuAbrirDeclaracion->isEnabled());
    auto* pantalla = ui::Formularios().Mostrar<Pantalla>();
    Declaraciones(1);
    pantalla->Descargar();
    // Each toolbar button paired with the `ENTRADA` the declaration list is expected to get: "A"
    // for Abrir, "E" for Eliminar.
    const std::pair<const char*, const char*> botones[] = {{"abrdec", "A"}, {"elidec", "E"}};
    for (auto [boton, entrada] : botones) {
        QWidget* w = m->Toolbar1->widgetForAction(m->Boton(boton));
        ASSERT_TRUE(w && w->isEnabled()) << boton;
        QTest::mouseClick(w, Qt::LeftButton);
        prueba::Esperar();
        ui::Formulario* abierta = ui::Formularios().Buscar(lista);
        EXPECT_TRUE(abierta) << boton;
        EXPECT_EQ(oDecLista().ENTRADA(), entrada);
        // Unloaded so the next button opens the list again rather than finding it still open.
        if (abierta) abierta->Descargar();
        prueba::Esperar();
    }
    ui::Formularios().QuitarPantalla(lista);
}

TEST_F(Principal, ClosingTheMainWindowUnloadsTheWorkingScreen) {
    Abrir();
    ui::Formularios().Mostrar<Pantalla>();
    m->close();
    EXPECT_EQ(ui::Formularios().Buscar<Pantalla>(), nullptr);
    EXPECT_EQ(MDIQuelva::Actual(), nullptr);
}

TEST_F(Principal, CaptionsInEachLanguage) {
    struct Caso {
        // A std::function, so the lambdas can sit in one array of cases.
        std::function<QString(MDIQuelva&)> texto;
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {[](MDIQuelva& m) { return m.Caption(); }, "Quelvaro", "Bilortzak"},
        {[](MDIQuelva& m) { return m.mnuacerca->text(); }, "&Acerca de Quelvaro", "B&ilortzen gaineko informazioa"},
        {[](MDIQuelva& m) { return m.mnucontind->text(); }, "&Contenido e indice", "&Edukia eta aurkibidea"},
        {[](MDIQuelva& m) { return m.mnuDeclaracion->title(); }, "&Declaración", "&Aitorpena"},
        {[](MDIQuelva& m) { return m.mnuDecla60S->text(); }, "Modelo 60S", "60S eredua"},
        {[](MDIQuelva& m) { return m.mnuSalir->text(); }, "&Salir", "I&rten"},
        {[](MDIQuelva& m) { return m.mnuUtilidades->title(); }, "&Utilidades", "Au&kerak"},
        {[](MDIQuelva& m) { return m.mnuRestore->text(); }, "Restaurar copia de seguridad", "Segurtasun kopia leheneratu"},
        {[](MDIQuelva& m) { return m.mnutraspaso->text(); }, "&Traspasar datos", "&Datuak lekualdatu"},
        {[](MDIQuelva& m) { return m.mnuAsisOnline->text(); }, "Asistencia on-line", "On-line laguntza"},
        {[](MDIQuelva& m) { return m.mnuAyuda->title(); }, "A&yuda", "&Laguntza"},
        {[](MDIQuelva& m) { return m.Boton("nuedec")->toolTip(); }, "Nueva declaración", "Aitorpen berria"},
        {[](MDIQuelva& m) { return m.Boton("salir")->toolTip(); }, "Salir de la Aplicación", "Irten aplikaziotik"},
    };
    Abrir();
    for (const char* idioma : {"C", "E"}) {
        // The language is changed on the open window; the last change, to "E", is the one left
        // saved.
        CambiarIdiomaPrograma(QString::fromLatin1(idioma));
        for (const Caso& c : casos)
            EXPECT_EQ(c.texto(*m), QString::fromUtf8(*idioma == 'C' ? c.castellano : c.euskera)) << idioma;
    }
    EXPECT_EQ(IdiomaGuardado(), "E");
}

TEST_F(Principal, ChangingTheLanguageResetsTheRecentItemsUntilTheNextActivation) {
    Declaraciones(1);
    Abrir();
    CambiarIdiomaPrograma(QStringLiteral("E"));
    // After a language change the items return to their placeholder text ("d1") until the next
    // refill.
    EXPECT_EQ(m->d[0]->text(), QStringLiteral("d1"));
    HabilitarMenus();
    EXPECT_EQ(m->d[0]->text(), QStringLiteral("1 - 620 - NOMBRE 1"));
}

TEST_F(Principal, TheFirstStartAsksForTheLanguageOverTheMainWindow) {
    // An online setting of -1 is the undecided case; the settings 0 and 1 in the next test open no
    // language window.
    Ajustes("C", -1);
    bool casillaMarcada = false;
    // Runs once the event loop turns inside `Abrir`, while the modal language window is up. A
    // failed ASSERT there only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto* idioma = ui::Formularios().Buscar<FrmIdioma>();
        ASSERT_NE(idioma, nullptr);
        EXPECT_TRUE(idioma->isModal());
        casillaMarcada = idioma->chkActOnline->isChecked();
        // The main window's menus stay closed while the language window is up.
        EXPECT_FALSE(MDIQuelva::Actual()->mnuDeclaracion->menuAction()->isEnabled());
        // Choosing Euskera closes the language window, and `Abrir` then returns.
        QTest::mouseClick(idioma->cmdeuskera, Qt::LeftButton);
    });
    Abrir();
    EXPECT_TRUE(casillaMarcada);
    EXPECT_EQ(IdiomaGuardado(), "E");
    // The language chosen with the box left ticked as it opened decides the setting: the look for a
    // newer version at every start, and no language window at the next.
    EXPECT_EQ(ActOnline(), 1);
    EXPECT_EQ(m->Caption(), QStringLiteral("Bilortzak"));
    EXPECT_EQ(m->mnuDeclaracion->title(), QStringLiteral("&Aitorpena"));
    EXPECT_TRUE(m->mnuDeclaracion->menuAction()->isEnabled());
    EXPECT_EQ(ui::Formularios().Buscar<FrmIdioma>(), nullptr);
    // Only the first activation asks.
    m->activateWindow();
    // A second activation, to show that the language window does not come back.
    QApplication::setActiveWindow(m);
    prueba::Esperar();
    EXPECT_EQ(ui::Formularios().Buscar<FrmIdioma>(), nullptr);
}

TEST_F(Principal, ADecidedSettingOpensNoLanguageWindow) {
    for (int16_t act : {0, 1}) {
        Ajustes("C", act);
        bool abierta = false;
        // If a language window did open, it is unloaded so `Abrir` can return, and the test then
        // fails on the flag.
        QTimer::singleShot(0, [&] {
            if (auto* idioma = ui::Formularios().Buscar<FrmIdioma>()) {
                abierta = true;
                idioma->Descargar();
            }
        });
        Abrir();
        prueba::Esperar();
        EXPECT_FALSE(abierta) << act;
        // Unloaded each round so the next `Abrir` builds a fresh window that goes through its
        // first activation again.
        m->Descargar();
        prueba::Esperar();
    }
}

// The banners, hidden at start, get their picture when they first show, right of the buttons.
TEST_F(Principal, TheBannersGetTheirPictureWhenTheyShow) {
    Abrir();
    const QWidget* ultimo = m->Toolbar1->widgetForAction(m->Boton("salir"));
    ASSERT_NE(ultimo, nullptr);
    for (QLabel* banner : {m->picTUACas, m->pictua}) {
        SCOPED_TRACE(banner->objectName().toStdString());
        EXPECT_FALSE(banner->isVisible());
        banner->show();
        // The picture is scaled to the label's own size.
        EXPECT_EQ(banner->pixmap().size(), banner->size());
        EXPECT_GT(banner->x(), ultimo->geometry().right());
        banner->hide();
    }
    // One in each language.
    EXPECT_NE(m->picTUACas->pixmap().toImage(), m->pictua->pixmap().toImage());
}

TEST_F(Principal, TheChooserOpensBelowTheFirstButtonAndGoesWithAPick) {
    Abrir();
    // A main window that is not maximised, away from the screen's corner: the chooser still opens
    // right under the button.
    m->setWindowState(Qt::WindowNoState);
    // The main window sits at 330, 210, so a chooser placed by screen corner or by window origin
    // would miss the button.
    m->setGeometry(330, 210, 800, 500);
    prueba::Esperar();
    const QWidget* boton = m->Toolbar1->widgetForAction(m->Boton("nuedec"));
    ASSERT_NE(boton, nullptr);
    const QPoint debajo = boton->mapToGlobal(QPoint(0, boton->height()));
    EXPECT_GT(debajo.x(), 330);
    m->Boton("nuedec")->trigger();
    FrmDecNueva* selector = m->frm();
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->isVisible());
    // Within one pixel, measured as a Manhattan distance, of the button's bottom-left corner on
    // screen.
    EXPECT_LE((selector->frameGeometry().topLeft() - debajo).manhattanLength(), 1)
        << selector->frameGeometry().x() << "," << selector->frameGeometry().y() << " / " << debajo.x() << "," << debajo.y();
    QTest::keyClick(selector->LstModelos, Qt::Key_Escape);
    prueba::Esperar();
    EXPECT_EQ(m->frm(), nullptr) << "Escape closes it";

    m->Boton("nuedec")->trigger();
    selector = m->frm();
    ASSERT_NE(selector, nullptr);
    // Two steps down and Return picks an entry; the chooser goes at once, and after the events run
    // no `FrmDecNueva` remains.
    QTest::keyClick(selector->LstModelos, Qt::Key_Down);
    QTest::keyClick(selector->LstModelos, Qt::Key_Down);
    QTest::keyClick(selector->LstModelos, Qt::Key_Return);
    EXPECT_EQ(m->frm(), nullptr);
    prueba::Esperar();
    EXPECT_EQ(ui::Formularios().Buscar<FrmDecNueva>(), nullptr);
}

}  // namespace
