// Every item of the main window's menus and toolbar, clicked as the user clicks it, opens its
// screen or does its action: nothing the user can click does nothing.
#include <QDialog>
#include <QToolBar>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Principal/gAyudaVentana.h"
#include "Recorrido.h"
#include "comun/FilasPresentadores.h"
#include "comun/Partes.h"
#include "plataforma/SvrOrbeLib/EntornoGuion.h"

namespace {

using prueba::ElegirMenu;
using prueba::Esperar;

// An item and what clicking it must bring: the name of the working screen it opens, "modal " and
// the name of the window it runs modally, or the action it does.
struct Caso {
    const char* item;
    // Reads the action from the window running at the moment the case is tried, so a case still
    // finds its item after an earlier item ended the program and Recorrer started it again.
    QAction* (*accion)(MDIQuelva&);
    const char* efecto;
};

// Toolbar buttons are looked up by their key; Efecto then finds such an action among Toolbar1's
// actions and clicks its button rather than choosing it through the menus.
QAction* Boton(MDIQuelva& m, const char* clave) { return m.Boton(clave); }

// Whatever the database holds.
const Caso kSiempre[] = {
    {"mnuDecla60A", [](MDIQuelva& m) { return m.mnuDecla60A; }, "FrmDeclaracion60X"},
    {"mnuDecla60T", [](MDIQuelva& m) { return m.mnuDecla60T; }, "FrmDeclaracion60X"},
    {"mnuDecla60S", [](MDIQuelva& m) { return m.mnuDecla60S; }, "FrmDeclaracion60X"},
    {"mnuDecla620", [](MDIQuelva& m) { return m.mnuDecla620; }, "FrmDeclaracion620"},
    {"mnuNuevoContribuyente", [](MDIQuelva& m) { return m.mnuNuevoContribuyente; }, "frmConDatos"},
    {"mnuNuevoPresentador", [](MDIQuelva& m) { return m.mnuNuevoPresentador; }, "FrmPreDatos"},
    {"mnuImport", [](MDIQuelva& m) { return m.mnuImport; }, "frmimport"},
    {"mnuBackup", [](MDIQuelva& m) { return m.mnuBackup; }, "selector de ficheros"},
    {"mnuRestore", [](MDIQuelva& m) { return m.mnuRestore; }, "selector de ficheros"},
    {"mnuPreferencias", [](MDIQuelva& m) { return m.mnuPreferencias; }, "modal frmPreferencias"},
    {"mnuDescripAsisOnline", [](MDIQuelva& m) { return m.mnuDescripAsisOnline; }, "aviso"},
    {"mnuAsisOnline", [](MDIQuelva& m) { return m.mnuAsisOnline; }, "navegador"},
    {"mnucontind", [](MDIQuelva& m) { return m.mnucontind; }, "ayuda"},
    {"mnuacerca", [](MDIQuelva& m) { return m.mnuacerca; }, "modal frmAbout"},
    {"nuedec", [](MDIQuelva& m) { return Boton(m, "nuedec"); }, "FrmDecNueva"},
    {"ayu", [](MDIQuelva& m) { return Boton(m, "ayu"); }, "ayuda"},
};

// Only on an empty database: the data of an earlier installation come into an empty one.
const Caso kVacia[] = {
    {"mnutraspaso", [](MDIQuelva& m) { return m.mnutraspaso; }, "FrmTraspaso"},
};

// Only with something to open or delete.
const Caso kConDatos[] = {
    {"mnuAbrirDeclaracion", [](MDIQuelva& m) { return m.mnuAbrirDeclaracion; }, "FrmDecLista"},
    {"mnuEliminarDeclaracion", [](MDIQuelva& m) { return m.mnuEliminarDeclaracion; }, "FrmDecLista"},
    {"d1", [](MDIQuelva& m) { return m.d[0]; }, "FrmDeclaracion60X"},
    {"d2", [](MDIQuelva& m) { return m.d[1]; }, "FrmDeclaracion60X"},
    {"d3", [](MDIQuelva& m) { return m.d[2]; }, "FrmDeclaracion60X"},
    {"d4", [](MDIQuelva& m) { return m.d[3]; }, "FrmDeclaracion60X"},
    {"mnuAbrirContribuyente", [](MDIQuelva& m) { return m.mnuAbrirContribuyente; }, "FrmConLista"},
    {"mnuEliminarContribuyente", [](MDIQuelva& m) { return m.mnuEliminarContribuyente; }, "FrmConLista"},
    {"mnuExport", [](MDIQuelva& m) { return m.mnuExport; }, "FrmExportar"},
    {"mnuAbrirPresentador", [](MDIQuelva& m) { return m.mnuAbrirPresentador; }, "FrmPreLista"},
    {"mnuEliminarPresentador", [](MDIQuelva& m) { return m.mnuEliminarPresentador; }, "FrmPreLista"},
    {"abrdec", [](MDIQuelva& m) { return Boton(m, "abrdec"); }, "FrmDecLista"},
    {"elidec", [](MDIQuelva& m) { return Boton(m, "elidec"); }, "FrmDecLista"},
    // Last: each ends the program.
    {"mnuSalir", [](MDIQuelva& m) { return m.mnuSalir; }, "fin"},
    {"salir", [](MDIQuelva& m) { return Boton(m, "salir"); }, "fin"},
};

class Menus : public prueba::Recorrido {
protected:
    // Clicks the item (a toolbar button is clicked on the toolbar) and tells what followed; then
    // closes what it opened.
    std::string Efecto(QAction* item) {
        // Set by the timer to the first modal window it sees and left alone afterwards, so the
        // answer names the window this click opened.
        std::string modal;
        QTimer vigia;
        // Polls every 10 ms because a modal window keeps the click's call from returning until it
        // closes; closing it here lets the click finish.
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !modal.empty()) return;
            // A window with no object name is named by its class.
            modal = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
            // The program's own forms are unloaded through Descargar; any other dialog is
            // rejected, as its Cancel would do.
            if (auto* f = dynamic_cast<ui::Formulario*>(w)) f->Descargar();
            else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        vigia.start();
        // Emptied before the click so that whatever the scripted environment records afterwards
        // comes from this item alone.
        entorno_.propuestos.clear();
        entorno_.abiertas.clear();
        entorno_.avisos.clear();
        if (m_->Toolbar1->actions().contains(item)) {
            QWidget* boton = m_->Toolbar1->widgetForAction(item);
            // A missing or disabled button answers "cerrado", which no case expects, so the case
            // fails.
            if (!boton || !boton->isEnabled()) return "cerrado";
            QTest::mouseClick(boton, Qt::LeftButton);
            Esperar();
        } else if (!ElegirMenu(item)) {
            return "cerrado";
        }
        // Stopped before `modal` is read, so the timer can no longer change it.
        vigia.stop();

