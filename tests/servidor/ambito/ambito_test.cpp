// The scope: several members of the server in one transaction on the user database, committed
// together or not at all, each member's failure undoing only its own work.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Registros.h"
#include "cAmbitoSvr.h"
#include "cContribSvr.h"
#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Errores.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "dao/Averia.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "general.h"
#include "servidor/contribuyentes/Linea.h"
#include "vb/Conversion.h"

namespace {

using SvrQuelva::_cAmbitoSvr;
namespace D60 = SvrQuelva::vBufferDeclaracion60X;

// Taxpayers 1 and 2 of the register, and declaration 1 with one party of each, laid out
// before any test's scope.
constexpr int32_t kDeclaracion = 1;

class Ambito : public ::testing::Test {
protected:
    Ambito() {
        Sqlite f(bases_.Mod(), true);
        partes::ContribuyenteDirecto(f, 1, "11111111H", 1, 0);
        partes::ContribuyenteDirecto(f, 2, "22222222J", 0, 1);
        f.Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO, T03_REFERENCIA) VALUES (1, '60A', 'ANTES')");
        f.Ejecutar("INSERT INTO T04_60XDECLA (T04_CSDE) VALUES (1)");
        decla_.mdbname(bases_.Mod());
        terceros_.mdbname(bases_.Mod());
        contrib_.mdbnameM(bases_.Mod());
        contrib_.mdbnameL(bases_.Lec());
        terceros_.InsertarTercero(partes::Tercero(kDeclaracion, "S", 1, 1, "11111111H", 100));
        terceros_.InsertarTercero(partes::Tercero(kDeclaracion, "T", 1, 2, "22222222J", 100));
    }

    // A new 60A with a new taxpayer as its subject liable and taxpayer 2 as its transferor,
    // member by member as the program saves it. Answers the declaration's key.
    int32_t GuardarNueva(const std::string& referencia) {
        const int32_t csco = terceros_.InsertarContribuyente(partes::Contribuyente(0, "12345678Z", "NUEVO"));
        const int32_t csde = decla_.GuardarDeclaracion60X(partes::Declaracion60A(3, referencia, "NUEVO", "12345678Z"));
        EXPECT_TRUE(terceros_.InsertarTercero(partes::Tercero(csde, "S", 1, csco, "12345678Z", 100)));
        EXPECT_TRUE(terceros_.InsertarTercero(partes::Tercero(csde, "T", 1, 2, "22222222J", 100)));
        return csde;
    }

    // Every table of the user database as another program reads it: only what is committed.
    std::map<std::string, std::vector<Sqlite::Fila>> Tablas() { return Sqlite(bases_.Mod()).Tablas(); }
    std::string Bytes() {
        std::ifstream f(bases_.Mod(), std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    int Cuenta(const std::string& desde) { return Sqlite(bases_.Mod()).Cuenta(desde); }
    bool Libre() { return Sqlite(bases_.Mod(), true).PuedeEscribir(); }

    BasesPrueba bases_;
    svr::cDeclaSvr decla_;
    svr::cTerceroSvr terceros_;
    svr::cContribSvr contrib_;
};

TEST_F(Ambito, VariosMiembrosSeGuardanJuntosAlConfirmar) {
    const int declaraciones = Cuenta("T03_COMUNDECLA");
    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    const int32_t csde = GuardarNueva("EN AMBITO");
    terceros_.ModificarContribuyente(partes::Contribuyente(1, "11111111H", "CAMBIADO"));

    // The members of the scope see its work; nobody else does yet.
    vb::Variant cargada;
    decla_.CargarDeclaracion60X(csde, cargada);
    EXPECT_EQ(cargada(D60::REFERENCIA), vb::Variant("EN AMBITO"));
    EXPECT_EQ(terceros_.NumeroTerceros(csde, "T"), 1);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), declaraciones);
    EXPECT_EQ(Cuenta("T02_CONTRIBUYENTES WHERE T02_NOMBREC = 'CAMBIADO'"), 0);
    EXPECT_FALSE(Libre());

