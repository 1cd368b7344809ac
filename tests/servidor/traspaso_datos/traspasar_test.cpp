// The streamed data copy: each table of an earlier installation read row by row and stored, every
// row checked as the program's own saves keep the user database; what the members answer when a
// row breaks a rule, when the user database refuses one, and when the earlier database cannot be
// read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Anterior.h"
#include "ConsultasTraspaso.h"
#include "CopiaDatos.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "cDeclaSvr.h"
#include "cPresenSvr.h"
#include "cTerceroSvr.h"
#include "Columnas.h"
#include "cT01.h"
#include "cT02.h"
#include "cT06.h"
#include "cTraspaso.h"
#include "comun/BasesPrueba.h"
#include "comun/VersionesPublicadas.h"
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

// Every table, in the program's order, through its member: the rows each member lists as copied
// in another form or left out, one after another as (field, row); or the first answer that stops
// the copy (one dimension).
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
        [&] { return contribuyentes.TraspasarContribuyentes(anterior); },
        [&] { return presentadores.TraspasarPresentadores(anterior); },
        [&] { return declaraciones.TraspasarComunDecla(anterior); },
        [&] { return declaraciones.Traspasar60xDecla(anterior); },
        [&] { return declaraciones.Traspasar620Decla(anterior); },
        [&] { return terceros.TraspasarTerceros(anterior); },
    };
    std::vector<vb::Variant> avisos;
    for (const auto& tabla : tablas) {
        vb::Variant respuesta = tabla();
        if (respuesta.isEmpty()) continue;
        if (respuesta.dims() == 1) return respuesta;
        for (int32_t f = 0; f <= respuesta.UBound(2); ++f) {
            vb::Variant aviso = vb::Variant::Array(0, R::Ultimo);
            for (int32_t c = 0; c <= R::Ultimo; ++c) aviso(c) = respuesta(c, f);
            avisos.push_back(aviso);
        }
    }
    if (avisos.empty()) return vb::Variant();
    vb::Variant lista = vb::Variant::Array(0, R::Ultimo, 0, static_cast<int32_t>(avisos.size()) - 1);
    for (int32_t f = 0; f < static_cast<int32_t>(avisos.size()); ++f)
        for (int32_t c = 0; c <= R::Ultimo; ++c) lista(c, f) = avisos[static_cast<size_t>(f)](c);
    return lista;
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
    // Counters that count the parties, which the copy would count again.
    anterior::Contados(anterior);
    copia_datos::Copiar(anterior.Ruta(), otras.Mod());
    EXPECT_TRUE(Traspasar(anterior.Ruta(), bases.Mod()).isEmpty());
    for (const char* t : kTablas) {
        const auto copiadas = BaseAnterior::Tabla(bases.Mod(), t, "1, 2, 3");
        EXPECT_FALSE(copiadas.empty()) << t;
        EXPECT_EQ(copiadas, BaseAnterior::Tabla(otras.Mod(), t, "1, 2, 3")) << t;
    }
}

// What the user database holds after a copy, in short: presenters; taxpayers with their counters;
// declarations with their presenter; model parts; parties with their taxpayer.
std::string Resumen(const std::string& usuario) {
    const char* const consultas[] = {
        "SELECT group_concat(T01_CSPR, ',') FROM (SELECT T01_CSPR FROM T01_PRESENTADORES ORDER BY 1)",
        "SELECT group_concat(T02_CSCO || '=' || T02_NUMSP || '/' || T02_NUMTR, ',') FROM "
        "(SELECT T02_CSCO, CAST(T02_NUMSP AS INTEGER) AS T02_NUMSP, CAST(T02_NUMTR AS INTEGER) AS T02_NUMTR FROM T02_CONTRIBUYENTES ORDER BY 1)",
        "SELECT group_concat(T03_CSDE || '/' || T03_CSPR, ',') FROM (SELECT T03_CSDE, T03_CSPR FROM T03_COMUNDECLA ORDER BY 1)",
        "SELECT group_concat(T04_CSDE, ',') FROM (SELECT T04_CSDE FROM T04_60XDECLA ORDER BY 1)",
        "SELECT group_concat(T05_CSDE, ',') FROM (SELECT T05_CSDE FROM T05_620DECLA ORDER BY 1)",
        "SELECT group_concat(T06_CSDE || T06_CLAVEST || T06_CST || '/' || T06_CSCO, ',') FROM "
        "(SELECT T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO FROM T06_TERCEROS ORDER BY 1, 2, 3)",
    };
    std::string r;
    for (const char* c : consultas) r += (r.empty() ? "" : " | ") + Sqlite(usuario).Valor(c);
    return r;
}

