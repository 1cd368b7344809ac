// The party service on a copy of the user database.
#include <gtest/gtest.h>

#include "Registros.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "cTerceroSvr.h"
#include "comun/BasesPrueba.h"
#include "comun/Errores.h"
#include "comun/Partes.h"
#include "comun/Sqlite.h"
#include "vb/Conversion.h"

namespace {

using partes::Contadores;
using partes::ContribuyenteDirecto;
using partes::Tercero;
namespace T = SvrQuelva::vBufferTercero;
namespace L = SvrQuelva::vBufferResultadoSP;
namespace C = SvrQuelva::vBufferContribuyente;
namespace D = SvrQuelva::vBufferTerceroDec;
namespace V = SvrQuelva::vBufferValidacionTercero;
namespace LT = SvrQuelva::vBufferListaTerceros;

class Servicio : public ::testing::Test {
protected:
    // Member initialisers run in declaration order, so bases_ already exists when archivo_ opens
    // its Mod file; the service is then pointed at that same file, so every assertion reads
    // exactly what the service wrote.
    Servicio() : archivo_(bases_.Mod(), true) { svr_.mdbname(bases_.Mod()); }

    BasesPrueba bases_;
    Sqlite archivo_;
    svr::cTerceroSvr svr_;
};

TEST_F(Servicio, InsertarSubeElContadorDelRol) {
    struct Caso {
        const char* rol;
        const char* contadores;
    };
    // ContribuyenteDirecto stores taxpayer 9 with counters 3 and 1. A party with role S raises the
    // first counter (3/1 to 4/1), while T and any other role, such as X, raise the second (3/1 to
    // 3/2). Each case builds its own databases so that the counts do not add up across cases.
    for (const Caso& c : {Caso{"S", "4/1"}, Caso{"T", "3/2"}, Caso{"X", "3/2"}}) {
        BasesPrueba bases;
        Sqlite f(bases.Mod(), true);
        ContribuyenteDirecto(f, 9, "12345678Z", 3, 1);
        const auto antes = f.Filas("Select * From T02_CONTRIBUYENTES");
        svr::cTerceroSvr svr;
        svr.mdbname(bases.Mod());
        EXPECT_TRUE(svr.InsertarTercero(Tercero(15, c.rol, 1, 9, "12345678Z")));
        EXPECT_EQ(Contadores(f, 9), c.contadores) << c.rol;
        auto despues = f.Filas("Select * From T02_CONTRIBUYENTES");
        // The counters change, but these first 18 columns of the taxpayer row must come through
        // the insert unchanged.
        for (size_t k = 0; k < 18; ++k) EXPECT_EQ(despues[0][k], antes[0][k]) << "column " << k;
        EXPECT_EQ(f.Valor("Select count(*) From T06_TERCEROS Where T06_CSDE = 15"), "1");
    }
}

TEST_F(Servicio, ParteSinContribuyenteSeGuardaSinContar) {
    ContribuyenteDirecto(archivo_, 9, "12345678Z", 3, 1);
    // Taxpayer key 0, and key 77, which names no stored taxpayer, still store the party row, but
    // leave taxpayer 9 at 3/1.
    EXPECT_TRUE(svr_.InsertarTercero(Tercero(15, "S", 1, 0, "11111111H")));
    EXPECT_TRUE(svr_.InsertarTercero(Tercero(15, "S", 2, 77, "22222222J")));
    EXPECT_EQ(archivo_.Cuenta("T06_TERCEROS"), 2);
    EXPECT_EQ(Contadores(archivo_, 9), "3/1");
}

// A row that is not stored counts nothing and answers False.
TEST_F(Servicio, FilaNoGuardadaNoCuenta) {
    ContribuyenteDirecto(archivo_, 9, "12345678Z", 3, 1);
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "S", 1, 9, "12345678Z")));
    struct Caso {
        const char* que;
        vb::Variant tercero;
    };
    const Caso casos[] = {
        {"same keys again", Tercero(15, "S", 1, 9, "12345678Z")},
        {"declaration 0", Tercero(0, "S", 1, 9, "12345678Z")},
        {"party number 0", Tercero(15, "S", 0, 9, "12345678Z")},
    };
    // A repeat of the stored keys, or a zero declaration or party number, is refused with False.
    // Neither the table (one row) nor the counter (4/1, from the first insert only) moves.
    for (const auto& c : casos) EXPECT_FALSE(svr_.InsertarTercero(c.tercero)) << c.que;
    EXPECT_EQ(archivo_.Cuenta("T06_TERCEROS"), 1);
    EXPECT_EQ(Contadores(archivo_, 9), "4/1");
}