    ambito.Confirmar();
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), declaraciones + 1);
    EXPECT_EQ(Cuenta("T04_60XDECLA WHERE T04_CSDE = " + std::to_string(csde)), 1);
    EXPECT_EQ(Cuenta("T06_TERCEROS WHERE T06_CSDE = " + std::to_string(csde)), 2);
    Sqlite f(bases_.Mod());
    EXPECT_EQ(partes::Contadores(f, 2), "0/3");
    EXPECT_EQ(partes::Contadores(f, std::stoi(f.Valor("SELECT T02_CSCO FROM T02_CONTRIBUYENTES "
                                                      "WHERE T02_DNIC = '12345678Z'"))),
              "1/0");
    EXPECT_EQ(Cuenta("T02_CONTRIBUYENTES WHERE T02_NOMBREC = 'CAMBIADO'"), 1);
    EXPECT_TRUE(Libre());
    EXPECT_FALSE(svr::Conexion().BaseDatos());
}

// A member that fails after writing undoes its own work only; the members before and after it
// keep theirs and the scope commits them.
TEST_F(Ambito, UnMiembroQueFallaDeshaceSoloLoSuyo) {
    Sqlite(bases_.Mod(), true)
        .Ejecutar("CREATE TRIGGER rechazo BEFORE UPDATE ON T02_CONTRIBUYENTES WHEN OLD.T02_CSCO = 1 "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    const int32_t csde = decla_.GuardarDeclaracion60X(partes::Declaracion60A(3, "PARCIAL", "A", "11111111H"));
    // The party row goes in, then its taxpayer's counter is refused.
    EXPECT_NE(ErrorDe([&] { terceros_.InsertarTercero(partes::Tercero(csde, "S", 1, 1, "11111111H", 100)); }), 0);
    EXPECT_EQ(terceros_.NumeroTerceros(csde, "S"), 0);
    EXPECT_TRUE(terceros_.InsertarTercero(partes::Tercero(csde, "T", 1, 2, "22222222J", 100)));
    ambito.Confirmar();

    Sqlite f(bases_.Mod());
    EXPECT_EQ(f.Valor("SELECT T03_REFERENCIA FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(csde)),
              "PARCIAL");
    EXPECT_EQ(f.Filas("SELECT T06_CLAVEST, T06_CSCO FROM T06_TERCEROS WHERE T06_CSDE = " + std::to_string(csde)),
              (std::vector<Sqlite::Fila>{{"T", "2"}}));
    EXPECT_EQ(partes::Contadores(f, 1), "2/0");
    EXPECT_EQ(partes::Contadores(f, 2), "0/3");
}

// Undone by Deshacer or by releasing the object without Confirmar, the scope leaves the file
// as it was, byte for byte and table by table, and free.
// A taxpayer looked up again and again inside a scope is found as the scope's work leaves him at
// each moment: missing, added by one member, removed by another, gone with a table put aside by a
// member that changes no row.
TEST_F(Ambito, CadaBusquedaVeElTrabajoDelAmbito) {
    const std::string dni = "33333333P";
    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    EXPECT_EQ(contrib_.ExisteContribuyente(dni), 0);
    EXPECT_EQ(contrib_.ExisteContribuyente(dni), 0);
    const int32_t csco = terceros_.InsertarContribuyente(partes::Contribuyente(0, dni, "TERCERO"));
    ASSERT_GT(csco, 0);
    EXPECT_EQ(contrib_.ExisteContribuyente(dni), csco);
    EXPECT_EQ(contrib_.ObtenerCodigoContribuyente(dni), csco);
    contrib_.BorrarContribuyente(csco);
    EXPECT_EQ(contrib_.ExisteContribuyente(dni), 0);
    const int32_t otra = terceros_.InsertarContribuyente(partes::Contribuyente(0, dni, "OTRA VEZ"));
    EXPECT_EQ(contrib_.ExisteContribuyente(dni), otra);
    {
        svr::Ciclo ciclo(bases_.Mod());
        svr::Conexion().execute("ALTER TABLE T02_CONTRIBUYENTES RENAME TO T02_APARTE");
        svr::Conexion().execute("CREATE TABLE T02_CONTRIBUYENTES AS SELECT * FROM T02_APARTE WHERE 0");
        ciclo.Cerrar();
    }
    EXPECT_EQ(contrib_.ExisteContribuyente(dni), 0);
    ambito.Confirmar();
    EXPECT_EQ(Cuenta("T02_APARTE WHERE T02_DNIC = '" + dni + "'"), 1);
}

// A look-up that fails inside a scope has nothing to undo: the scope and what its members did
// stay, and the next members work on.
TEST_F(Ambito, UnaBusquedaQueFallaDejaElAmbitoComoEstaba) {
    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    const int32_t csde = GuardarNueva("ANTES DEL FALLO");
    auto renombrar = [&](const std::string& de, const std::string& a) {
        svr::Ciclo ciclo(bases_.Mod());
        svr::Conexion().execute("ALTER TABLE " + de + " RENAME TO " + a);
        ciclo.Cerrar();
    };
    renombrar("T02_CONTRIBUYENTES", "T02_APARTE");
    EXPECT_NE(ErrorDe([&] { contrib_.ExisteContribuyente("12345678Z"); }), 0);
    renombrar("T02_APARTE", "T02_CONTRIBUYENTES");
    EXPECT_GT(contrib_.ExisteContribuyente("12345678Z"), 0);
    ambito.Confirmar();
    EXPECT_EQ(Cuenta("T06_TERCEROS WHERE T06_CSDE = " + std::to_string(csde)), 2);
}

TEST_F(Ambito, DeshacerOSoltarloDejaLaBaseComoEstaba) {
    const std::map<std::string, std::function<void(svr::cAmbitoSvr&)>> finales = {
        {"Deshacer", [](svr::cAmbitoSvr& a) { a.Deshacer(); }},
        {"released", [](svr::cAmbitoSvr&) {}},
    };
    for (const auto& [como, terminar] : finales) {
        SCOPED_TRACE(como);
        const auto tablas = Tablas();
        const std::string bytes = Bytes();
        {
            svr::cAmbitoSvr ambito;
            ambito.Iniciar(bases_.Mod());
            GuardarNueva("DESHECHA");
            decla_.BorrarTerceros(kDeclaracion);
            decla_.BorrarDatosNoComunes(kDeclaracion, "60A");
            decla_.BorrarDeclaracion(kDeclaracion);
            // Taxpayer 1, whose one declaration is gone by now (2 is a party of the new one).
            EXPECT_EQ(contrib_.BorrarContribuyente(1), -1);
            terminar(ambito);
        }
        EXPECT_EQ(Tablas(), tablas);
        EXPECT_TRUE(Bytes() == bytes);
        EXPECT_TRUE(Libre());
        EXPECT_FALSE(svr::Conexion().BaseDatos());
    }
}

// Without a scope, and again once one has ended, each member stores its work as it returns and
// holds nothing.
TEST_F(Ambito, FueraDeUnAmbitoCadaMiembroGuardaAlMomento) {
    auto guardarUna = [&](const std::string& referencia) {
        decla_.GuardarDeclaracion60X(partes::Declaracion60A(3, referencia, "A", "11111111H"));
        EXPECT_EQ(Cuenta("T03_COMUNDECLA WHERE T03_REFERENCIA = '" + referencia + "'"), 1);
        EXPECT_TRUE(Libre());
        EXPECT_FALSE(svr::Conexion().BaseDatos());
    };
    guardarUna("ANTES DEL AMBITO");
    {
        svr::cAmbitoSvr ambito;
        ambito.Iniciar(bases_.Mod());
        ambito.Confirmar();
    }
    guardarUna("TRAS CONFIRMAR");
    {
        svr::cAmbitoSvr ambito;
        ambito.Iniciar(bases_.Mod());
    }
    guardarUna("TRAS SOLTAR");
}

// Members on another file inside the scope run apart and commit on their own; a member that
// also reads the reference database joins with it; another spelling of the scope's file joins.
TEST_F(Ambito, MiembrosSobreOtrosFicheros) {
    BasesPrueba otra;
    svr::cDeclaSvr deOtra;
    deOtra.mdbname(otra.Mod());
    svr::cDatosGeneral referencia;
    referencia.mdbname(bases_.Lec());
    svr::cTerceroSvr otraGrafia;
    otraGrafia.mdbname(bases_.Carpeta() + "/./QuelvaMod.mdb");

    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    const int32_t csde = GuardarNueva("CON OTROS");
    std::string provincia;
    referencia.ObtenerNombreProvincia("20", provincia);
    EXPECT_EQ(provincia, "ARVENZA");
    vb::Variant codigos = contrib_.ValidarDatosImportar(vb::Variant::Array(0, SvrQuelva::vBufferDatosImportar::Ultimo));
    EXPECT_TRUE(codigos.isArray());
    deOtra.GuardarDeclaracion60X(partes::Declaracion60A(3, "EN OTRA", "A", "11111111H"));
    EXPECT_EQ(Sqlite(otra.Mod()).Cuenta("T03_COMUNDECLA"), 1);  // stored at once
    vb::Variant lista;
    namespace F = SvrQuelva::arrayValoresNombreDni;
    vb::Variant filtro = vb::Variant::Array(0, F::Ultimo);
    filtro(F::NoLeido) = 0;
    filtro(F::NOMBRE) = "NUEVO";
    filtro(F::DNI) = "";
    EXPECT_EQ(contrib_.dameResultadoBusqueda(filtro, lista, 1), 1);  // sees the scope's new taxpayer
    EXPECT_EQ(otraGrafia.NumeroTerceros(csde, "S"), 1);
    ambito.Confirmar();
    EXPECT_EQ(Cuenta("T06_TERCEROS WHERE T06_CSDE = " + std::to_string(csde)), 2);
}

// The connection of a member on another file stays open for the next member on that file while
// the scope lasts; each member still commits on its own, holds no lock once done, is undone
// alone when it fails, and works on the file that is there now, also when it was replaced.
TEST_F(Ambito, LaConexionDeOtroFicheroSirveAlSiguienteMiembro) {
    BasesPrueba otra;
    svr::cDeclaSvr deOtra;
    deOtra.mdbname(otra.Mod());
    auto guardarEnOtra = [&](const std::string& referencia) {
        return deOtra.GuardarDeclaracion60X(partes::Declaracion60A(3, referencia, "A", "11111111H"));
    };
    auto cuentaEnOtra = [&] { return Sqlite(otra.Mod()).Cuenta("T03_COMUNDECLA"); };

    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    guardarEnOtra("PRIMERA");
    EXPECT_EQ(cuentaEnOtra(), 1);
    EXPECT_TRUE(Sqlite(otra.Mod(), true).PuedeEscribir());

    Sqlite(otra.Mod(), true)
        .Ejecutar("CREATE TRIGGER rechazo BEFORE INSERT ON T04_60XDECLA BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_NE(ErrorDe([&] { guardarEnOtra("RECHAZADA"); }), 0);
    EXPECT_EQ(cuentaEnOtra(), 1);
    Sqlite(otra.Mod(), true).Ejecutar("DROP TRIGGER rechazo");
    guardarEnOtra("SEGUNDA");
    EXPECT_EQ(cuentaEnOtra(), 2);

    // Another file put in its place, as a restore of a copy does.
    const std::string nueva = otra.Ruta("nueva.mdb");
    std::filesystem::copy_file(BasesPrueba::UsuarioVacia(), nueva);
    std::filesystem::rename(nueva, otra.Mod());
    guardarEnOtra("EN LA NUEVA");
    EXPECT_EQ(cuentaEnOtra(), 1);

    GuardarNueva("EN EL AMBITO");
    ambito.Confirmar();
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 2);
    EXPECT_TRUE(Sqlite(otra.Mod(), true).PuedeEscribir());
}

// A scope gives the answers the reference database gave an earlier line again, but only while
// the file holds what they were read from: a change committed by the server's own connection is
// seen by the next line however long answers are kept; one by another connection, or another
// file put in its place, by the first line once the answers' time is over; also when the file
// keeps its size.
TEST_F(Ambito, LaReferenciaCambiadaSeVeEnLaLineaSiguiente) {
    const Linea linea;  // in municipality 069, "Arvenza"
    auto codigos = [&] {
        const vb::Variant e = contrib_.ValidarDatosImportar(linea.Buffer());
        std::vector<int> r;
        for (int32_t k = 0; k < e.UBound(2); ++k) r.push_back(vb::CInt(e(0, k)));
        return r;
    };
    const std::string lec = bases_.Lec();
    struct Caso {
        const char* que;
        std::function<void(const std::string&)> ejecutar;
        bool propio;  // by this process's own server, seen at once; else within a millisecond
    };
    const Caso casos[] = {
        {"another connection", [&](const std::string& sql) { Sqlite(lec, true).Ejecutar(sql); }, false},
        {"the server's connection",
         [&](const std::string& sql) {
             svr::Ciclo ciclo(lec);
             svr::Conexion().execute(sql);
             ciclo.Cerrar();
         },
         true},
        {"another file in its place",
         [&](const std::string& sql) {
             const std::string copia = bases_.Ruta("copia.mdb");
             std::filesystem::copy_file(lec, copia);
             Sqlite(copia, true).Ejecutar(sql);
             std::filesystem::rename(copia, lec);
         },
         false},
    };

    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    ASSERT_EQ(codigos(), std::vector<int>{});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        svr::FijarVigenciaLecturas(c.propio ? std::chrono::hours(1) : std::chrono::milliseconds(1));
        auto ejecutar = [&](const std::string& sql) {
            c.ejecutar(sql);
            if (!c.propio) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        };
        ejecutar("UPDATE T08_MUNICIPIOS SET T08_NOMMUN = '' WHERE T08_CODMUN = 69");
        EXPECT_EQ(codigos(), std::vector<int>{29});
        EXPECT_EQ(codigos(), std::vector<int>{29});
        ejecutar("UPDATE T08_MUNICIPIOS SET T08_NOMMUN = 'Arvenzo' WHERE T08_CODMUN = 69");
        EXPECT_EQ(codigos(), std::vector<int>{});
        ejecutar("DELETE FROM T08_MUNICIPIOS WHERE T08_CODMUN = 69");
        EXPECT_EQ(codigos(), std::vector<int>{29});
        ejecutar("INSERT INTO T08_MUNICIPIOS (T08_CODMUN, T08_NOMMUN) VALUES (69, 'Arvenza')");
        EXPECT_EQ(codigos(), std::vector<int>{});
    }
    svr::FijarVigenciaLecturas(std::chrono::milliseconds(1));
    ambito.Confirmar();
    EXPECT_TRUE(Sqlite(lec, true).PuedeEscribir());
}

// The engine itself undoes the whole transaction while a member runs: nothing of the scope can
// be stored, so every member that would join it and Confirmar raise, and the file is as before.
TEST_F(Ambito, UnaTransaccionDeshechaPorElMotorNoSeConfirma) {
    Sqlite(bases_.Mod(), true)
        .Ejecutar("CREATE TRIGGER deshace BEFORE INSERT ON T06_TERCEROS WHEN NEW.T06_DNIT = '99999999R' "
                  "BEGIN SELECT RAISE(ROLLBACK, 'undone'); END");
    const auto tablas = Tablas();
    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    const int32_t csde = GuardarNueva("PERDIDA");
    EXPECT_NE(ErrorDe([&] { terceros_.InsertarTercero(partes::Tercero(csde, "T", 2, 1, "99999999R", 100)); }), 0);
    EXPECT_EQ(ErrorDe([&] { terceros_.NumeroTerceros(csde, "S"); }), _cAmbitoSvr::Perdido);
    EXPECT_EQ(ErrorDe([&] { ambito.Confirmar(); }), _cAmbitoSvr::Perdido);
    EXPECT_EQ(Tablas(), tablas);
    EXPECT_TRUE(Libre());
    EXPECT_EQ(terceros_.NumeroTerceros(kDeclaracion, "S"), 1);  // outside a scope again
}

// A member fails after writing and the engine will not undo its work back to where it began:
// what is left of it cannot be told from the rest, so nothing of the scope is stored.
TEST_F(Ambito, SiLoDeUnMiembroNoSePuedeDeshacerElAmbitoSePierde) {
    Sqlite(bases_.Mod(), true)
        .Ejecutar("CREATE TRIGGER rechazo BEFORE UPDATE ON T02_CONTRIBUYENTES WHEN OLD.T02_CSCO = 1 "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto tablas = Tablas();
    {
        const dao::Averia averia(SQLITE_SAVEPOINT, "ROLLBACK");
        svr::cAmbitoSvr ambito;
        ambito.Iniciar(bases_.Mod());
        const int32_t csde = decla_.GuardarDeclaracion60X(partes::Declaracion60A(3, "SIN DESHACER", "A", "11111111H"));
        // The party row goes in, then its taxpayer's counter is refused, and the row cannot be undone.
        EXPECT_NE(ErrorDe([&] { terceros_.InsertarTercero(partes::Tercero(csde, "S", 1, 1, "11111111H", 100)); }), 0);
        EXPECT_EQ(ErrorDe([&] { terceros_.NumeroTerceros(csde, "S"); }), _cAmbitoSvr::Perdido);
        EXPECT_EQ(ErrorDe([&] { ambito.Confirmar(); }), _cAmbitoSvr::Perdido);
    }
    EXPECT_EQ(Tablas(), tablas);
    EXPECT_TRUE(Libre());
    EXPECT_EQ(terceros_.NumeroTerceros(kDeclaracion, "S"), 1);  // outside a scope again
}

TEST_F(Ambito, UnAmbitoALaVezYSoloSuDuenoLoTermina) {
    svr::cAmbitoSvr ambito, otro;
    EXPECT_EQ(ErrorDe([&] { ambito.Confirmar(); }), _cAmbitoSvr::NoIniciado);
    EXPECT_NO_THROW(ambito.Deshacer());
    ambito.Iniciar(bases_.Mod());
    const int32_t csde = decla_.GuardarDeclaracion60X(partes::Declaracion60A(3, "DEL DUENO", "A", "11111111H"));
    for (auto* quien : {&ambito, &otro}) {
        try {
            quien->Iniciar(bases_.Mod());
            ADD_FAILURE() << "a second scope began";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), _cAmbitoSvr::YaIniciado);
            EXPECT_EQ(e.source(), "svrQuelva.cAmbitoSvr");
            EXPECT_NE(e.description().find(bases_.Mod()), std::string::npos) << e.description();
        }
    }
    EXPECT_EQ(ErrorDe([&] { otro.Confirmar(); }), _cAmbitoSvr::NoIniciado);
    otro.Deshacer();
    vb::Variant cargada;
    decla_.CargarDeclaracion60X(csde, cargada);  // the owner's scope goes on
    EXPECT_EQ(cargada(D60::REFERENCIA), vb::Variant("DEL DUENO"));
    ambito.Confirmar();
    EXPECT_EQ(Cuenta("T03_COMUNDECLA WHERE T03_REFERENCIA = 'DEL DUENO'"), 1);
    EXPECT_EQ(ErrorDe([&] { ambito.Confirmar(); }), _cAmbitoSvr::NoIniciado);
}

