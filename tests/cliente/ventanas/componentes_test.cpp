#include <sys/mount.h>

#include <filesystem>
#include <functional>
#include <map>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QWindow>

#include "Arranque/Pantallas/EntornoPrograma.h"
#include "Arranque/Pantallas/FrmIdioma.h"
#include "Principal/MDIQuelva.h"
#include "Principal/gAyudaVentana.h"
#include "Arranque/generalInicio.h"
#include "Programa.h"
#include "SvrOrbeLib/Entorno.h"
#include "SvrOrbeLib/_cSaveAsRestore.h"
#include "SvrOrbeLib/cSaveAsRestore.h"
#include "comun/Capturas.h"
#include "comun/Procesos.h"
#include "comun/Volcado.h"
#include "ui/CajasMensaje.h"
#include "plataforma/SvrOrbeLib/EntornoGuion.h"

namespace {

// The backup component as the main window drives it: what it was told, and the answer it gives.
struct Componente : SvrOrbeLib::_cSaveAsRestore {
    static inline std::map<std::string, std::string> propiedades;
    static inline std::vector<std::string> llamadas;
    static inline bool restaurada = false;
    static inline std::function<void()> alRestaurar;
    std::function<void()> abrir;

    void ArchivoOrigen(const std::string& v) override { Poner("ArchivoOrigen", v); }
    void ArchivoDestino(const std::string& v) override { Poner("ArchivoDestino", v); }
    void RutaOrigen(const std::string& v) override { Poner("RutaOrigen", v); }
    void RutaDestino(const std::string& v) override { Poner("RutaDestino", v); }
    void Filtro(const std::string& v) override { Poner("Filtro", v); }
    void Idioma(int16_t v) override { Poner("Idioma", std::to_string(v)); }
    void Parent(int32_t v) override { Poner("Parent", v ? "ventana" : "ninguna"); }
    void BDLectura(const std::string& v) override { Poner("BDLectura", v); }
    void BDTabla(const std::string& v) override { Poner("BDTabla", v); }
    void BDCampo(const std::string& v) override { Poner("BDCampo", v); }
    void Comprobacion(std::function<std::optional<std::string>(const std::string&)>) override {}
    void Apertura(std::function<void()> f) override { abrir = std::move(f); }
    bool CrearBackup() override {
        llamadas.push_back("CrearBackup");
        return true;
    }
    bool CrearRestore() override {
        llamadas.push_back("CrearRestore");
        if (restaurada && alRestaurar) alRestaurar();
        if (restaurada && abrir) abrir();
        return restaurada;
    }
    static void Poner(const std::string& p, const std::string& v) {
        propiedades[p] = v;
        llamadas.push_back(p);
    }
};

class Componentes : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        Componente::propiedades.clear();
        Componente::llamadas.clear();
        Componente::restaurada = false;
        Componente::alRestaurar = nullptr;
        com::Register("SvrOrbeLib.cSaveAsRestore", [] { return std::make_shared<Componente>(); });
        m = new MDIQuelva;
        m->Mostrar();
        prueba::Esperar();
    }
    void TearDown() override {
        ConServidor::TearDown();
        // The component's own class again, for the tests that follow in this process (the
        // library registers its classes only once).
        com::Register("SvrOrbeLib.cSaveAsRestore", [] { return std::make_shared<SvrOrbeLib::cSaveAsRestore>(); });
        if (auto* ayuda = VentanaAyuda::Actual()) delete ayuda;
    }
    MDIQuelva* m = nullptr;
};

