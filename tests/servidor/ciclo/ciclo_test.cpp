// A member that fails gives its database back at once: another copy of the program sharing the
// files can write at once, instead of waiting for a lock that the failed member kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Filtro.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "cPresenSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"
#include "general.h"

namespace {

// Refuses every change of a table's rows of this kind (DELETE, UPDATE, INSERT).
std::string Rechazar(const std::string& tabla, const std::string& cambio) {
    return "CREATE TRIGGER rechazo BEFORE " + cambio + " ON " + tabla +
           " BEGIN SELECT RAISE(ABORT, 'refused'); END";
}

TEST(Ciclo, AMemberThatFailsLeavesTheFileFreeAndTheReferenceDatabaseClosed) {
    struct Caso {
        const char* que;
        bool referencia;  // the file broken and looked at: reference database or user database
        std::string rotura;
        std::function<void(BasesPrueba&)> miembro;
    };
    const std::string presentador =
        "INSERT INTO T01_PRESENTADORES (T01_CSPR, T01_DNIP, T01_NOMBREP) VALUES (5, '11111111H', 'A');";
    const std::string contribuyente =
        "INSERT INTO T02_CONTRIBUYENTES (T02_CSCO, T02_DNIC, T02_NOMBREC) VALUES (5, '11111111H', 'A');";
    const Caso casos[] = {
        {"taxpayer deletion refused", false, contribuyente + Rechazar("T02_CONTRIBUYENTES", "DELETE"),
         [](BasesPrueba& b) {
             svr::cContribSvr s;
             s.mdbname(b.Mod());
             s.BorrarContribuyente(5);
         }},
        {"taxpayer list without its table", false, "DROP TABLE T02_CONTRIBUYENTES",
         [](BasesPrueba& b) {
             svr::cContribSvr s;
             s.mdbnameM(b.Mod());
             s.mdbnameL(b.Lec());
             vb::Variant v;
             s.dameResultadoBusqueda(FiltroNombreDni(), v, 1);
         }},
        {"presenter deletion refused", false, presentador + Rechazar("T01_PRESENTADORES", "DELETE"),
         [](BasesPrueba& b) {
             svr::cPresenSvr s;
             s.mdbname(b.Mod());
             s.BorrarPresentador(5);
         }},
        {"presenter list without the declarations", false, presentador + "DROP TABLE T03_COMUNDECLA",
         [](BasesPrueba& b) {
             svr::cPresenSvr s;
             s.mdbnameM(b.Mod());
             s.mdbnameL(b.Lec());
             vb::Variant v;
             s.dameResultadoBusqueda(FiltroNombreDni(), v, 1);
         }},
        {"language setting refused", false, Rechazar("T00_GENERAL", "UPDATE"),
         [](BasesPrueba& b) {
             svr::cDatosGeneral s;
             s.mdbname(b.Mod());
             s.CambiarIdioma("E");
         }},
        {"province look-up without its table", true, "DROP TABLE T07_PROVINCIAS",
         [](BasesPrueba& b) {
             svr::cDatosGeneral s;
             s.mdbname(b.Lec());
             std::string nombre;
             s.ObtenerNombreProvincia("20", nombre);
         }},
        {"concept list unreadable in either order", true, "DROP TABLE T11_CONCEPTOS",
         [](BasesPrueba& b) {
             svr::cDeclaSvr s;
             s.mdbname(b.Lec());
             vb::Variant v;
             s.ObtenerConceptosModelo("60A", 20090101, v, 0);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        BasesPrueba bases;
        const std::string archivo = c.referencia ? bases.Lec() : bases.Mod();
        Sqlite(archivo, true).Ejecutar(c.rotura);
        EXPECT_THROW(c.miembro(bases), vb::Error);
        EXPECT_FALSE(svr::Conexion().BaseDatos());
        EXPECT_FALSE(svr::Conexion().BaseDatosAux());
        // No other connection may hold even a read lock for an exclusive transaction to begin;
        // this one does not wait.
        EXPECT_NO_THROW(Sqlite(archivo, true).Ejecutar("BEGIN EXCLUSIVE; ROLLBACK"));
    }
}

}  // namespace
