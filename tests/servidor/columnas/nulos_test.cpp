// A Null stored in any column of any table of the user database (written there by another tool
// or an older version) is read by every member of the server as its column's default: no record,
// list or look-up raises "Invalid use of Null" for it, and none hands a Null on to the program.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Columnas.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "cPresenSvr.h"
#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"
#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {

// One stored row for every table, every column given a value that is not its default: a
// presenter, a taxpayer, a 60A declaration (key 1) with its subject liable and transferor, both
// that taxpayer, and a 620 declaration (key 2).
void LlenarFilas(const std::string& ruta) {
    // Opens the file for writing and puts one row (two in T03_COMUNDECLA and T06_TERCEROS) in
    // every table but the first listed, building each INSERT from the declared columns so a column
    // added to the tables is filled too.
    Sqlite db(ruta, true);
    for (const svr::Tabla& t : svr::TablasUsuario()) {
        // The first listed table is left as the file already holds it; the settings get their own
        // Null test below.
        if (t.nombre == svr::TablasUsuario().front().nombre) continue;
        const std::string tabla = t.nombre;
        std::vector<std::vector<std::string>> filas = {{}};
        // T03 gets a second row for the 620 declaration; T06 gets a second row so the 60A
        // declaration has both a subject liable and a transferor.
        if (tabla == "T03_COMUNDECLA" || tabla == "T06_TERCEROS") filas.push_back({});
        for (size_t f = 0; f < filas.size(); ++f)
            for (const svr::Columna& c : t.columnas) {
                const std::string n = c.nombre;
                // Every column starts from a value that is not its default ('X' for text, 7
                // otherwise), so after one column is set to Null, reading its default can only
                // come from the Null.
                std::string v = c.EsTexto() ? "'X'" : "7";
                // These linking columns are set to 1 so each row belongs to presenter 1, taxpayer
                // 1 or declaration 1; with 7 the rows would not meet and the readers would find
                // nothing.
                if (n == "T01_CSPR" || n == "T02_CSCO" || n == "T03_CSPR" || n == "T04_CSDE" || n == "T06_CSDE" ||
                    n == "T06_CSCO" || n == "T06_CST")
                    v = "1";
                // Row 0 is declaration 1 (model 60A) and row 1 is declaration 2 (model 620), which
                // T05_CSDE = 2 below attaches to.
                if (n == "T03_CSDE") v = f == 0 ? "1" : "2";
                if (n == "T05_CSDE") v = "2";
                if (n == "T03_MODELO") v = f == 0 ? "'60A'" : "'620'";
                // 'S' and 'T' tell the two T06 rows apart as subject liable and transferor of
                // declaration 1.
                if (n == "T06_CLAVEST") v = f == 0 ? "'S'" : "'T'";
                // The same DNI in T02 and T06 lets CargarTercero("12345678Z") and
                // ObtenerDNIPrimerTransmitente find these rows.
                if (n == "T02_DNIC" || n == "T06_DNIT") v = "'12345678Z'";
                filas[f].push_back(v);
            }
        for (const auto& fila : filas) {
            std::string columnas, valores;
            for (size_t i = 0; i < t.columnas.size(); ++i) {
                columnas += std::string(i ? "," : "") + t.columnas[i].nombre;
                // fila holds its values in t.columnas order because it was filled in that same
                // loop, so names and values line up.
                valores += (i ? "," : "") + fila[i];
            }
            db.Ejecutar("INSERT INTO " + tabla + " (" + columnas + ") VALUES (" + valores + ")");
        }
    }
}

