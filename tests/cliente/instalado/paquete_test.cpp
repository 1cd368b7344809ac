// The Debian package as a clerk's machine gets it, without installing it into this system: unpacked
// with dpkg-deb into a scratch root, whose prefix is not /usr, so the program must find its server
// library, help and reference data from where it lies. Its files are all under /usr, the program's,
// its data's and the desktop's. Started from there through the desktop entry's command, as an
// account without privileges whose home is a scratch folder, the program asks the language at the
// first start, keeps what the user saves and the backup in that account's data folder, keeps them at
// the next start, and writes nothing into the installed tree.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "Escritorio.h"
#include "comun/Plazo.h"
#include "comun/ServidorWeb.h"
#include "comun/Sqlite.h"

namespace {

using prueba::Escritorio;

// The account the program runs as: nobody.
constexpr uid_t kNadie = 65534;

// The output of a command, which must succeed.
QString Salida(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(prueba::kPlazoMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error((programa + QLatin1Char(' ') + argumentos.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                                  QString::fromLocal8Bit(p.readAllStandardError()))
                                     .toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The package that paquete_hecho made.
QString Paquete() {
    const QStringList debs = QDir(QStringLiteral(QUELVA_CARPETA_PAQUETE)).entryList({QStringLiteral("quelvaro_*.deb")}, QDir::Files);
    return debs.size() == 1 ? QStringLiteral(QUELVA_CARPETA_PAQUETE "/") + debs.front() : QString();
}

// Every entry of a tree with what it holds: a file's checksum and mode, a link's target, a folder's
// mode.
std::map<QString, QString> Huella(const QString& raiz) {
    std::map<QString, QString> huella;
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        QString valor = QString::number(static_cast<uint>(f.permissions()), 8);
        if (f.isSymLink()) {
            valor = QStringLiteral("-> ") + f.symLinkTarget();
        } else if (f.isFile()) {
            QFile q(f.filePath());
            QCryptographicHash suma(QCryptographicHash::Sha256);
            if (q.open(QIODevice::ReadOnly)) suma.addData(&q);
            valor += QLatin1Char(' ') + QString::fromLatin1(suma.result().toHex());
        }
        huella[f.filePath().mid(raiz.size())] = valor;
    }
    return huella;
}

class PaqueteDesempaquetado : public ::testing::Test {
protected:
    void SetUp() override {
        paquete_ = Paquete();
        ASSERT_FALSE(paquete_.isEmpty()) << "no package in " QUELVA_CARPETA_PAQUETE;
        ASSERT_TRUE(raiz_.isValid());
        Salida(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), paquete_, raiz_.path()});
    }
    QString Campo(const char* campo) const {
        return Salida(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), paquete_, QString::fromLatin1(campo)}).trimmed();
    }

    QString paquete_;
    QTemporaryDir raiz_;
};

// The files the package installs besides the help pages, under /usr.
const std::set<QString> kFicheros = {
    QStringLiteral("/usr/bin/quelvaro"),
    QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/Quelvar"),
    QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/libsvrQuelva.so"),
    QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/libquelvaRed.so"),
    QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/libquelva-vb.so.1"),
    QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/libquelva-com.so.1"),
    QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/libquelva-dao.so.1"),
    QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/libquelva-SvrOrbeLib.so.1"),
    QStringLiteral("/usr/share/quelvaro/Tablas/QuelvaLec.mdb"),
    QStringLiteral("/usr/share/quelvaro/QuelvaMod.mdb"),
    QStringLiteral("/usr/share/applications/org.quelvaro.Quelvaro.desktop"),
    QStringLiteral("/usr/share/metainfo/org.quelvaro.Quelvaro.metainfo.xml"),
    QStringLiteral("/usr/share/icons/hicolor/scalable/apps/org.quelvaro.Quelvaro.svg"),
    QStringLiteral("/usr/share/icons/hicolor/16x16/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/22x22/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/24x24/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/32x32/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/48x48/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/64x64/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/128x128/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/256x256/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/icons/hicolor/512x512/apps/org.quelvaro.Quelvaro.png"),
    QStringLiteral("/usr/share/doc/quelvaro/copyright"),
    QStringLiteral("/usr/share/doc/quelvaro/changelog.gz"),
    QStringLiteral("/usr/share/man/man1/quelvaro.1.gz"),
};

