// The help as the build leaves it beside the program, in both languages: every page reachable from
// the contents, every link leading to a page and a place that exist, and F1 on the screens of the
// three main tasks (a declaration, its parties, printing), and on every other screen with a page,
// opening that page.
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>

#include "Declaraciones/Instancias.h"
#include "Declaraciones/Pantallas/FrmDeclaracion60X.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Principal/gAyudaVentana.h"
#include "General/cGeneral.h"
#include "General/cImOf.h"
#include "Arranque/generalInicio.h"
#include "Impresion/Instancias.h"
#include "Principal/MDIQuelva.h"
#include "Principal/Pantallas.h"
#include "Formularios.h"
#include "Programa.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerLista.h"
#include "comun/FilasPresentadores.h"
#include "comun/Padron.h"
#include "comun/TerceroEnMemoria.h"
#include "Usuario.h"
#include "ui/Boton.h"

namespace {

using prueba::Esperar;

struct Lengua {
    const char* codigo;
    const char* carpeta;
    const char* contenido;
    // The pages of the three main tasks.
    const char* declaracion;
    const char* intervinientes;
    const char* impresion;
};
const Lengua kLenguas[] = {
    {"C", "Ayuda", "cap.html", "rellenar.html", "intervinientes.html", "imprimir.html"},
    {"E", "Laguntza", "kap.html", "bete.html", "partaideak.html", "inprimatu.html"},
};

QString Leer(const QString& fichero) {
    QFile f(fichero);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
// The targets of a page's links, as written.
QStringList Enlaces(const QString& pagina) {
    QStringList r;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (auto m = href.globalMatch(pagina); m.hasNext();) r << m.next().captured(1);
    return r;
}
bool TieneAncla(const QString& pagina, const QString& ancla) {
    return pagina.contains(QStringLiteral("<a name=\"%1\">").arg(ancla));
}

TEST(Ayuda, EveryPageIsReachedFromTheContentsAndEveryLinkLeadsSomewhere) {
    for (const Lengua& i : kLenguas) {
        SCOPED_TRACE(i.carpeta);
        const QString carpeta = CarpetaPrograma() + QStringLiteral("/Ayuda/") + QLatin1String(i.carpeta) + QLatin1Char('/');
        // The three main tasks stand in the contents' list itself.
        const QString contenido = Leer(carpeta + QLatin1String(i.contenido));
        const QString lista = contenido.section(QStringLiteral("<ul>"), 1, 1).section(QStringLiteral("</ul>"), 0, 0);
        for (const char* tarea : {i.declaracion, i.intervinientes, i.impresion})
            EXPECT_TRUE(lista.contains(QStringLiteral("href=\"%1\"").arg(QLatin1String(tarea)))) << tarea;
        // From the contents, following the links, every page of the folder is reached.
        QSet<QString> vistas{QLatin1String(i.contenido)};
        QStringList pendientes{QLatin1String(i.contenido)};
        while (!pendientes.isEmpty()) {
            const QString nombre = pendientes.takeFirst();
            const QString pagina = Leer(carpeta + nombre);
            ASSERT_FALSE(pagina.isEmpty()) << nombre.toStdString();
            EXPECT_TRUE(pagina.contains(QStringLiteral("<title>"))) << nombre.toStdString();
            for (const QString& enlace : Enlaces(pagina)) {
                const QString destino = enlace.section(QLatin1Char('#'), 0, 0);
                const QString ancla = enlace.section(QLatin1Char('#'), 1);
                const QString texto = Leer(carpeta + destino);
                EXPECT_FALSE(texto.isEmpty()) << nombre.toStdString() << " -> " << enlace.toStdString();
                if (!ancla.isEmpty()) {
                    EXPECT_TRUE(TieneAncla(texto, ancla)) << nombre.toStdString() << " -> " << enlace.toStdString();
                }
                if (!texto.isEmpty() && !vistas.contains(destino)) {
                    vistas.insert(destino);
                    pendientes << destino;
                }
            }
        }
        QSet<QString> todas;
        for (const QString& f : QDir(carpeta).entryList({QStringLiteral("*.html")}, QDir::Files)) todas.insert(f);
        EXPECT_EQ(vistas, todas);
    }
}

class AyudaF1 : public prueba::ConFormularios {
protected:
    void TearDown() override {
        if (auto* ayuda = VentanaAyuda::Actual()) delete ayuda;
        ConFormularios::TearDown();
    }

    // F1 pressed on the screen, as the user presses it; the page the help then shows, by its
    // file and place, and the help closed again.
    QString F1(const QString& pantalla, const Lengua& i) {
        ui::Formulario* f = ui::Formularios().Buscar(pantalla);
        if (!f || !f->isVisible()) {
            ADD_FAILURE() << pantalla.toStdString() << " is not on view"
                          << (mensajes_.Mostrados().empty() ? std::string() : ": " + mensajes_.Mostrados().back().texto.toStdString());
            return {};
        }
        // The main window, or the screen's own window when it is a dialog.
        QApplication::setActiveWindow(f->window());
        Esperar();
        // Where the focus is, or on the screen when nothing in it has the focus (the print window
        // opens so).
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && f->isAncestorOf(foco) ? foco : f, Qt::Key_F1);
        Esperar();
        VentanaAyuda* ayuda = VentanaAyuda::Actual();
        if (!ayuda) return {};
        const QUrl pagina = ayuda->Pagina->source();
        EXPECT_EQ(QFileInfo(pagina.toLocalFile()).absolutePath(),
                  CarpetaPrograma() + QStringLiteral("/Ayuda/") + QLatin1String(i.carpeta));
        // The contents stay one click away.
        ayuda->Inicio->trigger();
        EXPECT_EQ(QFileInfo(ayuda->Pagina->source().toLocalFile()).fileName(), QLatin1String(i.contenido));
        delete ayuda;
        Esperar();
        return QFileInfo(pagina.toLocalFile()).fileName() + (pagina.hasFragment() ? QLatin1Char('#') + pagina.fragment() : QString());
    }
    // Every screen closed; a screen that goes gives control back to the one that opened it,
    // which goes next.
    void CerrarPantallas() {
        Despejar();
        ASSERT_EQ(ui::Formularios().Cargados().size(), 1u);
    }
};

TEST_F(AyudaF1, F1OnTheScreensOfTheMainTasksOpensTheirPage) {
    for (const Lengua& i : kLenguas) {
        SCOPED_TRACE(i.codigo);
        Idioma(i.codigo);
        const QString declaracion = QLatin1String(i.declaracion);
        const QString intervinientes = QLatin1String(i.intervinientes);

        // A new 60A from the menu, and its first party: a declaration without parties opens the
        // party form at once.
        m_->mnuDecla60A->trigger();
        Esperar();
        EXPECT_EQ(F1(QStringLiteral("FrmDeclaracion60X"), i), declaracion + QStringLiteral("#60x"));
        auto* f60 = ui::Formularios().Buscar<FrmDeclaracion60X>();
        ASSERT_TRUE(f60);
        prueba::Pulsar(f60->CmdTerceros);
        EXPECT_EQ(F1(QStringLiteral("FrmTerDatos"), i), intervinientes + QStringLiteral("#datos"));
        CerrarPantallas();

        // The list of a declaration's parties, as the declaration form opens it.
        colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H")));
        oTerLista().ENTRADA(QStringLiteral("A"));
        oTerLista().MODELO(QStringLiteral("60A"));
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerLista"));
        Esperar();
        EXPECT_EQ(F1(QStringLiteral("FrmTerLista"), i), intervinientes + QStringLiteral("#lista"));
        CerrarPantallas();
        colSujetosPasivos().Nothing();

        // A new 620 from the menu.
        m_->mnuDecla620->trigger();
        Esperar();
        EXPECT_EQ(F1(QStringLiteral("FrmDeclaracion620"), i), declaracion + QStringLiteral("#620"));
        CerrarPantallas();

        // The print window, as a declaration form opens it.
        oDecDatos60x().CSDE(5);
        oDecDatos60x().MODELO(QStringLiteral("60A"));
        oDecDatos60x().CSPR(0);
        oDecDatos60x().MONEDA(QStringLiteral("E"));
        oDecDatos60x().LISTA(QStringLiteral("ST"));
        oImOf().CSDE(5);
        oImOf().MODELO(QStringLiteral("60A"));
        oImOf().ENTRADA(QStringLiteral("A"));
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmImOf"));
        Esperar();
        EXPECT_EQ(F1(QStringLiteral("FrmImOf"), i), QLatin1String(i.impresion));
        CerrarPantallas();

        // With no working screen on view, F1 opens the contents.
        EXPECT_EQ(F1(QStringLiteral("MDIQuelva"), i), QLatin1String(i.contenido));
        EXPECT_TRUE(mensajes_.Mostrados().empty());
    }
}

// Escape closes the help as it closes every other window: over the main window, and over a
// working screen, which stays as it was. In both languages.
TEST_F(AyudaF1, EscapeClosesTheHelp) {
    for (const Lengua& i : kLenguas) {
        SCOPED_TRACE(i.codigo);
        Idioma(i.codigo);
        for (const bool conPantalla : {false, true}) {
            if (conPantalla) {
                m_->mnuDecla60A->trigger();
                Esperar();
            }
            QApplication::setActiveWindow(m_);
            Esperar();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_, Qt::Key_F1);
            Esperar();
            const QPointer<VentanaAyuda> ayuda = VentanaAyuda::Actual();
            ASSERT_TRUE(ayuda && ayuda->isVisible());
            QApplication::setActiveWindow(ayuda);
            Esperar();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ayuda.data(), Qt::Key_Escape);
            Esperar();
            EXPECT_TRUE(!ayuda || !ayuda->isVisible()) << (conPantalla ? "over the 60A" : "over the main window");
            EXPECT_EQ(ui::Formularios().Buscar<FrmDeclaracion60X>() != nullptr, conPantalla);
            CerrarPantallas();
        }
    }
    EXPECT_TRUE(mensajes_.Mostrados().empty());
}

