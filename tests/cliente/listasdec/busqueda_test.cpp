// A search by name in every list that has one: the search box types plain capitals, while names
// that came in by an import or a data copy keep their accents; a plain letter of the search finds
// its accented forms.
#include <functional>

#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "Declaraciones/Pantallas/FrmTerDatos.h"
#include "Listas.h"
#include "Presentadores/cPreSeleccion.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "comun/FilasPresentadores.h"
#include "ui/Boton.h"

namespace {

using prueba::Esperar;

class Busqueda : public prueba::ConListas {
protected:
    void SetUp() override {
        ConListas::SetUp();
        oPreSeleccion() = cPreSeleccion();
        Sqlite bd = Mod();
        for (int32_t i = 0; i < 3; ++i) {
            const std::string dni = kDnis[i], nombre = kNombres[i];
            Contribuyente(i + 1, nombre, dni, 1, 0);
            filas::Presentador(bd, i + 1, dni, nombre, "MAYOR", "69", "", "943000000");
            Declaracion(i + 1, "60A", 20240105, nombre, "E", 0, 1);
            Parte(i + 1, "S", 1, 1);
        }
        HabilitarMenus();
        Esperar();
    }

    static constexpr const char* kNombres[] = {"GARCÍA LÓPEZ, JOSÉ", "GARCIA PEREZ, ANA", "GOMEZ RUIZ, LUIS"};
    static constexpr const char* kDnis[] = {"15000001A", "15000002A", "15000003A"};
};

// A list that searches by name: how the user reaches it, its grid and the grid's name column.
struct Lista {
    const char* pantalla;
    std::function<void(MDIQuelva*)> abrir;
    const char* rejilla;
    int32_t columna;
};

void Menu(QAction* item) { EXPECT_TRUE(prueba::ElegirMenu(item)); }

const Lista kListas[] = {
    {"FrmConLista", [](MDIQuelva* m) { Menu(m->mnuAbrirContribuyente); }, "flxContribuyentes", 1},
    {"FrmPreLista", [](MDIQuelva* m) { Menu(m->mnuAbrirPresentador); }, "flxPresentadores", 1},
    {"FrmDecLista", [](MDIQuelva* m) { Menu(m->mnuAbrirDeclaracion); }, "flxDeclaraciones", 4},
    {"FrmConDeclaraciones",
     [](MDIQuelva* m) {
         Menu(m->mnuAbrirContribuyente);
         auto* lista = ui::Formularios().Buscar<FrmConLista>();
         ASSERT_TRUE(lista);
         prueba::Clic(*lista->flxContribuyentes, 1, 1);
         prueba::Pulsar(lista->CmdDeclaraciones);
     },
     "flxDeclaraciones", 4},
    {"FrmPreDeclaraciones",
     [](MDIQuelva*) {
         oPreLista().CSPR(1);
         oPreDeclaraciones().ENTRADA(QStringLiteral("A"));
         ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreDeclaraciones"));
         Esperar();
     },
     "flxDeclaraciones", 4},
    // The taxpayer selection, from the Contribuyentes button of the party form of a declaration.
    {"FrmConSeleccion",
     [](MDIQuelva*) {
         cTerDatos& t = oTerDatos();
         t = cTerDatos();
         t.ENTRADA(QStringLiteral("D"));
         t.MODO(QStringLiteral("A"));
         t.MODELO(QStringLiteral("60A"));
         ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerDatos"));
         Esperar();
         auto* datos = ui::Formularios().Buscar<FrmTerDatos>();
         ASSERT_TRUE(datos);
         prueba::Pulsar(datos->cmdContribuyentes);
     },
     "flxContribuyentes", 1},
    // The presenter selection, as a declaration form opens it.
    {"FrmPreSeleccion",
     [](MDIQuelva*) {
         oDecDatos60x().LISTA(QStringLiteral("DT"));
         oPreSeleccion().MODELO(QStringLiteral("60A"));
         ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreSeleccion"));
         Esperar();
     },
     "flxPresentadores", 1},
    {"FrmExportar", [](MDIQuelva* m) { Menu(m->mnuExport); }, "flxDeclaraciones", 1},
};

TEST_F(Busqueda, APlainLetterFindsTheNamesWrittenWithAccentsInEveryList) {
    for (const Lista& l : kListas) {
        SCOPED_TRACE(l.pantalla);
        l.abrir(m_);
        ui::Formulario* f = ui::Formularios().Buscar(QLatin1String(l.pantalla));
        ASSERT_TRUE(f);
        auto* g = f->findChild<ui::Rejilla*>(QLatin1String(l.rejilla));
        auto* buscar = f->findChild<QAbstractButton*>(QStringLiteral("cmdBuscar"));
        ASSERT_TRUE(g && buscar);
        prueba::Pulsar(buscar);
        // Typed with its accent, the criterion is the box's plain capitals.
        prueba::Criterio(*g, l.columna, QStringLiteral("garcía"));
        EXPECT_EQ(g->TextMatrix(1, l.columna), "GARCIA");
        prueba::Pulsar(buscar);
        QStringList hallados = prueba::Columna(*g, l.columna, 4);
        hallados.removeAll(QString());
        hallados.sort();
        EXPECT_EQ(hallados, (QStringList{QStringLiteral("GARCIA PEREZ, ANA"), QStringLiteral("GARCÍA LÓPEZ, JOSÉ")}));
        ui::Formularios().DescargarTodos(QStringLiteral("MDIQuelva"));
        Esperar();
        HabilitarMenus();
        Esperar();
    }
}

}  // namespace