// Its files are the program's, its data's, its help's and the desktop's, all under /usr; the help
// pages are those of the sources; its version is the program's, and its dependencies name the
// libraries it links.
TEST_F(PaqueteDesempaquetado, HoldsTheProgramItsDataAndTheDesktopsFilesUnderUsr) {
    std::set<QString> ficheros, ayuda;
    for (const auto& [ruta, valor] : Huella(raiz_.path())) {
        if (QFileInfo(raiz_.path() + ruta).isDir() && !QFileInfo(raiz_.path() + ruta).isSymLink()) continue;
        EXPECT_TRUE(ruta.startsWith(QLatin1String("/usr/"))) << ruta.toStdString();
        if (ruta.startsWith(QLatin1String("/usr/share/quelvaro/Ayuda/"))) ayuda.insert(ruta.mid(26));
        else ficheros.insert(ruta);
    }
    EXPECT_EQ(ficheros, kFicheros);
    std::set<QString> fuentes;
    const QString origen = QStringLiteral(QUELVA_AYUDA);
    for (QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString pagina = it.next().mid(origen.size() + 1);
        if (!pagina.startsWith(QLatin1String("CMakeLists"))) fuentes.insert(pagina);
    }
    EXPECT_EQ(ayuda, fuentes);
    EXPECT_EQ(QFileInfo(raiz_.path() + QStringLiteral("/usr/bin/quelvaro")).symLinkTarget(),
              raiz_.path() + QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro/Quelvar"));
    EXPECT_EQ(Campo("Version"), QStringLiteral(QUELVA_VERSION_PAQUETE));
    const QString depende = Campo("Depends");
    for (const char* biblioteca : {"libqt6widgets6", "libqt6printsupport6", "libsqlite3-0", "libcurl4", "libc6", "fonts-liberation",
                                   "qt6-translations-l10n"})
        EXPECT_TRUE(depende.contains(QLatin1String(biblioteca))) << biblioteca << " not in " << depende.toStdString();
}

// The folder of the program and its libraries in the unpacked tree.
QString CarpetaPrograma(const QTemporaryDir& raiz) { return raiz.path() + QStringLiteral("/usr/lib/x86_64-linux-gnu/quelvaro"); }

// The program loads its server library and asks it its one factory: the library shows nothing
// else that another binary could bind to.
TEST_F(PaqueteDesempaquetado, TheServerLibraryShowsOnlyItsFactory) {
    QProcess nm;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    nm.setProcessEnvironment(entorno);
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral("--format=posix"),
                                    CarpetaPrograma(raiz_) + QStringLiteral("/libsvrQuelva.so")});
    ASSERT_TRUE(nm.waitForFinished(prueba::kPlazoMs) && nm.exitCode() == 0) << nm.readAllStandardError().toStdString();
    std::set<std::string> simbolos;
    for (const QString& linea : QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        simbolos.insert(linea.section(QLatin1Char(' '), 0, 0).toStdString());
    EXPECT_EQ(simbolos, std::set<std::string>{"quelva_CreateObject"});
}

// Another program's libraries on the library path, named as the program's own (a copy of each
// library the package installs, under its file name), are not taken for them: the program and the
// server library it loads map every library of theirs from the program's folder.
TEST_F(PaqueteDesempaquetado, TheProgramTakesItsOwnLibrariesOverLikeNamedOnesOnTheLibraryPath) {
    const QString carpeta = QFileInfo(CarpetaPrograma(raiz_)).canonicalFilePath();
    QTemporaryDir ajenas, casa;
    ASSERT_TRUE(ajenas.isValid() && casa.isValid());
    std::set<QString> nombres;
    for (const QString& nombre : QDir(carpeta).entryList({QStringLiteral("lib*.so*")}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(carpeta + QLatin1Char('/') + nombre, ajenas.path() + QLatin1Char('/') + nombre)) << nombre.toStdString();
        nombres.insert(nombre);
    }
    ASSERT_TRUE(nombres.count(QStringLiteral("libsvrQuelva.so")));

    QProcessEnvironment entorno;
    for (const char* variable : {"PATH", "LANG", "LC_ALL"})
        if (qEnvironmentVariableIsSet(variable)) entorno.insert(QString::fromLatin1(variable), qEnvironmentVariable(variable));
    entorno.insert(QStringLiteral("HOME"), casa.path());
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("LD_LIBRARY_PATH"), ajenas.path());
    QProcess programa;
    programa.setProcessEnvironment(entorno);
    programa.setWorkingDirectory(casa.path());
    programa.start(carpeta + QStringLiteral("/Quelvar"), {});
    ASSERT_TRUE(programa.waitForStarted(prueba::kPlazoMs));

    // The libraries of the package that the process maps, by name, with the folders they came from,
    // once the server library (which the program loads as it starts) is among them.
    std::map<std::string, std::set<std::string>> cargadas;
    QElapsedTimer reloj;
    reloj.start();
    while (!cargadas.count("libsvrQuelva.so") && programa.state() == QProcess::Running && reloj.elapsed() < prueba::kPlazoMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QFile mapa(QStringLiteral("/proc/%1/maps").arg(programa.processId()));
        if (!mapa.open(QIODevice::ReadOnly)) continue;
        cargadas.clear();
        for (const QByteArray& linea : mapa.readAll().split('\n')) {
            const int barra = linea.indexOf('/');
            if (barra < 0) continue;
            const QFileInfo fichero(QString::fromLocal8Bit(linea.mid(barra)));
            if (nombres.count(fichero.fileName())) cargadas[fichero.fileName().toStdString()].insert(fichero.path().toStdString());
        }
    }
    programa.kill();
    programa.waitForFinished(prueba::kPlazoMs);
    ASSERT_TRUE(cargadas.count("libsvrQuelva.so")) << "the program did not load its server library";
    EXPECT_GT(cargadas.size(), 1u) << "the program maps none of the libraries it links";
    for (const auto& [nombre, carpetas] : cargadas) EXPECT_EQ(carpetas, std::set<std::string>{carpeta.toStdString()}) << nombre;
}