// F1 on every other screen with a page of its own opens that page in the user's language: the
// taxpayers' and the presenters' screens and lists, the declarations' list, the export, the import,
// the data copy, and the preferences, a window of their own that blocks the main window.
TEST_F(AyudaF1, F1OnEveryScreenWithAPageOfItsOwnOpensIt) {
    struct Caso {
        const char* pantalla;
        QAction* MDIQuelva::*menu;
        const char* ayuda;
        const char* laguntza;
    };
    // The data copy is offered only while there are no data; the rest open on some.
    const Caso sinDatos[] = {
        {"FrmTraspaso", &MDIQuelva::mnutraspaso, "utilidades.html#traspasar", "aukerak.html#lekualdatu"},
    };
    const Caso conDatos[] = {
        {"frmConDatos", &MDIQuelva::mnuNuevoContribuyente, "contribuyentes.html", "zergadunak.html"},
        {"FrmConLista", &MDIQuelva::mnuAbrirContribuyente, "contribuyentes.html", "zergadunak.html"},
        {"FrmPreDatos", &MDIQuelva::mnuNuevoPresentador, "contribuyentes.html#presentadores", "zergadunak.html#aurkezleak"},
        {"FrmPreLista", &MDIQuelva::mnuAbrirPresentador, "contribuyentes.html#presentadores", "zergadunak.html#aurkezleak"},
        {"FrmDecLista", &MDIQuelva::mnuAbrirDeclaracion, "declaraciones.html", "aitorpenak.html"},
        {"FrmExportar", &MDIQuelva::mnuExport, "utilidades.html#exportar", "aukerak.html#esportatu"},
        {"frmimport", &MDIQuelva::mnuImport, "utilidades.html#exportar", "aukerak.html#esportatu"},
        {"frmPreferencias", &MDIQuelva::mnuPreferencias, "utilidades.html#preferencias", "aukerak.html#lehentasunak"},
    };
    auto probar = [this](const Caso& c, const Lengua& i) {
        SCOPED_TRACE(c.pantalla);
        const QString pantalla = QLatin1String(c.pantalla);
        QString pagina;
        QAction* menu = m_->*c.menu;
        if (pantalla == QLatin1String("frmPreferencias")) {
            // Its own loop runs until it goes.
            QTimer::singleShot(0, [&] {
                pagina = F1(pantalla, i);
                if (ui::Formulario* f = ui::Formularios().Buscar(pantalla)) f->Descargar();
            });
            menu->trigger();
        } else {
            menu->trigger();
            Esperar();
            pagina = F1(pantalla, i);
        }
        EXPECT_EQ(pagina, QLatin1String(*i.codigo == 'C' ? c.ayuda : c.laguntza));
        CerrarPantallas();
        for (const auto& m : mensajes_.Mostrados()) ADD_FAILURE() << m.texto.toStdString();
        mensajes_.Olvidar();
    };
    for (const Lengua& i : kLenguas) {
        SCOPED_TRACE(i.codigo);
        Idioma(i.codigo);
        HabilitarMenus();
        for (const Caso& c : sinDatos) probar(c, i);
    }
    padron::Llenar(bases_.Mod(), 2);
    {
        Sqlite bd(bases_.Mod(), true);
        filas::Presentador(bd, 1, "12345678Z", "GESTORIA ARANA", "MAYOR", "69", "", "943000000");
    }
    Mod().Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO, T03_FECHADT, T03_NOMBRESP, T03_MONEDA, T03_TOTAL, T03_CSPR, "
                   "T03_REFERENCIA, T03_DNISP) VALUES (1, '60A', 20240105, 'UNO', 'E', 0, 1, '', '10000001X')");
    for (const Lengua& i : kLenguas) {
        SCOPED_TRACE(i.codigo);
        Idioma(i.codigo);
        HabilitarMenus();
        for (const Caso& c : conDatos) probar(c, i);
    }
}

}  // namespace