// The sound earlier database as the copy stores it, each taxpayer's counters counting his parties.
const char* const kSana =
    "3,9 | 4=1/1,5=0/1,40=1/1 | 7/3,12/0,15/9,21/9 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/5,12S2/40,21T1/4";

// A row that breaks a rule the program's own saves keep is copied in the nearest sound form or left
// out, every other row is stored, and the answer lists each such row by its keys and what was wrong
// with it: a party whose taxpayer is missing keeps its own name and address with no link to the
// register; a declaration whose presenter is missing is stored without one; a part or a party whose
// declaration is missing is left out; a second taxpayer with an identity number already copied is
// stored as he came, with his parties, and listed; a row with a text longer than its column is left
// out, and so is everything else of its declaration. Whether the earlier database's counters count
// its parties, count too many or none, the copied taxpayers' counters count the parties stored: a
// party left out counts no more.
TEST(TraspasoPorTablas, ARowThatBreaksARuleIsListedAndCopiedSoundOrLeftOut) {
    struct Aviso {
        int16_t motivo;
        const char* tabla;
        const char* clave;
        const char* clavest;
        const char* cst;
        const char* columna;
        const char* valor;
        const char* limite;
    };
    struct Caso {
        const char* nombre;
        std::string filas;  // what breaks the sound earlier database
        std::vector<Aviso> avisos;
        const char* resumen;  // what the user database holds afterwards
    };
    const Caso casos[] = {
        {"a reference of 50 characters where the column takes 10",
         "UPDATE T03_COMUNDECLA SET T03_REFERENCIA = '" + std::string(50, 'R') + "' WHERE T03_CSDE = 12",
         {{M::TextoLargo, "T03_COMUNDECLA", "12", "", "", "T03_REFERENCIA", "50", "10"},
          {M::ConSuDeclaracion, "T05_620DECLA", "12", "", "", "T05_CSDE", "12", ""},
          {M::ConSuDeclaracion, "T06_TERCEROS", "12", "S", "2", "T06_CSDE", "12", ""}},
         "3,9 | 4=1/1,5=0/1,40=0/1 | 7/3,15/9,21/9 | 7,15,21 |  | 7S1/4,7T1/40,7T3/5,21T1/4"},
        {"a name of 41 letters with accents, where the column takes 40",
         "UPDATE T06_TERCEROS SET T06_NOMBRET = '" + Enes(41) + "' WHERE T06_CSDE = 12",
         {{M::TextoLargo, "T06_TERCEROS", "12", "S", "2", "T06_NOMBRET", "41", "40"},
          {M::ConSuDeclaracion, "T03_COMUNDECLA", "12", "", "", "T03_CSDE", "12", ""},
          {M::ConSuDeclaracion, "T05_620DECLA", "12", "", "", "T05_CSDE", "12", ""}},
         "3,9 | 4=1/1,5=0/1,40=0/1 | 7/3,15/9,21/9 | 7,15,21 |  | 7S1/4,7T1/40,7T3/5,21T1/4"},
        {"the last party of a declaration too long, after the others were stored",
         "UPDATE T06_TERCEROS SET T06_NOMBRET = '" + Enes(41) + "' WHERE T06_CSDE = 7 AND T06_CLAVEST = 'T' AND T06_CST = 3",
         {{M::TextoLargo, "T06_TERCEROS", "7", "T", "3", "T06_NOMBRET", "41", "40"},
          {M::ConSuDeclaracion, "T03_COMUNDECLA", "7", "", "", "T03_CSDE", "7", ""},
          {M::ConSuDeclaracion, "T04_60XDECLA", "7", "", "", "T04_CSDE", "7", ""},
          {M::ConSuDeclaracion, "T06_TERCEROS", "7", "S", "1", "T06_CSDE", "7", ""},
          {M::ConSuDeclaracion, "T06_TERCEROS", "7", "T", "1", "T06_CSDE", "7", ""}},
         "3,9 | 4=0/1,5=0/0,40=1/0 | 12/0,15/9,21/9 | 15,21 | 12 | 12S2/40,21T1/4"},
        {"a 60X part whose declaration does not exist",
         "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_TIPODOC, T04_NOTFED, T04_NUMPRO, T04_IDENTIFICACION, T04_CODPROV, "
         "T04_CODMUN, T04_REFCAT1, T04_RECIBI1, T04_REFCAT2, T04_RECIBI2, T04_REFCAT3, T04_RECIBI3, "
         "T04_VALORD, T04_EXENTO, T04_NOSUJETO, T04_BENEFICIO, T04_BASEI, T04_PORRED, T04_IMPRED, "
         "T04_BASEL, T04_TIPOIMP, T04_CUOTA, T04_PORBON, T04_IMPBON) VALUES (8, 'TP0', '2', ' ', ' ', 'X', 0, 0, ' ', ' ', ' ', ' ', ' ', ' ', 0, ' ', "
         "' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0)",
         {{M::SinDeclaracion, "T04_60XDECLA", "8", "", "", "T04_CSDE", "8", ""}}, kSana},
        {"a 620 part whose declaration does not exist", "UPDATE T05_620DECLA SET T05_CSDE = 13",
         {{M::SinDeclaracion, "T05_620DECLA", "13", "", "", "T05_CSDE", "13", ""}},
         "3,9 | 4=1/1,5=0/1,40=1/1 | 7/3,12/0,15/9,21/9 | 7,15,21 |  | 7S1/4,7T1/40,7T3/5,12S2/40,21T1/4"},
        {"a party whose taxpayer does not exist",
         "UPDATE T06_TERCEROS SET T06_CSCO = 99 WHERE T06_CSDE = 7 AND T06_CLAVEST = 'T' AND T06_CST = 3",
         {{M::SinContribuyente, "T06_TERCEROS", "7", "T", "3", "T06_CSCO", "99", ""}},
         "3,9 | 4=1/1,5=0/0,40=1/1 | 7/3,12/0,15/9,21/9 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/0,12S2/40,21T1/4"},
        {"a party whose declaration does not exist", "UPDATE T06_TERCEROS SET T06_CSDE = 30 WHERE T06_CSDE = 21",
         {{M::SinDeclaracion, "T06_TERCEROS", "30", "T", "1", "T06_CSDE", "30", ""}},
         "3,9 | 4=1/0,5=0/1,40=1/1 | 7/3,12/0,15/9,21/9 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/5,12S2/40"},
        {"a declaration whose presenter does not exist", "UPDATE T03_COMUNDECLA SET T03_CSPR = 5 WHERE T03_CSDE = 21",
         {{M::SinPresentador, "T03_COMUNDECLA", "21", "", "", "T03_CSPR", "5", ""}},
         "3,9 | 4=1/1,5=0/1,40=1/1 | 7/3,12/0,15/9,21/0 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/5,12S2/40,21T1/4"},
        {"two taxpayers with one identity number, in small letters the second time",
         "INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, "
         "T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, "
         "T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) VALUES (41, 'F', '12345678z', 'OTRO', 'CL', 'MAYOR', 3, ' ', ' ', ' ', ' ', "
         "'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 0, 0)",
         {{M::DniRepetido, "T02_CONTRIBUYENTES", "41", "", "", "T02_DNIC", "12345678z", "4"}},
         "3,9 | 4=1/1,5=0/1,40=1/1,41=0/0 | 7/3,12/0,15/9,21/9 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/5,12S2/40,21T1/4"},
        {"the second taxpayer of one identity number is party to a declaration",
         "INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_TIPODNI, T02_DNIC, T02_NOMBREC, T02_VIAC, T02_DOMICILIOC, T02_NUMEROC, T02_LETRAC, "
         "T02_ESCALERAC, T02_PISOC, T02_MANOC, T02_TIPODOMI, T02_PAIS, T02_CODPROVC, T02_NOMPROVC, "
         "T02_CODPOSC, T02_CODMUNC, T02_NOMMUNC, T02_NUMSP, T02_NUMTR) VALUES (41, 'F', '12345678z', 'OTRO', 'CL', 'MAYOR', 3, ' ', ' ', ' ', ' ', "
         "'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 1, 0);"
         "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, "
         "T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, "
         "T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) VALUES (21, 'S', 2, 41, 'F', '12345678z', 'OTRO', 'CL', 'MAYOR', 3, ' ', ' ', ' ', ' ', "
         "'N', ' ', 20, 'ARVENZA', 20001, 69, 'VILLA ALTA', 100)",
         {{M::DniRepetido, "T02_CONTRIBUYENTES", "41", "", "", "T02_DNIC", "12345678z", "4"}},
         "3,9 | 4=1/1,5=0/1,40=1/1,41=1/0 | 7/3,12/0,15/9,21/9 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/5,12S2/40,21S2/41,21T1/4"},
        {"a taxpayer's name of 41 letters",
         "UPDATE T02_CONTRIBUYENTES SET T02_NOMBREC = '" + std::string(41, 'N') + "' WHERE T02_CSCO = 5",
         {{M::TextoLargo, "T02_CONTRIBUYENTES", "5", "", "", "T02_NOMBREC", "41", "40"},
          {M::ContribuyenteNoTraspasado, "T06_TERCEROS", "7", "T", "3", "T06_CSCO", "5", ""}},
         "3,9 | 4=1/1,40=1/1 | 7/3,12/0,15/9,21/9 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/0,12S2/40,21T1/4"},
        {"a presenter's name of 41 letters",
         "UPDATE T01_PRESENTADORES SET T01_NOMBREP = '" + std::string(41, 'N') + "' WHERE T01_CSPR = 9",
         {{M::TextoLargo, "T01_PRESENTADORES", "9", "", "", "T01_NOMBREP", "41", "40"},
          {M::PresentadorNoTraspasado, "T03_COMUNDECLA", "15", "", "", "T03_CSPR", "9", ""},
          {M::PresentadorNoTraspasado, "T03_COMUNDECLA", "21", "", "", "T03_CSPR", "9", ""}},
         "3 | 4=1/1,5=0/1,40=1/1 | 7/3,12/0,15/0,21/0 | 7,15,21 | 12 | 7S1/4,7T1/40,7T3/5,12S2/40,21T1/4"},
        {"a party of a declaration that is not there, linked to a taxpayer",
         "INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_TIPODNI, T06_DNIT, T06_NOMBRET, T06_VIAT, "
         "T06_DOMICILIOT, T06_NUMEROT, T06_LETRAT, T06_ESCALERAT, T06_PISOT, T06_MANOT, T06_TIPODOMI, "
         "T06_PAIS, T06_CODPROVT, T06_NOMPROVT, T06_CODPOST, T06_CODMUN, T06_NOMMUN, T06_PPARTI) VALUES (0, 'T', 1, 40, 'F', '87654321X', 'PEREZ, ANA', 'PZ', 'LUNA', 12, ' ', "
         "' ', '3', 'A', 'N', ' ', 28, 'MADRID', 28080, 0, 'MADRID', 100)",
         {}, kSana},
    };
    {
        BasesPrueba bases;
        BaseAnterior anterior(bases);
        Completa(anterior);
        anterior::Contados(anterior);
        ASSERT_TRUE(Traspasar(anterior.Ruta(), bases.Mod()).isEmpty());
        ASSERT_EQ(Resumen(bases.Mod()), kSana);
        EXPECT_EQ(anterior::Descuadrados(bases.Mod()), "");
    }
    const std::pair<const char*, const char*> contadores[] = {
        {"counters right", "SELECT 1"},
        {"counters too high", "UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = T02_NUMSP + 99, T02_NUMTR = T02_NUMTR + 7"},
        {"counters zero", "UPDATE T02_CONTRIBUYENTES SET T02_NUMSP = 0, T02_NUMTR = 0"},
    };
    for (const Caso& caso : casos) {
        for (const auto& [como, cambio] : contadores) {
            SCOPED_TRACE(std::string(caso.nombre) + ", " + como);
            BasesPrueba bases;
            BaseAnterior anterior(bases);
            Completa(anterior);
            anterior.Ejecutar(caso.filas);
            anterior::Contados(anterior);
            anterior.Ejecutar(cambio);
            const vb::Variant r = Traspasar(anterior.Ruta(), bases.Mod());
            EXPECT_EQ(anterior::Descuadrados(bases.Mod()), "");
            // A case whose list differs goes on to be checked, so that one case hides no other.
            const int32_t listadas = r.isEmpty() ? 0 : r.UBound(2) + 1;
            EXPECT_EQ(listadas, static_cast<int32_t>(caso.avisos.size()));
            for (int32_t f = 0; listadas == static_cast<int32_t>(caso.avisos.size()) && f < listadas; ++f) {
                const Aviso& a = caso.avisos[static_cast<size_t>(f)];
                SCOPED_TRACE(f);
                EXPECT_EQ(vb::CLng(r(R::MOTIVO, f)), a.motivo);
                EXPECT_EQ(vb::CStr(r(R::TABLA, f)), a.tabla);
                EXPECT_EQ(vb::CStr(r(R::CLAVE, f)), a.clave);
                EXPECT_EQ(vb::CStr(r(R::CLAVEST, f)), a.clavest);
                EXPECT_EQ(vb::CStr(r(R::CST, f)), a.cst);
                EXPECT_EQ(vb::CStr(r(R::COLUMNA, f)), a.columna);
                EXPECT_EQ(vb::CStr(r(R::VALOR, f)), a.valor);
                EXPECT_EQ(vb::CStr(r(R::LIMITE, f)), a.limite);
            }
            EXPECT_EQ(Resumen(bases.Mod()), caso.resumen);
            EXPECT_FALSE(svr::Conexion().BaseDatos()) << "the user database is released";
        }
    }
}

