// A member whose file is missing, no database or held by another program: the user is told
// which file and what is wrong with it, the numbers stay the ones the program knows, and a lock
// is waited for once.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "general.h"

namespace {

// A member that reads first and one that writes first, on the user database.
int32_t Leer(const std::string& ruta) {
    svr::cDatosGeneral s;
    s.mdbname(ruta);
    return s.NumeroDeclaraciones();
}

void Escribir(const std::string& ruta) {
    svr::cDeclaSvr s;
    s.mdbname(ruta);
    s.BorrarDeclaracion(1);
}

vb::Error ErrorDe(const std::function<void()>& miembro) {
    try {
        miembro();
    } catch (const vb::Error& e) {
        return e;
    }
    return vb::Error(0, "", "");
}

class Ficheros : public ::testing::Test {
protected:
    // The wait is shortened to keep the test short, but long enough that a loaded machine's delay
    // on one wait stays well below a second wait: twice the wait is the line between once and twice.
    void SetUp() override { dao::DBEngine::EsperaBloqueoMs(kEspera); }
    void TearDown() override { dao::DBEngine::EsperaBloqueoMs(dao::DBEngine::kEsperaBloqueoMs); }

    static constexpr int kEspera = 2000;
    BasesPrueba bases_;
};

TEST_F(Ficheros, ElErrorNombraElFicheroYLaCausa) {
    struct Caso {
        const char* que;
        std::function<std::string(BasesPrueba&)> preparar;  // the file, laid out
        int32_t alEscribir;                                  // the error of the member that writes
        const char* causa;
    };
    const Caso casos[] = {
        {"missing", [](BasesPrueba& b) { return b.Ruta("NoEsta.mdb"); }, dao::err::FileNotFound,
         "Could not find file"},
        {"garbage",
         [](BasesPrueba& b) {
             std::ofstream(b.Ruta("Basura.mdb"), std::ios::binary) << std::string(4096, '\x5a');
             return b.Ruta("Basura.mdb");
         },
         dao::err::NotADatabase, "Unrecognized database format"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string ruta = c.preparar(bases_);
        const vb::Error lectura = ErrorDe([&] { Leer(ruta); });
        EXPECT_EQ(lectura.number(), vb::err::ObjectVariableNotSet);
        const vb::Error escritura = ErrorDe([&] { Escribir(ruta); });
        EXPECT_EQ(escritura.number(), c.alEscribir);
        for (const vb::Error& e : {lectura, escritura}) {
            EXPECT_NE(e.description().find("'" + ruta + "'"), std::string::npos) << e.description();
            EXPECT_NE(e.description().find(c.causa), std::string::npos) << e.description();
        }
    }
}

// Another program holds the file with an exclusive lock: each member waits once, then raises that
// the file is locked (a member that reads too: not as a query that answered nothing).
TEST_F(Ficheros, FicheroBloqueadoSeEsperaUnaVez) {
    Sqlite otro(bases_.Mod(), true);
    otro.Ejecutar("BEGIN EXCLUSIVE");
    struct Caso {
        const char* que;
        std::function<void()> miembro;
        int32_t numero;
    };
    const std::string ruta = bases_.Mod();
    const Caso casos[] = {
        {"member that reads", [&] { Leer(ruta); }, dao::err::Locked},
        {"member that writes", [&] { Escribir(ruta); }, dao::err::Locked},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const auto antes = std::chrono::steady_clock::now();
        const vb::Error e = ErrorDe(c.miembro);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - antes).count();
        EXPECT_EQ(e.number(), c.numero);
        EXPECT_NE(e.description().find("'" + ruta + "'"), std::string::npos) << e.description();
        EXPECT_NE(e.description().find("locked"), std::string::npos) << e.description();
        EXPECT_GE(ms, kEspera * 9 / 10);
        EXPECT_LT(ms, 2 * kEspera * 9 / 10);
        EXPECT_FALSE(svr::Conexion().BaseDatos());
    }
    otro.Ejecutar("ROLLBACK");
    EXPECT_EQ(Leer(ruta), 0);
}

// A file closed to writing while the object lives: by its mode, and where the process writes
// whatever the mode (the superuser), by the file system's flag that keeps anyone from changing the
// file. Cerrado() tells whether it could be.
class SinEscritura {
public:
    explicit SinEscritura(std::string fichero) : fichero_(std::move(fichero)) { cerrado_ = Cerrar(true); }
    ~SinEscritura() { Abrir(); }
    bool Cerrado() const { return cerrado_; }
    bool Abrir() { return !std::exchange(cerrado_, false) || Cerrar(false); }

private:
    bool Cerrar(bool cerrar) {
        chmod(fichero_.c_str(), cerrar ? 0444 : 0644);
        if (geteuid() != 0) return (access(fichero_.c_str(), W_OK) != 0) == cerrar;
        const int fd = open(fichero_.c_str(), O_RDONLY);
        int banderas = 0;
        bool hecho = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &banderas) == 0;
        banderas = cerrar ? banderas | FS_IMMUTABLE_FL : banderas & ~FS_IMMUTABLE_FL;
        hecho = hecho && ioctl(fd, FS_IOC_SETFLAGS, &banderas) == 0;
        if (fd >= 0) close(fd);
        return hecho;
    }

    std::string fichero_;
    bool cerrado_ = false;
};

// The user database could not be written for a while (its permissions, a full disk, another
// program's lock): once the cause is lifted, the next save is stored at its first try, whatever
// connections were opened meanwhile.
TEST_F(Ficheros, UnaBaseQueVuelveAAdmitirEscriturasGuardaALaPrimera) {
    const std::string ruta = bases_.Mod();
    const auto guardar = [&](int16_t valor) {
        svr::cDatosGeneral s;
        s.mdbname(ruta);
        s.GuardarActOnline(vb::Variant(valor));
    };
    SinEscritura sinEscritura(ruta);
    if (!sinEscritura.Cerrado()) GTEST_SKIP() << "the file cannot be closed to writing here";
    EXPECT_NE(ErrorDe([&] { guardar(1); }).number(), 0) << "a save into a file closed to writing";
    // Members that only read go on meanwhile.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Leer(ruta), 0);
    ASSERT_TRUE(sinEscritura.Abrir());
    const vb::Error e = ErrorDe([&] { guardar(1); });
    EXPECT_EQ(e.number(), 0) << e.description();
    EXPECT_EQ(Sqlite(ruta).Valor("SELECT T00_ActOnline FROM T00_GENERAL"), "1");
}

}  // namespace