// Every value of an answer of one or two dimensions that is Null.
int Nulos(const vb::Variant& v) {
    // A scalar answer is one value: it counts 1 when Null and 0 otherwise.
    if (!v.isArray()) return v.isNull() ? 1 : 0;
    int n = 0;
    bool dos = true;
    // LBound(2) throws vb::Error on a one-dimensional array; that throw alone decides whether the
    // answer has two dimensions.
    try {
        v.LBound(2);
    } catch (const vb::Error&) {
        dos = false;
    }
    for (int32_t i = v.LBound(1); i <= v.UBound(1); ++i) {
        if (!dos) {
            n += v(i).isNull();
            continue;
        }
        // isNull() adds 1 or 0, so n ends as the count of Null cells over the whole grid.
        for (int32_t j = v.LBound(2); j <= v.UBound(2); ++j) n += v(i, j).isNull();
    }
    return n;
}

// Builds a search-criteria array with slots 0 to ultimo, each holding vacio; the tests pass an
// empty string in every slot.
vb::Variant Criterios(int32_t ultimo, const vb::Variant& vacio) {
    vb::Variant c = vb::Variant::Array(0, ultimo);
    for (int32_t i = 0; i <= ultimo; ++i) c(i) = vacio;
    return c;
}

// The members that read stored rows, each answering what it gave the program.
struct Lectura {
    const char* miembro;
    std::function<vb::Variant(const BasesPrueba&)> leer;
};

// Points a new service at the test files: at compile time, a service with mdbnameL takes the write
// file and the read file separately, and any other takes only the write file.
template <class Servicio>
Servicio Sobre(const BasesPrueba& b) {
    Servicio s;
    if constexpr (requires(Servicio& x) { x.mdbnameL(std::string()); }) {
        s.mdbnameM(b.Mod());
        s.mdbnameL(b.Lec());
    } else {
        s.mdbname(b.Mod());
    }
    return s;
}

const std::vector<Lectura>& Lecturas() {
    namespace ND = SvrQuelva::arrayValoresNombreDni;
    namespace D = SvrQuelva::arrayValoresDeclaracion;
    namespace T = SvrQuelva::arrayValoresTerceros;
    // Built once on the first call and kept. Each entry makes its own service, reads presenter,
    // taxpayer or declaration 1 (declaration 2 for the 620), and returns the answer that went to
    // the program.
    static const std::vector<Lectura> lecturas = {
        {"cPresenSvr.CargarPresentador",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cPresenSvr>(b).CargarPresentador(1, r);
             return r;
         }},
        {"cPresenSvr.dameResultadoBusqueda",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cPresenSvr>(b).dameResultadoBusqueda(Criterios(ND::Ultimo, ""), r, 1);
             return r;
         }},
        {"cPresenSvr.ObtenerDNINombrePresentador",
         [](const BasesPrueba& b) {
             std::string dni, nombre;
             Sobre<svr::cPresenSvr>(b).ObtenerDNINombrePresentador(1, dni, nombre);
             // The two strings are joined into one scalar Variant, so Nulos counts it as a single
             // value.
             return vb::Variant(dni + nombre);
         }},
        {"cContribSvr.CargarContribuyente",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cContribSvr>(b).CargarContribuyente(1, r);
             return r;
         }},
        {"cContribSvr.dameResultadoBusqueda",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cContribSvr>(b).dameResultadoBusqueda(Criterios(ND::Ultimo, ""), r, 1);
             return r;
         }},
        {"cContribSvr.dameResultadoBusquedaTodo",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cContribSvr>(b).dameResultadoBusquedaTodo(Criterios(ND::Ultimo, ""), r, 1);
             return r;
         }},
        {"cContribSvr.ObtenerNumspNumtr", [](const BasesPrueba& b) { return Sobre<svr::cContribSvr>(b).ObtenerNumspNumtr(1); }},
        {"cDeclaSvr.CargarDeclaracion60X",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cDeclaSvr>(b).CargarDeclaracion60X(1, r);
             return r;
         }},
        {"cDeclaSvr.CargarDeclaracion620",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cDeclaSvr>(b).CargarDeclaracion620(2, r);
             return r;
         }},
        {"cDeclaSvr.dameResultadoBusqueda",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cDeclaSvr>(b).dameResultadoBusqueda(Criterios(D::Ultimo, ""), r, 1, "ASC");
             return r;
         }},
        {"cDeclaSvr.dameDeclaracionesPresentador",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cDeclaSvr>(b).dameDeclaracionesPresentador(Criterios(D::Ultimo, ""), r, 1, 1, "ASC");
             return r;
         }},
        {"cDeclaSvr.dameDeclaracionesContribuyente",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cDeclaSvr>(b).dameDeclaracionesContribuyente(Criterios(D::Ultimo, ""), r, 1, 1, "ASC");
             return r;
         }},
        {"cDeclaSvr.ObtenerUltimasDeclaraciones",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cDeclaSvr>(b).ObtenerUltimasDeclaraciones(r);
             return r;
         }},
        {"cDeclaSvr.ObtenerDNIPrimerTransmitente",
         [](const BasesPrueba& b) {
             std::string dni;
             Sobre<svr::cDeclaSvr>(b).ObtenerDNIPrimerTransmitente(1, dni);
             return vb::Variant(dni);
         }},
        {"cTerceroSvr.CargarTablasMemoria",
         [](const BasesPrueba& b) {
             vb::Variant sp, tr;
             Sobre<svr::cTerceroSvr>(b).CargarTablasMemoria(1, sp, tr);
             // Only sp is returned; kRegistros reads T06 columns from it, shifted by the offset
             // between the two buffers.
             return sp;
         }},
        {"cTerceroSvr.dameResultadoBusqueda",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cTerceroSvr>(b).dameResultadoBusqueda(Criterios(T::Ultimo, ""), r, 1);
             return r;
         }},
        {"cTerceroSvr.CargarTercero",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cTerceroSvr>(b).CargarTercero("12345678Z", r);
             return r;
         }},
        {"cTerceroSvr.CargarTerceroDec",
         [](const BasesPrueba& b) {
             vb::Variant r;
             Sobre<svr::cTerceroSvr>(b).CargarTerceroDec(1, "12345678Z", r);
             return r;
         }},
    };
    return lecturas;
}