TEST_F(Componentes, TheBackupCopiesTheUserDatabaseIntoBackupsBesideTheProgram) {
    m->mnuBackup->trigger();
    auto& p = Componente::propiedades;
    EXPECT_EQ(p["ArchivoOrigen"], "QuelvaMod.mdb");
    EXPECT_EQ(p["ArchivoDestino"], "QuelvaMod_bak.mdb");
    EXPECT_EQ(p["RutaOrigen"], RutaTablas().toStdString());
    EXPECT_EQ(p["RutaDestino"], (CarpetaPrograma() + "/backups/").toStdString());
    EXPECT_EQ(p["Filtro"], "archivos mdb (*.mdb;*.mdb)|*.mdb;mdb");
    EXPECT_EQ(p["Idioma"], "0");
    EXPECT_EQ(p["Parent"], "ventana");
    EXPECT_EQ(p["BDLectura"], bases_.Lec());
    EXPECT_EQ(p["BDTabla"], "T10_GENERAL");
    EXPECT_EQ(p["BDCampo"], "T10_BACKUP_TVC");
    EXPECT_EQ(Componente::llamadas.back(), "CrearBackup");
}

TEST_F(Componentes, ARestoreReadsTheRestoredSettingsAndShowsOnlyItsDeclarations) {
    Declaraciones({{1, "60A", "UNO"}, {2, "60A", "DOS"}, {3, "620", "TRES"}});
    HabilitarMenus();
    // A restore the user refused, or that failed, changes nothing: not even a setting changed
    // meanwhile is read.
    Mod().Ejecutar("UPDATE T00_GENERAL SET T00_Idioma = 'E'");
    m->mnuRestore->trigger();
    EXPECT_EQ(Componente::propiedades["RutaOrigen"], (CarpetaPrograma() + "/backups/").toStdString());
    EXPECT_EQ(Componente::propiedades["RutaDestino"], RutaTablas().toStdString());
    EXPECT_EQ(Componente::propiedades["ArchivoOrigen"], "QuelvaMod_bak.mdb");
    EXPECT_EQ(Componente::propiedades["ArchivoDestino"], "QuelvaMod.mdb");
    EXPECT_EQ(m->Caption(), QStringLiteral("Quelvaro"));
    EXPECT_EQ(oGeneral().IDI(), QStringLiteral("C"));

    // The backup was made in Basque, with one declaration.
    Componente::restaurada = true;
    Componente::alRestaurar = [this] { Declaraciones({{1, "60T", "BAT"}}); };
    m->mnuRestore->trigger();
    EXPECT_EQ(oGeneral().IDI(), QStringLiteral("E"));
    EXPECT_EQ(m->Caption(), QStringLiteral("Bilortzak"));
    QStringList visibles;
    for (QAction* d : m->d)
        if (d->isVisible()) visibles << d->text();
    EXPECT_EQ(visibles, QStringList({QStringLiteral("1 - 60T - BAT")}));
}

// The upgrade check after a restore fails on a file that is no database: the error is shown and
// the pointer is the usual one again.
TEST_F(Componentes, ARestoredFileThatCannotBeCheckedLeavesNoHourglass) {
    Componente::restaurada = true;
    Componente::alRestaurar = [this] {
        std::ofstream(bases_.Mod(), std::ios::trunc) << "no es una base de datos";
    };
    m->mnuRestore->trigger();
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.contains(QStringLiteral("ComprobarBDVersion")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Componentes, TheOnLineAssistanceOpensTheAddressOfTheLanguage) {
    struct Navegador : EntornoPrograma {
        std::vector<std::string> abiertas;
        bool AbrirDireccion(const std::string& d) override {
            abiertas.push_back(d);
            return true;
        }
    } navegador;
    SvrOrbeLib::Entorno* anterior = SvrOrbeLib::InstalarEntorno(&navegador);
    m->mnuAsisOnline->trigger();
    CambiarIdiomaPrograma(QStringLiteral("E"));
    m->mnuAsisOnline->trigger();
    m->mnuDescripAsisOnline->trigger();
    SvrOrbeLib::InstalarEntorno(anterior);
    EXPECT_EQ(navegador.abiertas, std::vector<std::string>({"https://asistencia.quelvaro.example/es/",
                                                            "https://asistencia.quelvaro.example/eu/"}));
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_EQ(mensajes_.Mostrados()[0].titulo, QStringLiteral("Deskripzioa"));
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.contains(QStringLiteral("https://asistencia.quelvaro.example/eu/")));
}

