// What the party service hands the program of a stored party or taxpayer, entry by entry: the
// program reads each entry at its place and by its kind (a Long and an Integer are not the same to
// it). Every column of the stored rows holds a value of its own, so that an entry taken from the
// wrong column or put at the wrong place shows; the rows of Nulls show what a Null is handed as.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Columnas.h"
#include "Registros.h"
#include "cT06.h"
#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/InsertarPorColumna.h"
#include "comun/Sqlite.h"
#include "vb/Conversion.h"

namespace {

using Entradas = std::vector<vb::Variant>;
using vb::VarType;
using Valores = std::map<std::string, vb::Variant>;

// The `cuantas` entries of a party from the place `primera` of its buffer on, each where its column
// of the party's table puts it: the value `valores` names for the column, else `vacio` of it.
template <class Vacio>
Entradas DeLaParte(int32_t primera, int32_t cuantas, const Valores& valores, Vacio vacio) {
    Entradas r(static_cast<size_t>(cuantas));
    for (const auto& c : svr::cT06::Columnas())
        if (c.posicion != svr::kSinPosicion && c.posicion >= primera && c.posicion - primera < cuantas) {
            const auto v = valores.find(c.columna.nombre);
            r[static_cast<size_t>(c.posicion - primera)] = v != valores.end() ? v->second : vacio(c);
        }
    return r;
}

// A party as its record hands it (CargarTerceroDec): a column not named holds the empty value of its
// member's kind.
Entradas ParteDeclarada(const Valores& valores) {
    namespace D = SvrQuelva::vBufferTerceroDec;
    return DeLaParte(D::Primera, D::Ultimo + 1, valores, [](const svr::ColumnaDe<svr::cT06>& c) {
        return std::visit([](auto m) { return vb::Variant(std::decay_t<decltype(svr::cT06().*m)>{}); }, c.miembro);
    });
}

// A party of a role's list as stored, with its taxpayer's identity number and name: a column not
// named holds what its Null reads as.
Entradas ParteDeLaLista(const Valores& valores, const char* dnic, const char* nombrec) {
    namespace L = SvrQuelva::vBufferResultadoSP;
    Entradas r = DeLaParte(L::Primera, L::DNIC, valores, [](const svr::ColumnaDe<svr::cT06>& c) { return c.columna.Nulo(); });
    r.emplace_back(dnic);
    r.emplace_back(nombrec);
    return r;
}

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
         ParteDeclarada({{"T06_CSCO", int32_t{9}}, {"T06_TIPODNI", "X"}, {"T06_DNIT", "11111111H"},
                         {"T06_NOMBRET", "ÑANDÚ ÓSCAR"}, {"T06_VIAT", "CL"}, {"T06_DOMICILIOT", "MAYOR ÈÇ"},
                         {"T06_NUMEROT", int32_t{31}}, {"T06_LETRAT", "C"}, {"T06_ESCALERAT", "E1"}, {"T06_PISOT", "2ª"},
                         {"T06_MANOT", "IZQ"}, {"T06_TIPODOMI", "E"}, {"T06_PAIS", "FRANCIA"}, {"T06_CODPROVT", "48"},
                         {"T06_NOMPROVT", "BIZKAIA"}, {"T06_CODPOST", "48007"}, {"T06_CODMUN", "20"},
                         {"T06_NOMMUN", "BILBO"}, {"T06_PPARTI", 37.5f}})},
        {"33333333P", ParteDeclarada({{"T06_CSCO", int32_t{77}}, {"T06_DNIT", "33333333P"}, {"T06_CODPROVT", "0"},
                                      {"T06_CODPOST", "0"}, {"T06_CODMUN", "0"}})},
        {"99999999R", ParteDeclarada({{"T06_CODMUN", "0"}})},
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
             ParteDeLaLista({{"T06_CST", int32_t{3}}, {"T06_CSCO", int32_t{9}}, {"T06_TIPODNI", "X"},
                             {"T06_DNIT", "11111111H"}, {"T06_NOMBRET", "ÑANDÚ ÓSCAR"}, {"T06_VIAT", "CL"},
                             {"T06_DOMICILIOT", " MAYOR ÈÇ "}, {"T06_NUMEROT", int32_t{31}}, {"T06_LETRAT", "C"},
                             {"T06_ESCALERAT", "E1"}, {"T06_PISOT", "2ª"}, {"T06_MANOT", "IZQ"}, {"T06_TIPODOMI", "E"},
                             {"T06_PAIS", "FRANCIA"}, {"T06_CODPROVT", int16_t{48}}, {"T06_NOMPROVT", "BIZKAIA"},
                             {"T06_CODPOST", int32_t{48007}}, {"T06_CODMUN", int16_t{20}}, {"T06_NOMMUN", "BILBO"},
                             {"T06_PPARTI", 37.5f}},
                            "11111111H", " ÑÚÑEZ ÁLVAREZ "),
             "subject 3", 0);
    Comparar(sp, ParteDeLaLista({{"T06_CST", int32_t{5}}, {"T06_CSCO", int32_t{77}}, {"T06_DNIT", "33333333P"}}, "", ""),
             "subject of Nulls", 1);
    ASSERT_TRUE(tr.isArray());
    ASSERT_EQ(tr.UBound(2), 0);
    Comparar(tr,
             ParteDeLaLista({{"T06_CST", int32_t{1}}, {"T06_CSCO", int32_t{11}}, {"T06_TIPODNI", "O"},
                             {"T06_DNIT", "22222222J"}, {"T06_NOMBRET", "URKIA"}, {"T06_VIAT", "PZ"},
                             {"T06_DOMICILIOT", "ZUBI"}, {"T06_NUMEROT", int32_t{4}}, {"T06_LETRAT", "A"},
                             {"T06_ESCALERAT", "E3"}, {"T06_PISOT", "1"}, {"T06_MANOT", "D"}, {"T06_TIPODOMI", "N"},
                             {"T06_PAIS", "ESPAÑA"}, {"T06_CODPROVT", int16_t{1}}, {"T06_NOMPROVT", "ARABA"},
                             {"T06_CODPOST", int32_t{1005}}, {"T06_CODMUN", int16_t{59}}, {"T06_NOMMUN", "GASTEIZ"},
                             {"T06_PPARTI", 62.5f}},
                            "22222222J", ""),
             "transferor 1", 0);
}

