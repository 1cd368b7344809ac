// A close while the program waits, on a real desktop: the window manager's close (a
// WM_DELETE_WINDOW message, or Alt+F4 typed to openbox) asked of Preferences while "Actualizar
// Ahora" waits for a slow answer, of the splash while the start-up looks for a newer version, and
// of the splash while another copy holds the user's data. X11 counts that close as the user's
// input, which a wait holds back: it must be kept and carried out once the wait is over, and any
// other press meanwhile must start nothing (a double click on "Actualizar Ahora" looks once).
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "Escritorio.h"
#include "ProgramaEnEscritorio.h"
#include "comun/Plazo.h"
#include "comun/OtraCopiaAlTrabajo.h"
#include "comun/ServidorWeb.h"
#include "comun/Sqlite.h"

namespace {

using prueba::Escritorio;

// The answer of a newer version; the version window shows it whenever Preferences asked.
QByteArray Ini() {
    return "; respuesta\r\n[informacion]\r\ncurrentversion=1.27.1\r\ndownloadurl=https://descargas.example/quelvaro/\r\n"
           "descripcion=Nueva version\r\n";
}

// The main window and the dialogs are told apart from the splash by their place on the screen:
// the splash is the one window of 498 x 232 pixels.
bool EsSplash(const Escritorio::Ventana& v) { return v.ancho == 498 && v.alto == 232; }
bool EsPrincipal(const Escritorio::Ventana& v) { return v.ancho > 600; }

class EnEscritorio : public prueba::ProgramaEnEscritorio {
protected:
    void SetUp() override {
        ProgramaEnEscritorio::SetUp();
        if (IsSkipped()) return;
        Sqlite(inst_.Lec(), true).Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = '" + web_.Direccion().toStdString() + "'");
    }

    // The program as the user starts it, with the language and the look at every start stored.
    void Arrancar(char idioma, bool buscarAlEmpezar) {
        Sqlite(inst_.Mod(), true)
            .Ejecutar(std::string("UPDATE T00_GENERAL SET T00_Idioma = '") + idioma + "', T00_ActOnline = " + (buscarAlEmpezar ? "1" : "0"));
        Lanzar();
    }
    void Lanzar() { ASSERT_TRUE(escritorio_.Lanzar(programa_, inst_.Carpeta(), carpeta_.path())); }