TEST_F(Componentes, HelpOpensAtTheStartPageOfTheLanguage) {
    m->setWindowState(Qt::WindowNoState);
    m->setGeometry(240, 120, 900, 640);
    prueba::Esperar();
    m->mnucontind->trigger();
    VentanaAyuda* ayuda = VentanaAyuda::Actual();
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(ayuda->isVisible());
    // It belongs to the main window, stays above it and opens centred over it.
    EXPECT_EQ(ayuda->parentWidget(), m);
    ASSERT_NE(ayuda->windowHandle(), nullptr);
    EXPECT_EQ(ayuda->windowHandle()->transientParent(), m->windowHandle());
    EXPECT_LE((ayuda->geometry().center() - m->geometry().center()).manhattanLength(), 1);
    EXPECT_EQ(ayuda->Pagina->source().toLocalFile(), CarpetaPrograma() + QStringLiteral("/Ayuda/Ayuda/cap.html"));
    EXPECT_EQ(ayuda->windowTitle(), QStringLiteral("Ayuda de Quelvaro"));

    CambiarIdiomaPrograma(QStringLiteral("E"));
    m->Boton("ayu")->trigger();
    EXPECT_EQ(VentanaAyuda::Actual(), ayuda) << "one help window";
    EXPECT_EQ(ayuda->Pagina->source().toLocalFile(), CarpetaPrograma() + QStringLiteral("/Ayuda/Laguntza/kap.html"));
    EXPECT_EQ(ayuda->windowTitle(), QStringLiteral("Bilortzak laguntza"));
    EXPECT_EQ(ayuda->Inicio->text(), QStringLiteral("Edukia"));
    EXPECT_TRUE(mensajes_.Mostrados().empty());

    MostrarAyuda(QStringLiteral("no-existe.html"), m);
    ASSERT_EQ(mensajes_.Mostrados().size(), 1u);
    EXPECT_TRUE(mensajes_.Mostrados()[0].texto.contains(QStringLiteral("Laguntza/no-existe.html")));
}

// The database files this process holds open although they were removed.
QStringList BorradosAbiertos() {
    QStringList r;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        const std::string destino = std::filesystem::read_symlink(f.path(), ec).string();
        if (destino.ends_with(".mdb (deleted)")) r << QString::fromStdString(destino);
    }
    return r;
}

// The restore as the user meets it, through the component and the program's own check.
class Restaurar : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        com::Register("SvrOrbeLib.cSaveAsRestore", [] { return std::make_shared<SvrOrbeLib::cSaveAsRestore>(); });
        m = AbrirPrincipal();
    }
    // A copy of the user database, changed by `sql`.
    std::string Copia(const std::string& nombre, const std::string& sql) {
        const std::string copia = bases_.Ruta(nombre);
        std::filesystem::copy_file(bases_.Mod(), copia);
        Sqlite(copia, true).Ejecutar(sql);
        return copia;
    }
    // The backup or the restore from the menu, of the file the user picks, answering Yes to what
    // he is asked.
    void DesdeMenu(QAction* menu, const std::string& fichero) {
        usuario_.avisos.clear();
        usuario_.ficheros.push_back(fichero);
        usuario_.respuestas.push_back(true);
        menu->trigger();
        prueba::Esperar();
        usuario_.respuestas.clear();
    }
    void RestaurarDesdeMenu(const std::string& fichero) { DesdeMenu(m->mnuRestore, fichero); }
    MDIQuelva* m = nullptr;
    EntornoGuion usuario_;
};

