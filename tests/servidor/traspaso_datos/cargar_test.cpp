// The loaders of the data copy: an earlier installation's tables into (column, row) buffers.
#include <gtest/gtest.h>

#include "Anterior.h"
#include "ConsultasTraspaso.h"
#include "Registros.h"
#include "cDatosGeneral.h"
#include "comun/BasesPrueba.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace {

namespace Q = consultas_traspaso;
using Cargador = void (svr::cDatosGeneral::*)(const std::string&, vb::Variant&);

// One loader under test: its method, the SELECT it is given, and the buffer shape it must return.
struct Caso {
    const char* nombre;
    Cargador cargar;
    const std::string& consulta;
    int32_t columnas;
    int32_t filas;  // of the prepared earlier database
};

const Caso kCasos[] = {
    {"CargarComunDecla", &svr::cDatosGeneral::CargarComunDecla, Q::kComunDecla, SvrQuelva::vBufferComunDeclaTraspaso::Ultimo + 1, 4},
    {"Cargar60xDecla", &svr::cDatosGeneral::Cargar60xDecla, Q::k60xDecla, SvrQuelva::vBuffer60xDeclaTraspaso::Ultimo + 1, 3},
    {"Cargar620Decla", &svr::cDatosGeneral::Cargar620Decla, Q::k620Decla, SvrQuelva::vBuffer620DeclaTraspaso::Ultimo + 1, 1},
    {"CargarTerceros", &svr::cDatosGeneral::CargarTerceros, Q::kTerceros, SvrQuelva::vBufferTercerosTraspaso::Ultimo + 1, 5},
    {"CargarPresentadores", &svr::cDatosGeneral::CargarPresentadores, Q::kPresentadores, SvrQuelva::vBufferPresentadoresTraspaso::Ultimo + 1, 2},
    {"CargarContribuyentes", &svr::cDatosGeneral::CargarContribuyentes, Q::kContribuyentes, SvrQuelva::vBufferContribuyentesTraspaso::Ultimo + 1, 3},
};

// The rows of a query as the engine gives them, read straight through the connection.
std::vector<std::vector<vb::Variant>> Directo(const std::string& ruta, const std::string& sql) {
    // Expected values come from the engine without any loader: every field of every row, in the
    // query's column order, which is also the buffer's column order. Closing at the end leaves the
    // connection shut again for the next loader.
    svr::Conexion().InicializaBD(ruta);
    auto rs = svr::Conexion().openRecordset(sql, 0);
    std::vector<std::vector<vb::Variant>> filas;
    for (; !rs->Eof(); rs->MoveNext()) {
        std::vector<vb::Variant> fila;
        for (int32_t c = 0; c < rs->Fields().Count(); ++c) fila.push_back(rs->Fields(c).Value());
        filas.push_back(std::move(fila));
    }
    rs->Close();
    svr::Conexion().Cerrar();
    return filas;
}

// Buffers are indexed (column, row), both from 0. Dimension 1 has one entry per column and
// dimension 2 one per row.
void Dimensiones(const vb::Variant& v, int32_t columnas, int32_t filas) {
    ASSERT_EQ(v.dims(), 2);
    EXPECT_EQ(v.LBound(1), 0);
    EXPECT_EQ(v.UBound(1), columnas - 1);
    EXPECT_EQ(v.LBound(2), 0);
    EXPECT_EQ(v.UBound(2), filas - 1);
}

class CargaTraspaso : public ::testing::Test {
protected:
    // bases_ is declared before anterior_, so the temporary folder exists before the earlier
    // database is copied into it. general_ reads from that copy.
    CargaTraspaso() : anterior_(bases_) { general_.mdbname(anterior_.Ruta()); }

    BasesPrueba bases_;
    BaseAnterior anterior_;
    svr::cDatosGeneral general_;
};

TEST_F(CargaTraspaso, EveryRowOfEachTableWithItsValuesAsTheEngineGivesThem) {
    anterior::Declaraciones(anterior_);
    anterior::Terceros(anterior_);
    anterior::Presentadores(anterior_);
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.nombre);
        // A scalar string that the loader must replace with a two-dimensional array.
        vb::Variant buffer = "what the caller held";
        (general_.*caso.cargar)(caso.consulta, buffer);
        Dimensiones(buffer, caso.columnas, caso.filas);
        const auto esperado = Directo(anterior_.Ruta(), caso.consulta);
        ASSERT_EQ(static_cast<int32_t>(esperado.size()), caso.filas);
        for (int32_t f = 0; f < caso.filas; ++f)
            for (int32_t c = 0; c < caso.columnas; ++c)
                EXPECT_TRUE(buffer(c, f) == esperado[f][c]) << "column " << c << " row " << f;
    }
}