// The party row and its counter go together: when the counter cannot be written, the row is
// not left behind either, and the file is free at once.
TEST_F(Servicio, ContadorQueFallaSeLlevaLaFila) {
    ContribuyenteDirecto(archivo_, 9, "12345678Z", 3, 1);
    // The trigger aborts every update of the taxpayer table, so writing the counter fails after
    // the party row has been inserted.
    archivo_.Ejecutar("CREATE TRIGGER no_cambiar BEFORE UPDATE ON T02_CONTRIBUYENTES "
                      "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // ErrorDe gives the number of the error raised inside the call; any non-zero number passes.
    // The next three checks show that the insert was undone and that the file is not left held.
    EXPECT_NE(ErrorDe([&] { svr_.InsertarTercero(Tercero(15, "S", 1, 9, "12345678Z")); }), 0);
    EXPECT_TRUE(archivo_.PuedeEscribir());
    EXPECT_EQ(archivo_.Cuenta("T06_TERCEROS"), 0);
    EXPECT_EQ(Contadores(archivo_, 9), "3/1");
}

TEST_F(Servicio, TraspasoGuardaLaFilaConSusClavesSinContar) {
    ContribuyenteDirecto(archivo_, 9, "12345678Z", 3, 1);
    // Two-dimensional buffer: the first index is the field (0 to T::Ultimo) and the second is the
    // row (0 to 3).
    vb::Variant filas = vb::Variant::Array(0, T::Ultimo, 0, 3);
    for (int32_t i = 0; i <= 3; ++i) {
        vb::Variant t = Tercero(40 + i, "T", 5 + i, 9, "12345678Z");
        for (int32_t k = 0; k <= T::Ultimo; ++k) filas(k, i) = t(k);
    }
    // Only row 2 of the buffer is stored: declaration 40+2=42, role T, party 5+2=7, taxpayer 9. In
    // this mode the counters stay at 3/1.
    EXPECT_TRUE(svr_.InsertarTercero(filas, true, 2));
    EXPECT_EQ(archivo_.Filas("Select T06_CSDE, T06_CLAVEST, T06_CST, T06_CSCO From T06_TERCEROS"),
              (std::vector<Sqlite::Fila>{{"42", "T", "7", "9"}}));
    EXPECT_EQ(Contadores(archivo_, 9), "3/1");
}

TEST_F(Servicio, ValoresDeLaFilaGuardada) {
    vb::Variant t = Tercero(15, "T", 1, 0, "D'ARTAGNA", 33.5);
    t(T::NUMEROT) = "12 bis";
    t(T::CODPROVT) = "01";
    t(T::CODPOST) = "01005";
    t(T::CODMUN) = "";
    ASSERT_TRUE(svr_.InsertarTercero(t));
    // The quote in the name is stored as given. Numeric columns keep the leading number of the
    // text: "12 bis" becomes 12, "01" becomes 1, "01005" becomes 1005 and the empty text becomes
    // 0. The empty letter is stored as a single blank.
    EXPECT_EQ(archivo_.Filas("Select T06_DNIT, T06_NUMEROT, T06_LETRAT, T06_CODPROVT, T06_CODPOST, "
                             "T06_CODMUN, T06_PPARTI From T06_TERCEROS"),
              (std::vector<Sqlite::Fila>{{"D'ARTAGNA", "12", " ", "1", "1005", "0", "33.5"}}));
    t(T::CST) = "uno";
    // A party number that is not numeric raises error 13 instead of returning False.
    EXPECT_EQ(ErrorDe([&] { svr_.InsertarTercero(t); }), 13);
}

TEST_F(Servicio, ListasDeLaDeclaracionPorRol) {
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "S", 2, 0, "22222222J")));
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "S", 1, 0, "11111111H")));
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(16, "T", 1, 0, "12345678Z")));
    vb::Variant sp, tr = "as passed";
    // Only declaration 15 is read: its two subjects go to sp, ordered by party number, so
    // 11111111H comes first although it was inserted second. With no transferors, tr is left as
    // the caller gave it.
    svr_.CargarTablasMemoria(15, sp, tr);
    ASSERT_TRUE(sp.isArray());
    EXPECT_EQ(sp.UBound(1), L::Ultimo);
    EXPECT_EQ(sp.UBound(2), 1);
    EXPECT_EQ(vb::CLng(sp(L::CST, 0)), 1);
    EXPECT_EQ(vb::CStr(sp(L::DNIT, 0)), "11111111H");
    EXPECT_EQ(vb::CStr(sp(L::DNIT, 1)), "22222222J");
    // Cells as stored, but an empty letter, stored as one blank, is the empty text.
    EXPECT_EQ(vb::CStr(sp(L::LETRAT, 0)), "");
    EXPECT_EQ(vb::CStr(sp(L::NOMBRET, 0)), "NOMBRE 11111111H");
    EXPECT_EQ(vb::CLng(sp(L::CODMUN, 0)), 69);
    EXPECT_EQ(vb::CDbl(sp(L::PPARTI, 0)), 50);
    EXPECT_EQ(vb::CStr(tr), "as passed");

    vb::Variant sp16 = 5, tr16;
    svr_.CargarTablasMemoria(16, sp16, tr16);
    // Declaration 16 has only a transferor, so sp16 keeps its value 5 and tr16 gets a single row.
    EXPECT_EQ(vb::CLng(sp16), 5);
    EXPECT_EQ(tr16.UBound(2), 0);
    EXPECT_EQ(vb::CStr(tr16(L::DNIT, 0)), "12345678Z");

    // A declaration key below 1 gives no query to run: that is the error that rises.
    vb::Variant sp0 = 1, tr0 = 2;
    EXPECT_EQ(ErrorDe([&] { svr_.CargarTablasMemoria(0, sp0, tr0); }), 91);
    // Neither output was touched, so 1 + 2 still gives 3.
    EXPECT_EQ(vb::CLng(sp0) + vb::CLng(tr0), 3);
    EXPECT_TRUE(archivo_.PuedeEscribir());
}