// Only a database of the program replaces the user's data: another program's file, one of this
// program's that lacks a column and a damaged one are each refused before anything is asked or
// changed, and the program goes on with the data it had; a sound backup replaces them and its
// settings are read.
TEST_F(Restaurar, OnlyADatabaseOfTheProgramReplacesTheUsersData) {
    Declaraciones({{1, "60A", "UNO"}});
    HabilitarMenus();
    const std::string ajena = bases_.Ruta("ajena.mdb");
    Sqlite(ajena, true).Ejecutar("CREATE TABLE clientes (id INTEGER PRIMARY KEY, nombre TEXT); INSERT INTO clientes VALUES (1, 'X')");
    struct Caso {
        const char* que;
        std::string fichero;
        const char* primera;  // the first line of the refusal
        const char* dice;
    };
    const Caso casos[] = {
        {"another program's database", ajena, "El fichero elegido no es una base de datos de este programa.", "Le falta la tabla"},
        {"a column missing", Copia("sin_columna.mdb", "DROP INDEX IX_T02_DNIC; ALTER TABLE T02_CONTRIBUYENTES DROP COLUMN T02_DNIC"),
         "El fichero elegido no es una base de datos de este programa.", "T02_DNIC"},
        {"a damaged file", Danada(bases_.Mod(), bases_.Ruta("danada.mdb"), 0),
         "El fichero elegido es una base de datos dañada: no puede restaurarse.", ""},
    };
    const std::string antes = Contenido(bases_.Mod());
    for (const Caso& c : casos) {
        RestaurarDesdeMenu(c.fichero);
        EXPECT_TRUE(usuario_.preguntas.empty()) << c.que;
        ASSERT_EQ(usuario_.avisos.size(), 1u) << c.que;
        const std::string& dicho = usuario_.avisos[0].texto;
        EXPECT_EQ(dicho.substr(0, dicho.find('\n')), c.primera) << c.que << ": " << dicho;
        EXPECT_NE(dicho.find(c.dice), std::string::npos) << c.que << ": " << dicho;
        EXPECT_EQ(Contenido(bases_.Mod()), antes) << c.que;
        EXPECT_EQ(m->d[0]->text(), QStringLiteral("1 - 60A - UNO")) << c.que;
        EXPECT_TRUE(mensajes_.Mostrados().empty()) << c.que;
    }
    // The copies the check was made on are gone, and no connection holds them on the disk.
    oGeneral().InicializarContadores();
    EXPECT_EQ(BorradosAbiertos(), QStringList());

    const std::string copia = Copia("buena.mdb", "UPDATE T00_GENERAL SET T00_Idioma = 'E'; DELETE FROM T03_COMUNDECLA");
    usuario_.ficheros.push_back(copia);
    usuario_.respuestas.push_back(true);
    m->mnuRestore->trigger();
    prueba::Esperar();
    EXPECT_EQ(usuario_.preguntas.size(), 1u);
    EXPECT_EQ(Contenido(bases_.Mod()), Contenido(copia));
    EXPECT_EQ(oGeneral().IDI(), QStringLiteral("E"));
    EXPECT_EQ(m->Caption(), QStringLiteral("Bilortzak"));
    EXPECT_FALSE(m->d[0]->isVisible());
}

// What the process holds and what lies in a folder: how many descriptors are open, which of them
// name a removed file, and the files under the folder.
std::string Huella(const std::string& carpeta) {
    namespace fs = std::filesystem;
    std::error_code ec;
    size_t abiertos = 0;
    QStringList borrados, ficheros;
    for (const auto& f : fs::directory_iterator("/proc/self/fd", ec)) {
        ++abiertos;
        const std::string destino = fs::read_symlink(f.path(), ec).string();
        if (destino.ends_with(" (deleted)")) borrados << QString::fromStdString(destino);
    }
    for (const auto& f : fs::recursive_directory_iterator(carpeta, ec))
        ficheros << QString::fromStdString(fs::relative(f.path(), carpeta).string());
    borrados.sort();
    ficheros.sort();
    return std::to_string(abiertos) + " open, removed: [" + borrados.join(QStringLiteral(", ")).toStdString() +
           "], files: [" + ficheros.join(QStringLiteral(", ")).toStdString() + "]";
}