// A missing value (Null) in any column but the keys, as an earlier installation may hold one, is
// copied as the program's own empty value of its column (empty text, stored as the program's saves
// store it, or 0) and the copy goes on; a taxpayer's counters are then those of his stored parties.
TEST(TraspasoPorTablas, AMissingValueIsCopiedAsTheColumnsEmptyValue) {
    struct Caso {
        const char* tabla;
        const char* fila;   // the row whose every other column is Null
        int claves;         // its first columns, the keys, keep their values
    };
    const Caso casos[] = {
        {"T01_PRESENTADORES", "T01_CSPR = 9", 1},
        {"T02_CONTRIBUYENTES", "T02_CSCO = 40", 1},
        {"T03_COMUNDECLA", "T03_CSDE = 21", 1},
        {"T04_60XDECLA", "T04_CSDE = 21", 1},
        {"T05_620DECLA", "T05_CSDE = 12", 1},
        {"T06_TERCEROS", "T06_CSDE = 7 AND T06_CLAVEST = 'T' AND T06_CST = 3", 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        BasesPrueba bases;
        BaseAnterior anterior(bases);
        Completa(anterior);
        const auto columnas = Sqlite(anterior.Ruta()).Filas(std::string("SELECT name, type FROM pragma_table_info('") + caso.tabla + "')");
        std::string nulos;
        for (size_t c = static_cast<size_t>(caso.claves); c < columnas.size(); ++c)
            nulos += (nulos.empty() ? "" : ", ") + columnas[c][0] + " = NULL";
        anterior.Ejecutar(std::string("UPDATE ") + caso.tabla + " SET " + nulos + " WHERE " + caso.fila);
        vb::Variant r;
        EXPECT_NO_THROW(r = Traspasar(anterior.Ruta(), bases.Mod()));
        EXPECT_TRUE(r.isEmpty() || r.dims() == 2) << "the copy went on";
        EXPECT_EQ(anterior::Descuadrados(bases.Mod()), "");
        for (size_t c = static_cast<size_t>(caso.claves); c < columnas.size(); ++c) {
            const std::string& columna = columnas[c][0];
            if (columna == "T02_NUMSP" || columna == "T02_NUMTR") continue;
            const bool texto = columnas[c][1].rfind("TEXT", 0) == 0;
            const std::string vacio = texto ? "trim(" + columna + ") = ''" : columna + " = 0";
            EXPECT_EQ(Sqlite(bases.Mod()).Valor("SELECT " + columna + " IS NOT NULL AND " + vacio + " FROM " + caso.tabla +
                                                " WHERE " + caso.fila),
                      "1")
                << columna;
        }
    }
}

// The party that breaks a rule keeps its own name and address: only its link to the register goes.
TEST(TraspasoPorTablas, APartyWithoutItsTaxpayerKeepsItsOwnNameAndAddress) {
    BasesPrueba bases;
    BaseAnterior anterior(bases);
    Completa(anterior);
    anterior.Ejecutar("UPDATE T06_TERCEROS SET T06_CSCO = 99 WHERE T06_CSDE = 7 AND T06_CLAVEST = 'T' AND T06_CST = 3");
    Traspasar(anterior.Ruta(), bases.Mod());
    const std::string fila = "T06_TERCEROS WHERE T06_CSDE = 7 AND T06_CLAVEST = 'T' AND T06_CST = 3";
    auto sinEnlace = [](std::vector<Sqlite::Fila> filas) {
        for (auto& f : filas) f.erase(f.begin() + 3);
        return filas;
    };
    EXPECT_EQ(sinEnlace(Sqlite(bases.Mod()).Filas("SELECT * FROM " + fila)), sinEnlace(Sqlite(anterior.Ruta()).Filas("SELECT * FROM " + fila)));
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
        {"a table missing", [](const BaseAnterior& b) { b.Ejecutar("DROP TABLE T02_CONTRIBUYENTES"); }, M::SinColumna, 0},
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
        if (caso.motivo != M::SinColumna) {
            EXPECT_NE(Entrada(r, R::DESCRIPCION).find(anterior.Ruta()), std::string::npos) << Entrada(r, R::DESCRIPCION);
        }
        EXPECT_EQ(Sqlite(bases.Mod()).Tablas(), antes);
        otro.reset();
        if (caso.motivo == M::EnUso || caso.motivo == M::SinColumna) {
            EXPECT_TRUE(Sqlite(anterior.Ruta(), true).PuedeEscribir());
        }
    }
    dao::DBEngine::EsperaBloqueoMs(dao::DBEngine::kEsperaBloqueoMs);
}