// The record that shows a table's row, and where a column stands in it.
struct Registro {
    const char* tabla;
    const char* miembro;
    int32_t desplazamiento;  // from the column's position in its save buffer
};
// Pairs each table with the member whose answer shows its row. Position in that answer = position
// in the save buffer + desplazamiento, which is zero everywhere except T06.
const Registro kRegistros[] = {
    {"T01_PRESENTADORES", "cPresenSvr.CargarPresentador", 0},
    {"T02_CONTRIBUYENTES", "cContribSvr.CargarContribuyente", 0},
    {"T03_COMUNDECLA", "cDeclaSvr.CargarDeclaracion60X", 0},
    {"T04_60XDECLA", "cDeclaSvr.CargarDeclaracion60X", 0},
    {"T05_620DECLA", "cDeclaSvr.CargarDeclaracion620", 0},
    {"T06_TERCEROS", "cTerceroSvr.CargarTablasMemoria", SvrQuelva::vBufferResultadoSP::CST - SvrQuelva::vBufferTercero::CST},
};

// A column's position in its table's save buffer and whether it is part of the key, as the
// record classes declare them.
std::pair<int32_t, bool> Posicion(const std::string& tabla, const std::string& columna) {
    // Returns the first column with that name; a name not found gives kSinPosicion and not-a-key.
    auto buscar = [&](const auto& columnas) {
        for (const auto& c : columnas)
            if (columna == c.columna.nombre) return std::pair(c.posicion, c.clave);
        return std::pair(svr::kSinPosicion, false);
    };
    if (tabla == "T01_PRESENTADORES") return buscar(svr::cT01::Columnas());
    if (tabla == "T02_CONTRIBUYENTES") return buscar(svr::cT02::Columnas());
    if (tabla == "T03_COMUNDECLA") return buscar(svr::cT03::Columnas());
    if (tabla == "T04_60XDECLA") return buscar(svr::cT04::Columnas());
    if (tabla == "T05_620DECLA") return buscar(svr::cT05::Columnas());
    // Any table not named above is looked up among T06's columns.
    return buscar(svr::cT06::Columnas());
}

