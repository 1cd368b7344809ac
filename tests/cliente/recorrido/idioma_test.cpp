// The first start of the program on an empty database, and the next one, for each way the user
// leaves the language window: the setting stored, whether the window comes back, whether the look
// for a newer version ran, and what the preferences show.
#include <QElapsedTimer>
#include <QTimer>

#include "Arranque/Pantallas/frmPreferencias.h"
#include "Recorrido.h"
#include "comun/ServidorWeb.h"

namespace {

using prueba::Esperar;

// The ways out of the language window.
enum class Salida { Intacta, Marcada, Desmarcada, Cierre };

class PrimerArranque : public prueba::Recorrido {
protected:
    void SetUp() override {
        // The address of the newer versions is a server of the test's own, which offers one the
        // program does not have: every look shows the version window.
        Sqlite(instalacion_.Lec(), true)
            .Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = '" + web_.Direccion().toStdString() + "'");
        web_.Responder(200, "; respuesta\r\n[informacion]\r\ncurrentversion=99.0.0\r\ndownloadurl=\r\ndescripcion=Nueva\r\n");
    }

    struct Arranque {
        int ventanasIdioma = 0;  // times the language window showed
        int busquedas = 0;       // looks for a newer version (requests to the server)
    };

    // The program started and then left on its main window: the language window, each time it
    // shows, left in that way (the language chosen is "E" or "C"); the version window closed
    // with Escape.
    Arranque Arrancar(Salida salida, char idioma) {
        Arranque a;
        const auto antes = web_.Peticiones().size();
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (auto* f = ui::Formularios().Buscar<FrmIdioma>(); f && f->isVisible() && !f->property("visto").toBool()) {
                f->setProperty("visto", true);
                ++a.ventanasIdioma;
                // Left from an event of its own: the watch goes on meanwhile, for the version window
                // a chosen language may bring.
                QTimer::singleShot(0, f, [f, salida, idioma] { Dejar(*f, salida, idioma); });
                return;
            }
            for (const char* nombre : {"FrmVersionCheck", "FrmSinConexion"})
                if (ui::Formulario* f = ui::Formularios().Buscar(QLatin1String(nombre)); f && f->isVisible())
                    QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
        });
        vigia.start();
        // A start is a new run of the program, in which no main window is closing yet: one made
        // and dropped ends the closing of the last run in this process, so that the splash shows.
        delete new MDIQuelva;
        EXPECT_EQ(programa_.Arrancar(instalacion_.Carpeta()), ArranquePrograma::Resultado::Principal);
        // The language window comes, if it does, at the main window's first activation, which
        // opens the menus once it has gone.
        const auto activada = [] {
            MDIQuelva* m = MDIQuelva::Actual();
            return m && m->mnuDeclaracion->menuAction()->isEnabled() && !ui::Formularios().Buscar<FrmIdioma>();
        };
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < 20000 && !activada()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        Esperar();
        vigia.stop();
        a.busquedas = static_cast<int>(web_.Peticiones().size() - antes);
        return a;
    }

    static void Dejar(FrmIdioma& f, Salida salida, char idioma) {
        const int clics = salida == Salida::Marcada ? 2 : salida == Salida::Desmarcada ? 1 : 0;
        for (int i = 0; i < clics; ++i) prueba::Pulsar(f.chkActOnline);
        if (salida == Salida::Cierre) f.close();
        else prueba::Pulsar(idioma == 'E' ? f.cmdeuskera : f.cmdcastellano);
    }

    // Whether the preferences, opened from their menu item, show the look at start ticked.
    static bool PreferenciasMarcadas() {
        bool marcada = false;
        prueba::AlAparecer ver([] { return ui::Formularios().Buscar<frmPreferencias>(); }, [&](QWidget& w) {
            auto& p = static_cast<frmPreferencias&>(w);
            marcada = p.chkActOnline->isChecked();
            prueba::Pulsar(p.cmdCancelar);
        });
        EXPECT_TRUE(prueba::ElegirMenu(MDIQuelva::Actual()->mnuPreferencias));
        EXPECT_TRUE(ver.Visto());
        return marcada;
    }
    int16_t Guardado() const {
        return static_cast<int16_t>(std::stoi(Sqlite(instalacion_.Mod(), true).Valor("SELECT T00_ActOnline FROM T00_GENERAL")));
    }
    static void Cerrar() {
        if (MDIQuelva* m = MDIQuelva::Actual()) m->Descargar();
        Esperar();
    }

    prueba::ServidorWeb web_;
    Instalacion instalacion_;
};