// The rows of a table of the user database that differ from the earlier file's in a column the
// earlier file has, or that do not hold what earlier rows hold (AnterioresSQL) in one it lacks,
// each as "column: key"; "" when every row is equal. The rows are matched by the table's first
// `claves` columns.
std::string Distintas(const std::string& usuario, const std::string& anterior, const svr::Tabla& t, int claves) {
    Sqlite db(usuario, true);
    db.Ejecutar("ATTACH DATABASE '" + anterior + "' AS a");
    std::string union_, clave;
    for (int i = 0; i < claves; ++i) {
        const std::string c = t.columnas[static_cast<size_t>(i)].nombre;
        union_ += std::string(i ? " AND " : "") + "x." + c + " = y." + c;
        clave += std::string(i ? " || '/' || " : "") + "x." + c;
    }
    const std::string tabla = t.nombre;
    std::string distintas = db.Valor("SELECT (SELECT count(*) FROM " + tabla + ") - (SELECT count(*) FROM a." + tabla + ")") ==
                                    "0"
                                ? ""
                                : "a different number of rows; ";
    for (const svr::Columna& c : t.columnas) {
        const bool tiene = !db.Valor("SELECT name FROM pragma_table_info('" + tabla + "', 'a') WHERE name = '" + c.nombre + "'").empty();
        const std::string x = std::string("x.") + c.nombre;
        const std::string distinta = tiene ? x + " IS NOT y." + c.nombre : "NOT (" + x + " = " + t.AnterioresSQL(c) + ")";
        distintas += db.Valor("SELECT ifnull(group_concat('" + std::string(c.nombre) + ": ' || " + clave + ", '; '), '') FROM " +
                              tabla + " x JOIN a." + tabla + " y ON " + union_ + " WHERE " + distinta);
    }
    return distintas;
}

