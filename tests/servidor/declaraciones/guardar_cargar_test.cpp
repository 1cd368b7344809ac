// Saving and loading whole declarations through cDeclaSvr, on a copy of the user database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "Registros.h"
#include "cDeclaSvr.h"
#include "Columnas.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"
#include "comun/BasesPrueba.h"
#include "comun/Errores.h"
#include "comun/ServicioEnBases.h"
#include "comun/Sqlite.h"
#include "general.h"
#include "vb/Conversion.h"

namespace {

namespace D60 = SvrQuelva::vBufferDeclaracion60X;
namespace D620 = SvrQuelva::vBufferDeclaracion620;

// Pads a text with blanks to 50 bytes, one identification line; Linea("LINE1") is LINE1 followed
// by 45 blanks.
std::string Linea(const std::string& texto) { return texto + std::string(50 - texto.size(), ' '); }

// Each entry of a buffer the empty value of its record member's kind, the entries and kinds
// taken from the column tables: what a key without a row loads, and what a builder leaves.
template <class Fila>
void Vacios(vb::Variant& esperado) {
    // Every column with a buffer position gets a default-constructed value of its member's type.
    // std::visit over the member-pointer variant picks that type, so each entry has the kind a
    // load gives.
    for (const auto& c : Fila::Columnas())
        if (c.posicion != svr::kSinPosicion)
            std::visit([&](auto m) { esperado(c.posicion) = std::decay_t<decltype(std::declval<Fila>().*m)>{}; },
                       c.miembro);
}

vb::Variant Declaracion60X(int32_t csde) {
    // Entries 0..D60::Ultimo are first filled with the empty values of the common and 60X columns;
    // the named entries below then overwrite them.
    vb::Variant b = vb::Variant::Array(0, D60::Ultimo);
    Vacios<svr::cT03>(b);
    Vacios<svr::cT04>(b);
    b(D60::CSDE) = csde;
    b(D60::REFERENCIA) = "REF1";
    b(D60::CSPR) = 7;
    b(D60::MODELO) = "60A";
    b(D60::DNISP) = "12345678Z";
    b(D60::NOMBRESP) = "D'ARTAGNAN, CARLOS";
    b(D60::FECHADT) = 20240115;
    b(D60::TOTAL) = 150025.0;
    b(D60::MONEDA) = "E";
    b(D60::CODCON) = "PG2";
    b(D60::TIPODOC) = "1";
    b(D60::NOTFED) = "D'ARTAGNAN NOTARIO";
    b(D60::NUMPRO) = "1234";
    // Two 50-character lines, 100 characters in all.
    b(D60::IDENTIFICACION) = Linea("LINE1") + Linea("LINE2");
    // Province and municipality are filled here, but the save stores 0 for both, and they load
    // back as "" and 0.
    b(D60::CODPROV) = "020";
    b(D60::CODMUN) = "7";
    b(D60::REFCAT1) = "R1";
    b(D60::RECIBI1) = "C1";
    b(D60::REFCAT2) = "";
    b(D60::RECIBI2) = "";
    b(D60::REFCAT3) = "";
    b(D60::RECIBI3) = "";
    b(D60::VALORD) = 1000000.0;
    b(D60::EXENTO) = "";
    b(D60::NOSUJETO) = "";
    b(D60::BENEFICIO) = "ART. 5";
    b(D60::BASEI) = 1200000.0;
    // The float and double kinds here matter, because ComoEsperado compares kinds as well as
    // values.
    b(D60::PORRED) = 2.5f;
    b(D60::IMPRED) = 30000.0;
    b(D60::BASEL) = 1170000.0;
    b(D60::TIPOIMP) = 7.0f;
    b(D60::CUOTA) = 81900.0;
    b(D60::PORBON) = 0.25f;
    // A negative bonus amount is accepted.
    b(D60::IMPBON) = -5.0;
    return b;
}

vb::Variant Declaracion620(int32_t csde) {
    // Filled from the common and 620 column tables.
    vb::Variant b = vb::Variant::Array(0, D620::Ultimo);
    Vacios<svr::cT03>(b);
    Vacios<svr::cT05>(b);
    b(D620::CSDE) = csde;
    b(D620::REFERENCIA) = "COCHE";
    b(D620::CSPR) = 0;
    b(D620::MODELO) = "620";
    b(D620::DNISP) = "87654321X";
    b(D620::NOMBRESP) = "D'ARTAGNAN, ANA";
    b(D620::FECHADT) = 20240301;
    b(D620::TOTAL) = 24000.0;
    b(D620::MONEDA) = "E";
    b(D620::MARCA) = "SEAT IBIZA";
    b(D620::POTENCIA) = 12.5;
    b(D620::GASOLINA) = "X";
    b(D620::DIESEL) = "";
    // Written as int16_t so the kind matches what the load gives for the cylinder capacity.
    b(D620::CILINDRADA) = int16_t{1390};
    b(D620::NBASTIDOR) = "VSSZZZ6JZ9R123456";
    b(D620::NMATRICULA) = "1234ABC";
    b(D620::FECHAM) = 20150610;
    b(D620::ANOS) = int16_t{8};
    b(D620::PRECIOCV) = 500000.0;
    b(D620::EXENTO) = "";
    b(D620::BASEI) = 600000.0;
    b(D620::TIPOIMP) = 4.0;
    return b;
}

// Entry by entry, kind included.
void ComoEsperado(const vb::Variant& leido, const vb::Variant& esperado) {
    ASSERT_TRUE(leido.isArray());
    ASSERT_EQ(leido.LBound(), 0);
    ASSERT_EQ(leido.UBound(), esperado.UBound());
    // Compares with Variant ==, and the message prints each side's text and type code.
    for (int32_t i = 0; i <= esperado.UBound(); ++i)
        EXPECT_TRUE(leido(i) == esperado(i))
            << "entry " << i << ": '" << vb::CStr(leido(i)) << "' kind "
            << static_cast<int>(leido(i).type()) << ", expected '" << vb::CStr(esperado(i))
            << "' kind " << static_cast<int>(esperado(i).type());
}

// The fixture runs a cDeclaSvr against copies of the test databases, with helpers for the 60X and
// 620 calls.
class Declaraciones : public ServicioEnBases<svr::cDeclaSvr> {
protected:
    // Returns the key of the saved declaration; an unknown key gives 0 and key -1 gives -1 (see
    // ClaveSinParteComunNoGuardaNada).
    int32_t Guardar(const vb::Variant& b) { return svr_.GuardarDeclaracion60X(b); }
    vb::Variant Cargar(int32_t csde) {
        vb::Variant b;
        // The load fills b through its reference parameter.
        svr_.CargarDeclaracion60X(csde, b);
        return b;
    }
    vb::Variant Cargar620(int32_t csde) {
        vb::Variant b;
        svr_.CargarDeclaracion620(csde, b);
        return b;
    }
};

TEST_F(Declaraciones, NuevaTomaUnaClaveSobreTodasYUnaFilaPorParte) {
    // A row with key 500 of another model shows that a new key is taken above every declaration,
    // not only the 60X ones.
    Ejecutar(
        "INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_REFERENCIA, T03_CSPR, T03_MODELO, T03_DNISP, "
        "T03_NOMBRESP, T03_FECHADT, T03_TOTAL, T03_MONEDA) VALUES (500, 'VIEJA', 0, '620', ' ', "
        "' ', 0, 0, 'E')");
    // Key 0 asks for a new declaration.
    const int32_t clave = Guardar(Declaracion60X(0));
    EXPECT_GT(clave, 500);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 2);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 1);
    EXPECT_EQ(Valor("Select T04_CSDE From T04_60XDECLA"), std::to_string(clave));
    EXPECT_EQ(Valor("Select T03_MODELO From T03_COMUNDECLA Where T03_CSDE = " +
                    std::to_string(clave)),
              "60A");

    // Each new save takes a higher key than the previous one.
    EXPECT_GT(Guardar(Declaracion60X(0)), clave);
}