TEST_F(Servicio, BusquedaDeTercerosConOrdenOpcional) {
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "S", 1, 0, "22222222J", 60)));
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "T", 1, 0, "11111111H", 40)));
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "T", 2, 0, "12345678Z", 60)));
    // A four-cell search filter: cell 1 holds the identity text and cell 3 the share, with 0 in
    // cell 3 filtering on nothing.
    auto filtro = [](const char* dni, const vb::Variant& parte) {
        vb::Variant f = vb::Variant::Array(0, 3);
        f(0) = "";
        f(1) = dni;
        f(2) = "";
        f(3) = parte;
        return f;
    };
    auto dnis = [](const vb::Variant& lista) {
        std::string r;
        for (int32_t f = 0; f <= lista.UBound(2); ++f) r += vb::CStr(lista(LT::DNIT, f)) + ";";
        return r;
    };
    vb::Variant lista;
    // Missing: subjects liable first, each role by number. Given as 0: role descending.
    EXPECT_TRUE(svr_.dameResultadoBusqueda(filtro("", 0), lista, 15));
    EXPECT_EQ(dnis(lista), "22222222J;11111111H;12345678Z;");
    const vb::Variant cero = int16_t{0};
    EXPECT_TRUE(svr_.dameResultadoBusqueda(filtro("", 0), lista, 15, &cero));
    EXPECT_EQ(vb::CStr(lista(LT::CLAVEST, 0)), "T");
    EXPECT_EQ(vb::CStr(lista(LT::CLAVEST, 2)), "S");
    const vb::Variant dni = int16_t{1};
    // Both 11111111H and 12345678Z hold a 1, but the share of 11111111H is 40, not 60, so only
    // 12345678Z remains.
    EXPECT_TRUE(svr_.dameResultadoBusqueda(filtro("1", 60), lista, 15, &dni));
    EXPECT_EQ(dnis(lista), "12345678Z;");
    EXPECT_EQ(vb::CDbl(lista(LT::PPARTI, 0)), 60);
    EXPECT_EQ(vb::CStr(lista(LT::NOMBRET, 0)), "NOMBRE 12345678Z");

    // With no match the answer is False, and the list becomes one row, as wide as a real result,
    // of empty cells.
    EXPECT_FALSE(svr_.dameResultadoBusqueda(filtro("9", 0), lista, 15));
    EXPECT_EQ(lista.UBound(1), LT::Ultimo);
    EXPECT_EQ(lista.UBound(2), 0);
    for (int32_t c = 0; c <= LT::Ultimo; ++c) EXPECT_TRUE(lista(c, 0).isEmpty());
}

