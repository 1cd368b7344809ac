#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <QStringList>

#include "Compartido.h"
#include "Instalacion.h"
#include "cActOnline.h"
#include "cFecha.h"
#include "cGeneral.h"
#include "SvrOrbeLib/CopiaBase.h"
#include "comun/ProgramaElf.h"
#include "comun/Procesos.h"
#include "general.h"
#include "Arranque/generalInicio.h"
#include "vb/Conversion.h"
#include "vb/Error.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "win32/Mutex.h"

// Start-up on copies of the built databases, through the server library the program loads.
namespace {

// A user database as an earlier version left it: postal codes held as text and no settings table.
void Envejecer(const std::string& mod) {
    Sqlite db(mod, true);
    db.Ejecutar("DROP TABLE T00_GENERAL");
    db.Ejecutar("ALTER TABLE T01_PRESENTADORES DROP COLUMN T01_CODPOSP");
    db.Ejecutar("ALTER TABLE T01_PRESENTADORES ADD COLUMN T01_CODPOSP TEXT(5)");
    db.Ejecutar("ALTER TABLE T02_CONTRIBUYENTES DROP COLUMN T02_CODPOSC");
    db.Ejecutar("ALTER TABLE T02_CONTRIBUYENTES ADD COLUMN T02_CODPOSC TEXT(5)");
}

void Poblar(const std::string& mod) {
    Sqlite db(mod, true);
    for (int i = 0; i < 3; ++i) db.Ejecutar("INSERT INTO T03_COMUNDECLA (T03_MODELO) VALUES ('60A')");
    for (int i = 0; i < 2; ++i) db.Ejecutar("INSERT INTO T02_CONTRIBUYENTES (T02_DNIC, T02_CODPOSC) VALUES ('1', '20001')");
    db.Ejecutar("INSERT INTO T01_PRESENTADORES (T01_DNIP, T01_CODPOSP) VALUES ('1', '20001')");
}

// Start-up as a test runs it (every step in Main) and as the program does (the steps before the
// splash started ahead on their own thread, before Main).
class ArranqueConPrevios : public testing::TestWithParam<bool> {
protected:
    // The start-up's description of the installation, with the steps before the splash started
    // now when the case asks for it.
    Arranque Preparar(const Instalacion& inst) {
        if (GetParam()) previos_.emplace(inst.Carpeta());
        Arranque a;
        a.carpetaPrograma = inst.Carpeta();
        a.previos = previos_ ? &*previos_ : nullptr;
        return a;
    }

private:
    std::optional<PasosPrevios> previos_;
};

INSTANTIATE_TEST_SUITE_P(Arranque, ArranqueConPrevios, testing::Bool(),
                         [](const auto& info) { return info.param ? "Adelantados" : "EnMain"; });

TEST_P(ArranqueConPrevios, StartsInOrderOnAUserDatabaseOfAnEarlierVersion) {
    Instalacion inst;
    Envejecer(inst.Mod());
    Poblar(inst.Mod());

    std::vector<std::string> pasos;
    Arranque a = Preparar(inst);
    a.Mensaje = [&](const QString& texto) { pasos.push_back("mensaje " + texto.toStdString()); };
    a.MostrarInicio = [&] {
        // The splash already shows the stored language and knows the update setting.
        pasos.push_back("inicio " + oGeneral().IDI().toStdString() + " " + std::to_string(oActOnline().ActOnline));
    };
    a.CerrarInicio = [&] { pasos.push_back("cerrar inicio"); };
    a.MostrarPrincipal = [&] { pasos.push_back("principal"); };
    Main(a);

    EXPECT_EQ(pasos, (std::vector<std::string>{"inicio C -1", "cerrar inicio", "principal"}));
    // The version read from the built program file is the build's own.
    const QStringList version = QStringLiteral(QUELVA_VERSION).split(QLatin1Char('.'));
    ASSERT_EQ(version.size(), 4);
    EXPECT_EQ(VersionProducto(), QUELVA_VERSION);
    EXPECT_EQ(VersionPrograma(), version[0] + "." + version[1] + "." + version[3]);
    EXPECT_EQ(oActOnline().ProgVer1 + "." + oActOnline().ProgVer2 + "." + oActOnline().ProgVer3, VersionPrograma());
    EXPECT_EQ(RutaBDMod().toStdString(), inst.Mod());
    EXPECT_EQ(RutaBDLec().toStdString(), inst.Lec());
    EXPECT_TRUE(win32::CreateMutex("Quelvaro")->YaExistia());

    // The upgrade: settings table with its first row, postal codes as whole numbers.
    {
        Sqlite db = Sqlite::Marcada(inst.Mod());
        EXPECT_EQ(db.Valor("SELECT T00_Idioma || '/' || T00_ActOnline FROM T00_GENERAL"), "C/-1");
        EXPECT_EQ(db.Valor("SELECT typeof(T02_CODPOSC) FROM T02_CONTRIBUYENTES"), "integer");
        EXPECT_EQ(db.Valor("SELECT T02_CODPOSC FROM T02_CONTRIBUYENTES"), "20001");
        EXPECT_EQ(db.Valor("SELECT T01_CODPOSP FROM T01_PRESENTADORES"), "20001");
    }
    // The settings.
    EXPECT_EQ(oGeneral().IDI(), "C");
    EXPECT_EQ(Idioma(), 0);
    EXPECT_EQ(oFecha().fecidioma(), "C");
    EXPECT_EQ(oActOnline().ActOnline, -1);
    EXPECT_EQ(oActOnline().URLAct, "");
    EXPECT_EQ(oGeneral().FECMIN(), 19900101);
    EXPECT_EQ(oGeneral().FECMAX(), 20301231);

    oGeneral().InicializarContadores();
    EXPECT_EQ(oGeneral().NUMDECLA(), 3);
    EXPECT_EQ(oGeneral().NUMCONTRI(), 2);
    EXPECT_EQ(oGeneral().NUMPRESEN(), 1);
}

TEST_P(ArranqueConPrevios, AProgramFileWithoutVersionShowsMessage425BeforeTheUpgradeAndGoesOn) {
    Instalacion inst(false);
    Envejecer(inst.Mod());
    std::vector<std::string> pasos;
    Arranque a = Preparar(inst);
    a.Mensaje = [&](const QString& texto) {
        pasos.push_back(texto.toStdString());
        EXPECT_EQ(Sqlite(inst.Mod()).Valor("SELECT count(*) FROM sqlite_master WHERE name = 'T00_GENERAL'"), "0")
            << "the user database was upgraded before the message";
    };
    a.MostrarPrincipal = [&] { pasos.push_back("principal"); };
    Main(a);
    EXPECT_EQ(pasos, (std::vector<std::string>{"Error en la recuperación o lectura de los datos de actualización.", "principal"}));
    EXPECT_EQ(oActOnline().ActFile, inst.Carpeta() + "/Quelvar");
    EXPECT_EQ(Sqlite(inst.Mod()).Valor("SELECT T00_Idioma FROM T00_GENERAL"), "C");
}

// A failed upgrade ends start-up before the splash, with the procedure's name, wherever it ran.
TEST_P(ArranqueConPrevios, AUserDatabaseThatCannotBeOpenedStopsBeforeTheSplash) {
    Instalacion inst;
    std::filesystem::remove(inst.Mod());
    std::vector<std::string> pasos;
    Arranque a = Preparar(inst);
    a.MostrarInicio = [&] { pasos.push_back("inicio"); };
    try {
        Main(a);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_THAT(e.description(), testing::StartsWith("MDIQuelva.ComprobarBDVersion"));
    }
    EXPECT_TRUE(pasos.empty());
}

// Runs `hacer` once in the middle of the upgrade of a user database: as the upgrade, all of the
// file rewritten, writes the version of its tables into it, before it commits. The engine is
// the process's own, shared by the server library: every connection opened meanwhile is watched.
class DuranteLaActualizacion {
public:
    explicit DuranteLaActualizacion(std::function<void()> hacer) : hacer_(std::move(hacer)) {
        Actual() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Vigilar));
    }
    ~DuranteLaActualizacion() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Vigilar));
        Actual() = nullptr;
    }
    DuranteLaActualizacion(const DuranteLaActualizacion&) = delete;
    DuranteLaActualizacion& operator=(const DuranteLaActualizacion&) = delete;

    bool Hecho() const { return hecho_; }