TEST_F(Declaraciones, GuardarOtraVezCambiaLasFilasEnSuSitio) {
    const int32_t clave = Guardar(Declaracion60X(0));
    vb::Variant cambio = Declaracion60X(clave);
    cambio(D60::REFERENCIA) = "REF2";
    cambio(D60::TOTAL) = 99.0;
    cambio(D60::NOTFED) = "OTRO";
    cambio(D60::CUOTA) = 1.0;
    // Saving under an existing key returns the same key and rewrites both rows, so the counts stay
    // at 1.
    EXPECT_EQ(Guardar(cambio), clave);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 1);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 1);

    // Each entry as saved, the emptied texts empty.
    vb::Variant esperado = cambio;
    // Both codes are stored as 0, so the province loads as "" and the municipality as byte 0.
    esperado(D60::CODPROV) = "";
    esperado(D60::CODMUN) = uint8_t{0};
    ComoEsperado(Cargar(clave), esperado);
}

TEST_F(Declaraciones, ApostrofoEnNombreYNotarioVuelveIgual) {
    const int32_t clave = Guardar(Declaracion60X(0));
    const vb::Variant b = Cargar(clave);
    EXPECT_EQ(b(D60::NOMBRESP).str(), "D'ARTAGNAN, CARLOS");
    EXPECT_EQ(b(D60::NOTFED).str(), "D'ARTAGNAN NOTARIO");
    // The stored text holds a single apostrophe; only the statement doubles it.
    EXPECT_EQ(Valor("Select T03_NOMBRESP From T03_COMUNDECLA"), "D'ARTAGNAN, CARLOS");
}