struct Caso {
    const char* que;
    Salida salida;
    int16_t guardado;
    int busquedasPrimera;  // the look right after the language was chosen
    bool vuelve;           // the language window at the second start
    int busquedasSegunda;  // the look during the second start's splash
    bool preferencias;     // the preferences' box ticked
};
const Caso kCasos[] = {
    {"the box left as it opened", Salida::Intacta, 1, 1, false, 1, true},
    {"the box ticked", Salida::Marcada, 1, 0, false, 1, true},
    {"the box cleared", Salida::Desmarcada, 0, 0, false, 0, false},
    {"the close box, the box untouched", Salida::Cierre, -1, 0, true, 0, false},
};

class PrimerArranqueCadaSalida : public PrimerArranque, public ::testing::WithParamInterface<std::tuple<Caso, char>> {};

INSTANTIATE_TEST_SUITE_P(Idioma, PrimerArranqueCadaSalida,
                         ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Values('C', 'E')),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param) == 'E' ? "Euskera" : "Castellano") +
                                    std::to_string(static_cast<int>(std::get<0>(info.param).salida));
                         });

// Left untouched, ticked or cleared with a language chosen, the window does not come back and the
// setting is what the box says (untouched: the look at every start, and a look at once); closed
// with its close box, nothing was decided and the next start asks again.
TEST_P(PrimerArranqueCadaSalida, TheSettingStoredTheWindowTheLookAndThePreferences) {
    const auto& [c, idioma] = GetParam();
    SCOPED_TRACE(c.que);
    ASSERT_EQ(Guardado(), -1) << "an empty database leaves the setting undecided";
    const Arranque primera = Arrancar(c.salida, idioma);
    EXPECT_EQ(primera.ventanasIdioma, 1);
    EXPECT_EQ(primera.busquedas, c.busquedasPrimera);
    EXPECT_EQ(Guardado(), c.guardado);
    Cerrar();

    const Arranque segunda = Arrancar(c.salida, idioma);
    EXPECT_EQ(segunda.ventanasIdioma, c.vuelve ? 1 : 0);
    EXPECT_EQ(segunda.busquedas, c.busquedasSegunda);
    EXPECT_EQ(Guardado(), c.guardado);
    EXPECT_EQ(PreferenciasMarcadas(), c.preferencias);
    EXPECT_EQ(Guardado(), c.guardado) << "the preferences left with Cancelar";
    EXPECT_EQ(Dicho(), QStringList());
    Cerrar();
}

// A setting below -1, which no window writes but earlier or hand-made data may hold, is read as
// undecided by every window: the language window comes with its box ticked, the language chosen
// settles it, and the next start asks nothing.
TEST_F(PrimerArranque, ASettingBelowMinusOneIsUndecidedAndSettledByTheLanguageChosen) {
    Sqlite(instalacion_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_ActOnline = -2");
    const Arranque primera = Arrancar(Salida::Intacta, 'C');
    EXPECT_EQ(primera.ventanasIdioma, 1);
    EXPECT_EQ(primera.busquedas, 1);
    EXPECT_EQ(Guardado(), 1);
    Cerrar();
    const Arranque segunda = Arrancar(Salida::Intacta, 'C');
    EXPECT_EQ(segunda.ventanasIdioma, 0);
    EXPECT_EQ(Guardado(), 1);
    EXPECT_EQ(Dicho(), QStringList());
    Cerrar();
}

}  // namespace