// A party stored by an earlier version, each of its texts but its keys and identity number in the
// form its column keeps an empty text (one blank): every way it is handed gives the empty text, as
// the box that shows it shows it.
TEST_F(BuffersDeParte, ATextStoredInItsEmptyFormIsHandedEmpty) {
    std::string columnas, valores;
    for (const auto& c : svr::cT06::Columnas()) {
        const std::string nombre = c.columna.nombre;
        columnas += (columnas.empty() ? "" : ", ") + nombre;
        std::string v = c.columna.EsTexto() ? c.columna.VacioSQL() : "0";
        if (nombre == "T06_CSDE") v = "16";
        if (nombre == "T06_CLAVEST") v = "'S'";
        if (nombre == "T06_CST") v = "1";
        if (nombre == "T06_CSCO") v = "9";
        if (nombre == "T06_DNIT") v = "'55555555K'";
        valores += (valores.empty() ? "" : ", ") + v;
    }
    archivo_.Ejecutar("INSERT INTO T06_TERCEROS (" + columnas + ") VALUES (" + valores + ")");
    ASSERT_EQ(archivo_.Valor("SELECT T06_NOMBRET FROM T06_TERCEROS WHERE T06_CSDE = 16"), " ");

    vb::Variant sp, tr;
    svr_.CargarTablasMemoria(16, sp, tr);
    Comparar(sp,
             ParteDeLaLista({{"T06_CST", int32_t{1}}, {"T06_CSCO", int32_t{9}}, {"T06_DNIT", "55555555K"}}, "11111111H",
                            " ÑÚÑEZ ÁLVAREZ "),
             "the list of its role", 0);
    vb::Variant b;
    svr_.CargarTerceroDec(16, "55555555K", b);
    Comparar(b,
             ParteDeclarada({{"T06_CSCO", int32_t{9}}, {"T06_DNIT", "55555555K"}, {"T06_CODPROVT", "0"},
                             {"T06_CODPOST", "0"}, {"T06_CODMUN", "0"}}),
             "the party");
}

}  // namespace