TEST_F(Servicio, ExisteYNumeroDeTerceros) {
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "S", 1, 0, "22222222J")));
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "T", 1, 0, "11111111H")));
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "T", 2, 0, "12345678Z")));
    // ExisteTercero takes a two-cell array of declaration key and identity number. A different
    // declaration, key 0 or an empty number all answer False.
    auto existe = [&](int32_t csde, const char* dni) {
        vb::Variant b = vb::Variant::Array(0, 1);
        b(0) = csde;
        b(1) = dni;
        return svr_.ExisteTercero(b);
    };
    EXPECT_TRUE(existe(15, "22222222J"));
    EXPECT_TRUE(existe(15, "11111111H"));
    EXPECT_FALSE(existe(16, "11111111H"));
    EXPECT_FALSE(existe(0, "11111111H"));
    EXPECT_FALSE(existe(15, ""));
    // The count is per declaration and role. Declaration 0 counts 0.
    EXPECT_EQ(svr_.NumeroTerceros(15, "T"), 2);
    EXPECT_EQ(svr_.NumeroTerceros(15, "S"), 1);
    EXPECT_EQ(svr_.NumeroTerceros(0, "T"), 0);
}

TEST_F(Servicio, CargarTerceroDelPadron) {
    ContribuyenteDirecto(archivo_, 9, "12345678Z", 3, 1);
    vb::Variant b = "as passed";
    // An unknown or empty number answers False and leaves the buffer as it was.
    EXPECT_FALSE(svr_.CargarTercero("99999999R", b));
    EXPECT_FALSE(svr_.CargarTercero("", b));
    EXPECT_EQ(vb::CStr(b), "as passed");
    ASSERT_TRUE(svr_.CargarTercero("12345678Z", b));
    EXPECT_EQ(b.UBound(), C::UltimoTercero);
    EXPECT_EQ(vb::CLng(b(C::CSCO)), 9);
    // Key and street number come back as Long values, not as text.
    EXPECT_EQ(b(C::CSCO).type(), vb::VarType::Long);
    EXPECT_EQ(vb::CStr(b(C::NOMBREC)), "CONTRIBUYENTE 9");
    EXPECT_EQ(b(C::NUMEROC).type(), vb::VarType::Long);
    EXPECT_EQ(vb::CLng(b(C::NUMEROC)), 4);
    // Untrimmed: the blank stored for an empty staircase comes as it is.
    EXPECT_EQ(vb::CStr(b(C::ESCALERAC)), " ");
    EXPECT_EQ(vb::CStr(b(C::CODPROVC)), "20");
    EXPECT_EQ(vb::CStr(b(C::CODPOSC)), "20005");
    EXPECT_EQ(vb::CStr(b(C::CODMUNC)), "69");
    EXPECT_EQ(vb::CStr(b(C::NOMMUNC)), "PUEBLO");
}