// Nothing is written under a key whose common part is not stored, and the answer says so.
TEST_F(Declaraciones, ClaveSinParteComunNoGuardaNada) {
    const int32_t clave = Guardar(Declaracion60X(0));
    struct Caso {
        int32_t clave;
        int32_t respuesta;
    };
    // clave + 1 and 999 have no common row and answer 0; -1 answers -1. Each case is tried with
    // both models.
    for (const Caso c : {Caso{clave + 1, 0}, Caso{999, 0}, Caso{-1, -1}}) {
        vb::Variant b = Declaracion60X(c.clave);
        b(D60::REFERENCIA) = "NUEVA";
        EXPECT_EQ(Guardar(b), c.respuesta) << c.clave;
        EXPECT_EQ(svr_.GuardarDeclaracion620(Declaracion620(c.clave)), c.respuesta) << c.clave;
    }
    // None of the refused saves added or changed a row.
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 1);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 1);
    EXPECT_EQ(Cuenta("T05_620DECLA"), 0);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA Where T03_REFERENCIA = 'NUEVA'"), 0);
}

TEST_F(Declaraciones, ProvinciaYMunicipioSeConviertenPeroSeGuardanCero) {
    const int32_t clave = Guardar(Declaracion60X(0));
    // Both are stored as 0, though the buffer held "020" and "7".
    EXPECT_EQ(Valor("Select T04_CODPROV || '/' || T04_CODMUN From T04_60XDECLA"), "0/0");
    const vb::Variant b = Cargar(clave);
    EXPECT_TRUE(b(D60::CODPROV) == vb::Variant(""));
    EXPECT_TRUE(b(D60::CODMUN) == vb::Variant(uint8_t{0}));
}

// A conversion that fails raises before any statement: no row, and the file is free.
TEST_F(Declaraciones, EntradaQueNoSeConvierteNoEscribeNada) {
    struct Caso {
        int32_t entrada;
        vb::Variant valor;
        int32_t error;
    };
    // CODMUN only takes 0..255, so "300" and "-1" overflow. 3e10 exceeds a 32-bit integer and 1e40
    // exceeds a float. "ABC" is not a number. Null is refused in any entry.
    const Caso casos[] = {
        {D60::CODMUN, "300", vb::err::Overflow},
        {D60::CODMUN, "-1", vb::err::Overflow},
        {D60::CODMUN, vb::Null, vb::err::InvalidUseOfNull},
        {D60::CODPROV, vb::Null, vb::err::InvalidUseOfNull},
        {D60::CSPR, "ABC", vb::err::TypeMismatch},
        {D60::FECHADT, 3e10, vb::err::Overflow},
        {D60::PORRED, 1e40, vb::err::Overflow},
        {D60::REFERENCIA, vb::Null, vb::err::InvalidUseOfNull},
        {D60::IMPBON, vb::Null, vb::err::InvalidUseOfNull},
    };
    for (const auto& c : casos) {
        vb::Variant b = Declaracion60X(0);
        b(c.entrada) = c.valor;
        EXPECT_EQ(ErrorDe([&] { Guardar(b); }), c.error) << "entry " << c.entrada;
    }
    vb::Variant corta = Declaracion60X(0);
    // Cuts the buffer to end just before IMPBON, so reading that entry goes out of range.
    corta.ReDimPreserve(0, D60::IMPBON - 1);
    EXPECT_EQ(ErrorDe([&] { Guardar(corta); }), vb::err::SubscriptOutOfRange);
    vb::Variant corta620 = Declaracion620(0);
    // Cuts the 620 buffer to end at BASEI, so reading TIPOIMP goes out of range.
    corta620.ReDimPreserve(0, D620::BASEI);
    EXPECT_EQ(ErrorDe([&] { svr_.GuardarDeclaracion620(corta620); }), vb::err::SubscriptOutOfRange);

    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 0);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 0);
    // A second connection can take the write lock at once, so no failed save left a transaction
    // open.
    EXPECT_TRUE(Sqlite(bases_.Mod(), true).PuedeEscribir());
}