// Restores, backups and list loads, many in one run of the program, leave no descriptor open and
// no file behind: each check's copy of the chosen backup goes from the disk and from the process.
TEST_F(Restaurar, ManyRestoresBackupsAndListLoadsInOneRunLeaveNothingOpenOrBehind) {
    const std::string temporal = bases_.Ruta("temporal");
    std::filesystem::create_directory(temporal);
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(temporal));
    struct Vuelta {
        QByteArray antes;
        ~Vuelta() {
            if (antes.isNull()) qunsetenv("TMPDIR");
            else qputenv("TMPDIR", antes);
        }
    } vuelta{tmpdir};
    Declaraciones({{1, "60A", "UNO"}});
    const std::string copia = Copia("buena.mdb", "UPDATE T00_GENERAL SET T00_Idioma = 'C'");
    const std::string respaldo = bases_.Ruta("QuelvaMod_bak.mdb");
    const auto hecho = [&](QAction* menu, const std::string& fichero) {
        DesdeMenu(menu, fichero);
        usuario_.preguntas.clear();
        ASSERT_EQ(usuario_.avisos.size(), 1u);
        ASSERT_FALSE(usuario_.avisos[0].error) << usuario_.avisos[0].texto;
    };
    const auto restaurar = [&] { hecho(m->mnuRestore, copia); };
    const auto respaldar = [&] { hecho(m->mnuBackup, respaldo); };
    const auto cargar = [&] {
        HabilitarMenus();
        ASSERT_EQ(m->d[0]->text(), QStringLiteral("1 - 60A - UNO"));
    };
    // Once each first, so that what the program keeps for its whole run is there.
    restaurar();
    respaldar();
    cargar();
    const std::string antes = Huella(bases_.Carpeta());
    EXPECT_NE(antes.find("removed: []"), std::string::npos) << antes;
    constexpr int kVeces = 25;
    const std::pair<const char*, std::function<void()>> fases[] = {{"restores", restaurar}, {"backups", respaldar}, {"list loads", cargar}};
    for (const auto& [que, hacer] : fases) {
        for (int i = 0; i < kVeces; ++i) {
            hacer();
            if (HasFatalFailure()) return;
        }
        EXPECT_EQ(Huella(bases_.Carpeta()), antes) << "after " << kVeces << " " << que;
    }
}

