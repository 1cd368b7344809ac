// The check of one imported line, over reference answers written for each case.
#include <gtest/gtest.h>

#include <vector>

#include "Linea.h"
#include "Registros.h"
#include "cContribSvr.h"
#include "comun/Casos.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace {

namespace L = SvrQuelva::vBufferDatosImportar;

// Street type CL, provinces 1 to 52 and municipality 69 are known.
class Consultas : public svr::ConsultasImportar {
public:
    // The provinces and municipalities are matched by the value of their code through Val, so "01"
    // and "1" give the same answer. A code that is not a number gives 0 and is unknown.
    std::string DescriVia(const std::string& scod) override { return scod == "CL" ? "CALLE" : ""; }
    std::string NombreProvincia(const std::string& scod) override {
        double v = vb::Val(scod);
        return v >= 1 && v <= 52 ? "PROVINCIA" : "";
    }
    std::string NombreMunicipio(const std::string& scod) override {
        return vb::Val(scod) == 69 ? "MUNICIPIO" : "";
    }
    // Records every number the check asks about, so tests can see whether the component was
    // consulted and with what text. It answers nifValido.
    bool ValidaNifCif(const std::string& dni) override {
        preguntas.push_back(dni);
        return nifValido;
    }
    bool nifValido = true;
    std::vector<std::string> preguntas;
};

// The codes of an answer, checking its shape: e(0 To 0, 0 To n) with e(0, n) Empty.
std::vector<int> Codigos(const vb::Variant& e) {
    // Checks that the answer has two dimensions, the first running 0 to 0 and the second 0 to n,
    // with slot n left Empty. Each code must be an Integer. A line with no codes comes back with n
    // = 0 and only the Empty slot.
    EXPECT_EQ(e.dims(), 2);
    EXPECT_EQ(e.LBound(1), 0);
    EXPECT_EQ(e.UBound(1), 0);
    EXPECT_EQ(e.LBound(2), 0);
    int32_t n = e.UBound(2);
    EXPECT_TRUE(e(0, n).isEmpty());
    std::vector<int> codigos;
    for (int32_t k = 0; k < n; ++k) {
        EXPECT_EQ(e(0, k).type(), vb::VarType::Integer);
        codigos.push_back(static_cast<int>(e(0, k).number()));
    }
    return codigos;
}

struct Caso {
    const char* que;
    Linea linea;
    std::vector<int> codigos;
};