private:
    static DuranteLaActualizacion*& Actual() {
        static DuranteLaActualizacion* actual = nullptr;
        return actual;
    }
    static int Vigilar(sqlite3* db, char**, const sqlite3_api_routines*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &Sentencia, nullptr);
        return SQLITE_OK;
    }
    static int Sentencia(unsigned, void*, void*, void* texto) {
        DuranteLaActualizacion* d = Actual();
        const QString sql = QString::fromUtf8(static_cast<const char*>(texto)).simplified();
        if (d && !d->hecho_ && sql.startsWith(QLatin1String("PRAGMA user_version ="), Qt::CaseInsensitive)) {
            d->hecho_ = true;
            d->hacer_();
        }
        return 0;
    }

    std::function<void()> hacer_;
    bool hecho_ = false;
};

// A file written whole over the user database, as another installation's export or backup
// pointed at it writes it: "written", or the cause of its refusal.
struct Escritor {
    const char* nombre;
    std::string (*escribir)(const std::string& destino, const std::string& otraBase);
};
std::string Rechazo(vb::CausaFallo causa) { return "refused: " + std::to_string(static_cast<int>(causa)); }
const Escritor kEscritores[] = {
    {"an export",
     [](const std::string& destino, const std::string&) {
         try {
             vb::EscribirEntero(destino, "00000001T12345678Z CONTRIBUYENTE EXPORTADO\r\n");
         } catch (const vb::FalloFichero& e) {
             return Rechazo(vb::CausaDe(e.code().value()));
         }
         return std::string("written");
     }},
    {"a backup",
     [](const std::string& destino, const std::string& otraBase) {
         try {
             SvrOrbeLib::CopiarEnFicheroNuevo(otraBase, destino);
         } catch (const SvrOrbeLib::ErrorCopia& e) {
             return Rechazo(e.causa());
         }
         return std::string("written");
     }},
};