// Every column the program reads and writes by name, each left out in turn of a backup that is
// otherwise sound: the restore refuses the backup, names the column, and the user's data stay.
TEST_F(Restaurar, ABackupWithoutAnyOneColumnOfTheProgramIsRefused) {
    const std::map<std::string, std::vector<std::string>> columnas = {
        {"T00_GENERAL", {"T00_ActOnline", "T00_Idioma"}},
        {"T01_PRESENTADORES",
         {"T01_CSPR", "T01_DNIP", "T01_NOMBREP", "T01_VIAP", "T01_DOMICILIOP", "T01_NUMEROP", "T01_LETRAP", "T01_ESCALERAP",
          "T01_PISOP", "T01_MANOP", "T01_CODPROVP", "T01_CODPOSP", "T01_CODMUNP", "T01_NOMMUNP", "T01_TELEFONOP"}},
        {"T02_CONTRIBUYENTES",
         {"T02_CSCO", "T02_TIPODNI", "T02_DNIC", "T02_NOMBREC", "T02_VIAC", "T02_DOMICILIOC", "T02_NUMEROC", "T02_LETRAC",
          "T02_ESCALERAC", "T02_PISOC", "T02_MANOC", "T02_TIPODOMI", "T02_PAIS", "T02_CODPROVC", "T02_NOMPROVC",
          "T02_CODPOSC", "T02_CODMUNC", "T02_NOMMUNC", "T02_NUMSP", "T02_NUMTR"}},
        {"T03_COMUNDECLA",
         {"T03_CSDE", "T03_REFERENCIA", "T03_CSPR", "T03_MODELO", "T03_DNISP", "T03_NOMBRESP", "T03_FECHADT", "T03_TOTAL",
          "T03_MONEDA"}},
        {"T04_60XDECLA",
         {"T04_CSDE", "T04_CODCON", "T04_TIPODOC", "T04_NOTFED", "T04_NUMPRO", "T04_IDENTIFICACION", "T04_CODPROV",
          "T04_CODMUN", "T04_REFCAT1", "T04_RECIBI1", "T04_REFCAT2", "T04_RECIBI2", "T04_REFCAT3", "T04_RECIBI3",
          "T04_VALORD", "T04_EXENTO", "T04_NOSUJETO", "T04_BENEFICIO", "T04_BASEI", "T04_PORRED", "T04_IMPRED", "T04_BASEL",
          "T04_TIPOIMP", "T04_CUOTA", "T04_PORBON", "T04_IMPBON"}},
        {"T05_620DECLA",
         {"T05_CSDE", "T05_MARCA", "T05_POTENCIA", "T05_GASOLINA", "T05_DIESEL", "T05_CILINDRADA", "T05_NBASTIDOR",
          "T05_NMATRICULA", "T05_FECHAM", "T05_ANOS", "T05_PRECIOCV", "T05_EXENTO", "T05_BASEI", "T05_TIPOIMP"}},
        {"T06_TERCEROS",
         {"T06_CSDE", "T06_CLAVEST", "T06_CST", "T06_CSCO", "T06_TIPODNI", "T06_DNIT", "T06_NOMBRET", "T06_VIAT",
          "T06_DOMICILIOT", "T06_NUMEROT", "T06_LETRAT", "T06_ESCALERAT", "T06_PISOT", "T06_MANOT", "T06_TIPODOMI",
          "T06_PAIS", "T06_CODPROVT", "T06_NOMPROVT", "T06_CODPOST", "T06_CODMUN", "T06_NOMMUN", "T06_PPARTI"}},
    };
    Declaraciones({{1, "60A", "UNO"}});
    HabilitarMenus();
    const std::string antes = Contenido(bases_.Mod());
    for (const auto& [tabla, lista] : columnas) {
        for (const std::string& columna : lista) {
            SCOPED_TRACE(columna);
            // The table made again without the column, its rows kept: a key or an indexed column
            // cannot be dropped alone.
            std::string otras;
            for (const auto& c : Sqlite(bases_.Mod()).Filas("SELECT name FROM pragma_table_info('" + tabla + "')"))
                if (c[0] != columna) otras += (otras.empty() ? "" : ", ") + c[0];
            const std::string copia = Copia("sin_" + columna + ".mdb",
                                            "CREATE TABLE nueva AS SELECT " + otras + " FROM " + tabla + "; DROP TABLE " + tabla +
                                                "; ALTER TABLE nueva RENAME TO " + tabla);
            usuario_.avisos.clear();
            usuario_.ficheros.push_back(copia);
            usuario_.respuestas.push_back(true);
            m->mnuRestore->trigger();
            prueba::Esperar();
            usuario_.respuestas.clear();
            EXPECT_TRUE(usuario_.preguntas.empty());
            ASSERT_EQ(usuario_.avisos.size(), 1u);
            const std::string& dicho = usuario_.avisos[0].texto;
            EXPECT_EQ(dicho.substr(0, dicho.find('\n')), "El fichero elegido no es una base de datos de este programa.") << dicho;
            EXPECT_NE(dicho.find(columna), std::string::npos) << dicho;
            EXPECT_EQ(Contenido(bases_.Mod()), antes);
            std::filesystem::remove(copia);
        }
    }
    EXPECT_EQ(m->d[0]->text(), QStringLiteral("1 - 60A - UNO"));
}