// Of taxpayers sharing an identity number, the lowest key answers.
TEST_F(Servicio, NumeroRepetidoDaLaClaveMenor) {
    // Two taxpayers share one identity number. Key 5 is inserted after key 12, yet it is the one
    // read, with its own letter Y.
    ContribuyenteDirecto(archivo_, 12, "12345678Z", 0, 0, "X");
    ContribuyenteDirecto(archivo_, 5, "12345678Z", 0, 0, "Y");
    vb::Variant b;
    ASSERT_TRUE(svr_.CargarTercero("12345678Z", b));
    EXPECT_EQ(vb::CLng(b(C::CSCO)), 5);
    EXPECT_EQ(vb::CStr(b(C::LETRAC)), "Y");

    // Inserting that number again adds no row and returns the lowest key, 5.
    EXPECT_EQ(svr_.InsertarContribuyente(partes::Contribuyente(0, "12345678Z", "OTRO")), 5);
    EXPECT_EQ(archivo_.Cuenta("T02_CONTRIBUYENTES"), 2);
}

TEST_F(Servicio, InsertarContribuyente) {
    const int32_t csco = svr_.InsertarContribuyente(partes::Contribuyente(0, "11111111H", "NUEVO", 2, 1));
    EXPECT_GT(csco, 0);
    // The new taxpayer keeps the counters it was given, 2 and 1.
    EXPECT_EQ(Contadores(archivo_, csco), "2/1");
    EXPECT_EQ(archivo_.Valor("Select T02_NOMBREC From T02_CONTRIBUYENTES Where T02_CSCO = " +
                             std::to_string(csco)),
              "NUEVO");
    // The number is in the register: nothing is inserted, the stored key answers.
    EXPECT_EQ(svr_.InsertarContribuyente(partes::Contribuyente(0, "11111111H", "OTRO")), csco);
    // An empty identity number returns 0 and stores nothing, so the table still holds one row.
    EXPECT_EQ(svr_.InsertarContribuyente(partes::Contribuyente(0, "", "SIN NUMERO")), 0);
    EXPECT_EQ(archivo_.Cuenta("T02_CONTRIBUYENTES"), 1);
}

TEST_F(Servicio, ModificarContribuyenteSoloConSuNumero) {
    ContribuyenteDirecto(archivo_, 9, "12345678Z", 3, 1);
    const auto antes = archivo_.Filas("Select * From T02_CONTRIBUYENTES");
    vb::Variant otro = partes::Contribuyente(9, "11111111H", "OTRO NOMBRE");
    // Key 9 paired with a different identity number changes nothing in the row.
    svr_.ModificarContribuyente(otro);
    EXPECT_EQ(archivo_.Filas("Select * From T02_CONTRIBUYENTES"), antes);

    vb::Variant mismo = partes::Contribuyente(9, "12345678Z", "NUEVO NOMBRE", 50, 50);
    mismo(C::NUMEROC) = "8";
    svr_.ModificarContribuyente(mismo);
    // The name and the street number (text "8", stored as 8) are updated. The other columns keep
    // what ContribuyenteDirecto stored.
    EXPECT_EQ(archivo_.Filas("Select T02_CSCO, T02_NOMBREC, T02_VIAC, T02_NUMEROC, T02_LETRAC, "
                             "T02_MANOC, T02_CODPOSC, T02_NOMPROVC From T02_CONTRIBUYENTES"),
              (std::vector<Sqlite::Fila>{{"9", "NUEVO NOMBRE", "CL", "8", "", "A", "20001", ""}}));
    // Counters given in the buffer (50 and 50) are not written: they stay 3/1.
    EXPECT_EQ(Contadores(archivo_, 9), "3/1");

    // An unknown key does not insert a new row.
    svr_.ModificarContribuyente(partes::Contribuyente(44, "12345678Z", "NADIE"));
    EXPECT_EQ(archivo_.Cuenta("T02_CONTRIBUYENTES"), 1);
}