struct CasoIdioma {
    const char* nombre;
    char idioma;
};
void PrintTo(const CasoIdioma& caso, std::ostream* os) { *os << caso.nombre; }

bool EsSplash(const Escritorio::Ventana& v) { return v.ancho == 498 && v.alto == 232; }
bool EsPrincipal(const Escritorio::Ventana& v) { return v.ancho > 600; }
// The language window of the first start: the one small window besides the splash.
bool EsIdioma(const Escritorio::Ventana& v) { return !EsSplash(v) && v.ancho < 400; }

class ProgramaInstalado : public PaqueteDesempaquetado, public ::testing::WithParamInterface<CasoIdioma> {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "the program is started as another account, which only root may do";
        if (!escritorio_.Listo()) GTEST_SKIP() << escritorio_.Motivo().toStdString();
        PaqueteDesempaquetado::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(casa_.isValid());
        // The account reaches the installed tree and owns its home, as on a clerk's machine.
        ASSERT_EQ(chmod(QFile::encodeName(raiz_.path()).constData(), 0755), 0);
        ASSERT_EQ(chown(QFile::encodeName(casa_.path()).constData(), kNadie, kNadie), 0);
        idioma_ = GetParam().idioma;
    }
    void TearDown() override {
        if (programa_.state() == QProcess::NotRunning) return;
        programa_.kill();
        programa_.waitForFinished(prueba::kPlazoMs);
    }

    // The account's data folder, as the user guide tells it.
    QString Datos() const { return casa_.path() + QStringLiteral("/.local/share/quelvaro"); }
    std::string BaseUsuario() const { return (Datos() + QStringLiteral("/Tablas/QuelvaMod.mdb")).toStdString(); }

    // The desktop entry's command, found on the unpacked tree's PATH and started as the account,
    // from a folder that is not the program's.
    void Lanzar() {
        const QSettings entrada(raiz_.path() + QStringLiteral("/usr/share/applications/org.quelvaro.Quelvaro.desktop"), QSettings::IniFormat);
        const QString orden = entrada.value(QStringLiteral("Desktop Entry/Exec")).toString();
        const QString programa = QStandardPaths::findExecutable(orden, {raiz_.path() + QStringLiteral("/usr/bin")});
        ASSERT_FALSE(programa.isEmpty()) << orden.toStdString();
        QProcessEnvironment entorno;
        for (const char* variable : {"PATH", "LANG", "LC_ALL"})
            if (qEnvironmentVariableIsSet(variable)) entorno.insert(QString::fromLatin1(variable), qEnvironmentVariable(variable));
        entorno.insert(QStringLiteral("HOME"), casa_.path());
        entorno.insert(QStringLiteral("USER"), QStringLiteral("nobody"));
        entorno.insert(QStringLiteral("DISPLAY"), escritorio_.DisplayX());
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        programa_.setProcessEnvironment(entorno);
        programa_.setWorkingDirectory(QStringLiteral("/"));
        programa_.setProcessChannelMode(registro_ ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
        programa_.setChildProcessModifier([comoRoot = comoRoot_] {
            if (comoRoot) return;
            if (setgroups(0, nullptr) != 0 || setgid(kNadie) != 0 || setuid(kNadie) != 0) _exit(127);
        });
        programa_.start(programa, {});
        ASSERT_TRUE(programa_.waitForStarted(prueba::kPlazoMs));
    }

    template <class Es>
    unsigned long VentanaQue(Es es) const {
        return escritorio_.VentanaQue(programa_, es);
    }
    unsigned long Titulada(const QString& titulo) const {
        return VentanaQue([&](const Escritorio::Ventana& v) { return v.titulo.startsWith(titulo); });
    }
    // Waits within the tests' bound while the program runs, noting whether the language window
    // showed meanwhile.
    template <class Condicion>
    bool Hasta(Condicion condicion) {
        QElapsedTimer reloj;
        reloj.start();
        while (!condicion()) {
            if (VentanaQue(EsIdioma)) idiomaVisto_ = true;
            if (reloj.elapsed() > prueba::kPlazoMs || programa_.state() != QProcess::Running) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // The main window once the user can work in it: the first start shows it behind the language
    // window, which is modal until its choice (and the look for a newer version the choice makes)
    // is over, and a close sent to a window a modal one blocks is dropped, as on any desktop.
    unsigned long Principal() {
        unsigned long id = 0;
        Hasta([&] { return (id = VentanaQue(EsPrincipal)) != 0 && !VentanaQue(EsIdioma); });
        return VentanaQue(EsIdioma) ? 0 : id;
    }
    // The first start: the language window answered with the case's language, which the account's
    // data then hold; the main window that follows, 0 when none came.
    unsigned long ElegirIdioma() {
        unsigned long idioma = 0;
        if (!Hasta([&] { return (idioma = VentanaQue(EsIdioma)) != 0; })) {
            ADD_FAILURE() << "the language window";
            return 0;
        }
        if (!escritorio_.Teclear(idioma, {idioma_ == 'E' ? QStringLiteral("alt+e") : QStringLiteral("alt+c")})) {
            ADD_FAILURE() << "the language window's key";
            return 0;
        }
        const unsigned long principal = Principal();
        if (principal) {
            EXPECT_EQ(Valor("SELECT T00_Idioma FROM T00_GENERAL"), std::string(1, idioma_));
        }
        return principal;
    }
    QString Segun(const char* castellano, const char* euskera) const {
        return QString::fromUtf8(idioma_ == 'E' ? euskera : castellano);
    }
    // A value of the account's data, once the program no longer holds them while it writes.
    std::string Valor(const std::string& sql) {
        std::string valor;
        Hasta([&] {
            try {
                return !(valor = Sqlite(BaseUsuario()).Valor(sql)).empty();
            } catch (const std::runtime_error&) {
                return false;
            }
        });
        return valor;
    }
    void Cerrar(unsigned long principal) {
        escritorio_.PedirCierre(principal);
        QElapsedTimer reloj;
        reloj.start();
        while (programa_.state() != QProcess::NotRunning && reloj.elapsed() < prueba::kPlazoMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(programa_.state(), QProcess::NotRunning) << "the program did not end";
    }

    Escritorio escritorio_;
    QTemporaryDir casa_;
    QProcess programa_;
    char idioma_ = 'C';
    bool idiomaVisto_ = false;
    bool comoRoot_ = false;  // the program started as root, who may write anywhere, not as nobody
    bool registro_ = false;  // the program's log (its standard error) is kept for the test
};

const std::string kContribuyente = "SELECT T02_NOMBREC FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '12345678Z'";

TEST_P(ProgramaInstalado, KeepsTheAccountsDataInItsDataFolderAndWritesNothingIntoTheInstalledTree) {
    const auto antes = Huella(raiz_.path());
    ASSERT_NO_FATAL_FAILURE(Lanzar());

    // The first start asks the language, and stores the choice in the account's data.
    unsigned long principal = ElegirIdioma();
    ASSERT_NE(principal, 0u) << "the main window";

    // Its help, read from the installed tree.
    ASSERT_TRUE(escritorio_.Teclear(principal, {QStringLiteral("F1")}));
    const QString ayuda = Segun("Ayuda de Quelvaro", "Bilortzak laguntza");
    unsigned long paginas = 0;
    EXPECT_TRUE(Hasta([&] { return (paginas = Titulada(ayuda)) != 0; })) << "the help window";
    if (paginas) {
        ASSERT_TRUE(escritorio_.Teclear(paginas, {QStringLiteral("Escape")}));
    }

    // A taxpayer saved, with a province (Arvenza, found by name in the pick list) and a municipality
    // of the installed reference data.
    const QString tab = QStringLiteral("Tab");
    QStringList teclas = {idioma_ == 'E' ? QStringLiteral("alt+z") : QStringLiteral("alt+c"),
                          idioma_ == 'E' ? QStringLiteral("z") : QStringLiteral("n")};
    teclas << prueba::Escritura(QStringLiteral("12345678Z")) << tab << prueba::Escritura(QStringLiteral("uribe arana"));
    for (int i = 0; i < 4; ++i) teclas << tab;
    teclas << prueba::Escritura(QStringLiteral("nagusia"));
    for (int i = 0; i < 6; ++i) teclas << tab;
    teclas << prueba::Escritura(QStringLiteral("99")) << tab << prueba::Escritura(QStringLiteral("arv")) << QStringLiteral("Return");
    teclas << prueba::Escritura(QStringLiteral("20100")) << tab << QStringLiteral("1") << QStringLiteral("alt+a");
    ASSERT_TRUE(escritorio_.Teclear(principal, teclas));
    EXPECT_EQ(Valor(kContribuyente), "URIBE ARANA");

    // A backup, into the account's backups folder that the file chooser offers.
    ASSERT_TRUE(escritorio_.Teclear(principal, {idioma_ == 'E' ? QStringLiteral("alt+k") : QStringLiteral("alt+u"), QStringLiteral("Down"),
                                                QStringLiteral("Down"), QStringLiteral("Return")}));
    const QString copia = Segun("Crear copia de seguridad", "Segurtasun kopia sortu");
    unsigned long examinador = 0;
    ASSERT_TRUE(Hasta([&] { return (examinador = Titulada(copia)) != 0; })) << "the file chooser";
    ASSERT_TRUE(escritorio_.Teclear(examinador, {QStringLiteral("Return")}));
    const QString respaldo = Datos() + QStringLiteral("/backups/QuelvaMod_bak.mdb");
    unsigned long aviso = 0;
    ASSERT_TRUE(Hasta([&] { return QFileInfo::exists(respaldo) && (aviso = Titulada(copia)) != 0 && aviso != examinador; }))
        << "the backup and its notice";
    ASSERT_TRUE(escritorio_.Teclear(aviso, {QStringLiteral("Return")}));
    EXPECT_EQ(Sqlite(respaldo.toStdString()).Valor(kContribuyente), "URIBE ARANA");
    Cerrar(principal);

    // The next start asks nothing and finds what was saved.
    idiomaVisto_ = false;
    ASSERT_NO_FATAL_FAILURE(Lanzar());
    principal = Principal();
    ASSERT_NE(principal, 0u) << "the main window";
    EXPECT_FALSE(idiomaVisto_) << "the language was asked again";
    EXPECT_EQ(Valor(kContribuyente), "URIBE ARANA");
    Cerrar(principal);

    EXPECT_TRUE(QFileInfo(Datos()).isDir());
    EXPECT_EQ(QFileInfo(Datos()).ownerId(), kNadie);
    EXPECT_EQ(Huella(raiz_.path()), antes) << "the installed tree changed";
}

// Started by root, who may write anywhere, the program still leaves the installed tree as the
// package made it: nothing is made beside its reference database or its help.
TEST_P(ProgramaInstalado, StartedByRootItWritesNothingIntoTheInstalledTreeEither) {
    comoRoot_ = true;
    const auto antes = Huella(raiz_.path());
    ASSERT_NO_FATAL_FAILURE(Lanzar());
    const unsigned long principal = ElegirIdioma();
    ASSERT_NE(principal, 0u) << "the main window";
    EXPECT_EQ(Huella(raiz_.path()), antes) << "the installed tree changed while the program ran";
    Cerrar(principal);
    EXPECT_EQ(Huella(raiz_.path()), antes) << "the installed tree changed";
}

// On an office's machine (file creation mask 022, homes open to all as useradd makes them) the first
// start makes the account's data its own: every folder it makes 0700, the user database 0600, so
// another account reads nothing of it.
TEST_P(ProgramaInstalado, TheFirstStartUnderAnOfficesMaskKeepsTheDataFromOtherAccounts) {
    ASSERT_EQ(chmod(QFile::encodeName(casa_.path()).constData(), 0755), 0);
    const mode_t mascara = umask(022);
    Lanzar();
    umask(mascara);
    ASSERT_FALSE(HasFatalFailure());
    const unsigned long principal = ElegirIdioma();
    ASSERT_NE(principal, 0u) << "the main window";
    Cerrar(principal);

    auto modo = [](const QString& ruta) {
        struct stat st {};
        return stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    const QString casa = casa_.path();
    for (const QString& carpeta : {casa + QStringLiteral("/.local"), casa + QStringLiteral("/.local/share"), Datos(),
                                   Datos() + QStringLiteral("/Tablas"), casa + QStringLiteral("/.local/state/quelvaro")}) {
        if (QFileInfo::exists(carpeta)) {
            EXPECT_EQ(modo(carpeta), 0700u) << carpeta.toStdString();
        }
    }
    EXPECT_EQ(modo(QString::fromStdString(BaseUsuario())), 0600u);

    // Another account, with no privileges, tries to read the user database.
    QProcess otra;
    otra.setChildProcessModifier([] {
        if (setgroups(0, nullptr) != 0 || setgid(kNadie - 1) != 0 || setuid(kNadie - 1) != 0) _exit(127);
    });
    otra.start(QStringLiteral("cat"), {QString::fromStdString(BaseUsuario())});
    ASSERT_TRUE(otra.waitForFinished(prueba::kPlazoMs));
    EXPECT_NE(otra.exitCode(), 0) << "another account read the user database";
    EXPECT_NE(otra.exitCode(), 127) << "the other account could not be taken";
    EXPECT_TRUE(otra.readAllStandardOutput().isEmpty());
}

const CasoIdioma kIdiomas[] = {{"Spanish", 'C'}, {"Basque", 'E'}};
INSTANTIATE_TEST_SUITE_P(Paquete, ProgramaInstalado, ::testing::ValuesIn(kIdiomas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- An office's machine: the package installed by dpkg, the administrator's settings ----------

// The package installed by dpkg into the scratch root, with a database of packages of its own
// there (the libraries it depends on are this machine's, which that database does not know).
class EnLaOficina : public ProgramaInstalado {
protected:
    void Instalar() {
        ASSERT_TRUE(QDir().mkpath(raiz_.path() + QStringLiteral("/var/lib/dpkg/updates")) &&
                    QDir().mkpath(raiz_.path() + QStringLiteral("/var/lib/dpkg/info")));
        QFile estado(raiz_.path() + QStringLiteral("/var/lib/dpkg/status"));
        ASSERT_TRUE(estado.open(QIODevice::Append));
        estado.close();
        Salida(QStringLiteral("dpkg"), {QStringLiteral("--root=") + raiz_.path(), QStringLiteral("--force-depends"), QStringLiteral("-i"), paquete_});
    }
    // The office's settings, where the README tells an administrator to write them.
    QString Ajustes() const { return raiz_.path() + QStringLiteral("/etc/quelvaro/actualizacion.ini"); }
};

// The office's update address, in a file of the administrator's that no package owns: the package
// installed again over itself keeps it, and the program asks that address.
TEST_P(EnLaOficina, AsksTheOfficesUpdateAddressWhichAReinstallKeeps) {
    prueba::ServidorWeb web;
    web.Responder(200, "[informacion]\r\ncurrentversion=" QUELVA_VERSION_PAQUETE "\r\ndownloadurl=https://descargas.example/\r\n"
                       "descripcion=La misma\r\n");
    ASSERT_NO_FATAL_FAILURE(Instalar());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Ajustes()).path()));
    const QByteArray ajustes = ("; La dirección de la oficina\n[actualizacion]\ndireccion=" + web.Direccion() + "\n").toUtf8();
    {
        QFile f(Ajustes());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ajustes) == ajustes.size());
    }
    ASSERT_NO_FATAL_FAILURE(Instalar());
    QFile guardados(Ajustes());
    ASSERT_TRUE(guardados.open(QIODevice::ReadOnly)) << "the reinstall removed the office's settings";
    EXPECT_EQ(guardados.readAll(), ajustes);
    EXPECT_EQ(Sqlite((raiz_.path() + QStringLiteral("/usr/share/quelvaro/Tablas/QuelvaLec.mdb")).toStdString()).Valor("SELECT T10_URLAct FROM T10_GENERAL"),
              "") << "the reference database names an address of its own";

    // The first start's choice of a language looks for a newer version at once, at that address.
    ASSERT_NO_FATAL_FAILURE(Lanzar());
    unsigned long idioma = 0;
    ASSERT_TRUE(Hasta([&] { return (idioma = VentanaQue(EsIdioma)) != 0; })) << "the language window";
    ASSERT_TRUE(escritorio_.Teclear(idioma, {QStringLiteral("alt+c")}));
    EXPECT_TRUE(Hasta([&] { return !web.Peticiones().isEmpty(); })) << "no request reached the office's address";
    for (const QString& peticion : web.Peticiones())
        EXPECT_TRUE(peticion.startsWith(QLatin1String("/quelvaro/version?Programa=QUELVARO&idioma=c"))) << peticion.toStdString();
    const unsigned long principal = Principal();
    ASSERT_NE(principal, 0u) << "the main window";
    Cerrar(principal);
}

// The first start of a new account: its language window opens with the focus on the language the
// new data hold, Castellano, so that a Spanish clerk's Return keeps it; and the program's windows
// bear the class the menu entry names, by which a desktop ties them to the entry and its icon.
TEST_P(EnLaOficina, TheFirstReturnKeepsCastellanoAndTheWindowsAreTheMenuEntrys) {
    const QSettings entrada(raiz_.path() + QStringLiteral("/usr/share/applications/org.quelvaro.Quelvaro.desktop"), QSettings::IniFormat);
    const std::string clase = entrada.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString().toStdString();
    EXPECT_FALSE(clase.empty());
    const auto claseDe = [&](unsigned long ventana) { return escritorio_.Clase(ventana).value(1).toStdString(); };

    ASSERT_NO_FATAL_FAILURE(Lanzar());
    unsigned long idioma = 0;
    ASSERT_TRUE(Hasta([&] { return (idioma = VentanaQue(EsIdioma)) != 0; })) << "the language window";
    EXPECT_EQ(claseDe(idioma), clase);
    ASSERT_TRUE(escritorio_.Teclear(idioma, {QStringLiteral("Return")}));
    const unsigned long principal = Principal();
    ASSERT_NE(principal, 0u) << "the main window";
    EXPECT_EQ(Valor("SELECT T00_Idioma FROM T00_GENERAL"), "C");
    EXPECT_EQ(claseDe(principal), clase);
    Cerrar(principal);
}

// The account's data as a start of this version left them, the setting of the look at start `act`
// and Spanish stored: the empty database of the package, in folders of the account's own.
void DatosDeLaCuenta(const QString& raiz, const QString& datos, int act) {
    ASSERT_TRUE(QDir().mkpath(datos + QStringLiteral("/Tablas")));
    const QString base = datos + QStringLiteral("/Tablas/QuelvaMod.mdb");
    QFile::remove(base);
    ASSERT_TRUE(QFile::copy(raiz + QStringLiteral("/usr/share/quelvaro/QuelvaMod.mdb"), base));
    Sqlite(base.toStdString(), true).Ejecutar("UPDATE T00_GENERAL SET T00_ActOnline = " + std::to_string(act) + ", T00_Idioma = 'C'");
    Salida(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), datos.section(QLatin1Char('/'), 0, -4)});
}

