#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <iostream>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Clases.h"
#include "Compartido.h"
#include "Instalacion.h"
#include "_cTraspaso.h"
#include "cTraspaso.h"
#include "com/Objeto.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "comun/Procesos.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "Arranque/generalInicio.h"
#include "ArranqueDicho.h"

namespace {

TEST(RutaDeTablas, BesideTheFirstFolderWhoseNameBeginsWithCliente) {
    struct Caso {
        const char* carpeta;
        const char* tablas;
    };
    for (const Caso& c : {Caso{"/opt/Programas/App", "/opt/Programas/App/Tablas/"},
                          Caso{"/opt/Programas/App/Cliente", "/opt/Programas/App/Tablas/"},
                          Caso{"/opt/Programas/App/CLIENTE/Bin", "/opt/Programas/App/Tablas/"},
                          Caso{"/opt/Clientes/App", "/opt/Tablas/"},
                          Caso{"/opt/App/cliente/x/Cliente2", "/opt/App/Tablas/"},
                          Caso{"/clientes", "/Tablas/"},
                          // Only a folder name that begins with the word counts.
                          Caso{"/opt/MisClientes/App", "/opt/MisClientes/App/Tablas/"},
                          Caso{"/opt/App/Bin.cliente", "/opt/App/Bin.cliente/Tablas/"},
                          Caso{"/opt/App/", "/opt/App/Tablas/"}}) {
        EXPECT_EQ(RutaDeTablas(c.carpeta), c.tablas) << c.carpeta;
    }
}

TEST(InicializarTodo, TheTwoDatabasesInTheDataFolder) {
    InicializarTodo("/opt/App/Cliente");
    EXPECT_EQ(RutaTablas(), "/opt/App/Tablas/");
    EXPECT_EQ(RutaBDLec(), "/opt/App/Tablas/QuelvaLec.mdb");
    EXPECT_EQ(RutaBDMod(), "/opt/App/Tablas/QuelvaMod.mdb");
}

// An installed program, whatever its prefix, reads its own files under that prefix and keeps the
// user's in the user's data folder; a built one keeps them beside itself.
TEST(CarpetasDelPrograma, InstalledUnderItsPrefixOrBesideTheBuiltProgram) {
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/home/ana/datos");
    struct Caso {
        QString carpeta;
        bool instalado;
        QString recursos, tablas, copias;
    };
    const QString instalada = QStringLiteral("/" QUELVA_CARPETA_INSTALADA);
    const QString usuario = QStringLiteral("/home/ana/datos/quelvaro");
    for (const Caso& c : {Caso{QStringLiteral("/usr") + instalada, true, QStringLiteral("/usr/share/quelvaro"), usuario + "/Tablas/",
                               usuario + "/backups/"},
                          Caso{QStringLiteral("/tmp/raiz/usr") + instalada + "/", true, QStringLiteral("/tmp/raiz/usr/share/quelvaro"),
                               usuario + "/Tablas/", usuario + "/backups/"},
                          Caso{QStringLiteral("/work/build/bin"), false, QStringLiteral("/work/build/bin"),
                               QStringLiteral("/work/build/bin/Tablas/"), QStringLiteral("/work/build/bin/backups/")},
                          // A folder of that name elsewhere is no installation.
                          Caso{QStringLiteral("/opt/quelvaro"), false, QStringLiteral("/opt/quelvaro"), QStringLiteral("/opt/quelvaro/Tablas/"),
                               QStringLiteral("/opt/quelvaro/backups/")}}) {
        EXPECT_EQ(ProgramaInstalado(c.carpeta), c.instalado) << c.carpeta.toStdString();
        EXPECT_EQ(CarpetaRecursos(c.carpeta).toStdString(), c.recursos.toStdString()) << c.carpeta.toStdString();
        EXPECT_EQ(RutaDeTablas(c.carpeta).toStdString(), c.tablas.toStdString()) << c.carpeta.toStdString();
        EXPECT_EQ(CarpetaCopias(c.carpeta).toStdString(), c.copias.toStdString()) << c.carpeta.toStdString();
    }
    InicializarTodo(QStringLiteral("/usr") + instalada);
    EXPECT_EQ(RutaBDLec().toStdString(), "/usr/share/quelvaro/Tablas/QuelvaLec.mdb");
    EXPECT_EQ(RutaBDMod().toStdString(), (usuario + "/Tablas/QuelvaMod.mdb").toStdString());
    qputenv("XDG_DATA_HOME", antes);
}

// The program's own files are no writer's target, whatever the account (these tests run as root,
// who may write anywhere): an installed program's files and read-only data, a built one's reference
// database and help; the user's data are.
TEST(CarpetasDelPrograma, TheProgramsOwnFilesAreNoWritersTarget) {
    QTemporaryDir raiz;
    const std::string r = raiz.path().toStdString();
    const std::string instalado = r + "/usr/" QUELVA_CARPETA_INSTALADA, construido = r + "/build/bin";
    struct Caso {
        std::string programa;
        std::string fichero;
        bool propio;
    };
    const Caso casos[] = {
        {instalado, r + "/usr/share/quelvaro/Tablas/QuelvaLec.mdb", true},
        {instalado, r + "/usr/share/quelvaro/Ayuda/Ayuda.html", true},
        {instalado, instalado + "/Quelvar", true},
        {instalado, r + "/usr/share/quelvaro/QuelvaMod.mdb", true},
        {instalado, r + "/casa/quelvaro/Tablas/QuelvaMod.mdb", false},
        {construido, construido + "/Tablas/QuelvaLec.mdb", true},
        {construido, construido + "/Ayuda/Laguntza.html", true},
        {construido, construido + "/Tablas/QuelvaMod.mdb", false},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromStdString(c.fichero)).path()));
        QFile(QString::fromStdString(c.fichero)).open(QIODevice::WriteOnly);
        const std::string dicho = prueba::EnOtroProceso([&] {
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(r + "/casa"));
            ReservarFicherosPropios(QString::fromStdString(c.programa));
            try {
                vb::NoEnUso(c.fichero);
                return std::string("libre");
            } catch (const vb::FalloFichero& e) {
                return std::to_string(e.code().value());
            }
        });
        EXPECT_EQ(dicho, c.propio ? std::to_string(vb::kFicheroPropio) : "libre") << c.fichero;
    }
}