// The list is built once on first use. The test compares the codes in order, so each case fixes
// both which checks fail and the order they report in.
const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"national taxpayer of the home province", Linea{}, {}},
        {"foreign taxpayer", Extranjera(), {}},
        {"national outside the home province", FueraDeCasa(), {}},
        {"full-width blank line",
         Con(Linea{},
             [](Linea& l) {
                 // Every field is empty, and Buffer pads each one to its width with blanks. The
                 // expected list therefore fixes the order of the checks that fail on an all-blank
                 // line.
                 l = Linea{"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
             }),
         {20, 21, 14, 15, 16, 17, 18, 19, 27, 3, 4}},
        {"foreign address with province 20", Con(Extranjera(), [](Linea& l) { l.codprov = "20"; }),
         {25}},
        {"foreign address with a municipality code", Con(Extranjera(), [](Linea& l) { l.codmun = "001"; }),
         {26}},
        {"foreign address missing its names",
         Con(Extranjera(), [](Linea& l) { l.nomprov = l.nommun = l.pais = ""; }), {10, 11, 5}},
        {"kind of document X", Con(Linea{}, [](Linea& l) { l.tipodni = "X"; }), {20}},
        {"kind of address X", Con(Linea{}, [](Linea& l) { l.tipodomi = "X"; }), {21}},
        // Lower-case kinds are the same kinds: their checks run.
        {"lower-case n with nine zeros",
         Con(Linea{}, [](Linea& l) { l.tipodni = "n"; l.dni = "000000000"; }), {2}},
        {"lower-case e runs the foreign checks",
         Con(Extranjera(), [](Linea& l) { l.tipodomi = "e"; l.codprov = "20"; }), {25}},
        {"lower-case n address runs the national checks",
         Con(Linea{}, [](Linea& l) { l.tipodomi = "n"; l.codpos = "00000"; }), {9}},
        {"other document of nine zeros", Con(Linea{}, [](Linea& l) { l.tipodni = "N"; l.dni = "000000000"; }),
         {2}},
        {"other document, blank", Con(Linea{}, [](Linea& l) { l.tipodni = "N"; l.dni = ""; }), {2}},
        {"other document with letters", Con(Linea{}, [](Linea& l) { l.tipodni = "N"; l.dni = "AB0000000"; }),
         {}},
        {"official 0000000 padded is judged by the component",
         Con(Linea{}, [](Linea& l) { l.dni = "0000000"; }), {}},
        {"postal code 00000", Con(Linea{}, [](Linea& l) { l.codpos = "00000"; }), {9}},
        {"postal code 20000", Con(Linea{}, [](Linea& l) { l.codpos = "20000"; }), {8}},
        {"postal code of another province", Con(Linea{}, [](Linea& l) { l.codpos = "48001"; }), {6}},
        {"postal code of four characters, padded to five", Con(Linea{}, [](Linea& l) { l.codpos = "2001"; }),
         {}},
        {"province 00", Con(Linea{}, [](Linea& l) { l.codprov = "00"; l.codpos = "00001"; }),
         {28, 12, 11, 24}},
        {"province not in the reference", Con(FueraDeCasa(), [](Linea& l) { l.codprov = "77"; l.codpos = "77001"; }),
         {28}},
        {"outside the home province with a municipality code",
         Con(FueraDeCasa(), [](Linea& l) { l.codmun = "069"; }), {24}},
        {"outside the home province without municipality name",
         Con(FueraDeCasa(), [](Linea& l) { l.nommun = ""; }), {11}},
        {"home province without municipality code", Con(Linea{}, [](Linea& l) { l.codmun = "000"; }),
         {13, 29}},
        {"home province, unknown municipality", Con(Linea{}, [](Linea& l) { l.codmun = "999"; }), {29}},
        {"province that is no number skips the municipality checks",
         Con(Linea{}, [](Linea& l) { l.codprov = "A1"; l.codpos = "A1001"; }), {15, 16, 28, 9}},
        {"blank street number", Con(Linea{}, [](Linea& l) { l.numero = ""; }), {14}},
        {"counters that are no numbers", Con(Linea{}, [](Linea& l) { l.numsp = "X"; l.numtr = "1-2"; }),
         {18, 19}},
        {"unknown street type", Con(Linea{}, [](Linea& l) { l.siglas = "ZZ"; }), {27}},
        {"national with a country", Con(Linea{}, [](Linea& l) { l.pais = "ESPAÑA"; }), {22}},
        {"national with a province name", Con(Linea{}, [](Linea& l) { l.nomprov = "ARVENZA"; }), {23}},
        {"national with a country and a province name",
         Con(Linea{}, [](Linea& l) { l.pais = "ESPAÑA"; l.nomprov = "ARVENZA"; }), {22, 23}},
        // A postal code too large for a number is a code of its own, not a failure of the check.
        {"postal code 9E999", Con(Linea{}, [](Linea& l) { l.codpos = "9E999"; }), {16, 6}},
        {"quotes in every text",
         Con(Linea{},
             [](Linea& l) {
                 // Quotes in the name and street raise no code. Only the street type "'" fails,
                 // because Consultas knows just "CL".
                 l.nombre = "D'ARTAGNAN ''";
                 l.domicilio = "L'ESTANY";
                 l.siglas = "'";
             }),
         {27}},
    };
    return casos;
}

// A fresh Consultas per case keeps each case's recorded questions separate.
TEST(ValidarDatosImportar, CodigosEnElOrdenDeLasComprobaciones) {
    for (const auto& c : Casos()) {
        Consultas consultas;
        EXPECT_EQ(Codigos(svr::ComprobarLineaImportar(c.linea.Buffer(), consultas)), c.codigos)
            << c.que;
    }
}

// For kind O the component is asked once, with the number exactly as it sits in the buffer. Six or
// seven zeros without padding give code 1 even when the component accepts them. "0000000" padded
// to nine characters is left to the component.
TEST(ValidarDatosImportar, NumeroOficial) {
    struct CasoNif {
        const char* dni;
        bool componente;
        std::vector<int> codigos;
    };
    const CasoNif casos[] = {
        {"12345678Z", true, {}},
        {"12345678A", false, {1}},
        {"0000000", true, {1}},    // seven characters, unpadded
        {"000000", true, {1}},
        {"0000000  ", true, {}},   // padded as the program passes it: the component judges
        {"0000000  ", false, {1}},
    };
    for (const auto& c : casos) {
        Consultas consultas;
        consultas.nifValido = c.componente;
        vb::Variant v = Linea{}.Buffer();
        // Set after Buffer, so the number keeps this exact width instead of being padded to nine
        // by Ancho.
        v(L::DNI) = std::string(c.dni);
        EXPECT_EQ(Codigos(svr::ComprobarLineaImportar(v, consultas)), c.codigos) << c.dni;
        EXPECT_EQ(consultas.preguntas, std::vector<std::string>{c.dni}) << "the component is asked";
    }
}

