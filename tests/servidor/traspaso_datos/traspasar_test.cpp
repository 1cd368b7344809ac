// The streamed data copy: each table of an earlier installation read row by row and stored, every
// row checked as the program's own saves keep the user database; what the members answer when a
// row breaks a rule, when the user database refuses one, and when the earlier database cannot be
// read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Anterior.h"
#include "CopiaDatos.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "cDeclaSvr.h"
#include "cPresenSvr.h"
#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "dao/Dao.h"
#include "dao/DBEngine.h"
#include "general.h"
#include "vb/Conversion.h"

namespace {

namespace M = SvrQuelva::MotivoTraspaso;
namespace R = SvrQuelva::vRechazoTraspaso;
namespace Q = consultas_traspaso;

const char* const kTablas[] = {"T01_PRESENTADORES", "T02_CONTRIBUYENTES", "T03_COMUNDECLA",
                               "T04_60XDECLA",      "T05_620DECLA",       "T06_TERCEROS"};

// Every table, in the program's order, through its member: the first answer that is not Empty.
vb::Variant Traspasar(const std::string& anterior, const std::string& usuario) {
    svr::cContribSvr contribuyentes;
    contribuyentes.mdbnameM(usuario);
    svr::cPresenSvr presentadores;
    presentadores.mdbnameM(usuario);
    svr::cDeclaSvr declaraciones;
    declaraciones.mdbname(usuario);
    svr::cTerceroSvr terceros;
    terceros.mdbname(usuario);
    const std::function<vb::Variant()> tablas[] = {
        [&] { return contribuyentes.TraspasarContribuyentes(anterior, Q::kContribuyentes); },
        [&] { return presentadores.TraspasarPresentadores(anterior, Q::kPresentadores); },
        [&] { return declaraciones.TraspasarComunDecla(anterior, Q::kComunDecla); },
        [&] { return declaraciones.Traspasar60xDecla(anterior, Q::k60xDecla); },
        [&] { return declaraciones.Traspasar620Decla(anterior, Q::k620Decla); },
        [&] { return terceros.TraspasarTerceros(anterior, Q::kTerceros); },
    };
    for (const auto& tabla : tablas) {
        vb::Variant rechazo = tabla();
        if (!rechazo.isEmpty()) return rechazo;
    }
    return vb::Variant();
}

void Completa(const BaseAnterior& b) {
    anterior::Declaraciones(b);
    anterior::Terceros(b);
    anterior::Presentadores(b);
}

std::string Entrada(const vb::Variant& rechazo, int32_t entrada) { return vb::CStr(rechazo(entrada)); }

// A text of n two-byte letters.
std::string Enes(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += "Ñ";
    return r;
}

// The conversions of every column are those of the saves that take whole buffers: both copies of
// one earlier database leave the same rows.
TEST(TraspasoPorTablas, StoresTheRowsTheBufferedSavesStore) {
    BasesPrueba bases, otras;
    BaseAnterior anterior(bases);
    Completa(anterior);
    copia_datos::Copiar(anterior.Ruta(), otras.Mod());
    EXPECT_TRUE(Traspasar(anterior.Ruta(), bases.Mod()).isEmpty());
    for (const char* t : kTablas) {
        const auto copiadas = BaseAnterior::Tabla(bases.Mod(), t, "1, 2, 3");
        EXPECT_FALSE(copiadas.empty()) << t;
        EXPECT_EQ(copiadas, BaseAnterior::Tabla(otras.Mod(), t, "1, 2, 3")) << t;
    }
}

// The first row that breaks a rule stops the copy of its table with none of it stored, and the
// answer tells the row by its keys and what is wrong with it.
TEST(TraspasoPorTablas, ARowThatBreaksARuleIsToldAndNothingOfItsTableIsStored) {
    struct Caso {
        const char* nombre;
        std::string filas;  // what breaks the sound earlier database
        int16_t motivo;
        const char* tabla;
        const char* clave;
        const char* clavest;
        const char* cst;
        const char* columna;
        const char* valor;
        const char* limite;
    };
    const Caso casos[] = {
        {"a reference of 50 characters where the column takes 10",
         "UPDATE T03_COMUNDECLA SET T03_REFERENCIA = '" + std::string(50, 'R') + "' WHERE T03_CSDE = 12",
         M::TextoLargo, "T03_COMUNDECLA", "12", "", "", "T03_REFERENCIA", "50", "10"},
        {"a name of 41 letters with accents, where the column takes 40",
         "UPDATE T06_TERCEROS SET T06_NOMBRET = '" + Enes(41) + "' WHERE T06_CSDE = 12", M::TextoLargo,
         "T06_TERCEROS", "12", "S", "2", "T06_NOMBRET", "41", "40"},
        {"a 60X part whose declaration does not exist",
         "INSERT INTO T04_60XDECLA VALUES (8, 'TP0', '2', ' ', ' ', 'X', 0, 0, ' ', ' ', ' ', ' ', ' ', ' ', 0, ' ', "
         "' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0)",
         M::SinDeclaracion, "T04_60XDECLA", "8", "", "", "T04_CSDE", "8", ""},
        {"a 620 part whose declaration does not exist", "UPDATE T05_620DECLA SET T05_CSDE = 13", M::SinDeclaracion,
         "T05_620DECLA", "13", "", "", "T05_CSDE", "13", ""},
        {"a party whose taxpayer does not exist",
         "UPDATE T06_TERCEROS SET T06_CSCO = 99 WHERE T06_CSDE = 7 AND T06_CLAVEST = 'T' AND T06_CST = 3",
         M::SinContribuyente, "T06_TERCEROS", "7", "T", "3", "T06_CSCO", "99", ""},
        {"a party whose declaration does not exist", "UPDATE T06_TERCEROS SET T06_CSDE = 30 WHERE T06_CSDE = 21",
         M::SinDeclaracion, "T06_TERCEROS", "30", "T", "1", "T06_CSDE", "30", ""},
        {"a declaration whose presenter does not exist", "UPDATE T03_COMUNDECLA SET T03_CSPR = 5 WHERE T03_CSDE = 21",
         M::SinPresentador, "T03_COMUNDECLA", "21", "", "", "T03_CSPR", "5", ""},
        {"two taxpayers with one identity number, in small letters the second time",
         "INSERT INTO T02_CONTRIBUYENTES VALUES (41, 'F', '12345678z', 'OTRO', 'CL', 'MAYOR', 3, ' ', ' ', ' ', ' ', "
         "'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 0, 0)",
         M::DniRepetido, "T02_CONTRIBUYENTES", "41", "", "", "T02_DNIC", "12345678z", "4"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BasesPrueba bases;
        BaseAnterior anterior(bases);
        Completa(anterior);
        anterior.Ejecutar(caso.filas);
        const vb::Variant r = Traspasar(anterior.Ruta(), bases.Mod());
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(vb::CLng(r(R::MOTIVO)), caso.motivo);
        EXPECT_EQ(Entrada(r, R::TABLA), caso.tabla);
        EXPECT_EQ(Entrada(r, R::CLAVE), caso.clave);
        EXPECT_EQ(Entrada(r, R::CLAVEST), caso.clavest);
        EXPECT_EQ(Entrada(r, R::CST), caso.cst);
        EXPECT_EQ(Entrada(r, R::COLUMNA), caso.columna);
        EXPECT_EQ(Entrada(r, R::VALOR), caso.valor);
        EXPECT_EQ(Entrada(r, R::LIMITE), caso.limite);
        EXPECT_EQ(Sqlite(bases.Mod()).Cuenta(caso.tabla), 0);
        EXPECT_FALSE(svr::Conexion().BaseDatos()) << "the user database is released";
    }
}

// A text as long as its column in characters, though longer in bytes, is stored.
TEST(TraspasoPorTablas, AccentedTextsAreMeasuredInCharacters) {
    BasesPrueba bases;
    BaseAnterior anterior(bases);
    Completa(anterior);
    const std::string nombre = Enes(40);
    anterior.Ejecutar("UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = '" + nombre + "' WHERE T02_CSCO = 5");
    EXPECT_TRUE(Traspasar(anterior.Ruta(), bases.Mod()).isEmpty());
    EXPECT_EQ(Sqlite(bases.Mod()).Valor("SELECT T02_NOMBREC FROM T02_CONTRIBUYENTES WHERE T02_CSCO = 5"), nombre);
}

// A row whose key the user database holds already is refused by the engine: the copy of its
// table stops there, with none of it stored.
TEST(TraspasoPorTablas, ARowTheUserDatabaseRefusesStopsTheTable) {
    BasesPrueba bases;
    BaseAnterior anterior(bases);
    Completa(anterior);
    Sqlite(bases.Mod(), true).Ejecutar("INSERT INTO T01_PRESENTADORES (T01_CSPR, T01_DNIP) VALUES (9, '99999999R')");
    const vb::Variant r = Traspasar(anterior.Ruta(), bases.Mod());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(vb::CLng(r(R::MOTIVO)), M::ClaveOcupada);
    EXPECT_EQ(Entrada(r, R::TABLA), "T01_PRESENTADORES");
    EXPECT_EQ(Entrada(r, R::CLAVE), "9");
    EXPECT_EQ(Sqlite(bases.Mod()).Valor("SELECT group_concat(T01_CSPR) FROM T01_PRESENTADORES"), "9");
}

// Why the earlier database could not be read, told apart by the engine's error; nothing is stored
// and the earlier database is not left locked.
TEST(TraspasoPorTablas, AnEarlierDatabaseThatCannotBeReadIsToldWhy) {
    struct Caso {
        const char* nombre;
        std::function<void(const BaseAnterior&)> estropear;
        int16_t motivo;
        int32_t numero;
    };
    const Caso casos[] = {
        {"text in place of the database", [](const BaseAnterior& b) { b.Basura(); }, M::NoEsBase, dao::err::NotADatabase},
        {"a database cut after its first pages", [](const BaseAnterior& b) { b.Truncar(); }, M::Danada, dao::err::Damaged},
        {"another program holding it", [](const BaseAnterior&) {}, M::EnUso, dao::err::Locked},
        {"a table missing", [](const BaseAnterior& b) { b.Ejecutar("DROP TABLE T02_CONTRIBUYENTES"); }, M::Ilegible,
         dao::err::TableNotFound},
    };
    dao::DBEngine::EsperaBloqueoMs(300);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        BasesPrueba bases;
        BaseAnterior anterior(bases);
        Completa(anterior);
        caso.estropear(anterior);
        std::optional<Sqlite> otro;
        if (caso.motivo == M::EnUso) {
            otro.emplace(anterior.Ruta(), true);
            otro->Ejecutar("BEGIN EXCLUSIVE");
        }
        const auto antes = Sqlite(bases.Mod()).Tablas();
        const vb::Variant r = Traspasar(anterior.Ruta(), bases.Mod());
        ASSERT_FALSE(r.isEmpty());
        EXPECT_EQ(vb::CLng(r(R::MOTIVO)), caso.motivo);
        EXPECT_EQ(vb::CLng(r(R::NUMERO)), caso.numero);
        if (caso.motivo != M::Ilegible) {
            EXPECT_NE(Entrada(r, R::DESCRIPCION).find(anterior.Ruta()), std::string::npos) << Entrada(r, R::DESCRIPCION);
        }
        EXPECT_EQ(Sqlite(bases.Mod()).Tablas(), antes);
        otro.reset();
        if (caso.motivo == M::EnUso || caso.motivo == M::Ilegible) {
            EXPECT_TRUE(Sqlite(anterior.Ruta(), true).PuedeEscribir());
        }
    }
    dao::DBEngine::EsperaBloqueoMs(dao::DBEngine::kEsperaBloqueoMs);
}

}  // namespace
