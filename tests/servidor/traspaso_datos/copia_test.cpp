// The whole data copy: an earlier installation with taxpayers, presenters, declarations of the
// four models and their parties, copied into an empty user database in the program's order.
#include <gtest/gtest.h>

#include "Anterior.h"
#include "CopiaDatos.h"
#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "comun/BasesPrueba.h"
#include "general.h"

namespace {

class CopiaCompleta : public ::testing::Test {
protected:
    CopiaCompleta() : anterior_(bases_) {
        anterior::Declaraciones(anterior_);
        anterior::Terceros(anterior_);
        anterior::Presentadores(anterior_);
    }

    BasesPrueba bases_;
    BaseAnterior anterior_;
};

// The taxpayers' counters in the earlier database do not match its parties: they are kept as
// stored, not recounted, and inserting the parties does not add to them.
TEST_F(CopiaCompleta, EveryRowKeyAndCounterArrivesAsInTheEarlierDatabase) {
    const auto n = copia_datos::Copiar(anterior_.Ruta(), bases_.Mod());
    EXPECT_EQ(n.declaraciones, 4);
    EXPECT_EQ(n.contribuyentes, 3);
    EXPECT_EQ(n.presentadores, 2);
    struct Tabla {
        const char* nombre;
        const char* orden;
    };
    const Tabla tablas[] = {
        {"T01_PRESENTADORES", "T01_CSPR"},   {"T02_CONTRIBUYENTES", "T02_CSCO"},
        {"T03_COMUNDECLA", "T03_CSDE"},      {"T04_60XDECLA", "T04_CSDE"},
        {"T05_620DECLA", "T05_CSDE"},        {"T06_TERCEROS", "T06_CSDE, T06_CLAVEST, T06_CST"},
    };
    for (const Tabla& t : tablas) {
        const auto anterior = BaseAnterior::Tabla(anterior_.Ruta(), t.nombre, t.orden);
        EXPECT_FALSE(anterior.empty()) << t.nombre;
        EXPECT_EQ(BaseAnterior::Tabla(bases_.Mod(), t.nombre, t.orden), anterior) << t.nombre;
    }
}

// Rows the user adds after the copy are numbered above every copied key.
TEST_F(CopiaCompleta, NewRowsAfterTheCopyGetKeysAboveTheCopiedOnes) {
    copia_datos::Copiar(anterior_.Ruta(), bases_.Mod());
    svr::Ciclo ciclo(bases_.Mod());
    bool normal = false;
    svr::cT01 presentador;
    presentador.datT01_DNIP("44444444A");
    presentador.Insertar(normal);
    svr::cT02 contribuyente;
    contribuyente.datT02_DNIC("55555555K");
    contribuyente.Insertar(normal);
    svr::cT03 declaracion;
    declaracion.datT03_MODELO("60A");
    const int32_t csde = declaracion.Insertar(normal);
    ciclo.Cerrar();

    EXPECT_EQ(csde, 22);
    Sqlite usuario(bases_.Mod());
    EXPECT_EQ(usuario.Valor("SELECT T01_CSPR FROM T01_PRESENTADORES WHERE T01_DNIP = '44444444A'"), "10");
    EXPECT_EQ(usuario.Valor("SELECT T02_CSCO FROM T02_CONTRIBUYENTES WHERE T02_DNIC = '55555555K'"), "41");
}

}  // namespace
