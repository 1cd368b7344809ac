// The start-up of a copy of the program beside another copy that is saving.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Instalacion.h"
#include "Compartido.h"
#include "cGeneral.h"
#include "Arranque/generalInicio.h"

namespace {

// Another copy holds the user database's write lock all through the start-up (a save that takes
// long, or the first part of a big import): the start-up reads, finds nothing to upgrade, reads
// its settings and goes on at once, changing nothing.
TEST(DosCopias, ACopyStartsBesideAnotherThatIsSaving) {
    Instalacion inst;
    const auto antes = Sqlite(inst.Mod()).Tablas();
    std::vector<std::string> pasos;
    Arranque a;
    a.carpetaPrograma = inst.Carpeta();
    a.MostrarInicio = [&] { pasos.push_back("inicio " + oGeneral().IDI().toStdString()); };
    a.MostrarPrincipal = [&] { pasos.push_back("principal"); };
    const auto empieza = std::chrono::steady_clock::now();
    {
        Sqlite otraCopia(inst.Mod(), true);
        otraCopia.Ejecutar("BEGIN IMMEDIATE; UPDATE T00_GENERAL SET T00_ActOnline = T00_ActOnline");
        Main(a);
        otraCopia.Ejecutar("ROLLBACK");
    }
    EXPECT_EQ(pasos, (std::vector<std::string>{"inicio C", "principal"}));
    // Without waiting for the other copy's lock (a few seconds).
    EXPECT_LT(std::chrono::steady_clock::now() - empieza, std::chrono::seconds(3));
    EXPECT_EQ(Sqlite(inst.Mod()).Tablas(), antes);
}

}  // namespace