// A backup the program's own check refuses is told in the user's language to the end: what it
// lacks, named as the data name it, never the check's words in English; shown whole in the
// program's message box in each language.
TEST_F(Restaurar, WhatARefusedBackupLacksIsToldInTheUsersLanguage) {
    Declaraciones({{1, "60A", "UNO"}});
    HabilitarMenus();
    struct Caso {
        const char* que;
        std::string fichero;
        const char* castellano;  // the line after the refusal
        const char* euskera;
    };
    const Caso casos[] = {
        {"a column missing",
         Copia("sin_columna.mdb", "DROP INDEX IX_T02_DNIC; ALTER TABLE T02_CONTRIBUYENTES DROP COLUMN T02_DNIC"),
         "(Le falta la columna T02_DNIC de la tabla T02_CONTRIBUYENTES.)", "(T02_CONTRIBUYENTES taulako T02_DNIC zutabea falta zaio.)"},
        {"no row of settings", Copia("sin_ajustes.mdb", "DELETE FROM T00_GENERAL"),
         "(Le falta la fila de ajustes de la tabla T00_GENERAL.)", "(T00_GENERAL taulako ezarpenen errenkada falta zaio.)"},
    };
    for (const Caso& c : casos) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.que) + " " + idioma);
            Idioma(idioma);
            const bool euskera = *idioma == 'E';
            const std::string antes = Contenido(bases_.Mod());
            RestaurarDesdeMenu(c.fichero);
            EXPECT_TRUE(usuario_.preguntas.empty());
            ASSERT_EQ(usuario_.avisos.size(), 1u);
            const auto& aviso = usuario_.avisos[0];
            const QString texto = QString::fromStdString(aviso.texto);
            EXPECT_EQ(texto, (euskera ? QStringLiteral("Hautatutako fitxategia ez da programa honen datu-basea.\n")
                                      : QStringLiteral("El fichero elegido no es una base de datos de este programa.\n")) +
                                 QString::fromUtf8(euskera ? c.euskera : c.castellano) + QLatin1Char('\n') +
                                 QString::fromStdString(c.fichero) + QLatin1Char('\n') +
                                 (euskera ? QStringLiteral("Zure datuak ez dira aldatu.") : QStringLiteral("Sus datos no se han modificado.")));
            EXPECT_EQ(Contenido(bases_.Mod()), antes);
            EXPECT_EQ(m->d[0]->text(), QStringLiteral("1 - 60A - UNO"));
            if (c.fichero.ends_with("sin_columna.mdb")) {
                const QImage imagen =
                    prueba::CajaDeMensaje({texto, QString::fromStdString(aviso.titulo), ui::mb::OKOnly + ui::mb::Critical});
                EXPECT_TRUE(prueba::GuardarCaptura(imagen, euskera ? QStringLiteral("restaurar-sin-columna-euskera")
                                                                   : QStringLiteral("restaurar-sin-columna-castellano")));
            }
        }
    }
}

// A backup that fails tells why on its first line and the system's words on the second, in the
// program's message box, whole, in each language.
TEST_F(Restaurar, AFailedBackupSaysWhyInTheProgramsMessageBox) {
    for (int16_t idioma : {int16_t{0}, int16_t{10000}}) {
        SCOPED_TRACE(idioma);
        Idioma(idioma ? "E" : "C");
        usuario_.avisos.clear();
        // A folder that is not there.
        usuario_.ficheros.push_back(bases_.Ruta("no/hay/QuelvaMod_bak.mdb"));
        m->mnuBackup->trigger();
        prueba::Esperar();
        ASSERT_EQ(usuario_.avisos.size(), 1u);
        const auto& aviso = usuario_.avisos[0];
        const QString texto = QString::fromStdString(aviso.texto);
        EXPECT_EQ(texto.section(QLatin1Char('\n'), 0, 0),
                  idioma ? QStringLiteral("Ezin izan da segurtasun kopia sortu: ez dago fitxategia edo haren karpeta.")
                         : QStringLiteral("No se ha podido crear la copia de seguridad: no existe el fichero o su carpeta."));
        const QImage imagen =
            prueba::CajaDeMensaje({texto, QString::fromStdString(aviso.titulo), ui::mb::OKOnly + ui::mb::Critical});
        EXPECT_TRUE(prueba::GuardarCaptura(imagen, idioma ? QStringLiteral("copia-fallida-euskera") : QStringLiteral("copia-fallida-castellano")));
    }
}