// Numbers may come as text; fractions round half to even.
TEST_F(Declaraciones, NumerosEnTextoYRedondeo) {
    vb::Variant b = Declaracion60X(0);
    // "8.5" rounds to 8, half to even. CODMUN 7.5 would round to 8, but it is stored as 0 anyway.
    b(D60::CSPR) = "8.5";
    b(D60::FECHADT) = "20240115";
    b(D60::CODMUN) = 7.5;
    b(D60::TOTAL) = "150025";
    const int32_t clave = Guardar(b);
    const vb::Variant leido = Cargar(clave);
    EXPECT_TRUE(leido(D60::CSPR) == vb::Variant(int32_t{8}));
    EXPECT_TRUE(leido(D60::FECHADT) == vb::Variant(int32_t{20240115}));
    EXPECT_TRUE(leido(D60::TOTAL) == vb::Variant(150025.0));
}

TEST_F(Declaraciones, CargarClaveInexistente) {
    for (int32_t csde : {12345, 0, -3}) {
        // b starts as a text, not an array; the load replaces it with a full buffer.
        vb::Variant b = "lo que hubiera";
        svr_.CargarDeclaracion60X(csde, b);
        vb::Variant esperado = vb::Variant::Array(0, D60::Ultimo);
        Vacios<svr::cT03>(esperado);
        Vacios<svr::cT04>(esperado);
        // The requested key is echoed back even though no row exists.
        esperado(D60::CSDE) = csde;
        // The identification loads as 100 blanks, two empty lines, not as "".
        esperado(D60::IDENTIFICACION) = std::string(100, ' ');
        ComoEsperado(b, esperado);

        // The 620 target starts as a four-entry array and is replaced whole.
        vb::Variant v620 = vb::Variant::Array(0, 3);
        svr_.CargarDeclaracion620(csde, v620);
        vb::Variant esperado620 = vb::Variant::Array(0, D620::Ultimo);
        Vacios<svr::cT03>(esperado620);
        Vacios<svr::cT05>(esperado620);
        esperado620(D620::CSDE) = csde;
        ComoEsperado(v620, esperado620);
    }
}

TEST_F(Declaraciones, IdentificacionEnDosLineasYTextosVacios) {
    struct Caso {
        std::string guardada, cargada;
    };
    // Texts up to 100 characters are padded with blanks to 100 characters, while longer texts come
    // back unchanged.
    const Caso casos[] = {
        {Linea("LINE1") + Linea("LINE2"), Linea("LINE1") + Linea("LINE2")},
        {"", std::string(100, ' ')},
        {"FINCA", "FINCA" + std::string(95, ' ')},
        {"ÑANDÚ", "ÑANDÚ" + std::string(95, ' ')},  // filled by characters, not bytes
        // Longer than both lines: the save stores it, and it comes back as stored.
        {std::string(101, 'X'), std::string(101, 'X')},
        {std::string(150, 'Y'), std::string(150, 'Y')},
        {std::string(249, 'Z') + "Ñ", std::string(249, 'Z') + "Ñ"},
    };
    for (const auto& c : casos) {
        vb::Variant b = Declaracion60X(0);
        b(D60::IDENTIFICACION) = c.guardada;
        b(D60::REFERENCIA) = "";
        // Each case is saved as a new declaration (key 0) and loaded back by the returned key.
        const vb::Variant leido = Cargar(Guardar(b));
        EXPECT_EQ(leido(D60::IDENTIFICACION).str(), c.cargada);
        // An emptied text comes back empty, whatever form its column stores it in.
        EXPECT_EQ(leido(D60::REFERENCIA).str(), "");
    }
}