// A file that cannot be opened, or stays locked past the one wait, begins no scope.
TEST_F(Ambito, IniciarSobreUnFicheroQueNoSeAbre) {
    dao::DBEngine::EsperaBloqueoMs(300);
    svr::cAmbitoSvr ambito;
    EXPECT_EQ(ErrorDe([&] { ambito.Iniciar(bases_.Ruta("NoEsta.mdb")); }), dao::err::FileNotFound);
    {
        Sqlite otro(bases_.Mod(), true);
        otro.Ejecutar("BEGIN EXCLUSIVE");
        EXPECT_EQ(ErrorDe([&] { ambito.Iniciar(bases_.Mod()); }), dao::err::Locked);
    }
    dao::DBEngine::EsperaBloqueoMs(dao::DBEngine::kEsperaBloqueoMs);
    EXPECT_EQ(ErrorDe([&] { ambito.Confirmar(); }), _cAmbitoSvr::NoIniciado);
    ambito.Iniciar(bases_.Mod());
    ambito.Confirmar();
}

// A signal from one process to the other, given up after a while so that a process whose
// partner failed never hangs.
class Tubo {
public:
    Tubo() { EXPECT_EQ(pipe(fd_), 0); }
    ~Tubo() {
        close(fd_[0]);
        close(fd_[1]);
    }
    void Avisar() {
        const char senal = 1;
        EXPECT_EQ(write(fd_[1], &senal, 1), 1);
    }
    bool Esperar() {
        pollfd p{fd_[0], POLLIN, 0};
        char senal = 0;
        return poll(&p, 1, 30000) == 1 && read(fd_[0], &senal, 1) == 1;
    }

private:
    int fd_[2] = {-1, -1};
};