// While a starting copy upgrades the user database of an earlier version, the file is already
// this copy's: another installation's export or backup pointed at it is refused as in use, and
// the start goes on to the upgraded file with the user's own declarations.
TEST_P(ArranqueConPrevios, NoWriterReplacesTheUserDatabaseWhileItIsUpgraded) {
    for (const Escritor& escritor : kEscritores) {
        SCOPED_TRACE(escritor.nombre);
        Instalacion inst, otra;
        Envejecer(inst.Mod());
        Poblar(inst.Mod());
        struct stat antes {};
        ASSERT_EQ(stat(inst.Mod().c_str(), &antes), 0);
        std::string causa;
        DuranteLaActualizacion durante([&] {
            causa = prueba::EnOtroProceso([&] { return escritor.escribir(inst.Mod(), otra.Mod()); });
        });
        Arranque a = Preparar(inst);
        try {
            Main(a);
        } catch (const vb::Error& e) {
            ADD_FAILURE() << "the start-up failed: " << e.description();
        }
        EXPECT_TRUE(durante.Hecho());
        EXPECT_EQ(causa, Rechazo(vb::CausaFallo::BaseAbierta));
        struct stat despues {};
        ASSERT_EQ(stat(inst.Mod().c_str(), &despues), 0);
        EXPECT_EQ(despues.st_ino, antes.st_ino);
        if (despues.st_ino != antes.st_ino) continue;
        Sqlite db = Sqlite::Marcada(inst.Mod());
        EXPECT_EQ(db.Valor("SELECT T00_Idioma FROM T00_GENERAL"), "C");
        EXPECT_EQ(db.Valor("SELECT count(*) FROM T03_COMUNDECLA"), "3");
    }
}

// The short version leaves out the third number: 1.27.0.1 is shown as 1.27.1.
TEST(Arranque, TheShortVersionIsMajorMinorRevision) {
    Instalacion inst(false);
    std::ofstream((inst.Carpeta() + "/Quelvar").toStdString(), std::ios::binary)
        << ProgramaConSecciones({{".quelva_version", "1.27.0.1"}});
    ASSERT_TRUE(LeerVersionPrograma(inst.Carpeta()));
    EXPECT_EQ(VersionPrograma(), "1.27.1");
    EXPECT_EQ(VersionProducto(), "1.27.0.1");
    EXPECT_EQ(oActOnline().ProgVer3, "1");
}

// The language code stored decides the texts and the date order; only "E" is Basque.
TEST(Configuracion, TheStoredLanguage) {
    struct Caso {
        const char* codigo;
        int16_t idioma;
        const char* vacia;
    };
    for (const Caso& c : {Caso{"E", 10000, "____/__/__"}, Caso{"C", 0, "__/__/____"}, Caso{"e", 0, "__/__/____"},
                          Caso{"", 0, "__/__/____"}, Caso{"X", 0, "__/__/____"}}) {
        Instalacion inst;
        Sqlite(inst.Mod(), true).Ejecutar(std::string("UPDATE T00_GENERAL SET T00_Idioma='") + c.codigo + "', T00_ActOnline=1");
        InicializarTodo(inst.Carpeta());
        LeerConfiguracion();
        EXPECT_EQ(oGeneral().IDI(), c.codigo);
        EXPECT_EQ(Idioma(), c.idioma) << c.codigo;
        EXPECT_EQ(oFecha().FecVacia(), c.vacia) << c.codigo;
        EXPECT_EQ(oActOnline().ActOnline, 1);
        // Reading the language writes the same code back.
        EXPECT_EQ(Sqlite::Marcada(inst.Mod()).Valor("SELECT T00_Idioma FROM T00_GENERAL"), c.codigo);
    }
}