// The first start of an installed program gives the user the empty database; a later one keeps
// the user's.
TEST(CarpetasDelPrograma, TheFirstStartCopiesTheEmptyDatabaseAndALaterOneKeepsTheUsers) {
    QTemporaryDir raiz;
    const QString carpeta = raiz.path() + QStringLiteral("/usr/" QUELVA_CARPETA_INSTALADA);
    ASSERT_TRUE(QDir().mkpath(carpeta) && QDir().mkpath(raiz.path() + QStringLiteral("/usr/share/quelvaro")));
    QFile vacia(raiz.path() + QStringLiteral("/usr/share/quelvaro/QuelvaMod.mdb"));
    ASSERT_TRUE(vacia.open(QIODevice::WriteOnly) && vacia.write("vacia") == 5);
    vacia.close();
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(raiz.path() + QStringLiteral("/casa")));
    const QString base = raiz.path() + QStringLiteral("/casa/quelvaro/Tablas/QuelvaMod.mdb");
    auto contenido = [&] {
        QFile f(base);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    PrepararCarpetaDatos(carpeta);
    EXPECT_EQ(contenido().toStdString(), "vacia");
    QFile propia(base);
    ASSERT_TRUE(propia.open(QIODevice::WriteOnly) && propia.write("mis datos") == 9);
    propia.close();
    PrepararCarpetaDatos(carpeta);
    EXPECT_EQ(contenido().toStdString(), "mis datos");
    qputenv("XDG_DATA_HOME", antes);
}

// The server may answer that the program must not go on: it ends at once, before the settings.
class TraspasoQueTermina : public SvrQuelva::_cTraspaso {
public:
    void mdblec(const std::string&) override {}
    void mdbmod(const std::string&) override {}
    void mdbPath(const std::string&) override {}
    bool Traspaso() override { return true; }
};

TEST(ComprobarBDVersionDeathTest, AnUpgradeAnsweringTrueEndsTheProgram) {
    Instalacion inst;
    auto arrancar = [&] {
        com::Register(SvrQuelva::clsid::cTraspaso, [] { return std::make_shared<TraspasoQueTermina>(); });
        Arranque a;
        a.carpetaPrograma = inst.Carpeta();
        a.MostrarInicio = [] { std::cerr << "inicio" << std::endl; };
        Main(a);
    };
    EXPECT_EXIT(arrancar(), testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("inicio")));
}

// Another copy of the program holds the user database through the whole wait of the start-up
// check (an import that outlasts it): the start-up's refusal says first, in Spanish and in Basque,
// that another copy is saving, as a save says it. The check is the data server's own, served in
// the process that starts so that the test can shorten its wait.
TEST(ComprobarBDVersionDeathTest, ADatabaseAnotherCopyHoldsPastTheWaitIsToldInWords) {
    Instalacion inst;
    Sqlite otraCopia(inst.Mod(), true);
    otraCopia.Ejecutar("BEGIN EXCLUSIVE");
    auto arrancar = [&] {
        com::Register(SvrQuelva::clsid::cTraspaso, [] { return std::make_shared<svr::cTraspaso>(); });
        dao::DBEngine::EsperaBloqueoMs(50);
        ArrancarYTerminar(inst.Carpeta());
    };
    const std::string ruta = inst.Mod();
    EXPECT_EXIT(arrancar(), testing::ExitedWithCode(1),
                testing::AllOf(testing::HasSubstr("No se puede iniciar el programa: otra copia del programa está guardando "
                                                  "datos en el fichero de sus datos (" + ruta +
                                                  "). Espere a que termine y vuelva a intentarlo.\n\n"),
                               testing::EndsWith("\n\nEzin da programa abiarazi: programaren beste kopia bat datuak gordetzen "
                                                 "ari da zure datuen fitxategian (" + ruta +
                                                 "). Itxaron amaitu arte eta saiatu berriro.")));
    otraCopia.Ejecutar("ROLLBACK");
}

}  // namespace