TEST_F(CargaTraspaso, NumbersStayNumbersAndAMissingValueStaysNull) {
    namespace X = SvrQuelva::vBuffer60xDeclaTraspaso;
    // Only four columns are given, so every other column of the row is stored as NULL.
    anterior_.Ejecutar(
        "INSERT INTO T04_60XDECLA (T04_CSDE, T04_CODCON, T04_CODMUN, T04_PORRED) VALUES (7, 'PG2', 300, 2.5)");
    vb::Variant buffer;
    general_.Cargar60xDecla(Q::k60xDecla, buffer);
    // The key must arrive as a number, not as its text.
    EXPECT_TRUE(buffer(X::CSDE, 0).isNumber());
    EXPECT_EQ(vb::CLng(buffer(X::CSDE, 0)), 7);
    EXPECT_EQ(vb::CStr(buffer(X::CODCON, 0)), "PG2");
    EXPECT_EQ(vb::CLng(buffer(X::CODMUN, 0)), 300);
    EXPECT_EQ(vb::CDbl(buffer(X::PORRED, 0)), 2.5);
    // Columns never written come back Null, not Empty and not zero.
    EXPECT_TRUE(buffer(X::TIPODOC, 0).isNull());
    EXPECT_TRUE(buffer(X::VALORD, 0).isNull());
}

TEST_F(CargaTraspaso, AnEmptyTableGivesOneRowOfEmptyEntries) {
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.nombre);
        // A buffer that is already shaped and holds 5 at (0, 0), to show that the loader replaces
        // both the shape and the contents.
        vb::Variant buffer = vb::Variant::Array(0, 3, 0, 9);
        buffer(0, 0) = 5;
        (general_.*caso.cargar)(caso.consulta, buffer);
        Dimensiones(buffer, caso.columnas, 1);
        // With no rows the loader still returns one row, with every entry Empty rather than Null.
        for (int32_t c = 0; c < caso.columnas; ++c) EXPECT_TRUE(buffer(c, 0).isEmpty()) << c;
    }
}

// Parties of an earlier database easily pass 32,767 rows.
TEST_F(CargaTraspaso, MoreRowsThanASixteenBitNumberHolds) {
    // Above 32,767, the largest signed 16-bit value, so a row count or index kept in 16 bits would
    // overflow.
    constexpr int32_t kFilas = 40000;
    anterior_.Ejecutar(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kFilas) +
        ") INSERT INTO T06_TERCEROS (T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO, T06_DNIT) "
        "SELECT i, 'S', 1, i, 'D' || i FROM n");
    vb::Variant buffer;
    general_.CargarTerceros(Q::kTerceros, buffer);
    // The parties buffer is 22 columns wide.
    Dimensiones(buffer, 22, kFilas);
    // Column 0 holds the declaration key and column 5 the party's DNI, both derived from i, so the
    // last row must carry 40,000.
    EXPECT_EQ(vb::CLng(buffer(0, kFilas - 1)), kFilas);
    EXPECT_EQ(vb::CStr(buffer(5, kFilas - 1)), "D40000");
}

// A statement the engine refuses leaves no result set: the loader raises, and the earlier
// database is not left open and locked.
TEST_F(CargaTraspaso, AStatementTheEngineRefusesRaisesAndReleasesTheDatabase) {
    vb::Variant buffer;
    try {
        general_.CargarComunDecla("SELECT T03_CSDE FROM NO_EXISTE", buffer);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::ObjectVariableNotSet);
    }
    EXPECT_FALSE(svr::Conexion().BaseDatos());
    // Taking the write lock on a fresh connection shows that no other connection kept the file
    // locked.
    EXPECT_NO_THROW(Sqlite(anterior_.Ruta(), true).Ejecutar("BEGIN IMMEDIATE; ROLLBACK"));
}

}  // namespace