struct Desliz {
    const char* nombre;
    const char* texto;  // %1 the office's address
    enum Como { Fichero, Utf16, Carpeta, SoloRoot, CarpetaSoloRoot } como;
    // The cause the log gives, with the file; none: the address is asked.
    const char* causa;
};

// Each slip an administrator may make in the office's settings file, on the unpacked package with
// the file in its etc, at a start that looks for a newer version: either the office's address is
// asked, as written, or the start's log says which file and why it is not, and nothing is asked.
TEST_P(EnLaOficina, EachSlipInTheOfficesSettingsIsAskedOrTold) {
    prueba::ServidorWeb web;
    web.Responder(200, "[informacion]\r\ncurrentversion=" QUELVA_VERSION_PAQUETE "\r\ndownloadurl=https://descargas.example/\r\n"
                       "descripcion=La misma\r\n");
    const Desliz deslices[] = {
        {"readable by root only", "[actualizacion]\ndireccion=%1\n", Desliz::SoloRoot, "no tiene permiso para leer el fichero"},
        {"in a folder only root enters", "[actualizacion]\ndireccion=%1\n", Desliz::CarpetaSoloRoot, "no tiene permiso para leer el fichero"},
        {"no section", "direccion=%1\n", Desliz::Fichero, "la clave direccion no está dentro de la sección [actualizacion]"},
        {"the section twice, the address in the second", "[actualizacion]\n[otra]\nx=1\n[actualizacion]\ndireccion=%1\n", Desliz::Fichero, nullptr},
        {"UTF-16", "[actualizacion]\r\ndireccion=%1\r\n", Desliz::Utf16, "no está guardado como texto UTF-8"},
        {"a folder at its name", "", Desliz::Carpeta, "el nombre no es el de un fichero"},
        {"a comment after the address", "[actualizacion]\ndireccion=%1   ; servidor nuevo\n", Desliz::Fichero, nullptr},
        {"no http://", "[actualizacion]\ndireccion=servidor.oficina.example/quelvaro/version\n", Desliz::Fichero,
         "la dirección «servidor.oficina.example/quelvaro/version» no es una dirección http:// o https://"},
        {"a name and a password over http", "[actualizacion]\ndireccion=http://ana:clave@%2/quelvaro/version\n", Desliz::Fichero,
         "la dirección lleva un usuario o una contraseña, que solo se envían por https://"},
    };
    ASSERT_NO_FATAL_FAILURE(DatosDeLaCuenta(raiz_.path(), Datos(), 1));
    registro_ = true;
    const QString etc = QFileInfo(Ajustes()).path();
    const QUrl servidor(web.Direccion());
    for (const Desliz& d : deslices) {
        SCOPED_TRACE(d.nombre);
        QDir(etc).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(etc));
        QByteArray texto = QString::fromUtf8(d.texto).arg(web.Direccion(), servidor.authority()).toUtf8();
        if (d.como == Desliz::Utf16) {
            const QString ini = QString::fromUtf8(texto);
            texto = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(ini.utf16()), ini.size() * 2);
        }
        if (d.como == Desliz::Carpeta) {
            ASSERT_TRUE(QDir().mkpath(Ajustes()));
        } else {
            QFile f(Ajustes());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size());
        }
        // As root's file creation mask 077 or an editor's save leaves them, or as the README asks.
        ASSERT_EQ(chmod(QFile::encodeName(Ajustes()).constData(), d.como == Desliz::SoloRoot ? 0600 : 0644), 0);
        ASSERT_EQ(chmod(QFile::encodeName(etc).constData(), d.como == Desliz::CarpetaSoloRoot ? 0700 : 0755), 0);
        const qsizetype antes = web.Peticiones().size();

        ASSERT_NO_FATAL_FAILURE(Lanzar());
        const unsigned long principal = Principal();
        ASSERT_NE(principal, 0u) << "the main window";
        Cerrar(principal);
        const QString registro = QString::fromLocal8Bit(programa_.readAllStandardError());
        const QStringList peticiones = web.Peticiones().mid(antes);
        if (!d.causa) {
            ASSERT_EQ(peticiones.size(), 1) << "the office's address was not asked";
            EXPECT_TRUE(peticiones[0].startsWith(QLatin1String("/quelvaro/version?Programa=QUELVARO&idioma=c"))) << peticiones[0].toStdString();
        } else {
            EXPECT_TRUE(peticiones.isEmpty()) << peticiones.join(QLatin1Char(' ')).toStdString();
            const QString dicho = QStringLiteral("No se puede buscar una versión nueva (%1): %2.").arg(Ajustes(), QString::fromUtf8(d.causa));
            EXPECT_EQ(registro.count(dicho), 1) << "the log says:\n" << registro.toStdString();
        }
    }
}