TEST_F(Servicio, CargarTerceroDeLaDeclaracion) {
    ASSERT_TRUE(svr_.InsertarTercero(Tercero(15, "T", 1, 9, "11111111H", 25.5)));
    vb::Variant b;
    svr_.CargarTerceroDec(15, "11111111H", b);
    ASSERT_EQ(b.UBound(), D::Ultimo);
    EXPECT_EQ(vb::CLng(b(D::CSCO)), 9);
    EXPECT_EQ(vb::CStr(b(D::NOMBRET)), "NOMBRE 11111111H");
    EXPECT_EQ(vb::CStr(b(D::LETRAT)), "");  // trimmed
    EXPECT_EQ(vb::CStr(b(D::CODMUN)), "69");
    // The share comes back as Single, and the letter, stored as one blank, comes back trimmed to
    // empty.
    EXPECT_EQ(b(D::PPARTI).type(), vb::VarType::Single);
    EXPECT_EQ(vb::CSng(b(D::PPARTI)), 25.5f);

    // Not a party of that declaration: the cleared record.
    svr_.CargarTerceroDec(15, "22222222J", b);
    // For a number that is not a party of declaration 15, numeric fields read 0, the municipality
    // code reads "0" and every other field is empty.
    for (int32_t k = 0; k <= D::Ultimo; ++k) {
        if (k == D::CSCO || k == D::NUMEROT || k == D::PPARTI)
            EXPECT_EQ(vb::CDbl(b(k)), 0) << k;
        else if (k == D::CODMUN)
            EXPECT_EQ(vb::CStr(b(k)), "0");
        else
            EXPECT_EQ(vb::CStr(b(k)), "") << k;
    }
    // No declaration key: nothing is read, the number asked comes back.
    svr_.CargarTerceroDec(0, "11111111H", b);
    EXPECT_EQ(vb::CStr(b(D::DNIT)), "11111111H");
    EXPECT_EQ(vb::CStr(b(D::NOMBRET)), "");
}

// No database name is ever set, so validation works on the buffer alone.
TEST(ServicioSinBase, ValidarNoAbreNingunaBase) {
    SvrOrbeLib::RegistrarClases();
    svr::cTerceroSvr svr;
    vb::Variant b = vb::Variant::Array(0, V::Ultimo);
    b(V::CLAVEST) = "S";
    b(V::TIPODNI) = "O";
    b(V::DNIT) = "12345678Z";
    b(V::NOMBRET) = "GARCIA";
    b(V::DOMICILIOT) = "MAYOR";
    b(V::TIPODOMI) = "N";
    b(V::PAIS) = "";
    b(V::CODPROVT) = "20";
    b(V::CODPOST) = "20001";
    b(V::NOMPROVT) = "";
    b(V::NOMMUN) = "";
    b(V::CODMUN) = "69";
    b(V::PPARTI) = 100.0;
    // A complete record answers 0. An empty municipality code answers 13, while a non-numeric
    // share raises error 13 instead of returning it.
    EXPECT_EQ(svr.ValidarDatosTercero(b), 0);
    b(V::CODMUN) = "";
    EXPECT_EQ(svr.ValidarDatosTercero(b), 13);
    b(V::PPARTI) = "mucho";
    EXPECT_EQ(ErrorDe([&] { svr.ValidarDatosTercero(b); }), 13);
}

}  // namespace