// A load that fails half-way raises, and the caller keeps its value.
TEST_F(Declaraciones, CargaQueFallaDejaElValorDelLlamante) {
    const int32_t clave = Guardar(Declaracion60X(0));
    // Drops the 60X table, so the load of the model part fails.
    Ejecutar("DROP TABLE T04_60XDECLA");
    vb::Variant destino = "antes";
    EXPECT_EQ(ErrorDe([&] { svr_.CargarDeclaracion60X(clave, destino); }), vb::err::ObjectVariableNotSet);
    // The caller's destination keeps its value after the failed load.
    EXPECT_TRUE(destino == vb::Variant("antes"));
    // The file's write lock is free after the failure.
    EXPECT_TRUE(Sqlite(bases_.Mod(), true).PuedeEscribir());
}

TEST_F(Declaraciones, Modelo620) {
    const int32_t clave = svr_.GuardarDeclaracion620(Declaracion620(0));
    ASSERT_GT(clave, 0);
    EXPECT_EQ(Cuenta("T03_COMUNDECLA"), 1);
    EXPECT_EQ(Cuenta("T05_620DECLA"), 1);
    EXPECT_EQ(Cuenta("T04_60XDECLA"), 0);

    vb::Variant cambio = Declaracion620(clave);
    cambio(D620::MARCA) = "SEAT LEON";
    // The cylinder capacity given as text is converted to int16 1598.
    cambio(D620::CILINDRADA) = "1598";
    cambio(D620::POTENCIA) = 13.25;
    EXPECT_EQ(svr_.GuardarDeclaracion620(cambio), clave);
    EXPECT_EQ(Cuenta("T05_620DECLA"), 1);

    // Each entry as saved, the emptied texts empty.
    vb::Variant esperado = cambio;
    esperado(D620::CILINDRADA) = int16_t{1598};
    ComoEsperado(Cargar620(clave), esperado);
}

// Each text of a declaration's record saved empty, one at a time: its column holds the empty text
// in the form its row stores it, and the declaration loads it back empty, as the box that shows it
// shows it.
template <class Fila>
void CadaTextoVacio(const char* tabla, const char* clave, const vb::Variant& completa,
                    const std::function<int32_t(const vb::Variant&)>& guardar,
                    const std::function<vb::Variant(int32_t)>& cargar,
                    const std::function<std::string(const std::string&)>& valor) {
    // Visits every column of the record type and keeps only stored texts that are not keys.
    for (const auto& c : Fila::Columnas()) {
        // The identification loads as its two lines (IdentificacionEnDosLineasYTextosVacios).
        if (!c.columna.EsTexto() || c.clave || c.posicion == svr::kSinPosicion ||
            std::string(c.columna.nombre) == "T04_IDENTIFICACION")
            continue;
        SCOPED_TRACE(c.columna.nombre);
        vb::Variant b = completa;
        // One text is emptied per save. completa carries key 0, so each save creates a new
        // declaration.
        b(c.posicion) = std::string();
        const int32_t csde = guardar(b);
        ASSERT_GT(csde, 0);
        // quote() gives the SQL literal of what is stored, so an empty text, a blank and Null are
        // told apart. It must equal the column's own empty form.
        EXPECT_EQ(valor(std::string("Select quote(") + c.columna.nombre + ") From " + tabla + " Where " + clave +
                        " = " + std::to_string(csde)),
                  c.columna.VacioSQL());
        EXPECT_EQ(vb::CStr(cargar(csde)(c.posicion)), "");
    }
}

TEST_F(Declaraciones, AnEmptyTextIsStoredAsItsColumnKeepsItAndLoadsEmpty) {
    // The lambdas bind the fixture, so the template can save and load either model.
    const auto guardar60X = [this](const vb::Variant& b) { return Guardar(b); };
    const auto cargar60X = [this](int32_t csde) { return Cargar(csde); };
    const auto guardar620 = [this](const vb::Variant& b) { return svr_.GuardarDeclaracion620(b); };
    const auto cargar620 = [this](int32_t csde) { return Cargar620(csde); };
    const auto valor = [this](const std::string& sql) { return Valor(sql); };
    // The common part is checked through both models.
    CadaTextoVacio<svr::cT03>("T03_COMUNDECLA", "T03_CSDE", Declaracion60X(0), guardar60X, cargar60X, valor);
    CadaTextoVacio<svr::cT04>("T04_60XDECLA", "T04_CSDE", Declaracion60X(0), guardar60X, cargar60X, valor);
    CadaTextoVacio<svr::cT03>("T03_COMUNDECLA", "T03_CSDE", Declaracion620(0), guardar620, cargar620, valor);
    CadaTextoVacio<svr::cT05>("T05_620DECLA", "T05_CSDE", Declaracion620(0), guardar620, cargar620, valor);
}