// A text column reads as its default when it is blank after trimming; any other column when its
// numeric value equals Nulo(). For example, with Nulo() giving 0, an answer of "0" passes and "7"
// fails.
bool EsDefecto(const vb::Variant& v, const svr::Columna& c) {
    if (c.EsTexto()) return vb::Trim(vb::CStr(v)).empty();
    return vb::Val(vb::CStr(v)) == vb::CDbl(c.Nulo());
}

TEST(Nulos, ANullInAnyColumnReadsAsItsDefaultInEveryRecordAndList) {
    for (const svr::Tabla& t : svr::TablasUsuario()) {
        if (t.nombre == svr::TablasUsuario().front().nombre) continue;
        for (const svr::Columna& c : t.columnas) {
            // A row without its key is no row the program can name.
            const auto [posicion, clave] = Posicion(t.nombre, c.nombre);
            if (clave) continue;
            SCOPED_TRACE(std::string(t.nombre) + "." + c.nombre);
            // A fresh set of files for each column, so only this one column is Null and every
            // other column still holds its non-default value.
            BasesPrueba bases;
            LlenarFilas(bases.Mod());
            // Sets the column to Null in every row of its table, both rows in T03 and T06.
            Sqlite(bases.Mod(), true).Ejecutar(std::string("UPDATE ") + t.nombre + " SET " + c.nombre + " = NULL");
            for (const Lectura& l : Lecturas()) {
                vb::Variant r;
                try {
                    r = l.leer(bases);
                } catch (const vb::Error& e) {
                    // One failing member is recorded and the loop moves on, so a single run
                    // reports every member that raises an error.
                    ADD_FAILURE() << l.miembro << ": error " << e.number() << " " << e.description();
                    continue;
                }
                // No member may pass a Null on, whichever table or column was nulled.
                EXPECT_EQ(Nulos(r), 0) << l.miembro;
                for (const Registro& g : kRegistros) {
                    // The value itself is checked only in the member that shows this table's row.
                    if (std::string(g.tabla) != t.nombre || std::string(g.miembro) != l.miembro) continue;
                    const int32_t p = posicion + g.desplazamiento;
                    // With an offset the answer has two dimensions and the column is read at (p,
                    // 0); otherwise it is read at p in a one-dimensional answer.
                    const vb::Variant v = g.desplazamiento ? r(p, 0) : r(p);
                    EXPECT_TRUE(EsDefecto(v, c)) << l.miembro << " gives '" << vb::CStr(v) << "'";
                }
            }
        }
    }
}

// The settings too, as another tool or an older version may leave them: a setting with no value is
// its column's default, the same as in any other table.
TEST(Nulos, ASettingWithNoValueReadsAsItsDefault) {
    BasesPrueba bases;
    // Replaces the settings table with one row whose three columns are all Null, declared as
    // another tool might leave them.
    Sqlite(bases.Mod(), true)
        .Ejecutar("DROP TABLE T00_GENERAL; CREATE TABLE T00_GENERAL (T00_ActOnline SMALLINT, T00_Idioma TEXT(9), "
                  "T00_CarpetaPdf LONGTEXT); INSERT INTO T00_GENERAL VALUES (NULL, NULL, NULL)");
    svr::cDatosGeneral ajustes;
    // cDatosGeneral takes a single file through mdbname.
    ajustes.mdbname(bases.Mod());
    try {
        // A Null ActOnline reads as -1 and Null texts as empty strings; any vb::Error raised while
        // reading is reported as a failure.
        EXPECT_EQ(ajustes.ObtenerActOnline(), -1);
        EXPECT_EQ(ajustes.DameIdioma(), "");
        EXPECT_EQ(ajustes.DameCarpetaPdf(), "");
    } catch (const vb::Error& e) {
        ADD_FAILURE() << "error " << e.number() << " " << e.description();
    }
}

}  // namespace