// The modes of the folders and files under `carpeta`, itself included, by path under it; the
// program's mark that a copy works on the database left aside.
std::map<QString, uint> Modos(const QString& carpeta) {
    std::map<QString, uint> modos;
    struct stat st {};
    if (lstat(QFile::encodeName(carpeta).constData(), &st) == 0) modos[QStringLiteral(".")] = st.st_mode & 07777;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        if (ruta.endsWith(QLatin1String(".quelvaro-en-uso"))) continue;
        if (lstat(QFile::encodeName(ruta).constData(), &st) == 0) modos[ruta.mid(carpeta.size() + 1)] = st.st_mode & 07777;
    }
    return modos;
}

// A clerk's data as an earlier version left them under the office's mask 022, every folder and
// file open to all: the first start of this version closes every one of them, in the data folder
// and the state folder. The clerk then shares the data folder and the database with the office's
// group, which three starts keep: a colleague of the group reads the database.
TEST_P(EnLaOficina, AnEarlierInstallationIsClosedOnceAndTheClerksGroupSharingStays) {
    const QString estado = casa_.path() + QStringLiteral("/.local/state/quelvaro");
    const mode_t mascara = umask(022);
    ASSERT_NO_FATAL_FAILURE(DatosDeLaCuenta(raiz_.path(), Datos(), 0));
    ASSERT_TRUE(QDir().mkpath(Datos() + QStringLiteral("/backups")) && QDir().mkpath(estado));
    for (const QString& f : {QStringLiteral("/backups/QuelvaMod_bak.mdb"), QStringLiteral("/backups/enero.mdb"), QStringLiteral("/Contri.txt"),
                             QStringLiteral("/Errores.txt"), QStringLiteral("/Errores_traspaso.txt")}) {
        QFile fichero(Datos() + f);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly) && fichero.write("12345678Z URIBE ARANA\r\n") > 0) << f.toStdString();
    }
    {
        QFile restos(estado + QStringLiteral("/carpetas-con-restos"));
        ASSERT_TRUE(restos.open(QIODevice::WriteOnly) && restos.write(QFile::encodeName(Datos() + QStringLiteral("/backups\n"))) > 0);
    }
    umask(mascara);
    for (const QString& carpeta : {Datos(), Datos() + QStringLiteral("/Tablas"), Datos() + QStringLiteral("/backups"), estado})
        ASSERT_EQ(chmod(QFile::encodeName(carpeta).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Datos() + QStringLiteral("/Tablas/QuelvaMod.mdb")).constData(), 0644), 0);
    Salida(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), casa_.path()});
    ASSERT_EQ(chmod(QFile::encodeName(casa_.path()).constData(), 0755), 0);

    const auto arrancar = [this] {
        ASSERT_NO_FATAL_FAILURE(Lanzar());
        const unsigned long principal = Principal();
        ASSERT_NE(principal, 0u) << "the main window";
        Cerrar(principal);
    };
    ASSERT_NO_FATAL_FAILURE(arrancar());
    for (const QString& carpeta : {Datos(), estado}) {
        for (const auto& [ruta, modo] : Modos(carpeta)) {
            const bool esCarpeta = QFileInfo(carpeta + QLatin1Char('/') + ruta).isDir();
            EXPECT_EQ(modo, esCarpeta ? 0700u : 0600u) << (carpeta + QLatin1Char('/') + ruta).toStdString();
        }
    }
    for (const QString& fuera : {casa_.path() + QStringLiteral("/.local/share"), casa_.path() + QStringLiteral("/.local/state")})
        EXPECT_EQ(Modos(fuera).at(QStringLiteral(".")), 0755u) << fuera.toStdString();

    // The office's group, which the colleague's account belongs to and the clerk's does not need to.
    constexpr gid_t kOficina = 4242;
    constexpr uid_t kColega = kNadie - 1;
    const QString base = QString::fromStdString(BaseUsuario());
    for (const auto& [ruta, modo] : {std::pair{Datos(), 0750}, {Datos() + QStringLiteral("/Tablas"), 0750}, {base, 0640}}) {
        ASSERT_EQ(chown(QFile::encodeName(ruta).constData(), kNadie, kOficina), 0);
        ASSERT_EQ(chmod(QFile::encodeName(ruta).constData(), modo), 0);
    }
    for (const QString& paso : {casa_.path() + QStringLiteral("/.local"), casa_.path() + QStringLiteral("/.local/share")})
        ASSERT_EQ(chmod(QFile::encodeName(paso).constData(), 0755), 0);
    for (int inicio = 0; inicio < 3; ++inicio) ASSERT_NO_FATAL_FAILURE(arrancar()) << "start " << inicio + 2;
    const auto modos = Modos(Datos());
    EXPECT_EQ(modos.at(QStringLiteral(".")), 0750u);
    EXPECT_EQ(modos.at(QStringLiteral("Tablas")), 0750u);
    EXPECT_EQ(modos.at(QStringLiteral("Tablas/QuelvaMod.mdb")), 0640u);

    QProcess colega;
    colega.setChildProcessModifier([] {
        const gid_t grupos[] = {kOficina};
        if (setgroups(1, grupos) != 0 || setgid(kColega) != 0 || setuid(kColega) != 0) _exit(127);
    });
    colega.start(QStringLiteral("cat"), {base});
    ASSERT_TRUE(colega.waitForFinished(prueba::kPlazoMs));
    EXPECT_EQ(colega.exitCode(), 0) << "the colleague cannot read the database: " << colega.readAllStandardError().toStdString();
    QFile bd(base);
    ASSERT_TRUE(bd.open(QIODevice::ReadOnly));
    EXPECT_EQ(colega.readAllStandardOutput(), bd.readAll());
}

INSTANTIATE_TEST_SUITE_P(Paquete, EnLaOficina, ::testing::Values(CasoIdioma{"Spanish", 'C'}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