// Another running copy of the program is kept from writing while the scope is open (it reads what
// was stored before the scope), and sees the scope's work once it is confirmed.
TEST_F(Ambito, OtroProcesoEsperaAlAmbito) {
    Tubo abierto, fuera, confirmado;
    // The other process starts before the scope, with nothing of this one open.
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        int resultado = 16;
        try {
            if (abierto.Esperar()) {
                resultado = 0;
                dao::DBEngine::EsperaBloqueoMs(300);
                svr::cDeclaSvr decla;
                decla.mdbname(bases_.Mod());
                if (ErrorDe([&] { decla.BorrarDeclaracion(kDeclaracion); }) != dao::err::Locked) resultado |= 1;
                svr::cDatosGeneral general;
                general.mdbname(bases_.Mod());
                // It reads the file as it was before the scope, without waiting.
                if (general.NumeroDeclaraciones() != 1) resultado |= 2;
                fuera.Avisar();
                if (!confirmado.Esperar() || general.NumeroDeclaraciones() != 2) resultado |= 4;
            }
        } catch (...) {
            resultado |= 8;
        }
        _exit(resultado);
    }
    svr::cAmbitoSvr ambito;
    ambito.Iniciar(bases_.Mod());
    GuardarNueva("DE ESTE PROCESO");
    abierto.Avisar();
    EXPECT_TRUE(fuera.Esperar());
    ambito.Confirmar();
    confirmado.Avisar();
    int estado = 0;
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0)
        << "1: wrote, 2: did not read what was stored before, 4: did not see the scope's work, 8: raised, 16: no signal";
}

}  // namespace