// Entries are compared whole: one of another width than the program's is judged as it stands.
TEST(ValidarDatosImportar, EntradasDeOtroAncho) {
    Consultas consultas;
    vb::Variant v = Linea{}.Buffer();
    // Without padding, "2001" gives code 7. The same code padded to five by Linea passes, as one
    // of the Casos shows.
    v(L::CODPOSTAL) = std::string("2001");
    EXPECT_EQ(Codigos(svr::ComprobarLineaImportar(v, consultas)), std::vector<int>{7});
    v = Extranjera().Buffer();
    // A single "0" is taken as it stands. It gives codes 25 and 26, which "00" and "000" on a
    // foreign line do not.
    v(L::CODPROVINCIA) = std::string("0");
    v(L::CODMUNICIPIO) = std::string("0");
    EXPECT_EQ(Codigos(svr::ComprobarLineaImportar(v, consultas)), (std::vector<int>{25, 26}));
}

TEST(ValidarDatosImportar, SinPreguntaAlComponenteFueraDeO) {
    // No kind but O asks the component, whether it is N, X, a blank or empty.
    for (const char* tipo : {"N", "X", " ", ""}) {
        Consultas consultas;
        svr::ComprobarLineaImportar(Con(Linea{}, [&](Linea& l) { l.tipodni = tipo; }).Buffer(),
                                    consultas);
        EXPECT_TRUE(consultas.preguntas.empty()) << "'" << tipo << "'";
    }
}

// Every character of the file's code page reaches the check as text and comes out as codes.
TEST(ValidarDatosImportar, CualquierCaracterDeLaPaginaDeCodigos) {
    // Builds UTF-8 text with every printable character from U+0020 to U+00FF, skipping U+007F to
    // U+009F. Each character past 0x7F takes two bytes. For example, 0xE9 becomes 0xC0 | 0x03 =
    // 0xC3 followed by 0x80 | 0x29 = 0xA9.
    std::string todos;
    for (char32_t c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;
        if (c < 0x80) todos += static_cast<char>(c);
        else {
            todos += static_cast<char>(0xC0 | (c >> 6));
            todos += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    // Adds the characters the code page puts in that skipped range, so every character of the page
    // is present.
    todos += "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    // The codes of a good national line with that text in one field.
    const std::vector<int> codigos[L::Ultimo + 1] = {
        /* TIPODNI */ {20},       /* DNI */ {},          /* NOMBRE */ {},
        /* DOMICILIO */ {},       /* TIPODOMICILIO */ {21},
        /* PAIS */ {22},          /* CODPROVINCIA */ {15, 28, 6},
        /* CODPOSTAL */ {16, 9},  /* NOMPROVINCIA */ {23}, /* NOMMUNICIPIO */ {},
        /* CODMUNICIPIO */ {17, 29},
        /* NUMERO */ {14},        /* NUMSP */ {18},       /* NUMTR */ {19},      /* SIGLAS */ {27},
    };
    // Each field in turn is replaced by the whole text, while every other field keeps its default
    // value.
    for (int32_t campo = 0; campo <= L::Ultimo; ++campo) {
        Consultas consultas;
        vb::Variant v = Linea{}.Buffer();
        v(campo) = todos;
        EXPECT_EQ(Codigos(svr::ComprobarLineaImportar(v, consultas)), codigos[campo]) << "field " << campo;
        // With kind O, the component gets the whole text. Its answer of true is why the number
        // field adds no code.
        if (campo == L::DNI) {
            EXPECT_EQ(consultas.preguntas, std::vector<std::string>{todos});
        }
    }
}

TEST(ValidarDatosImportar, EntradaNulaOLineaCortaEsError) {
    Consultas consultas;
    vb::Variant nula = Linea{}.Buffer();
    nula(L::NOMBRE) = vb::Null;
    EXPECT_THROW(svr::ComprobarLineaImportar(nula, consultas), vb::Error);
    // An array running only to 13, whose entries were never set, must raise instead of being read.
    vb::Variant corta = vb::Variant::Array(0, 13);
    EXPECT_THROW(svr::ComprobarLineaImportar(corta, consultas), vb::Error);
}

}  // namespace