    // Waits, serving the test's own events (its web server), until `condicion` holds; false once
    // the tests' bound has passed. Meanwhile it notes whether the program's main window ever showed.
    template <class Condicion>
    bool Hasta(Condicion condicion) {
        return Durante(condicion, prueba::kPlazoMs);
    }
    // The same for a time of watching, not a bound: whether `condicion` came within `ms`.
    template <class Condicion>
    bool Durante(Condicion condicion, int ms) {
        QElapsedTimer reloj;
        reloj.start();
        for (;;) {
            for (const Escritorio::Ventana& v : Ventanas())
                if (EsPrincipal(v)) principalVista_ = true;
            if (condicion()) return true;
            if (reloj.elapsed() > ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    // The server's held answer goes once what the test sent the program meanwhile (a close, a second
    // press) has had time to reach it: however busy the machine, the program takes it while its look
    // still waits, as the user gave it.
    void SoltarLaRespuesta() {
        Durante([] { return false; }, 1000);
        web_.Soltar();
    }
    unsigned long Esperar(const QString& titulo) {
        unsigned long id = 0;
        Hasta([&] { return (id = Ventana(titulo)) != 0; });
        return id;
    }
    bool Termina() {
        return Hasta([&] { return programa_.state() == QProcess::NotRunning; });
    }

    // Preferences, opened from the main window's menu by its keys.
    unsigned long AbrirPreferencias(char idioma) {
        unsigned long principal = 0;
        Hasta([&] { return (principal = VentanaQue(EsPrincipal)) != 0; });
        if (!principal) return 0;
        escritorio_.Teclear(principal, idioma == 'E' ? QStringList{QStringLiteral("alt+k"), QStringLiteral("l")}
                                                     : QStringList{QStringLiteral("alt+u"), QStringLiteral("p")});
        return Esperar(idioma == 'E' ? QStringLiteral("Lehentasunak") : QStringLiteral("Preferencias"));
    }

    prueba::ServidorWeb web_;
    bool principalVista_ = false;
};

const QString kVersion = QStringLiteral("Actualizar versión");

// How the window manager is asked to close the window.
enum class Cierre { Mensaje, AltF4 };
struct CasoCierre {
    const char* nombre;
    Cierre como;
};
void PrintTo(const CasoCierre& caso, std::ostream* os) { *os << caso.nombre; }

class CierreDuranteLaBusqueda : public EnEscritorio, public ::testing::WithParamInterface<CasoCierre> {
protected:
    void Cerrar(unsigned long ventana) {
        if (GetParam().como == Cierre::Mensaje) escritorio_.PedirCierre(ventana);
        else escritorio_.Teclear(ventana, {QStringLiteral("alt+F4")});
    }
};

// Preferences closed by the window manager while "Actualizar Ahora" waits: the version window
// tells the outcome, and once it is answered Preferences closes; the main window stays.
TEST_P(CierreDuranteLaBusqueda, PreferencesClosedDuringTheDownloadCloseOnceTheOutcomeIsAnswered) {
    web_.Responder(200, Ini(), prueba::ServidorWeb::Modo::Tarde);
    web_.Retener();
    Arrancar('C', false);
    const unsigned long preferencias = AbrirPreferencias('C');
    ASSERT_NE(preferencias, 0u);
    ASSERT_TRUE(escritorio_.Teclear(preferencias, {QStringLiteral("alt+h")}));
    // The download is under way once the server has the request.
    ASSERT_TRUE(Hasta([&] { return !web_.Peticiones().isEmpty(); }));
    Cerrar(preferencias);
    SoltarLaRespuesta();
    const unsigned long version = Esperar(kVersion);
    ASSERT_NE(version, 0u) << "the version window";
    EXPECT_NE(Ventana(QStringLiteral("Preferencias")), 0u) << "Preferences went before the outcome was told";
    escritorio_.Teclear(version, {QStringLiteral("Escape")});
    EXPECT_TRUE(Hasta([&] { return Ventana(kVersion) == 0 && Ventana(QStringLiteral("Preferencias")) == 0; }))
        << "Preferences stayed open after its close";
    EXPECT_NE(VentanaQue(EsPrincipal), 0u);
    EXPECT_EQ(web_.Peticiones().size(), 1);
}

const CasoCierre kCierres[] = {
    {"Message", Cierre::Mensaje},
    {"AltF4", Cierre::AltF4},
};
INSTANTIATE_TEST_SUITE_P(Escritorio, CierreDuranteLaBusqueda, ::testing::ValuesIn(kCierres),
                         [](const auto& info) { return std::string(info.param.nombre); });

// How the user presses "Actualizar Ahora" twice within a second.
struct CasoDoble {
    const char* nombre;
    char idioma;
    bool raton;  // a double click; otherwise its access key twice
};
void PrintTo(const CasoDoble& caso, std::ostream* os) { *os << caso.nombre; }

class DosPulsaciones : public EnEscritorio, public ::testing::WithParamInterface<CasoDoble> {};

// The second press comes while the first look waits: it starts nothing. One request, one version
// window, and Preferences stay open.
TEST_P(DosPulsaciones, UpdateNowLooksOnce) {
    const CasoDoble& caso = GetParam();
    web_.Responder(200, Ini(), prueba::ServidorWeb::Modo::Tarde);
    web_.Retener();
    Arrancar(caso.idioma, false);
    const unsigned long preferencias = AbrirPreferencias(caso.idioma);
    ASSERT_NE(preferencias, 0u);
    if (caso.raton) {
        // "Actualizar Ahora" stands at 24, 102 (360, 1530 twips), 200 pixels wide.
        ASSERT_TRUE(escritorio_.Clic(preferencias, 34, 111, 2, 120));
    } else {
        const QString tecla = caso.idioma == 'E' ? QStringLiteral("alt+e") : QStringLiteral("alt+h");
        ASSERT_TRUE(escritorio_.Teclear(preferencias, {tecla, tecla}));
    }
    SoltarLaRespuesta();
    const unsigned long version = Esperar(kVersion);
    ASSERT_NE(version, 0u) << "the version window";
    escritorio_.Teclear(version, {QStringLiteral("Escape")});
    ASSERT_TRUE(Hasta([&] { return Ventana(kVersion) == 0; }));
    // A second look would ask again and show its own window within its first second and answer.
    EXPECT_FALSE(Durante([&] { return Ventana(kVersion) != 0 || web_.Peticiones().size() > 1; }, 4000)) << "a second look ran";
    EXPECT_EQ(web_.Peticiones().size(), 1);
    EXPECT_NE(Ventana(caso.idioma == 'E' ? QStringLiteral("Lehentasunak") : QStringLiteral("Preferencias")), 0u);
}

const CasoDoble kDobles[] = {
    {"DoubleClick", 'C', true},
    {"AccessKeyTwice", 'C', false},
    {"AccessKeyTwiceInBasque", 'E', false},
};
INSTANTIATE_TEST_SUITE_P(Escritorio, DosPulsaciones, ::testing::ValuesIn(kDobles),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The splash closed by the window manager while the start-up looks for a newer version and the
// server is slow: once the failure window is answered the program ends, its main window unseen.
TEST_F(EnEscritorio, TheSplashClosedDuringTheStartUpLookEndsTheProgram) {
    web_.Responder(404, "no", prueba::ServidorWeb::Modo::Tarde);
    web_.Retener();
    Arrancar('C', true);
    unsigned long splash = 0;
    ASSERT_TRUE(Hasta([&] { return !web_.Peticiones().isEmpty() && (splash = VentanaQue(EsSplash)) != 0; }));
    escritorio_.PedirCierre(splash);
    SoltarLaRespuesta();
    unsigned long fallo = 0;
    ASSERT_TRUE(Hasta([&] { return (fallo = VentanaQue([](const Escritorio::Ventana& v) { return !EsSplash(v); })) != 0; }))
        << "the failure window";
    EXPECT_FALSE(principalVista_);
    escritorio_.Teclear(fallo, {QStringLiteral("Return")});
    ASSERT_TRUE(Termina()) << "the program went on";
    EXPECT_EQ(programa_.exitCode(), 0);
    EXPECT_FALSE(principalVista_);
}

using Trabajo = prueba::OtraCopiaAlTrabajo::Trabajo;

class CierreJuntoAOtraCopia : public EnEscritorio, public ::testing::WithParamInterface<Trabajo> {};

// The splash closed by the window manager while the start-up waits for another copy that holds
// the user's data, saving into them or restoring a backup over them: once that copy lets go, the program ends, its main window unseen, without going
// on with the start-up (the look for a newer version at every start asks nothing).
TEST_P(CierreJuntoAOtraCopia, TheSplashClosedWhileAnotherCopyHoldsTheDataEndsTheProgram) {
    web_.Responder(404, "no");
    Sqlite(inst_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'C', T00_ActOnline = 1");
    prueba::OtraCopiaAlTrabajo otra(inst_.Mod(), GetParam());
    ASSERT_TRUE(otra.Lista());
    Lanzar();
    unsigned long splash = 0;
    ASSERT_TRUE(Hasta([&] { return (splash = VentanaQue(EsSplash)) != 0; })) << "no splash while the other copy holds the data";
    escritorio_.PedirCierre(splash);
    Durante([] { return false; }, 1000);
    otra.Terminar();
    ASSERT_TRUE(Termina()) << "the program went on";
    EXPECT_EQ(programa_.exitCode(), 0);
    EXPECT_FALSE(principalVista_);
    EXPECT_TRUE(web_.Peticiones().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Escritorio, CierreJuntoAOtraCopia, ::testing::Values(Trabajo::Guardando, Trabajo::Restaurando),
                         [](const auto& info) { return prueba::Nombre(info.param); });

// An unknown province code in the taxpayer form opens the province pick list, which takes the
// keys typed next: letters find a province by its name, Down and Up move along the list and Enter
// chooses, and the focus then goes on to the postal code. The taxpayer saved by Aceptar holds the
// province chosen there.
TEST_F(EnEscritorio, TheProvincePickListTakesTheKeysAndItsChoiceIsStored) {
    web_.Responder(404, "no");
    Arrancar('C', false);
    unsigned long principal = 0;
    ASSERT_TRUE(Hasta([&] { return (principal = VentanaQue(EsPrincipal)) != 0; }));
    // The form opens inside the main window with the focus on the identity. Tab goes on to the
    // name, the foreign address box, the street type and its button, the street, its number,
    // letter, stair, floor and door, and then the province code.
    const QString tab = QStringLiteral("Tab");
    QStringList teclas = {QStringLiteral("alt+c"), QStringLiteral("n")};
    teclas << prueba::Escritura(QStringLiteral("12345678Z")) << tab << prueba::Escritura(QStringLiteral("uribe arana"));
    for (int i = 0; i < 4; ++i) teclas << tab;
    teclas << prueba::Escritura(QStringLiteral("nagusia"));
    for (int i = 0; i < 6; ++i) teclas << tab;
    // "ar", typed as one word, finds Arvenza (20), whose municipalities go by their codes.
    teclas << prueba::Escritura(QStringLiteral("99")) << tab << prueba::Escritura(QStringLiteral("ar")) << QStringLiteral("Down")
           << QStringLiteral("Up") << QStringLiteral("Return");
    teclas << prueba::Escritura(QStringLiteral("20100")) << tab << QStringLiteral("1") << QStringLiteral("alt+a");
    ASSERT_TRUE(escritorio_.Teclear(principal, teclas));
    const std::string guardado = "SELECT T02_CODPROVC || ' ' || T02_CODPOSC || ' ' || T02_CODMUNC || ' ' || T02_NOMBREC || ' ' || "
                                 "T02_DOMICILIOC FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '12345678Z'";
    std::string fila;
    // While the program writes the row its database is locked to others, and the row is not there yet.
    Hasta([&] {
        try {
            return !(fila = Sqlite(inst_.Mod()).Valor(guardado)).empty();
        } catch (const std::runtime_error& e) {
            if (!std::string(e.what()).starts_with("database is locked")) throw;
            return false;
        }
    });
    EXPECT_EQ(fila, "20 20100 1 URIBE ARANA NAGUSIA");
}

}  // namespace

// How a start looks for a newer version: by the stored setting, during the splash, or at the first
// start, once the user has chosen a language by a click in the language window; and what the
// server answers, which the window named tells.
struct CasoArranque {
    const char* nombre;
    int actOnline;  // stored: 1 looks at every start, -1 not decided yet (the language window asks)
    int x;          // where in the language window the click falls, for the first start
    const char* idioma;
    int estado;
    QByteArray cuerpo;
    QString ventana;
};
void PrintTo(const CasoArranque& caso, std::ostream* os) { *os << caso.nombre; }

class UnaBusquedaPorArranque : public EnEscritorio, public ::testing::WithParamInterface<CasoArranque> {};

// One start against a slow server asks once, whatever it answers: the outcome window tells the
// answer (a newer version, a page that is not there, data that cannot be used), and once it is
// answered and the main window stands alone, no other request comes while the program is watched.
TEST_P(UnaBusquedaPorArranque, OneStartAsksOnce) {
    const CasoArranque& caso = GetParam();
    web_.Responder(caso.estado, caso.cuerpo, prueba::ServidorWeb::Modo::Tarde);
    web_.Retraso(3000);
    Sqlite(inst_.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'C', T00_ActOnline = " + std::to_string(caso.actOnline));
    Lanzar();
    const QString idioma = QStringLiteral("Selección de Idioma");
    if (caso.actOnline < 0) {
        const unsigned long ventana = Esperar(idioma);
        ASSERT_NE(ventana, 0u) << "the language window";
        // The buttons stand side by side 53 pixels from the top: Basque at 158, Spanish at 246.
        ASSERT_TRUE(escritorio_.Clic(ventana, caso.x, 53, 1, 0));
    }
    // Each outcome window (any but the splash, the language window and the main window) is
    // answered by Escape as it comes.
    QList<unsigned long> respondidas;
    QStringList titulos;
    const auto responder = [&] {
        for (const Escritorio::Ventana& v : Ventanas()) {
            if (EsSplash(v) || EsPrincipal(v) || v.titulo.startsWith(idioma) || respondidas.contains(v.id)) continue;
            respondidas << v.id;
            titulos << v.titulo;
            escritorio_.Teclear(v.id, {QStringLiteral("Escape")});
        }
    };
    ASSERT_TRUE(Hasta([&] {
        responder();
        const auto ventanas = Ventanas();
        return !respondidas.isEmpty() && ventanas.size() == 1 && EsPrincipal(ventanas.front());
    })) << "the outcome window, then the main window alone";
    // A second look would ask within its first second; the splash's and the language window's
    // waits are over by now.
    Durante([&] {
        responder();
        return false;
    }, 5000);
    EXPECT_EQ(web_.Peticiones().join(QLatin1Char(' ')).toStdString(), std::string("/quelvaro/version?Programa=QUELVARO&idioma=") + caso.idioma);
    EXPECT_EQ(titulos, QStringList{caso.ventana});
}

// The no-connection window, in both languages at once, when the page is not there and when what
// came cannot be used.
const QString kNoEncontrada = QStringLiteral("Konexio akatsa gertatu da / Fallo en la conexión");
const QString kErronea = QStringLiteral("Datu okerrak dira / Datos erroneos");
const CasoArranque kArranques[] = {
    {"StoredSetting", 1, 0, "c", 200, Ini(), kVersion},
    {"StoredSettingNotFound", 1, 0, "c", 404, "no", kNoEncontrada},
    {"StoredSettingUnusableData", 1, 0, "c", 200, "[informacion]\r\ncurrentversion=1.28\r\n", kErronea},
    {"FirstStartInSpanish", -1, 246, "c", 200, Ini(), kVersion},
    {"FirstStartInBasque", -1, 158, "e", 200, Ini(), kVersion},
    {"FirstStartInBasqueNotFound", -1, 158, "e", 404, "no", kNoEncontrada},
};
INSTANTIATE_TEST_SUITE_P(Escritorio, UnaBusquedaPorArranque, ::testing::ValuesIn(kArranques),
                         [](const auto& info) { return std::string(info.param.nombre); });
