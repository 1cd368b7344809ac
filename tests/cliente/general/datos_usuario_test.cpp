// The user's data folder of an installed program: where it lies, made the account's alone, and a
// start that cannot have it says why; and the interchange file the export and the import propose.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include <QFile>

#include "Compartido.h"
#include "General/Carpetas.h"
#include "MotivoFallo.h"
#include "cGeneral.h"
#include "comun/BasesPrueba.h"
#include "comun/SinPrivilegios.h"
#include "ArranqueDicho.h"
#include "vb/Error.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNadie = 65534;

// A variable of the environment set (nullptr: unset) while the object lives.
class Variable {
public:
    Variable(const char* nombre, const char* valor) : nombre_(nombre) {
        if (const char* antes = std::getenv(nombre)) antes_ = antes;
        if (valor) setenv(nombre, valor, 1);
        else unsetenv(nombre);
    }
    ~Variable() {
        if (antes_) setenv(nombre_, antes_->c_str(), 1);
        else unsetenv(nombre_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* nombre_;
    std::optional<std::string> antes_;
};

// An installed tree under a scratch prefix, as the package lays it out: the program file, the
// reference database and the empty user database. Any account reaches it.
class Instalado {
public:
    Instalado() : programa_(fs::path(bases_.Ruta("raiz")) / "usr" / QUELVA_CARPETA_INSTALADA) {
        const fs::path datos = fs::path(bases_.Ruta("raiz")) / "usr" / "share" / "quelvaro";
        fs::create_directories(programa_);
        fs::create_directories(datos / "Tablas");
        fs::copy_file(bases_.Lec(), datos / "Tablas" / "QuelvaLec.mdb");
        fs::copy_file(bases_.Mod(), datos / "QuelvaMod.mdb");
        fs::create_symlink(BasesPrueba::TablasConstruidas().parent_path() / "Quelvar", programa_ / "Quelvar");
        fs::permissions(bases_.Carpeta(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    }
    QString Carpeta() const { return QString::fromStdString(programa_.string()); }
    // A path in the scratch folder, outside the installed tree.
    std::string Ruta(const std::string& nombre) const { return bases_.Ruta(nombre); }

private:
    BasesPrueba bases_;
    fs::path programa_;
};

mode_t Modo(const std::string& ruta) {
    struct stat st {};
    return stat(ruta.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

const QString kInstalada = QStringLiteral("/usr/" QUELVA_CARPETA_INSTALADA);

// Only an absolute XDG_DATA_HOME is taken, as the base-directory convention says; without HOME the
// home is the account's, from its entry, never the root of the file system.
TEST(CarpetasDelPrograma, TheDataFolderTakesAnAbsoluteXdgDataHomeOnlyAndTheAccountsHomeWithoutHome) {
    const passwd* cuenta = getpwuid(getuid());
    ASSERT_NE(cuenta, nullptr);
    const std::string propia = cuenta->pw_dir + std::string("/.local/share/quelvaro/Tablas/");
    struct Caso {
        const char *xdg, *casa;
        std::string tablas;
    };
    const std::string enCasa = "/home/ana/.local/share/quelvaro/Tablas/";
    for (const Caso& c : {Caso{nullptr, "/home/ana", enCasa}, Caso{"", "/home/ana", enCasa}, Caso{"datos-rel", "/home/ana", enCasa},
                          Caso{"./datos", "/home/ana", enCasa}, Caso{"/srv/datos", "/home/ana", "/srv/datos/quelvaro/Tablas/"},
                          Caso{nullptr, nullptr, propia}, Caso{"datos-rel", "", propia},
                          Caso{"/srv/datos", nullptr, "/srv/datos/quelvaro/Tablas/"}}) {
        Variable xdg("XDG_DATA_HOME", c.xdg), casa("HOME", c.casa);
        EXPECT_EQ(RutaDeTablas(kInstalada).toStdString(), c.tablas)
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.casa ? c.casa : "(unset)");
    }
}

// Under an office's file creation mask (022) the first start makes every folder on the way to the
// data and the user database the account's alone; another account reads nothing.
TEST(CarpetasDelPrograma, TheDataAreTheAccountsAlone) {
    Instalado inst;
    const std::string casa = inst.Ruta("casa");
    fs::create_directory(casa);
    Variable h("HOME", casa.c_str()), x("XDG_DATA_HOME", nullptr);
    const mode_t mascara = umask(022);
    PrepararCarpetaDatos(inst.Carpeta());
    umask(mascara);
    const std::string datos = casa + "/.local/share/quelvaro", tablas = datos + "/Tablas", base = tablas + "/QuelvaMod.mdb";
    for (const std::string& carpeta : {casa + "/.local", casa + "/.local/share", datos, tablas}) EXPECT_EQ(Modo(carpeta), 0700u) << carpeta;
    EXPECT_EQ(Modo(base), 0600u);
    if (geteuid() == 0) {
        // The home itself is open, as useradd makes it.
        ASSERT_EQ(chmod(casa.c_str(), 0755), 0);
        prueba::SinPrivilegios otra;
        EXPECT_LT(open(base.c_str(), O_RDONLY), 0) << "another account reads the user database";
    }
}

// The data and state folders as an earlier version left them under the office's mask 022, every
// folder and file open to all: the first start of this version closes all of them (and nothing
// outside them), once. A clerk who then shares the data with the office's group keeps that sharing
// over later starts, and a colleague of the group reads the database.
TEST(CarpetasDelPrograma, AnEarlierVersionsOpenFoldersAreClosedOnceAndTheClerksSharingStays) {
    Instalado inst;
    const std::string casa = inst.Ruta("anterior");
    const std::string compartida = casa + "/.local/share", datos = compartida + "/quelvaro", tablas = datos + "/Tablas";
    const std::string copias = datos + "/backups", estado = casa + "/.local/state/quelvaro", base = tablas + "/QuelvaMod.mdb";
    const mode_t mascara = umask(022);
    fs::create_directories(tablas);
    fs::create_directories(copias);
    fs::create_directories(estado);
    fs::copy_file(fs::path(inst.Ruta("raiz")) / "usr" / "share" / "quelvaro" / "QuelvaMod.mdb", base);
    const std::string ficheros[] = {tablas + "/QuelvaMod.mdb-journal", copias + "/" + kCopiaDatos, copias + "/enero.mdb",
                                    datos + "/Contri.txt", datos + "/Errores.txt", estado + "/carpetas-con-restos"};
    for (const std::string& f : ficheros) std::ofstream(f) << "datos";
    umask(mascara);
    ASSERT_EQ(chmod(casa.c_str(), 0755), 0);
    ASSERT_EQ(chmod(copias.c_str(), 0775), 0);
    Variable h("HOME", casa.c_str()), x("XDG_DATA_HOME", nullptr), e("XDG_STATE_HOME", nullptr);

    PrepararCarpetaDatos(inst.Carpeta());
    for (const std::string& carpeta : {datos, tablas, copias, estado}) EXPECT_EQ(Modo(carpeta), 0700u) << carpeta;
    EXPECT_EQ(Modo(base), 0600u);
    for (const std::string& f : ficheros) EXPECT_EQ(Modo(f), 0600u) << f;
    for (const std::string& fuera : {casa, compartida, casa + "/.local/state"}) EXPECT_EQ(Modo(fuera), 0755u) << fuera;

    // The office's group: the clerk opens the data folder and the database to it.
    const gid_t oficina = 65534;
    for (const auto& [ruta, modo] : {std::pair{datos, 0750}, {tablas, 0750}, {base, 0640}}) {
        ASSERT_EQ(chown(ruta.c_str(), geteuid(), oficina), 0) << ruta;
        ASSERT_EQ(chmod(ruta.c_str(), modo), 0) << ruta;
    }
    ASSERT_EQ(chmod(compartida.c_str(), 0755), 0);
    for (int inicio = 0; inicio < 3; ++inicio) PrepararCarpetaDatos(inst.Carpeta());
    for (const auto& [ruta, modo] : {std::pair{datos, 0750u}, {tablas, 0750u}, {base, 0640u}}) EXPECT_EQ(Modo(ruta), modo) << ruta;
    if (geteuid() == 0) {
        prueba::SinPrivilegios colega;  // in the group of the files
        const int fd = open(base.c_str(), O_RDONLY);
        EXPECT_GE(fd, 0) << "a colleague of the office's group cannot read the database: " << std::strerror(errno);
        if (fd >= 0) close(fd);
    }
}

// A start that cannot have the user's data folder, or a user database it may not write, says why in
// the vocabulary's words with the path, in Spanish and in Basque, before any window of the program.
// Each case starts in a process of its own, as the account it names; a folder of root's is one
// another account may not write, and a small memory file system one that fills or takes nothing.
struct CasoArranque {
    const char* que;
    bool comoNadie;
    // Prepares the case in the scratch folder, setting HOME and XDG_DATA_HOME for the start; the
    // reason the case cannot run here, or nothing.
    std::function<std::optional<std::string>(const std::string& scratch)> preparar;
    // The cause in each language, with %1 for the scratch folder.
    std::string castellano, euskera;
};

void PrintTo(const CasoArranque& c, std::ostream* os) { *os << c.que; }

class ArranqueSinDatos : public ::testing::TestWithParam<CasoArranque> {
protected:
    // What a case mounted goes with it.
    void TearDown() override {
        if (geteuid() == 0) umount2(inst_.Ruta("caso/disco").c_str(), MNT_DETACH);
    }
    static std::string Sustituir(std::string texto, const std::string& scratch) {
        for (size_t i; (i = texto.find("%1")) != std::string::npos;) texto.replace(i, 2, scratch);
        return texto;
    }

    Instalado inst_;
};

// A memory file system mounted there, of the size asked (read-only when asked), or why not.
std::optional<std::string> Montar(const std::string& carpeta, const char* opciones) {
    if (geteuid() != 0) return "only root mounts a file system";
    fs::create_directories(carpeta);
    if (mount("tmpfs", carpeta.c_str(), "tmpfs", 0, opciones) != 0) return std::string("tmpfs: ") + std::strerror(errno);
    return std::nullopt;
}

TEST_P(ArranqueSinDatos, TheBoxNamesTheCauseAndThePath) {
    const CasoArranque& c = GetParam();
    if (c.comoNadie && geteuid() != 0) GTEST_SKIP() << "only root starts the program as another account";
    const std::string scratch = inst_.Ruta("caso");
    fs::create_directory(scratch);
    fs::permissions(scratch, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    Variable h("HOME", nullptr), x("XDG_DATA_HOME", nullptr);
    if (const auto motivo = c.preparar(scratch)) GTEST_SKIP() << *motivo;
    auto arrancar = [&] {
        if (c.comoNadie && (setgroups(0, nullptr) != 0 || setgid(kNadie) != 0 || setuid(kNadie) != 0)) std::_Exit(127);
        ArrancarYTerminar(inst_.Carpeta());
    };
    EXPECT_EXIT(arrancar(), testing::ExitedWithCode(1),
                testing::AllOf(testing::HasSubstr("No se puede iniciar el programa: " + Sustituir(c.castellano, scratch) + "\n\n"),
                               testing::EndsWith("\n\nEzin da programa abiarazi: " + Sustituir(c.euskera, scratch))));
}

void Poner(const char* variable, const std::string& valor) { setenv(variable, valor.c_str(), 1); }

const std::string kSinPermiso = "no tiene permiso para escribir en el fichero o en su carpeta.";
const std::string kSinBaimen = "ez duzu fitxategian edo haren karpetan idazteko baimenik.";

const CasoArranque kCasosArranque[] = {
    {"HomeNamesAMissingFolder", false,
     [](const std::string& s) {
         Poner("HOME", s + "/nadie");
         return std::optional<std::string>();
     },
     "no existe su carpeta personal (%1/nadie).", "ez dago zure karpeta pertsonala (%1/nadie)."},
    {"HomeUnsetAndTheAccountsHomeMissing", true,
     [](const std::string&) -> std::optional<std::string> {
         const passwd* nadie = getpwuid(kNadie);
         if (!nadie || std::string(nadie->pw_dir) != "/nonexistent" || fs::exists(nadie->pw_dir))
             return "nobody's home is not the missing /nonexistent here";
         return std::nullopt;
     },
     "no existe su carpeta personal (/nonexistent).", "ez dago zure karpeta pertsonala (/nonexistent)."},
    {"NoPermissionOnTheParent", true,
     [](const std::string& s) {
         Poner("XDG_DATA_HOME", s);
         return std::optional<std::string>();
     },
     "no se puede preparar la carpeta de sus datos (%1/quelvaro): " + kSinPermiso,
     "ezin da zure datuen karpeta prestatu (%1/quelvaro): " + kSinBaimen},
    {"NoPermissionOnTheDataFolder", true,
     [](const std::string& s) {
         fs::create_directory(s + "/quelvaro");
         Poner("XDG_DATA_HOME", s);
         return std::optional<std::string>();
     },
     "no se puede preparar la carpeta de sus datos (%1/quelvaro): " + kSinPermiso,
     "ezin da zure datuen karpeta prestatu (%1/quelvaro): " + kSinBaimen},
    {"AFullDisk", false,
     [](const std::string& s) {
         Poner("XDG_DATA_HOME", s + "/disco");
         return Montar(s + "/disco", "size=16k,mode=0755");
     },
     "no se puede preparar la carpeta de sus datos (%1/disco/quelvaro): no queda espacio en el disco.",
     "ezin da zure datuen karpeta prestatu (%1/disco/quelvaro): diskoan ez dago leku librerik."},
    {"AReadOnlyDisk", false,
     [](const std::string& s) {
         Poner("XDG_DATA_HOME", s + "/disco");
         const auto motivo = Montar(s + "/disco", "size=16k,mode=0755");
         if (motivo) return motivo;
         if (mount(nullptr, (s + "/disco").c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
             return std::optional<std::string>(std::string("remount: ") + std::strerror(errno));
         return std::optional<std::string>();
     },
     "no se puede preparar la carpeta de sus datos (%1/disco/quelvaro): el disco o la carpeta es de solo lectura.",
     "ezin da zure datuen karpeta prestatu (%1/disco/quelvaro): diskoa edo karpeta irakurtzeko soilik da."},
    // A folder copied by root without giving it to the account: read, never written.
    {"AUserDatabaseTheAccountMayNotWrite", true,
     [](const std::string& s) {
         fs::create_directories(s + "/quelvaro/Tablas");
         fs::copy_file(BasesPrueba::UsuarioVacia(), s + "/quelvaro/Tablas/QuelvaMod.mdb");
         for (const std::string& r : {s + "/quelvaro", s + "/quelvaro/Tablas"}) chmod(r.c_str(), 0755);
         chmod((s + "/quelvaro/Tablas/QuelvaMod.mdb").c_str(), 0644);
         Poner("XDG_DATA_HOME", s);
         return std::optional<std::string>();
     },
     "no se puede guardar en el fichero de sus datos (%1/quelvaro/Tablas/QuelvaMod.mdb): " + kSinPermiso,
     "ezin da zure datuen fitxategian gorde (%1/quelvaro/Tablas/QuelvaMod.mdb): " + kSinBaimen},
};
INSTANTIATE_TEST_SUITE_P(Causas, ArranqueSinDatos, ::testing::ValuesIn(kCasosArranque),
                         [](const auto& info) { return std::string(info.param.que); });

// Installed, the export and the import propose the interchange file in the user's documents folder
// where the desktop has one, else in the home, never in the hidden data folder; built, beside the
// program, as before.
TEST(FicheroIntercambio, InTheDocumentsFolderOrTheHomeInstalledAndBesideTheBuiltProgram) {
    Instalado inst;
    const std::string casa = inst.Ruta("casa"), documentos = casa + "/Documentos";
    fs::create_directories(casa + "/config");
    std::ofstream(casa + "/config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n";
    Variable h("HOME", casa.c_str()), c("XDG_CONFIG_HOME", (casa + "/config").c_str());
    EXPECT_EQ(FicheroIntercambio(inst.Carpeta()).toStdString(), casa + "/Contri.txt") << "the documents folder is missing";
    fs::create_directory(documentos);
    EXPECT_EQ(FicheroIntercambio(inst.Carpeta()).toStdString(), documentos + "/Contri.txt");
    EXPECT_EQ(FicheroIntercambio(QStringLiteral("/work/build/bin")).toStdString(), "/work/build/bin/Contri.txt");
}

// The installed files removed under the running copy (the package removed meanwhile): what the
// next read of the reference data meets is told as such, in the user's language, not the engine's
// words about a file it cannot find.
TEST(ProgramaRetirado, AReadOfTheRemovedReferenceDataTellsToStartTheProgramAgain) {
    BasesPrueba bases;
    ValoresGenerales& v = Valores();
    const ValoresGenerales antes = v;
    v.RutaBDLec = QString::fromStdString(bases.Lec());
    v.RutaBDMod = QString::fromStdString(bases.Mod());
    ASSERT_EQ(std::rename(bases.Lec().c_str(), (bases.Lec() + ".retirada").c_str()), 0);
    std::optional<vb::Error> fallo;
    try {
        oGeneral().LeerFechaMinimaMaxima();
    } catch (const vb::Error& e) {
        fallo = e;
    }
    ASSERT_TRUE(fallo) << "the read met no error";
    for (const auto& [idioma, palabras] :
         {std::pair{int16_t{0}, "El programa se ha desinstalado o sustituido mientras estaba abierto (no se encuentra " + bases.Lec() +
                             "). No se ha guardado nada: cierre el programa y vuelva a iniciarlo."},
          {int16_t{10000}, "Programa desinstalatu edo ordeztu egin da irekita zegoen bitartean (ez da aurkitu " + bases.Lec() +
                    "). Ez da ezer gorde: itxi programa eta abiarazi berriro."}}) {
        v.Idioma = idioma;
        EXPECT_EQ(DescripcionParaElUsuario(*fallo).toStdString(), palabras);
    }
    v = antes;
}

}  // namespace