// An earlier installation's file of each version of the tables that was shipped is copied whole:
// every column the file has, row by row, and any column of a later version as its default. So is
// one of today's version (the last shipped one brought up to date by today's start-up), whose
// columns added since the first version all hold values of their own.
TEST(TraspasoVersiones, AFileOfEachEarlierVersionIsCopiedRowByRow) {
    auto versiones = VersionesPublicadas();
    const int32_t hoy = svr::VersionTablas() + 1000;  // a key of its own, after every shipped one
    versiones[hoy] = versiones.rbegin()->second;
    for (const auto& [version, sql] : versiones) {
        SCOPED_TRACE(version == hoy ? std::string("today's") : "version " + std::to_string(version));
        BasesPrueba bases;
        BaseAnterior anterior(bases, sql);
        Completa(anterior);
        anterior::Contados(anterior);
        if (version == hoy) {
            svr::cTraspaso arranque;
            arranque.mdbmod(anterior.Ruta());
            arranque.Traspaso();
            for (const svr::Tabla& t : svr::TablasUsuario())
                for (const svr::Columna& c : t.columnas)
                    if (c.version != svr::kPrimeraVersion && &t != &svr::TablasUsuario().front())
                        anterior.Ejecutar(std::string("UPDATE ") + t.nombre + " SET " + c.nombre + " = " +
                                          (c.EsTexto() ? "'N'" : "7"));
        }
        EXPECT_TRUE(Traspasar(anterior.Ruta(), bases.Mod()).isEmpty());
        for (const svr::Tabla& t : svr::TablasUsuario()) {
            if (&t == &svr::TablasUsuario().front()) continue;  // the settings are the user database's own
            EXPECT_EQ(Distintas(bases.Mod(), anterior.Ruta(), t, std::string(t.nombre) == "T06_TERCEROS" ? 3 : 1), "")
                << t.nombre;
        }
    }
}

