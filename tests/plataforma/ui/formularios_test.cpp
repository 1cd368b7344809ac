/*
 * Tests of the form layer, run around a main MDI window with one menu item and working screens
 * that log their Load, Activate and Unload to a shared list and disable that item while they are
 * open. The Programa fixture shows and activates the main window before each test. After each test
 * it unloads that window if it is still there, flushes deferred deletions and expects no form to
 * remain loaded. Many tests compare the shared log against exact lists, so the order in which
 * forms load, activate and unload is what they check. Other tests cover dialogs, a popup, the
 * phase table of ui::Ciclo, and keyboard handling on a data dialog prepared by the Teclado
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "Ayudas.h"
#include "ui/Anfitrion.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/FormularioMDI.h"
#include "ui/Guardia.h"
#include "ui/ListaSeleccion.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"

namespace {

// Event names appended by the handlers below. SetUp clears it, and so do tests before the steps
// whose order they compare; anything left in it would break those exact-list comparisons.
QStringList bitacora;

// The main window of the tests: one switched menu, enabled at each activation.
class Principal : public ui::FormularioMDI {
public:
    // The action is kept in a public field so that Menus(bool) and MenusHabilitados() can toggle
    // and read it without searching the menu bar.
    Principal() : FormularioMDI("MDIPrueba") { menu = Menus()->addAction("&Declaración"); }
    QAction* menu;

protected:
    // Each activation turns the item back on. After a modal dialog closes, the log therefore shows
    // MDI.Activate (enabled) before the screen's Activate, which disables it again.
    void Form_Activate() override {
        bitacora << "MDI.Activate";
        menu->setEnabled(true);
    }
    // Unloading the main window unloads every other form, so closing the program also takes the
    // open screens through their own Unload.
    void Form_Unload(int16_t&) override {
        bitacora << "MDI.Unload";
        ui::Formularios().DescargarTodos();
    }
};

// Does nothing unless the registry's main window is a Principal: dynamic_cast yields null both
// when there is no main window and when it is of another type.
void Menus(bool habilitar) {
    if (auto* p = dynamic_cast<Principal*>(ui::Formularios().Principal())) p->menu->setEnabled(habilitar);
}

// A working screen: it closes the main window's menus while it is open, and opens them when it goes.
class Pantalla : public ui::Formulario {
public:
    // The layout reparents the box and the button into the form. ConEtiqueta relies on this layout
    // being a QVBoxLayout.
    explicit Pantalla(const QString& nombre) : Formulario(nombre, ui::TipoFormulario::Hijo) {
        auto* d = new QVBoxLayout(this);
        d->addWidget(caja);
        d->addWidget(boton);
    }
    ui::CajaTexto* caja = new ui::CajaTexto;
    ui::Boton* boton = new ui::Boton("&Aceptar");
    // Test hooks called from inside the event handlers. An empty function is skipped.
    std::function<void()> alActivar;
    std::function<void()> alPreguntar;
    std::function<void()> alDescargar;
    // cancelarDescarga is copied into QueryUnload's cancel flag. modoDescarga keeps the mode of
    // the last QueryUnload and stays -1 until the form is asked.
    bool cancelarDescarga = false;
    bool fallarAlCargar = false;
    int16_t modoDescarga = -1;

protected:
    // The menus are disabled before the optional throw. A failed load therefore leaves them
    // closed, and only the form's Unload can reopen them, which is what the loading-failure test
    // checks.
    void Form_Load() override {
        bitacora << Nombre() + ".Load";
        Menus(false);
        if (fallarAlCargar) throw vb::Error(3021, Nombre().toStdString() + ".Form_Load", "No hay registro actual");
    }
    void Form_Activate() override {
        bitacora << Nombre() + ".Activate";
        Menus(false);
        if (alActivar) alActivar();
    }
    // The hook runs before the mode is recorded and the cancel flag is set. In LaCajaDaSuTexto it
    // captures what LostFocus had already stored, which proves the box was left before the
    // question.
    void Form_QueryUnload(int16_t& cancelar, int16_t modo) override {
        if (alPreguntar) alPreguntar();
        modoDescarga = modo;
        cancelar = cancelarDescarga;
    }
    // Menus are reopened before the hook. A hook that shows another screen therefore sees them
    // enabled, and that screen's Load closes them again.
    void Form_Unload(int16_t&) override {
        bitacora << Nombre() + ".Unload";
        Menus(true);
        if (alDescargar) alDescargar();
    }
};

// Two screens differing only in name, so the registry can be tested both by type and by name.
struct PantallaA : Pantalla {
    PantallaA() : Pantalla("FrmA") {}
};
struct PantallaB : Pantalla {
    PantallaB() : Pantalla("FrmB") {}
};

// A dialog that only logs. It is used to check the activation order after a modal closes.
class Dialogo : public ui::Formulario {
public:
    Dialogo() : Formulario("frmDialogo", ui::TipoFormulario::Dialogo) {}

protected:
    void Form_Activate() override { bitacora << "frmDialogo.Activate"; }
    void Form_Unload(int16_t&) override { bitacora << "frmDialogo.Unload"; }
};

// A popup with no handlers. Its test watches only the Descargado signal.
class Emergente : public ui::Formulario {
public:
    Emergente() : Formulario("FrmEmergente", ui::TipoFormulario::Emergente) {}
};

// Processing events alone does not delete objects queued with deleteLater. The second call does,
// so that subwindow counts and the check in TearDown see only the forms that remain.
void Limpiar() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test starts with the main window shown and active, with its menu enabled by MDI.Activate.
struct Programa : ::testing::Test {
    Principal* principal = nullptr;
    void SetUp() override {
        bitacora.clear();
        // The fixture itself never deletes this window. TearDown only unloads it through the
        // registry.
        principal = new Principal;
        principal->Mostrar();
        prueba::Activar(*principal);
    }
    void TearDown() override {
        // The guard covers tests that end with the main window already unloaded, such as the
        // program-close path.
        if (ui::Formularios().Principal()) ui::Formularios().Principal()->Descargar();
        Limpiar();
        EXPECT_TRUE(ui::Formularios().Cargados().empty());
    }
    // Reads the action saved by the constructor. Screens turn it off on Load and Activate and back
    // on in Unload.
    bool MenusHabilitados() const { return principal->menu->isEnabled(); }
};

// Showing a screen logs Load before Activate, maximizes its MDI subwindow and makes it the active
// child.
TEST_F(Programa, UnaPantallaCierraLosMenusMientrasEstaYLosAbreAlIrse) {
    EXPECT_TRUE(MenusHabilitados());
    auto* a = ui::Formularios().Mostrar<PantallaA>();
    EXPECT_FALSE(MenusHabilitados());
    EXPECT_TRUE(a->parentWidget() && a->parentWidget()->isMaximized());
    EXPECT_EQ(ui::Formularios().HijoActivo(), a);
    EXPECT_EQ(bitacora, QStringList({"MDI.Activate", "FrmA.Load", "FrmA.Activate"}));
    // Shown again while loaded: the same form, not loaded twice.
    EXPECT_EQ(ui::Formularios().Mostrar<PantallaA>(), a);
    a->Descargar();
    EXPECT_TRUE(MenusHabilitados());
    EXPECT_EQ(ui::Formularios().Buscar<PantallaA>(), nullptr);
    Limpiar();
}

// The same screen is closed three ways. Only the last way takes the main window with it; the guard
// on SetUp would rebuild that window if the order changed.
TEST_F(Programa, CadaFormaDeCerrarPasaPorUnload) {
    enum Via { Codigo, CajaDeCierre, CierreDelPrograma };
    for (Via via : {Codigo, CajaDeCierre, CierreDelPrograma}) {
        SCOPED_TRACE(via);
        if (!ui::Formularios().Principal()) SetUp();
        bitacora.clear();
        auto* a = ui::Formularios().Mostrar<PantallaA>();
        int16_t modo = -1;
        // Read during Unload, after QueryUnload has stored the mode. Descargar passes Codigo, the
        // subwindow's close box passes MenuControl, and closing the main window passes
        // FormularioMDI.
        a->alDescargar = [&] { modo = a->modoDescarga; };
        if (via == Codigo) a->Descargar();
        else if (via == CajaDeCierre) qobject_cast<QMdiSubWindow*>(a->parentWidget())->close();
        else principal->close();
        EXPECT_TRUE(bitacora.contains("FrmA.Unload"));
        EXPECT_EQ(modo, via == Codigo ? ui::modo::Codigo : via == CajaDeCierre ? ui::modo::MenuControl : ui::modo::FormularioMDI);
        EXPECT_EQ(ui::Formularios().Buscar("FrmA"), nullptr);
        // After a program close there is no Principal whose menu could be checked.
        if (via != CierreDelPrograma) {
            EXPECT_TRUE(MenusHabilitados());
        }
        Limpiar();
    }
    // The main window is gone, so TearDown skips its Descargar.
    EXPECT_EQ(ui::Formularios().Principal(), nullptr);
}

// With cancel set, Descargar returns false and closing the subwindow is refused as well; the form
// stays loaded and visible.
TEST_F(Programa, UnUnloadCanceladoDejaLaPantallaAbierta) {
    auto* a = ui::Formularios().Mostrar<PantallaA>();
    a->cancelarDescarga = true;
    EXPECT_FALSE(a->Descargar());
    qobject_cast<QMdiSubWindow*>(a->parentWidget())->close();
    EXPECT_TRUE(a->Cargado());
    EXPECT_TRUE(a->isVisible());
    // Reset so that TearDown can unload the screen.
    a->cancelarDescarga = false;
}

// However a screen goes (here by Escape, which presses its cancel button), what its box shows
// has reached the record before the screen is asked whether it may go; kept open, the box keeps
// the focus.
TEST_F(Programa, LaCajaDaSuTextoAntesDeQueLaPantallaDecidaSiSeVa) {
    auto* a = ui::Formularios().Mostrar<PantallaA>();
    QString registro, alPreguntar;
    ui::Conectar(a->caja, &ui::CajaTexto::LostFocus, a, [&] { registro = a->caja->Text(); });
    ui::Conectar(a->boton, &QPushButton::clicked, a, [a] { a->Descargar(); });
    // Escape presses this button, whose handler calls Descargar. The QueryUnload hook then records
    // what the box's LostFocus had already written.
    a->setBotonCancelar(a->boton);
    a->alPreguntar = [&] { alPreguntar = registro; };
    a->cancelarDescarga = true;
    a->caja->setFocus();
    QTest::keyClicks(a->caja, "ESCRITO");
    QTest::keyClick(a->caja, Qt::Key_Escape);
    prueba::Esperar();
    EXPECT_EQ(alPreguntar, "ESCRITO");
    EXPECT_TRUE(a->Cargado());
    EXPECT_TRUE(a->caja->hasFocus());
    a->cancelarDescarga = false;
    a->Descargar();
    Limpiar();
}

// The access keys of a working screen's buttons are the screen's, whatever letters the main
// window's menus have, enabled or not: the box is left first, and no menu opens.
TEST_F(Programa, LasTeclasDeAccesoDeLaPantallaGananALosMenus) {
    // Adds an enabled menu. With the disabled &Declaración this covers both states of a menu
    // sharing a letter with the screen's button.
    principal->Menus()->addMenu("&Laguntza")->addAction("Edukia");
    struct Caso {
        const char* boton;
        Qt::Key tecla;
        const char* que;
    };
    const Caso casos[] = {
        {"&Datos", Qt::Key_D, "the disabled menu &Declaración"},
        {"Bi&latu", Qt::Key_L, "the enabled menu &Laguntza"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto* a = ui::Formularios().Mostrar<PantallaA>();
        // The screen's Load and Activate have disabled the main window's own item.
        ASSERT_FALSE(MenusHabilitados());
        a->boton->setText(c.boton);
        // The marker differs from any typed text, so a button that never fires cannot pass as one
        // that received the text.
        QString registro, alPulsar = "(sin pulsar)";
        ui::Conectar(a->caja, &ui::CajaTexto::LostFocus, a, [&] { registro = a->caja->Text(); });
        ui::Conectar(a->boton, &QPushButton::clicked, a, [&] { alPulsar = registro; });
        a->caja->setFocus();
        QTest::keyClicks(a->caja, "TECLEADO");
        QTest::keyClick(a->caja, c.tecla, Qt::AltModifier);
        prueba::Esperar();
        // The handler saw the box's text, so LostFocus ran before the click. Focus moved to the
        // button, and no popup menu was opened.
        EXPECT_EQ(alPulsar, "TECLEADO");
        EXPECT_EQ(a->caja->Text(), "TECLEADO");
        EXPECT_TRUE(a->boton->hasFocus());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        a->Descargar();
        Limpiar();
    }
}

// A working screen whose label names its box by an access key, a button after them.
struct ConEtiqueta : Pantalla {
    // Final layout order is otra, the label, caja, boton. Focus starts in otra, away from the box
    // the label names.
    ConEtiqueta() : Pantalla("FrmEtiqueta") {
        auto* etiqueta = new QLabel("&Nombre");
        etiqueta->setBuddy(caja);
        auto* d = static_cast<QVBoxLayout*>(layout());
        d->insertWidget(0, otra);
        d->insertWidget(1, etiqueta);
    }
    ui::CajaTexto* otra = new ui::CajaTexto;
};

// A label's access key moves the focus to the box it names and presses nothing, though a menu of
// the main window, closed while the screen is open, has the same letter.
TEST_F(Programa, LaTeclaDeAccesoDeUnaEtiquetaLlevaASuCaja) {
    // A disabled menu with the same letter as the label's &Nombre.
    principal->Menus()->addAction("&Nombres")->setEnabled(false);
    auto* f = ui::Formularios().Mostrar<ConEtiqueta>();
    int pulsado = 0;
    ui::Conectar(f->boton, &QPushButton::clicked, f, [&] { ++pulsado; });
    f->otra->setFocus();
    prueba::Esperar();
    QTest::keyClick(f->otra, Qt::Key_N, Qt::AltModifier);
    prueba::Esperar();
    EXPECT_TRUE(f->caja->hasFocus());
    // Alt+N typed nothing into otra and did not press the button.
    EXPECT_EQ(f->otra->Text(), "");
    EXPECT_EQ(pulsado, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    f->Descargar();
    Limpiar();
}

// One click unloads this screen and shows the next. The log must show A's Unload before B's Load,
// and the menus end disabled by B.
TEST_F(Programa, EntregaDescargarEstaYMostrarLaSiguiente) {
    auto* a = ui::Formularios().Mostrar<PantallaA>();
    ui::Conectar(a->boton, &QPushButton::clicked, a, [a] {
        a->Descargar();
        ui::Formularios().Mostrar<PantallaB>();
    });
    bitacora.clear();
    QTest::mouseClick(a->boton, Qt::LeftButton);
    EXPECT_EQ(bitacora, QStringList({"FrmA.Unload", "FrmB.Load", "FrmB.Activate"}));
    EXPECT_FALSE(MenusHabilitados());
    EXPECT_EQ(ui::Formularios().HijoActivo(), ui::Formularios().Buscar("FrmB"));
    Limpiar();
    // After deferred deletions only B's subwindow is left in the MDI area.
    EXPECT_EQ(principal->Area()->subWindowList().size(), 1);
}

TEST_F(Programa, UnaPantallaSeAbrePorSuNombreRegistrado) {
    // Names are matched regardless of case: registered as "FrmB", then found as "frmb" and "FRMB".
    ui::Formularios().RegistrarPantalla("FrmB", [] { return new PantallaB(); });
    EXPECT_TRUE(ui::Formularios().PantallaRegistrada("frmb"));
    auto* a = ui::Formularios().Mostrar<PantallaA>();
    bitacora.clear();
    a->Descargar();
    ui::Formulario* b = ui::Formularios().MostrarPantalla("FRMB");
    EXPECT_EQ(bitacora, QStringList({"FrmA.Unload", "FrmB.Load", "FrmB.Activate"}));
    // A loaded screen is found again, not made twice.
    EXPECT_EQ(ui::Formularios().Pantalla("FrmB"), b);
    // An unknown name raises vb::Error with kErrPantallaDesconocida, and the name appears in the
    // description.
    try {
        ui::Formularios().Pantalla("FrmNinguna");
        ADD_FAILURE() << "an unknown screen must raise";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), ui::kErrPantallaDesconocida);
        EXPECT_NE(e.description().find("FrmNinguna"), std::string::npos);
    }
    Limpiar();
}

TEST_F(Programa, UnaPantallaPuedeIrseDesdeSuPropiaActivacion) {
    bool vacia = true;
    // Instancia returns the form without showing it, so the hook can be set before Mostrar
    // triggers the activation.
    auto* a = ui::Formularios().Instancia<PantallaA>();
    a->alActivar = [a, &vacia] {
        if (vacia) a->Descargar();
    };
    a->Mostrar();
    // The screen unloaded itself during its own activation. Mostrar returns with it unloaded and
    // the menus reopened by its Unload.
    EXPECT_FALSE(a->Cargado());
    EXPECT_TRUE(MenusHabilitados());
    Limpiar();
}

TEST_F(Programa, NoSeAbreNingunaVentanaMientrasElProgramaCierra) {
    auto* a = ui::Formularios().Mostrar<PantallaA>();
    // While the program closes, A's Unload tries to show B. B is never loaded and no window opens.
    a->alDescargar = [] { ui::Formularios().Mostrar<PantallaB>(); };
    principal->Descargar();
    EXPECT_TRUE(bitacora.contains("FrmA.Unload"));
    EXPECT_FALSE(bitacora.contains("FrmB.Load"));
    EXPECT_EQ(ui::Formularios().Buscar("FrmB"), nullptr);
}

TEST_F(Programa, UnaFormaQueFallaAlCargarseSeDescargaTrasMostrarElError) {
    // Messages shown while guion exists are read back through guion.Mostrados().
    ui::GuionMensajes guion;
    auto* a = new PantallaA;
    a->fallarAlCargar = true;
    // The vb::Error from Form_Load becomes one message naming its source. The form then unloads,
    // logging Load and Unload only.
    a->Cargar();
    a->Mostrar();
    ASSERT_EQ(guion.Mostrados().size(), 1u);
    EXPECT_TRUE(guion.Mostrados()[0].texto.contains("FrmA.Form_Load"));
    EXPECT_FALSE(a->Cargado());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(ui::Formularios().Buscar("FrmA"), nullptr);
    // Its unloading undid what the half-done loading had closed.
    EXPECT_EQ(bitacora.filter("FrmA."), QStringList({"FrmA.Load", "FrmA.Unload"}));
    EXPECT_TRUE(MenusHabilitados());
}

TEST_F(Programa, AlCerrarUnModalSeActivaLaVentanaPrincipalYSuPantalla) {
    ui::Formularios().Mostrar<PantallaA>();
    auto* d = new Dialogo;
    // With d as context, the timer fires inside the modal's own loop, where the dialog is already
    // modal, and unloads it.
    QTimer::singleShot(0, d, [d] {
        EXPECT_TRUE(d->isModal());
        d->Descargar();
    });
    bitacora.clear();
    d->MostrarModal();
    // After the dialog unloads, the main window activates (menu on) and then its screen (menu off
    // again).
    EXPECT_EQ(bitacora, QStringList({"frmDialogo.Activate", "frmDialogo.Unload", "MDI.Activate", "FrmA.Activate"}));
    EXPECT_FALSE(MenusHabilitados());
    Limpiar();
}

TEST_F(Programa, ElEmergenteSeDescargaAlPerderLaActivacion) {
    auto* e = new Emergente;
    bool descargado = false;
    QObject::connect(e, &ui::Formulario::Descargado, [&] { descargado = true; });
    e->Mostrar();
    // Activation is moved away from the popup only after it is active and loaded, which is what
    // unloads it.
    QApplication::setActiveWindow(e);
    prueba::Esperar();
    ASSERT_TRUE(e->Cargado());
    QApplication::setActiveWindow(principal);
    prueba::Esperar();
    EXPECT_TRUE(descargado);
    Limpiar();
}

// A dialog with two boxes whose checks count their runs, and a cancel button; its question on
// leaving, when asked for, keeps it and lets the events waiting meanwhile run, as a message box's
// own loop does.
class Sonda : public ui::Formulario {
public:
    // The second callback given to AlSalir counts into comprobaciones. The test counts these
    // checks as the boxes are left by Tab.
    Sonda() : Formulario("frmSonda", ui::TipoFormulario::Dialogo) {
        auto* d = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{uno, dos, cancelar}) d->addWidget(w);
        setBotonCancelar(cancelar);
        setPrimerControl(uno);
        for (ui::CajaTexto* caja : {uno, dos}) ui::AlSalir(caja, [] {}, [this] { ++comprobaciones; });
    }
    ui::CajaTexto* uno = new ui::CajaTexto;
    ui::CajaTexto* dos = new ui::CajaTexto;
    ui::Boton* cancelar = new ui::Boton("&Cancelar");
    int comprobaciones = 0;
    bool quedarse = false;

protected:
    // When quedarse is set, waiting events run before the answer, as they would in a message box's
    // loop, and then the close is refused.
    void Form_QueryUnload(int16_t& cancelarDescarga, int16_t) override {
        if (!quedarse) return;
        prueba::Esperar();
        cancelarDescarga = 1;
    }
};

// Whatever the user did to a form before it settled on the screen, a form that stays is the
// user's: the boxes are checked as they are left.
TEST_F(Programa, LoQueElUsuarioHaceAntesDeQueLaFormaSeAsienteNoApagaLasComprobaciones) {
    const std::pair<const char*, std::function<void(Sonda&)>> casos[] = {
        {"a press of Cancelar released away from it",
         [](Sonda& f) {
             // Released 200 pixels below the centre, outside the button, so the press ends without
             // a click.
             const QPoint centro = f.cancelar->rect().center();
             QTest::mousePress(f.cancelar, Qt::LeftButton, {}, centro);
             prueba::Esperar();
             QTest::mouseRelease(f.cancelar, Qt::LeftButton, {}, centro + QPoint(0, 200));
         }},
        {"its close box, kept by the question",
         [](Sonda& f) {
             f.quedarse = true;
             f.close();
         }},
    };
    for (const auto& [que, hacer] : casos) {
        SCOPED_TRACE(que);
        auto* f = new Sonda;
        f->Mostrar();
        hacer(*f);
        prueba::Esperar();
        ASSERT_TRUE(f->Cargado());
        // Whatever was interrupted, the form returns to the Abierta phase and stays loaded.
        EXPECT_EQ(f->fase(), ui::Fase::Abierta);
        prueba::Activar(*f);
        f->uno->setFocus();
        prueba::Esperar();
        // Reset after the focus moves made while settling. Each of the two Tabs must then run
        // exactly one check.
        f->comprobaciones = 0;
        QTest::keyClick(f->uno, Qt::Key_Tab);
        QTest::keyClick(f->dos, Qt::Key_Tab);
        prueba::Esperar();
        EXPECT_EQ(f->comprobaciones, 2);
        // Cleared so that Descargar is not kept by the question.
        f->quedarse = false;
        f->Descargar();
        Limpiar();
    }
}

// The phase moves only along the arrows of its drawing: any other move is a fault of the
// program, and a debug build stops at it.
TEST(Ciclo, UnPasoSinFlechaDetieneElPrograma) {
#ifdef NDEBUG
    GTEST_SKIP() << "the moves of the phase are checked in debug builds";
#else
    // The threadsafe style runs each death in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using enum ui::Fase;
    struct Caso {
        std::vector<ui::Fase> camino;  // allowed moves from Nueva
        ui::Fase prohibida;
    };
    const Caso casos[] = {
        {{}, Abierta},
        {{}, Descargada},
        {{Abriendo, Abierta}, Abriendo},
        {{Abriendo, Abierta}, Descargando},
        {{Abriendo, Cancelando}, Abriendo},
        {{Abriendo, Abierta, Entregando}, Cancelando},
        {{Abriendo, Abierta, Entregando}, Abriendo},
        {{Abriendo, Abierta, Entregando, Descargando}, Entregando},
        {{Abriendo, Abierta, Entregando, Descargando, Descargada}, Abriendo},
        {{Abriendo, Abierta, Entregando, Descargando, Descargada}, Abierta},
    };
    for (const Caso& c : casos) {
        // For example, after Abriendo and Cancelando only Abierta and Entregando are arrows, so
        // moving to Abriendo must abort with "no arrow".
        SCOPED_TRACE(static_cast<int>(c.prohibida));
        ui::Ciclo ciclo;
        for (ui::Fase f : c.camino) ciclo.Pasar(f);
        EXPECT_DEATH(ciclo.Pasar(c.prohibida), "no arrow");
    }
#endif
}

// The arrows drawn over the phase are the moves Permitido allows, and no other: every pair of
// phases is asked, in every build.
TEST(Ciclo, PermiteLasFlechasDelDibujoYNingunaOtra) {
    using enum ui::Fase;
    // The allowed moves. The test below asks Permitido about all 49 ordered pairs of the seven
    // phases and expects true exactly for these.
    const std::pair<ui::Fase, ui::Fase> flechas[] = {
        {Nueva, Abriendo},          {Abriendo, Abierta},       {Abriendo, Cancelando},   {Abierta, Cancelando},
        {Cancelando, Abierta},      {Abriendo, Entregando},    {Abierta, Entregando},    {Cancelando, Entregando},
        {Entregando, Abierta},      {Entregando, Descargando}, {Descargando, Abierta},   {Descargando, Descargada},
    };
    const ui::Fase fases[] = {Nueva, Abriendo, Abierta, Cancelando, Entregando, Descargando, Descargada};
    for (ui::Fase desde : fases) {
        for (ui::Fase hacia : fases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(desde)) + " -> " + std::to_string(static_cast<int>(hacia)));
            const bool dibujada = std::find(std::begin(flechas), std::end(flechas), std::pair{desde, hacia}) != std::end(flechas);
            EXPECT_EQ(ui::Ciclo::Permitido(desde, hacia), dibujada);
        }
    }
}

// A data form with Enter as Tab and a pick list.
class Datos : public ui::Formulario {
public:
    // The pick list gets one entry and is hidden; hidden widgets take no focus. Widgets are laid
    // out in tab order uno, dos, lista, boton, tres.
    explicit Datos(ui::Intro intro = ui::Intro::ComoTab) : Formulario("frmDatos", ui::TipoFormulario::Dialogo, intro) {
        auto* d = new QVBoxLayout(this);
        for (auto* w : {static_cast<QWidget*>(uno), static_cast<QWidget*>(dos), static_cast<QWidget*>(lista),
                        static_cast<QWidget*>(boton), static_cast<QWidget*>(tres)})
            d->addWidget(w);
        lista->Agregar("CL", "CALLE");
        lista->hide();
    }
    ui::CajaTexto* uno = new ui::CajaTexto;
    ui::CajaTexto* dos = new ui::CajaTexto;
    ui::ListaSeleccion* lista = new ui::ListaSeleccion;
    ui::Boton* boton = new ui::Boton("&Aceptar");
    ui::CajaTexto* tres = new ui::CajaTexto;
    std::function<void(int16_t&)> previa;
    // Gives previa the key code by reference, so it can change a key or set it to zero.
    void Form_KeyPress(int16_t& k) override {
        if (previa) previa(k);
    }
};

// Adds a data dialog on top of the main window, activated with focus in its first box.
struct Teclado : Programa {
    Datos* f = nullptr;
    void SetUp() override {
        Programa::SetUp();
        f = new Datos;
        f->Mostrar();
        prueba::Activar(*f);
        f->uno->setFocus();
        prueba::Esperar();
    }
};

TEST_F(Teclado, IntroPasaAlSiguienteCampoComoTab) {
    QTest::keyClick(f->uno, Qt::Key_Return);
    prueba::Esperar();
    EXPECT_TRUE(f->dos->hasFocus());
}

// On a shown list, Enter emits Elegir once and leaves the focus on the list instead of moving on.
TEST_F(Teclado, ConUnaListaAbiertaIntroEligeYNoMueveElFoco) {
    int elegidas = 0;
    QObject::connect(f->lista, &ui::ListaSeleccion::Elegir, [&] { ++elegidas; });
    f->lista->show();
    f->lista->Seleccionar(1);
    QTest::keyClick(f->lista, Qt::Key_Return);
    prueba::Esperar();
    EXPECT_TRUE(f->lista->hasFocus());
    EXPECT_EQ(elegidas, 1);
}

// Enter on a button presses it, as Space does, and the focus stays where the button's action left
// it, as after a click: also on a form where Enter moves on as Tab does from a box.
TEST_F(Teclado, IntroSobreUnBotonLoPulsa) {
    for (ui::Intro intro : {ui::Intro::ComoTab, ui::Intro::Control}) {
        SCOPED_TRACE(intro == ui::Intro::ComoTab ? "Enter as Tab" : "Enter plain");
        // The ComoTab case reuses the fixture's form. The Control case builds a new one and
        // unloads it at the end of the iteration.
        auto* forma = intro == ui::Intro::ComoTab ? f : new Datos(intro);
        forma->Mostrar();
        prueba::Activar(*forma);
        int pulsado = 0;
        // Destroying the context at the end of each iteration drops the connection, so the lambda
        // never touches a counter that has gone out of scope.
        QObject contexto;
        QObject::connect(forma->boton, &QPushButton::clicked, &contexto, [&pulsado] { ++pulsado; });
        forma->boton->setFocus();
        QTest::keyClick(forma->boton, Qt::Key_Return);
        prueba::Esperar();
        EXPECT_EQ(pulsado, 1);
        EXPECT_EQ(QApplication::focusWidget(), forma->boton);
        if (forma != f) forma->Descargar();
    }
}

// However the user presses a button (a click, its access key, Enter for the default button), the
// box is left first: its LostFocus handler has run when the button acts. A box that refused the
// text and kept the focus leaves the button without acting.
TEST_F(Teclado, LaCajaSeDejaAntesDeQueElBotonActue) {
    ui::GuionMensajes guion;
    QStringList orden;
    bool guarda = false;
    // The handlers go with the test, before the form is unloaded (which leaves its box once more).
    QObject prueba;
    ui::Conectar(f->uno, &ui::CajaTexto::LostFocus, &prueba, [&] {
        // guarda skips the handler while it moves the focus back itself, so that move is neither
        // logged nor checked again.
        if (guarda) return;
        orden << f->uno->Text();
        if (f->uno->Text() != "MAL") return;
        ui::MsgBox("Valor no válido", ui::mb::Exclamation);
        guarda = true;
        f->uno->setFocus();
        guarda = false;
    });
    ui::Conectar(f->boton, &QPushButton::clicked, &prueba, [&] { orden << "pulsado"; });
    f->setBotonPorDefecto(f->boton);
    struct Via {
        const char* que;
        std::function<void()> pulsar;
    };
    const Via vias[] = {
        {"a click on the button", [&] { QTest::mouseClick(f->boton, Qt::LeftButton); }},
        {"its access key", [&] { QTest::keyClick(f->uno, Qt::Key_A, Qt::AltModifier); }},
        {"Enter, for the default button", [&] { QTest::keyClick(f->uno, Qt::Key_Return); }},
    };
    for (const Via& v : vias) {
        // Each way is tried with a good and a bad value. BIEN gives the text and then "pulsado",
        // with focus on the button and no message. MAL gives only the text, one message, and the
        // focus kept in the box.
        for (const char* texto : {"BIEN", "MAL"}) {
            SCOPED_TRACE(std::string(v.que) + ", " + texto);
            orden.clear();
            guion.Olvidar();
            f->uno->setFocus();
            // Selecting everything first makes the typed text replace the previous iteration's.
            f->uno->selectAll();
            QTest::keyClicks(f->uno, texto);
            v.pulsar();
            prueba::Esperar();
            const bool bien = QString(texto) == "BIEN";
            EXPECT_EQ(orden, bien ? (QStringList{texto, "pulsado"}) : QStringList{texto});
            EXPECT_EQ(f->uno->Text(), texto);
            EXPECT_EQ(f->boton->hasFocus(), bien);
            EXPECT_EQ(guion.Mostrados().size(), bien ? 0u : 1u);
        }
    }
}

TEST_F(Teclado, LaFormaVeLasTeclasAntesQueElControl) {
    f->setKeyPreview(true);
    // With KeyPreview on, the form sees each key first: 'x' becomes 0 and is dropped, and a
    // lowercase letter moves down 32 to uppercase ('a' 97 becomes 'A' 65). "axb" therefore becomes
    // "AB".
    f->previa = [](int16_t& k) {
        if (k == 'x') k = 0;
        else if (k >= 'a' && k <= 'z') k = static_cast<int16_t>(k - 32);
    };
    QTest::keyClicks(f->uno, "axb");
    EXPECT_EQ(f->uno->Text(), "AB");
}

// Each press built on the stack of the same frame, as the platform's key events usually are.
[[gnu::noinline]] void PulsarA(QWidget* w) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(w, &tecla);
}

TEST_F(Teclado, LaFormaVeCadaPulsacionUnaVezAunqueSuba) {
    f->setKeyPreview(true);
    int vistas = 0;
    f->previa = [&](int16_t&) { ++vistas; };
    const struct {
        QWidget* receptor;
        const char* que;
    } casos[] = {
        {f->uno, "the box takes the key"},
        {f, "a new press sent to the form, an ancestor of the previous receiver"},
        {f->boton, "the button ignores it, so it travels up to the form"},
        {f, "again to the form, after a press that travelled up"},
    };
    // Each case must raise the count by exactly one, whether the press stops at its receiver or
    // travels up to the form.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const int antes = vistas;
        PulsarA(c.receptor);
        EXPECT_EQ(vistas, antes + 1);
    }
}

TEST_F(Teclado, UnLostFocusPuedeDevolverElFocoASuCaja) {
    ui::GuionMensajes guion;
    bool guarda = false;
    int comprobacionesDeDos = 0;
    // The handlers go with the test, before the form is unloaded (which leaves its box once more).
    QObject prueba;
    ui::Conectar(f->uno, &ui::CajaTexto::LostFocus, &prueba, [&] {
        if (guarda || f->uno->Text() != "MAL") return;
        ui::MsgBox("Valor no válido", ui::mb::Exclamation);
        // Pending events run after the message, before the focus is returned. guarda is set while
        // refocusing, so neither box counts that focus move.
        QApplication::processEvents();
        guarda = true;
        f->uno->setFocus();
        guarda = false;
    });
    ui::Conectar(f->dos, &ui::CajaTexto::LostFocus, &prueba, [&] {
        if (!guarda) ++comprobacionesDeDos;
    });
    QTest::keyClicks(f->uno, "MAL");
    QTest::keyClick(f->uno, Qt::Key_Tab);
    prueba::Esperar();
    EXPECT_TRUE(f->uno->hasFocus());
    EXPECT_EQ(guion.Mostrados().size(), 1u);
    // If dos had been left while the focus was being returned, guarda made it skip its check.
    EXPECT_EQ(comprobacionesDeDos, 0);
    // Corrected, the focus moves on.
    f->uno->setText("BIEN");
    QTest::keyClick(f->uno, Qt::Key_Tab);
    prueba::Esperar();
    EXPECT_TRUE(f->dos->hasFocus());
}

TEST_F(Teclado, UnErrorEnUnManejadorSeMuestraYLaVentanaSigueViva) {
    ui::GuionMensajes guion;
    int bien = 0;
    // The thrown vb::Error becomes one message with its number, source, description and the
    // Critical icon. The form stays loaded.
    ui::Conectar(f->boton, &QPushButton::clicked, f,
                 [] { throw vb::Error(13, "frmDatos.cmdAceptar_Click", "No coinciden los tipos"); });
    ui::Conectar(f->dos, &ui::CajaTexto::Change, f, [&] { ++bien; });
    QTest::mouseClick(f->boton, Qt::LeftButton);
    ASSERT_EQ(guion.Mostrados().size(), 1u);
    const ui::Mensaje& m = guion.Mostrados()[0];
    EXPECT_TRUE(m.texto.contains("13"));
    EXPECT_TRUE(m.texto.contains("frmDatos.cmdAceptar_Click"));
    EXPECT_TRUE(m.texto.contains("No coinciden los tipos"));
    EXPECT_EQ(m.icono(), ui::mb::Critical);
    // The window goes on working.
    EXPECT_TRUE(f->Cargado());
    f->dos->setFocus();
    QTest::keyClicks(f->dos, "SIGUE");
    // Five typed characters fire Change five times.
    EXPECT_EQ(bien, 5);
    QTest::mouseClick(f->boton, Qt::LeftButton);
    // A second click gives a second message.
    EXPECT_EQ(guion.Mostrados().size(), 2u);
}

TEST(Guardia, OtrasExcepcionesYLaUltimaRedDeLaAplicacion) {
    ui::GuionMensajes guion;
    // A std::exception thrown into Proteger is shown with its what() text.
    ui::Proteger([] { throw std::runtime_error("sin memoria"); });
    ASSERT_EQ(guion.Mostrados().size(), 1u);
    EXPECT_TRUE(guion.Mostrados()[0].texto.contains("sin memoria"));

    struct Rota : QWidget {
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw vb::Error(5, "Rota", "Llamada no válida");
            return QWidget::event(e);
        }
    } rota;
    QEvent evento(QEvent::User);
    // An error thrown from a widget's event() during sendEvent is also shown as a message.
    QApplication::sendEvent(&rota, &evento);
    ASSERT_EQ(guion.Mostrados().size(), 2u);
    EXPECT_TRUE(guion.Mostrados()[1].texto.contains("Llamada no válida"));
}

}  // namespace