        std::string efecto;
        // Only one of these is named: a program that has ended comes first, then a modal window, a
        // file selector, a browser, a notice. Loaded forms other than the main window and visible
        // help windows are appended after it, space-separated, e.g. "modal frmPreferencias" or
        // "FrmDeclaracion60X".
        if (!MDIQuelva::Actual()) efecto = "fin";
        else if (!modal.empty()) efecto = "modal " + modal;
        else if (!entorno_.propuestos.empty()) efecto = "selector de ficheros";
        else if (!entorno_.abiertas.empty()) efecto = "navegador";
        else if (!entorno_.avisos.empty()) efecto = "aviso";
        for (ui::Formulario* f : ui::Formularios().Cargados())
            if (f != ui::Formularios().Principal()) efecto += (efecto.empty() ? "" : " ") + f->Nombre().toStdString();
        // Help windows are not among the loaded forms, so they are looked for among the top-level
        // widgets and closed here.
        for (auto* ayuda : QApplication::topLevelWidgets())
            if (qobject_cast<VentanaAyuda*>(ayuda) && ayuda->isVisible()) {
                efecto += (efecto.empty() ? "" : " ") + std::string("ayuda");
                ayuda->close();
            }
        // Skipped when the click ended the program; otherwise the forms the click left loaded are
        // unloaded before the next item.
        if (MDIQuelva::Actual()) ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
        Esperar();
        // "nada" means the click had no visible effect; no case expects it.
        return efecto.empty() ? "nada" : efecto;
    }

    void Recorrer(const Caso* desde, const Caso* hasta) {
        for (const Caso* c = desde; c != hasta; ++c) {
            // After an item whose effect is "fin", the program is started again on the same
            // installation before the next item.
            if (!MDIQuelva::Actual()) {
                Arrancar(instalacion_, 0);
                ASSERT_FALSE(HasFatalFailure());
            }
            EXPECT_EQ(Efecto(c->accion(*m_)), c->efecto) << c->item;
            // The click must not have put any message in front of the user.
            EXPECT_EQ(Dicho(), QStringList()) << c->item;
        }
    }

    Instalacion instalacion_;
    EntornoGuion entorno_;
};

TEST_F(Menus, EveryItemOpensItsScreenOrDoesItsAction) {
    Arrancar(instalacion_, 'C');
    ASSERT_FALSE(HasFatalFailure());
    // The empty-database items come right after, while nothing has been saved yet.
    Recorrer(std::begin(kSiempre), std::end(kSiempre));
    Recorrer(std::begin(kVacia), std::end(kVacia));

    // Four declarations, a taxpayer and a presenter: the program started again finds them.
    for (const char* modelo : {"60A", "60T", "60S", "60A"}) {
        // All four declarations share the same subject; only the model differs, so the four recent
        // items d1 to d4 are all filled.
        vb::Variant d = partes::Declaracion60A(0, "REF", "SUJETO", "12345678Z");
        d(SvrQuelva::vBufferDeclaracion60X::MODELO) = modelo;
        // GuardarDeclaracion must answer a positive value for the save to count.
        ASSERT_GT(oDecDatos60x().GuardarDeclaracion(d), 0) << modelo;
    }
    {
        // The block ends the connection before the program is unloaded and started again.
        Sqlite bd(instalacion_.Mod(), true);
        partes::ContribuyenteDirecto(bd, 1, "12345678Z", 4, 0);
        filas::Presentador(bd, 1, "87654321X", "GESTORIA", "MAYOR", "69", "", "943000000");
    }
    // Unloaded and started again so that the menus are built from the rows just written.
    m_->Descargar();
    Esperar();
    Arrancar(instalacion_, 0);
    ASSERT_FALSE(HasFatalFailure());
    // The two items that end the program come last in kConDatos; Recorrer restarts the program
    // between them.
    Recorrer(std::begin(kConDatos), std::end(kConDatos));
}

}  // namespace