// A sound backup whose check cannot be made is not called foreign: where the check's copy of it
// may not grow past 4 KB (a limit on the size of files, in a process of its own), and where the
// temporary folder it is copied into is full (a file system of its own, where the test may make
// one), the restore says that cause in the user's language, no English, and the data stay.
TEST_F(Restaurar, ASoundBackupTheCheckHasNoRoomForIsNotCalledForeign) {
    const std::string copia = Copia("buena.mdb", "DELETE FROM T03_COMUNDECLA");
    const std::string temporal = bases_.Ruta("temporal");
    std::filesystem::create_directory(temporal);
    const bool montado = mount("tmpfs", temporal.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (montado) {
        std::ofstream relleno(temporal + "/relleno");
        const std::string trozo(4096, 'x');
        while (relleno.write(trozo.data(), trozo.size()) && relleno.flush()) {
        }
    }
    struct Caso {
        const char* que;
        bool limite;  // a limit on the size of files; otherwise a full temporary folder
        const char* idioma;
        const char* dice;
    };
    const Caso casos[] = {
        {"a file-size limit", true, "C",
         "No se ha podido restaurar la copia de seguridad: el fichero ha llegado al tamaño máximo que el sistema permite."},
        {"a file-size limit", true, "E",
         "Ezin izan da segurtasun kopia leheneratu: fitxategiak sistemak uzten duen gehieneko tamaina hartu du."},
        {"a full temporary folder", false, "C", "No se ha podido restaurar la copia de seguridad: no queda espacio en la carpeta temporal."},
        {"a full temporary folder", false, "E", "Ezin izan da segurtasun kopia leheneratu: karpeta tenporalean ez dago leku librerik."},
    };
    const QRegularExpression ingles(QStringLiteral("\\b(disk|full|space|write|block|failure|unknown|error)\\b"),
                                    QRegularExpression::CaseInsensitiveOption);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.que) + " " + c.idioma);
        if (!c.limite && !montado) continue;
        Idioma(c.idioma);
        const std::string antes = Contenido(bases_.Mod());
        const auto restaurar = [&] {
            if (!c.limite) qputenv("TMPDIR", QByteArray::fromStdString(temporal));
            RestaurarDesdeMenu(copia);
            std::string r;
            for (const auto& aviso : usuario_.avisos) r += aviso.texto + '\x1f';
            return r + std::to_string(usuario_.preguntas.size());
        };
        const std::string dicho = c.limite ? prueba::ConDiscoLleno(4096, restaurar) : prueba::EnOtroProceso(restaurar);
        EXPECT_EQ(dicho.substr(0, dicho.find('\n')), c.dice) << dicho;
        EXPECT_EQ(dicho.substr(dicho.rfind('\x1f') + 1), "0") << "nothing is asked: " << dicho;
        EXPECT_FALSE(ingles.match(QString::fromStdString(dicho)).hasMatch()) << dicho;
        EXPECT_EQ(Contenido(bases_.Mod()), antes);
    }
    if (montado) umount2(temporal.c_str(), MNT_DETACH);
}

TEST(PaginasDeAyuda, EveryLinkReachesAPageAndAnAnchorOfTheSameLanguage) {
    const QString raiz = CarpetaPrograma() + QStringLiteral("/Ayuda");
    const QRegularExpression enlace(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    int paginas = 0;
    for (const QString& idioma : {QStringLiteral("Ayuda"), QStringLiteral("Laguntza")}) {
        QDirIterator it(raiz + QLatin1Char('/') + idioma, {QStringLiteral("*.html")}, QDir::Files);
        while (it.hasNext()) {
            const QString pagina = it.next();
            ++paginas;
            QFile f(pagina);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << pagina.toStdString();
            for (auto m = enlace.globalMatch(html); m.hasNext();) {
                const auto e = m.next();
                const QString destino = e.captured(1).isEmpty() ? pagina : QFileInfo(pagina).dir().filePath(e.captured(1));
                ASSERT_TRUE(QFileInfo(destino).isFile()) << pagina.toStdString() << " -> " << e.captured(0).toStdString();
                if (!e.captured(2).isEmpty()) {
                    QFile d(destino);
                    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
                    EXPECT_TRUE(QString::fromUtf8(d.readAll()).contains(QStringLiteral("name=\"%1\"").arg(e.captured(2))))
                        << pagina.toStdString() << " -> " << e.captured(0).toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(QFileInfo(raiz + QStringLiteral("/Ayuda/cap.html")).isFile());
    EXPECT_TRUE(QFileInfo(raiz + QStringLiteral("/Laguntza/kap.html")).isFile());
    EXPECT_GT(paginas, 2);
}

}  // namespace
