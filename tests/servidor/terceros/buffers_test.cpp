// What the party service hands the program of a stored party or taxpayer, entry by entry: the
// program reads each entry at its place and by its kind (a Long and an Integer are not the same to
// it). Every column of the stored rows holds a value of its own, so that an entry taken from the
// wrong column or put at the wrong place shows; the rows of Nulls show what a Null is handed as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/InsertarPorColumna.h"
#include "comun/Sqlite.h"
#include "vb/Conversion.h"

namespace {

using Entradas = std::vector<vb::Variant>;
using vb::VarType;

class BuffersDeParte : public ::testing::Test {
protected:
    BuffersDeParte() : archivo_(bases_.Mod(), true) {
        svr_.mdbname(bases_.Mod());
        archivo_.Ejecutar(insertar::T02 +
                          "(9, 'O', '11111111H', ' ÑÚÑEZ ÁLVAREZ ', 'AV', 'LÓIOS Ü', 27, 'B', 'E2', '4º', 'DCH', "
                          "'N', 'PORTUGAL', 20, 'GIPUZKOA', 20013, 69, 'DONOSTIA', 3, 1)");
        archivo_.Ejecutar(insertar::T02 + "(11, NULL, '22222222J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                          "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        archivo_.Ejecutar(insertar::T06 +
                          "(15, 'S', 3, 9, 'X', '11111111H', 'ÑANDÚ ÓSCAR', 'CL', ' MAYOR ÈÇ ', 31, 'C', 'E1', '2ª', "
                          "'IZQ', 'E', 'FRANCIA', 48, 'BIZKAIA', 48007, 20, 'BILBO', 37.5)");
        archivo_.Ejecutar(insertar::T06 + "(15, 'S', 5, 77, NULL, '33333333P', NULL, NULL, NULL, NULL, NULL, NULL, "
                                          "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        archivo_.Ejecutar(insertar::T06 +
                          "(15, 'T', 1, 11, 'O', '22222222J', 'URKIA', 'PZ', 'ZUBI', 4, 'A', 'E3', '1', 'D', 'N', "
                          "'ESPAÑA', 1, 'ARABA', 1005, 59, 'GASTEIZ', 62.5)");
    }

    // Each entry of a one-dimension buffer, or of column `fila` of a (column, row) one.
    static void Comparar(const vb::Variant& b, const Entradas& esperadas, const std::string& que, int fila = -1) {
        ASSERT_TRUE(b.isArray()) << que;
        ASSERT_EQ(b.UBound(1), static_cast<int32_t>(esperadas.size()) - 1) << que;
        for (int32_t k = 0; k < static_cast<int32_t>(esperadas.size()); ++k) {
            const vb::Variant& dada = fila < 0 ? b(k) : b(k, fila);
            const vb::Variant& esperada = esperadas[k];
            if (dada.type() != esperada.type()) {
                ADD_FAILURE() << que << ", entry " << k << ": kind " << static_cast<int>(dada.type()) << ", expected "
                              << static_cast<int>(esperada.type());
                continue;
            }
            if (esperada.type() == VarType::String)
                EXPECT_EQ(vb::CStr(dada), vb::CStr(esperada)) << que << ", entry " << k;
            else
                EXPECT_EQ(vb::CDbl(dada), vb::CDbl(esperada)) << que << ", entry " << k;
        }
    }

    BasesPrueba bases_;
    Sqlite archivo_;
    svr::cTerceroSvr svr_;
};

// The taxpayer a party form takes from the register: untrimmed, the codes as texts.
TEST_F(BuffersDeParte, ElContribuyenteDeUnaParte) {
    vb::Variant b;
    ASSERT_TRUE(svr_.CargarTercero("11111111H", b));
    Comparar(b,
             {int32_t{9}, "O", "11111111H", " ÑÚÑEZ ÁLVAREZ ", "AV", "LÓIOS Ü", int32_t{27}, "B", "E2", "4º", "DCH",
              "N", "PORTUGAL", "20", "GIPUZKOA", "20013", "69", "DONOSTIA"},
             "taxpayer 9");
    ASSERT_TRUE(svr_.CargarTercero("22222222J", b));
    Comparar(b,
             {int32_t{11}, "", "22222222J", "", "", "", int32_t{0}, "", "", "", "", "", "", "0", "", "0", "0", ""},
             "taxpayer of Nulls");
}

// One party of a declaration: trimmed, the share as a Single; a party not stored gives the
// cleared record, its identity number too.
TEST_F(BuffersDeParte, LaParteDeUnaDeclaracion) {
    struct Caso {
        const char* dni;
        Entradas esperadas;
    };
    const Caso casos[] = {
        {"11111111H",
         {int32_t{9}, "X", "11111111H", "ÑANDÚ ÓSCAR", "CL", "MAYOR ÈÇ", int32_t{31}, "C", "E1", "2ª", "IZQ", "E",
          "FRANCIA", "48", "BIZKAIA", "48007", "20", "BILBO", 37.5f}},
        {"33333333P",
         {int32_t{77}, "", "33333333P", "", "", "", int32_t{0}, "", "", "", "", "", "", "0", "", "0", "0", "", 0.0f}},
        {"99999999R",
         {int32_t{0}, "", "", "", "", "", int32_t{0}, "", "", "", "", "", "", "", "", "", "0", "", 0.0f}},
    };
    for (const Caso& c : casos) {
        vb::Variant b;
        svr_.CargarTerceroDec(15, c.dni, b);
        Comparar(b, c.esperadas, c.dni);
    }
}

// The parties of each role as stored (untrimmed), with whom their taxpayer key names.
TEST_F(BuffersDeParte, LasPartesDeCadaRol) {
    vb::Variant sp, tr;
    svr_.CargarTablasMemoria(15, sp, tr);
    ASSERT_TRUE(sp.isArray());
    ASSERT_EQ(sp.UBound(2), 1);
    Comparar(sp,
             {int32_t{3}, int32_t{9}, "X", "11111111H", "ÑANDÚ ÓSCAR", "CL", " MAYOR ÈÇ ", int32_t{31}, "C", "E1",
              "2ª", "IZQ", "E", "FRANCIA", int16_t{48}, "BIZKAIA", int32_t{48007}, int16_t{20}, "BILBO", 37.5f,
              "11111111H", " ÑÚÑEZ ÁLVAREZ "},
             "subject 3", 0);
    Comparar(sp,
             {int32_t{5}, int32_t{77}, "", "33333333P", "", "", "", int32_t{0}, "", "", "", "", "", "", int16_t{0},
              "", int32_t{0}, int16_t{0}, "", 0.0f, "", ""},
             "subject of Nulls", 1);
    ASSERT_TRUE(tr.isArray());
    ASSERT_EQ(tr.UBound(2), 0);
    Comparar(tr,
             {int32_t{1}, int32_t{11}, "O", "22222222J", "URKIA", "PZ", "ZUBI", int32_t{4}, "A", "E3", "1", "D", "N",
              "ESPAÑA", int16_t{1}, "ARABA", int32_t{1005}, int16_t{59}, "GASTEIZ", 62.5f, "22222222J", ""},
             "transferor 1", 0);
}

}  // namespace
