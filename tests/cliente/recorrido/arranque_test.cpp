// The program started as `main` starts it. On an installation whose databases cannot be used it
// ends before its splash, after a message that says the cause in words, in both languages since
// the language is kept in the database that could not be read, and the engine's own text only
// after them. On a usable one it first clears what killed backups and restores left; beside another
// copy that is saving, its splash comes first and says why it waits.
#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>

#include "Recorrido.h"
#include "Arranque/Pantallas/frmInicio.h"
#include "Utilidades/Pantallas/FrmSinConexion.h"
#include "comun/CierreVentana.h"
#include "comun/ServidorWeb.h"
#include "Arranque/generalInicio.h"
#include "General/Reloj.h"
#include "Utilidades/Exportacion.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/cExportar.h"
#include "cliente/utilidades/Intercambio.h"
#include "plataforma/SvrOrbeLib/EntornoGuion.h"
#include "comun/Procesos.h"
#include "comun/OtraCopiaAlTrabajo.h"
#include "comun/OtraInstalacion.h"
#include "comun/Plazo.h"

namespace {

class ArranqueFallido : public ::testing::TestWithParam<bool> {
protected:
    ArranquePrograma programa_;
    ui::GuionMensajes mensajes_;
};

INSTANTIATE_TEST_SUITE_P(Arranque, ArranqueFallido, testing::Bool(),
                         [](const auto& info) { return info.param ? "Adelantados" : "EnMain"; });

TEST_P(ArranqueFallido, EachUnusableDatabaseIsToldByItsCauseInBothLanguages) {
    struct Caso {
        const char* nombre;
        void (*romper)(const Instalacion&);
        const char* base;  // "Mod" or "Lec": the file the message names
        const char* castellano;
        const char* euskera;
    };
    const Caso casos[] = {
        {"no user database", [](const Instalacion& i) { std::filesystem::remove(i.Mod()); }, "Mod",
         "No se puede iniciar el programa: no se encuentra el fichero de sus datos (%1).",
         "Ezin da programa abiarazi: ez da aurkitu zure datuen fitxategia (%1)."},
        {"a user database that is no database", [](const Instalacion& i) { std::ofstream(i.Mod()) << "no es una base de datos"; }, "Mod",
         "No se puede iniciar el programa: el fichero de sus datos (%1) está dañado o no es una base de datos.",
         "Ezin da programa abiarazi: zure datuen fitxategia (%1) hondatuta dago edo ez da datu-basea."},
        {"a database of another program", [](const Instalacion& i) { Sqlite(i.Mod(), true).Ejecutar("DROP TABLE T03_COMUNDECLA"); }, "Mod",
         "No se puede iniciar el programa: el fichero de sus datos (%1) no es una base de datos de este programa.",
         "Ezin da programa abiarazi: zure datuen fitxategia (%1) ez da programa honen datu-basea."},
        {"a user database of a later version", [](const Instalacion& i) { Sqlite(i.Mod(), true).Ejecutar("PRAGMA user_version = 99"); }, "Mod",
         "No se puede iniciar el programa: el fichero de sus datos (%1) es de una versión posterior del programa; instale esa versión o una más reciente.",
         "Ezin da programa abiarazi: zure datuen fitxategia (%1) programaren bertsio berriago batekoa da; instalatu bertsio hori edo berriagoa."},
        {"no reference database", [](const Instalacion& i) { std::filesystem::remove(i.Lec()); }, "Lec",
         "No se puede iniciar el programa: no se encuentra el fichero de datos de referencia del programa (%1); vuelva a instalar el programa.",
         "Ezin da programa abiarazi: ez da aurkitu programaren erreferentziako datuen fitxategia (%1); instalatu berriro programa."},
        {"a reference database that is no database", [](const Instalacion& i) { std::ofstream(i.Lec()) << "no es una base de datos"; }, "Lec",
         "No se puede iniciar el programa: el fichero de datos de referencia del programa (%1) está dañado o no es una base de datos; vuelva a instalar el programa.",
         "Ezin da programa abiarazi: programaren erreferentziako datuen fitxategia (%1) hondatuta dago edo ez da datu-basea; instalatu berriro programa."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Instalacion inst;
        c.romper(inst);
        std::optional<PasosPrevios> previos;
        if (GetParam()) previos.emplace(inst.Carpeta());
        EXPECT_EQ(programa_.Arrancar(inst.Carpeta(), previos ? &*previos : nullptr), ArranquePrograma::Resultado::Fallido);
        EXPECT_EQ(ui::Formularios().Cargados().size(), 0u);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const ui::Mensaje& m = mensajes_.Mostrados()[0];
        const QString ruta = QString::fromStdString(*c.base == 'M' ? inst.Mod() : inst.Lec());
        const QStringList lineas = m.texto.split(QLatin1Char('\n'));
        // The cause in both languages and nothing more: the engine's own words go to the log.
        ASSERT_EQ(lineas.size(), 3) << m.texto.toStdString();
        EXPECT_EQ(lineas[0], QString::fromUtf8(c.castellano).arg(ruta));
        EXPECT_EQ(lineas[1], QString());
        EXPECT_EQ(lineas[2], QString::fromUtf8(c.euskera).arg(ruta));
        EXPECT_FALSE(m.texto.contains(QLatin1String("MDIQuelva."))) << m.texto.toStdString();
        const QString palabras = QString(m.texto).remove(ruta);
        for (const char* ingles : {"database", "file", "open", "not", "Error", "disk"})
            EXPECT_FALSE(palabras.contains(QLatin1String(ingles))) << ingles << ": " << m.texto.toStdString();
        EXPECT_EQ(m.icono(), ui::mb::Critical);
        mensajes_.Olvidar();
    }
}

// A running copy of the program at work on some files, in a process of its own: it holds each
// locked, as a backup or a restore holds the copy it writes, until it is killed.
class OtroPrograma {
public:
    explicit OtroPrograma(const std::vector<std::string>& ficheros) {
        int tubo[2];
        if (pipe(tubo) != 0) return;
        hijo_ = fork();
        if (hijo_ == 0) {
            for (const std::string& f : ficheros) flock(open(f.c_str(), O_RDONLY), LOCK_EX);
            (void)!write(tubo[1], "x", 1);
            for (;;) pause();
        }
        char c = 0;
        listo_ = hijo_ > 0 && read(tubo[0], &c, 1) == 1;
        close(tubo[0]);
        close(tubo[1]);
    }
    ~OtroPrograma() {
        if (hijo_ <= 0) return;
        kill(hijo_, SIGKILL);
        int estado = 0;
        waitpid(hijo_, &estado, 0);
    }
    OtroPrograma(const OtroPrograma&) = delete;
    OtroPrograma& operator=(const OtroPrograma&) = delete;
    bool Listo() const { return listo_; }

private:
    pid_t hijo_ = 0;
    bool listo_ = false;
};

// A database held alone by another copy for longer than a start waits (a restore that does not
// end, a copy stopped half way): the start waits up to its bound, then ends saying which file is
// held and why, in both languages, as its first and only box; the file is as it was.
TEST_F(ArranqueFallido, ADatabaseHeldAlonePastTheBoundIsToldAndTheStartEnds) {
    struct Escala {
        Escala() { Reloj::FijarEscalaLimites(0.01); }
        ~Escala() { Reloj::FijarEscalaLimites(1); }
    } escala;
    for (const bool usuario : {true, false}) {
        SCOPED_TRACE(usuario ? "the user's database" : "the reference database");
        Instalacion inst;
        Sqlite(inst.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'C', T00_ActOnline = 0");
        const std::string base = usuario ? inst.Mod() : inst.Lec();
        OtroPrograma restaurando({base});
        ASSERT_TRUE(restaurando.Listo());
        EXPECT_EQ(programa_.Arrancar(inst.Carpeta(), nullptr), ArranquePrograma::Resultado::Fallido);
        EXPECT_EQ(ui::Formularios().Cargados().size(), 0u);
        ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
        const QString ruta = QString::fromStdString(base);
        const QString c = (usuario ? QStringLiteral("el fichero de sus datos (%1)") : QStringLiteral("el fichero de datos de referencia del programa (%1)")).arg(ruta);
        const QString k = (usuario ? QStringLiteral("zure datuen fitxategia (%1)") : QStringLiteral("programaren erreferentziako datuen fitxategia (%1)")).arg(ruta);
        const QStringList lineas = mensajes_.Mostrados()[0].texto.split(QLatin1Char('\n'));
        ASSERT_EQ(lineas.size(), 3) << mensajes_.Mostrados()[0].texto.toStdString();
        EXPECT_EQ(lineas[0], QStringLiteral("No se puede iniciar el programa: no puede marcar como en uso %1: otra copia del programa u otro "
                                            "programa está usando el fichero; vuelva a intentarlo cuando termine.").arg(c));
        EXPECT_EQ(lineas[2], QStringLiteral("Ezin da programa abiarazi: ezin du %1 erabiltzen ari den gisa markatu: programaren beste kopia "
                                            "bat edo beste programa bat fitxategia erabiltzen ari da; saiatu berriro amaitzen duenean.").arg(k));
        mensajes_.Olvidar();
    }
}

class ArranqueConRestos : public prueba::Recorrido {
protected:
    // The hidden files in a folder, by name.
    static std::vector<std::string> Ocultos(const std::filesystem::path& carpeta) {
        std::vector<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(carpeta))
            if (e.path().filename().string().starts_with(".")) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

// A database put in the place of the running copy's from outside while the copy is idle, as a
// backup put back by hand is (`cp otra.mdb QuelvaMod.mdb.new && mv QuelvaMod.mdb.new QuelvaMod.mdb`):
// the copy marks it, and every writer of another installation is refused, the bytes unchanged. The
// writers come at once, while the copy does nothing, or right after the copy's first work on the
// file, a save into it or a backup of it begun before its event loop has run since the rename:
// whatever the copy does first with the file put in place, it does on a file it marks.
enum class Momento { AlInstante, TrasGuardar, TrasCopiar };

class BaseRenombrada : public ArranqueConRestos, public testing::WithParamInterface<Momento> {
protected:
    // A backup from the main menu into a new file the user picks.
    void CopiaDeSeguridad(const std::string& destino) {
        usuario_.ficheros.push_back(destino);
        EXPECT_TRUE(prueba::ElegirMenu(m_->mnuBackup));
        usuario_.ficheros.clear();
        ASSERT_EQ(usuario_.avisos.size(), 1u);
        EXPECT_FALSE(usuario_.avisos[0].error) << usuario_.avisos[0].texto;
        EXPECT_TRUE(std::filesystem::exists(destino));
    }

    EntornoGuion usuario_;
};

TEST_P(BaseRenombrada, ADatabaseRenamedIntoPlaceUnderARunningCopyIsMarkedFromItsFirstUse) {
    Instalacion inst;
    Arrancar(inst, 'C');
    const std::string nueva = inst.Mod() + ".new";
    std::filesystem::copy_file(inst.Mod(), nueva);
    ASSERT_EQ(rename(nueva.c_str(), inst.Mod().c_str()), 0);
    if (GetParam() == Momento::TrasGuardar) {
        EXPECT_TRUE(GuardarContribuyente(QStringLiteral("LOPEZ RUIZ MAIA")));
        // Saved into the file put in place.
        EXPECT_EQ(prueba::EnOtroProceso([&] {
                      return Sqlite(inst.Mod()).Valor("SELECT count(*) FROM T02_CONTRIBUYENTES WHERE T02_NOMBREC = 'LOPEZ RUIZ MAIA'");
                  }),
                  "1");
    }
    if (GetParam() == Momento::TrasCopiar) {
        const std::filesystem::path copias = std::filesystem::path(inst.Carpeta().toStdString()) / "copias";
        std::filesystem::create_directories(copias);
        CopiaDeSeguridad((copias / "renombrada.mdb").string());
    }
    ASSERT_FALSE(HasFatalFailure());
    auto bytes = [&] {
        std::ifstream f(inst.Mod(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // After the copy's own save, which changes them.
    const std::string antes = bytes();
    // The lock of the file itself, which a writer of an earlier version looks at alone (the lock file
    // beside it goes with the name).
    auto marcada = [&] {
        return prueba::EnOtroProceso([&] {
                   const int fd = open(inst.Mod().c_str(), O_RDONLY | O_CLOEXEC);
                   return std::string(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 ? "1" : "0");
               }) == "1";
    };
    // Idle, the copy's event loop runs meanwhile, as while the user does nothing.
    QElapsedTimer reloj;
    reloj.start();
    while (GetParam() == Momento::AlInstante && !marcada() && reloj.elapsed() < prueba::kPlazoMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(marcada()) << "the file put in place carries no mark of its own";
    for (const auto& [que, escribir] : prueba::kEscritoresDeOtra) {
        SCOPED_TRACE(que);
        EXPECT_EQ(prueba::EnOtroProceso([&, escribir = escribir] { return escribir(inst.Mod()); }), std::to_string(vb::kBaseAbierta));
        EXPECT_TRUE(bytes() == antes) << "the database was replaced";
    }
}

INSTANTIATE_TEST_SUITE_P(ArranqueConRestos, BaseRenombrada,
                         testing::Values(Momento::AlInstante, Momento::TrasGuardar, Momento::TrasCopiar), [](const auto& info) {
                             switch (info.param) {
                             case Momento::AlInstante: return "AlInstante";
                             case Momento::TrasGuardar: return "TrasGuardar";
                             default: return "TrasCopiar";
                             }
                         });

// Backups and restores killed on their way left hidden copies of the user's data beside the data
// and in the backups folder: the next start removes them, but not those another running copy of
// the program is still writing. Earlier versions named those copies without the program's mark and
// held no lock on them: theirs go once they stood unwritten for an hour.
TEST_F(ArranqueConRestos, CopiesLeftByKilledBackupsAndRestoresGoAtTheNextStart) {
    Instalacion inst;
    const std::filesystem::path tablas = std::filesystem::path(inst.Mod()).parent_path();
    const std::filesystem::path copias = std::filesystem::path(inst.Carpeta().toStdString()) / "backups";
    std::filesystem::create_directories(copias);
    const std::filesystem::path restos[] = {
        tablas / ".QuelvaMod.mdb.quelvaro-Ab12cD", tablas / ".QuelvaMod.mdb.quelvaro-Ab12cD-journal",
        tablas / ".QuelvaMod.mdb.quelvaro-EnUso1", copias / ".QuelvaMod_bak.mdb.quelvaro-qw34ER",
        copias / ".QuelvaMod_bak.mdb.quelvaro-EnUso2",
        // Of an earlier version: one killed long ago, and one that may still be written.
        tablas / ".QuelvaMod.mdb.Vj93kL", copias / ".QuelvaMod_bak.mdb.Xs71pQ", tablas / ".QuelvaMod.mdb.Reci3n"};
    for (const std::filesystem::path& f : restos) std::ofstream(f) << "copia";
    for (const std::filesystem::path& f : {tablas / ".QuelvaMod.mdb.Vj93kL", copias / ".QuelvaMod_bak.mdb.Xs71pQ"})
        std::filesystem::last_write_time(f, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(61));
    OtroPrograma otro({(tablas / ".QuelvaMod.mdb.quelvaro-EnUso1").string(), (copias / ".QuelvaMod_bak.mdb.quelvaro-EnUso2").string()});
    ASSERT_TRUE(otro.Listo());
    Arrancar(inst, 'C');
    // The start's marks keep their lock files beside the user's database and beside the reference
    // database of the built program, which another installation could replace.
    EXPECT_EQ(Ocultos(tablas), (std::vector<std::string>{".QuelvaLec.mdb.quelvaro-en-uso", ".QuelvaMod.mdb.Reci3n",
                                                          ".QuelvaMod.mdb.quelvaro-EnUso1", ".QuelvaMod.mdb.quelvaro-en-uso"}));
    EXPECT_EQ(Ocultos(copias), std::vector<std::string>{".QuelvaMod_bak.mdb.quelvaro-EnUso2"});
}

// Another copy of the program is at work on the user's data as the program starts: saving into
// them (a long import holds the engine's write lock) or restoring a backup over them (which holds
// the file alone until it is done). The start-up waits for it, and meanwhile the splash is on view
// at once and says in both languages that another copy is saving. Once that copy is done the start
// goes on to the main window, the splash in its time without the line.
using Trabajo = prueba::OtraCopiaAlTrabajo::Trabajo;

class ArranqueJuntoAOtraCopia : public prueba::Recorrido, public testing::WithParamInterface<Trabajo> {};

TEST_P(ArranqueJuntoAOtraCopia, BesideAnotherCopyAtWorkTheSplashComesFirstAndSaysSo) {
    Instalacion inst;
    // A later start, which asks nothing.
    Sqlite(inst.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'C', T00_ActOnline = 0");
    prueba::OtraCopiaAlTrabajo otra(inst.Mod(), GetParam());
    ASSERT_TRUE(otra.Lista());
    QString linea;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* inicio = qobject_cast<frmInicio*>(w);
            if (!inicio || !inicio->isVisible() || !inicio->lblEspera->isVisible()) continue;
            linea = inicio->lblEspera->text();
            EXPECT_FALSE(inicio->lblAviso->isVisible());
            EXPECT_TRUE(prueba::GuardarCaptura(inicio->grab().toImage(), QStringLiteral("inicio-otra-copia-guardando")));
            vigia.stop();
            // The other copy is done.
            otra.Terminar();
            break;
        }
    });
    vigia.start();
    QElapsedTimer reloj;
    reloj.start();
    Arrancar(inst, 0);
    EXPECT_EQ(linea, QStringLiteral("Programaren beste kopia bat datuak gordetzen ari da: itxaron, mesedez.\n"
                                    "Otra copia del programa está guardando datos: espere, por favor."));
    // Well within the reads' own wait for the other copy.
    if (GetParam() == Trabajo::Guardando) {
        EXPECT_LT(reloj.elapsed(), 20000);
    }
}

INSTANTIATE_TEST_SUITE_P(Arranque, ArranqueJuntoAOtraCopia, testing::Values(Trabajo::Guardando, Trabajo::Restaurando),
                         [](const auto& info) { return prueba::Nombre(info.param); });

// The splash looks for a newer version at every start, and the answer is slow: the close box
// pressed meanwhile is not lost behind the window that tells of the failed look. Once that window
// is answered the program ends, without opening its main window.
class ArranqueConBusquedaLenta : public prueba::Recorrido {};

TEST_F(ArranqueConBusquedaLenta, TheSplashClosedDuringTheCheckEndsTheProgramOnceTheCheckIsOver) {
    constexpr int kRespuestaMs = 1500;
    Instalacion inst;
    prueba::ServidorWeb web;
    web.Responder(404, "no", prueba::ServidorWeb::Modo::Tarde);
    web.Retraso(kRespuestaMs);
    Sqlite(inst.Lec(), true).Ejecutar("UPDATE T10_GENERAL SET T10_URLAct = '" + web.Direccion().toStdString() + "'");
    Sqlite(inst.Mod(), true).Ejecutar("UPDATE T00_GENERAL SET T00_ActOnline = 1, T00_Idioma = 'C'");
    QElapsedTimer reloj;
    qint64 pedido = -1;
    qint64 contestado = -1;
    // The download is under way once the server has the request.
    QTimer pedir;
    pedir.setInterval(5);
    QObject::connect(&pedir, &QTimer::timeout, [&] {
        auto* inicio = ui::Formularios().Buscar<frmInicio>();
        if (!inicio || !inicio->isVisible() || web.Peticiones().isEmpty()) return;
        pedir.stop();
        prueba::PedirCierre(*inicio);
        pedido = reloj.elapsed();
    });
    prueba::AlAparecer continuar([] { return ui::Formularios().Buscar<FrmSinConexion>(); }, [&](QWidget& w) {
        contestado = reloj.elapsed();
        prueba::Pulsar(static_cast<FrmSinConexion&>(w).CmdContinuar);
    });
    reloj.start();
    pedir.start();
    EXPECT_EQ(programa_.Arrancar(inst.Carpeta()), ArranquePrograma::Resultado::Terminado);
    EXPECT_GE(pedido, 0);
    EXPECT_GE(contestado, pedido + kRespuestaMs / 2);
    EXPECT_EQ(MDIQuelva::Actual(), nullptr);
    EXPECT_EQ(ui::Formularios().Buscar<frmInicio>(), nullptr);
}

// A limit on the size of the files the program may write (as a quota sets one) ends a process
// that does not ignore the signal the system sends for a write past it. The program, from its start
// on, sees such a write fail instead and tells it as a full disk. The child begins with the signal
// as a new process has it, then starts the program and exports 30 taxpayers (5,340 bytes) where
// a file may reach 4 KB.
TEST(LimiteDeFichero, AWritePastTheSizeAFileMayReachIsToldAndTheProgramGoesOn) {
    BasesPrueba bases;
    const QString ruta = QString::fromStdString(bases.Ruta("Contri.txt"));
    int senal = -1;
    const std::string dicho = prueba::ConLimiteDeFichero(4096, senal, [&] {
        signal(SIGXFSZ, SIG_DFL);
        ArranquePrograma programa;
        ui::GuionMensajes mensajes;
        cExportar& e = oExportar();
        for (int32_t i = 1; i <= 30; ++i) {
            RegistroContribuyente r = prueba::Contribuyente();
            r.CSCO = i;
            r.TIPODNI = QStringLiteral("N");
            e.TablaContriANADIR(r);
            e.COPIARELEMENTOENTRETABLAS(i);
        }
        const bool hecho = ExportarContribuyentes(ruta);
        std::string salida = hecho ? "hecho" : "no hecho";
        for (const ui::Mensaje& m : mensajes.Mostrados()) salida += "\n" + m.texto.toStdString();
        return salida;
    });
    EXPECT_EQ(senal, 0) << "the program ended by signal " << senal;
    EXPECT_EQ(dicho, "no hecho\nNo se ha podido escribir el fichero " + ruta.toStdString() +
                         ": el fichero ha llegado al tamaño máximo que el sistema permite.\r\n\r\nNo se ha exportado ningún contribuyente; el fichero "
                         "anterior, si existía, no ha cambiado.");
    EXPECT_FALSE(std::filesystem::exists(ruta.toStdString()));
}

}  // namespace