TEST(Configuracion, ChangingTheLanguageStoresItAtOnce) {
    Instalacion inst;
    InicializarTodo(inst.Carpeta());
    LeerConfiguracion();
    oGeneral().IDI("E");
    EXPECT_EQ(Idioma(), 10000);
    EXPECT_EQ(oFecha().LongToString(20210305), "2021/03/05");
    EXPECT_EQ(Sqlite::Marcada(inst.Mod()).Valor("SELECT T00_Idioma FROM T00_GENERAL"), "E");
    oGeneral().IDI("C");
    EXPECT_EQ(Idioma(), 0);
}

TEST(Configuracion, SettingsTablesWithoutRows) {
    Instalacion inst;
    Sqlite(inst.Lec(), true).Ejecutar("DELETE FROM T10_GENERAL");
    Sqlite(inst.Mod(), true).Ejecutar("DELETE FROM T00_GENERAL");
    InicializarTodo(inst.Carpeta());
    LeerConfiguracion();
    EXPECT_EQ(oGeneral().IDI(), "");
    EXPECT_EQ(Idioma(), 0);
    EXPECT_EQ(oActOnline().URLAct, "");
    EXPECT_EQ(oGeneral().FECMIN(), 0);
    EXPECT_EQ(oGeneral().FECMAX(), 0);
}

TEST(ComprobarBDVersion, AUserDatabaseThatCannotBeOpenedNamesTheProcedure) {
    InicializarTodo("/no/existe/App");
    try {
        ComprobarBDVersion();
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_THAT(e.description(), testing::StartsWith("MDIQuelva.ComprobarBDVersion"));
        EXPECT_THAT(e.description(), testing::EndsWith("\r\n"));
        EXPECT_GT(e.description().size(), std::string("MDIQuelva.ComprobarBDVersion\r\n").size());
    }
}

// The pick lists, each with the SELECT text of the language, from the reference database.
TEST(ListasDeReferencia, LoadedFromTheReferenceDatabase) {
    Instalacion inst;
    InicializarTodo(inst.Carpeta());
    const int16_t antes = Valores().Idioma;
    auto nombreDe = [](const vb::Variant& lista, const std::string& clave) {
        for (int32_t i = lista.LBound(2); i <= lista.UBound(2); ++i) {
            if (lista(0, i) == vb::Variant(clave)) return lista(1, i);
        }
        return vb::Variant();
    };
    vb::Variant lista;
    Valores().Idioma = 0;
    LeerVias(SqlVias(), lista);
    EXPECT_EQ(lista(0, 0), vb::Variant("AL"));
    EXPECT_EQ(nombreDe(lista, "AV"), vb::Variant("Avenida"));
    LeerProvincias(SqlProvincias(), lista);
    EXPECT_EQ(nombreDe(lista, "c20"), vb::Variant("ARVENZA"));
    LeerMunicipios(SqlMunicipios(), lista);
    EXPECT_EQ(lista(0, 0), vb::Variant("c1"));
    EXPECT_EQ(lista(1, 0), vb::Variant("Abendoriaga"));
    Valores().Idioma = 10000;
    LeerVias(SqlVias(), lista);
    EXPECT_EQ(nombreDe(lista, "AV"), vb::Variant("Etorbidea"));
    Valores().Idioma = antes;

    auto tipos = [](const char* concepto) {
        vb::Variant lista;
        LeerTiposImpositivos(SqlTiposImpositivos(20090101, concepto), lista);
        std::vector<double> r;
        for (int32_t i = lista.LBound(); i <= lista.UBound(); ++i) r.push_back(vb::CDbl(lista(i)));
        return r;
    };
    EXPECT_EQ(tipos("TP1"), (std::vector<double>{0.5, 1, 2, 4, 7}));
    EXPECT_EQ(tipos("TP0"), (std::vector<double>{1, 2, 4, 7}));
}

}  // namespace