// A file of a later version of the tables, or one that lacks a column every version has, is not
// read: the answer names the file's version or the column it lacks.
TEST(TraspasoVersiones, ALaterFileOrOneLackingAColumnOfEveryVersionIsRefusedInWords) {
    struct Caso {
        const char* que;
        std::string cambio;
        int16_t motivo;
        const char* tabla;
        int32_t entrada;  // that names what is wrong
        std::string dicho;
    };
    const std::string posterior = std::to_string(svr::VersionTablas() + 1);
    const Caso casos[] = {
        {"a later version", "PRAGMA user_version = " + posterior, M::VersionPosterior, "T02_CONTRIBUYENTES", R::VALOR, posterior},
        {"a file without the last amount of the 60X", "ALTER TABLE T04_60XDECLA DROP COLUMN T04_IMPBON", M::SinColumna,
         "T04_60XDECLA", R::COLUMNA, "T04_IMPBON"},
        {"a file without the presenter's telephone", "ALTER TABLE T01_PRESENTADORES DROP COLUMN T01_TELEFONOP",
         M::SinColumna, "T01_PRESENTADORES", R::COLUMNA, "T01_TELEFONOP"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        BasesPrueba bases;
        BaseAnterior anterior(bases);
        Completa(anterior);
        anterior.Ejecutar(c.cambio);
        const vb::Variant r = Traspasar(anterior.Ruta(), bases.Mod());
        ASSERT_TRUE(r.isArray() && r.dims() == 1);
        EXPECT_EQ(vb::CInt(r(R::MOTIVO)), c.motivo);
        EXPECT_EQ(Entrada(r, R::TABLA), c.tabla);
        EXPECT_EQ(Entrada(r, c.entrada), c.dicho);
        EXPECT_EQ(Sqlite(bases.Mod()).Valor(std::string("SELECT count(*) FROM ") + c.tabla), "0");
    }
}

// The columns of a record's column table that do not stand at their own place in its save buffer.
template <class Registro>
std::string FueraDeSuLugar() {
    std::string fuera;
    const auto& columnas = Registro::Columnas();
    for (size_t i = 0; i < columnas.size(); ++i)
        if (columnas[i].posicion != static_cast<int32_t>(i)) fuera += std::string(columnas[i].columna.nombre) + " ";
    return fuera;
}

// The copy reads a row as its table's column table lays it out: the copy buffers, and the keys the
// copy checks, stand at those places. The presenters', taxpayers' and parties' copy buffers are
// their records' save buffers.
TEST(TraspasoVersiones, TheCopyBuffersAreLaidOutAsTheColumnTables) {
    namespace C = SvrQuelva::vBufferComunDeclaTraspaso;
    namespace X = SvrQuelva::vBuffer60xDeclaTraspaso;
    namespace V = SvrQuelva::vBuffer620DeclaTraspaso;
    auto lugar = [](const std::string& columna) {
        for (const svr::Tabla& t : svr::TablasUsuario())
            for (size_t i = 0; i < t.columnas.size(); ++i)
                if (columna == t.columnas[i].nombre) return static_cast<int32_t>(i);
        return -1;
    };
    auto ultima = [](const std::string& tabla) {
        for (const svr::Tabla& t : svr::TablasUsuario())
            if (tabla == t.nombre) return static_cast<int32_t>(t.columnas.size()) - 1;
        return -1;
    };
    EXPECT_EQ(lugar("T03_CSPR"), C::CSPR);
    EXPECT_EQ(ultima("T03_COMUNDECLA"), C::Ultimo);
    EXPECT_EQ(lugar("T04_CSDE"), X::CSDE);
    EXPECT_EQ(ultima("T04_60XDECLA"), X::Ultimo);
    EXPECT_EQ(lugar("T05_CSDE"), V::CSDE);
    EXPECT_EQ(ultima("T05_620DECLA"), V::Ultimo);
    EXPECT_EQ(lugar("T06_CSCO"), SvrQuelva::vBufferTercerosTraspaso::CSCO);
    EXPECT_EQ(FueraDeSuLugar<svr::cT01>(), "");
    EXPECT_EQ(FueraDeSuLugar<svr::cT02>(), "");
    EXPECT_EQ(FueraDeSuLugar<svr::cT06>(), "");
}

}  // namespace