// Both parts take effect together: a model part that cannot be written takes the common part
// with it, for a new declaration and for a change, and leaves the file free.
TEST_F(Declaraciones, FalloEntreLasDosPartesNoDejaNinguna) {
    struct Caso {
        const char* tabla;
        bool es620;
        bool nueva;
    };
    const Caso casos[] = {
        {"T04_60XDECLA", false, true},
        {"T04_60XDECLA", false, false},
        {"T05_620DECLA", true, true},
        {"T05_620DECLA", true, false},
    };
    // Each case gets fresh databases and a fresh server, so a table dropped in one case does not
    // reach the next.
    for (const auto& c : casos) {
        BasesPrueba bases;
        svr::cDeclaSvr svr;
        // Points the server at this case's model database.
        svr.mdbname(bases.Mod());
        auto guardar = [&](int32_t csde, const std::string& referencia) {
            vb::Variant b = c.es620 ? Declaracion620(csde) : Declaracion60X(csde);
            b(D60::REFERENCIA) = referencia;
            return c.es620 ? svr.GuardarDeclaracion620(b) : svr.GuardarDeclaracion60X(b);
        };
        // For a change, a first save gives a key with rows to replace; a new declaration uses key
        // 0.
        const int32_t guardada = c.nueva ? 0 : guardar(0, "ANTES");
        // Drops the model table through a second connection, so the model part cannot be written.
        Sqlite(bases.Mod(), true).Ejecutar(std::string("DROP TABLE ") + c.tabla);

        // The save must raise some error.
        EXPECT_NE(ErrorDe([&] { guardar(guardada, "DESPUES"); }), 0) << c.tabla;
        Sqlite despues(bases.Mod(), true);
        EXPECT_TRUE(despues.PuedeEscribir());
        // A failed new save leaves no common row, and a failed change keeps the old one.
        EXPECT_EQ(despues.Cuenta("T03_COMUNDECLA"), c.nueva ? 0 : 1) << c.tabla;
        // The old row keeps "ANTES"; the failed change wrote nothing.
        EXPECT_EQ(despues.Cuenta("T03_COMUNDECLA Where T03_REFERENCIA = 'DESPUES'"), 0) << c.tabla;
    }
}

class PrimerTransmitente : public Declaraciones {
protected:
    // Opens the shared connection on the test database, inserts one party, and closes it before
    // the server is called.
    void Parte(int32_t csde, const std::string& rol, int32_t cst, const std::string& dni) {
        svr::Conexion().InicializaBD(bases_.Mod());
        svr::cT06 r;
        r.KeyT06_CSDE(csde);
        r.keyT06_CLAVEST(rol);
        r.keyT06_CST(cst);
        r.datT06_TIPODNI("O");
        r.datT06_DNIT(dni);
        r.datT06_NOMBRET("PARTE " + dni);
        r.datT06_TIPODOMI("N");
        r.datT06_PPARTI(50);
        r.Insertar();
        svr::Conexion().Cerrar();
    }
    std::string Dni(int32_t csde) {
        // "previo" shows whether the call overwrites the output even when no party is found.
        std::string sdni = "previo";
        svr_.ObtenerDNIPrimerTransmitente(csde, sdni);
        return sdni;
    }
};

TEST_F(PrimerTransmitente, ElDeMenorNumero) {
    Parte(15, "S", 1, "11111111H");
    Parte(15, "T", 3, "33333333P");
    Parte(15, "T", 2, "22222222J");
    Parte(16, "S", 1, "44444444A");
    // The T party with the lowest number is chosen (2 over 3), and S parties are ignored.
    EXPECT_EQ(Dni(15), "22222222J");
    // Declaration 16 has only an S party, so the answer is empty and "previo" is replaced.
    EXPECT_EQ(Dni(16), "");
    // Key 0 and negative keys also give an empty DNI.
    EXPECT_EQ(Dni(0), "");
    EXPECT_EQ(Dni(-15), "");
}

}  // namespace
