#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cMiscelaneos.h"
#include "com/Objeto.h"

namespace {

struct Caso {
    const char* nif;
    bool valido;
    const char* por;
};

const Caso kCasos[] = {
    // NIF of persons: eight digits and the letter of the number modulo 23.
    {"12345678Z", true, "person"},
    {"87654321X", true, "person"},
    {"00000000T", true, "person, all zeros"},
    {"99999999R", true, "person, largest number"},
    {"12345678A", false, "person, wrong letter"},
    {"1234567Z", false, "person, seven digits"},
    {"123456789Z", false, "person, nine digits"},
    {"123456789", false, "person, digit in place of the letter"},
    {"1234S678Z", false, "person, letter among the digits"},
    {"12345678z", false, "person, lower case"},
    // NIE: X, Y, Z stand for 0, 1, 2 before the seven digits.
    {"X1234567L", true, "NIE X"},
    {"Y7654321G", true, "NIE Y"},
    {"Z5555555W", true, "NIE Z"},
    {"X1234567T", false, "NIE, wrong letter"},
    {"Y1234567L", false, "NIE, letter of another prefix"},
    {"X123456L", false, "NIE, six digits"},
    {"x1234567L", false, "NIE, lower-case prefix"},
    {"XX234567L", false, "NIE, letter among the digits"},
    // K, L, M: the personal letter of the seven digits.
    {"K1234567L", true, "K"},
    {"L7654321J", true, "L"},
    {"M1111111G", true, "M"},
    {"K1234567Z", false, "K, wrong letter"},
    {"M11111111", false, "M, digit in place of the letter"},
    // CIF: control digit or letter from the seven digits.
    {"A58818501", true, "CIF A takes a digit"},
    {"B12345674", true, "CIF B takes a digit"},
    {"H98765431", true, "CIF H takes a digit"},
    {"E11111119", true, "CIF E takes a digit"},
    {"P1234567D", true, "CIF P takes a letter"},
    {"Q2826000H", true, "CIF Q takes a letter"},
    {"S2800000H", true, "CIF S takes a letter"},
    {"N0012345E", true, "CIF N takes a letter"},
    {"W1234567D", true, "CIF W takes a letter"},
    {"G76543214", true, "CIF G, control digit"},
    {"G7654321D", true, "CIF G, control letter"},
    {"C2222222H", true, "CIF C, control letter"},
    {"C22222228", true, "CIF C, control digit"},
    {"A5881850A", false, "CIF A, letter where a digit is due"},
    {"R1234567D", true, "CIF R takes a letter"},
    // The kinds that take a letter refuse the digit of the same control.
    {"N00123455", false, "CIF N, digit where a letter is due"},
    {"P12345674", false, "CIF P, digit where a letter is due"},
    {"Q28260008", false, "CIF Q, digit where a letter is due"},
    {"R12345674", false, "CIF R, digit where a letter is due"},
    {"S28000008", false, "CIF S, digit where a letter is due"},
    {"W12345674", false, "CIF W, digit where a letter is due"},
    {"B12345675", false, "CIF, wrong control digit"},
    {"G7654321E", false, "CIF, wrong control letter"},
    {"B1234567", false, "CIF, no control"},
    {"B1234A674", false, "CIF, letter among the digits"},
    {"b12345674", false, "CIF, lower case"},
    {"I12345674", false, "no entity has the letter I"},
    {"412345674B", false, "too long"},
    // Blanks, empty text and other characters.
    {"", false, "empty"},
    {"         ", false, "blanks"},
    {" 12345678Z", false, "leading blank"},
    {"12345678Z ", false, "trailing blank"},
    {"1234-678Z", false, "punctuation"},
    {"1234567\xc3\x91Z", false, "non-ASCII character"},
};

// A case shows as its number and what it tries (in failures and in the names the test runner lists).
void PrintTo(const Caso& c, std::ostream* os) { *os << "'" << c.nif << "' (" << c.por << ")"; }

class ValidaNifCif : public ::testing::TestWithParam<Caso> {};

TEST_P(ValidaNifCif, AnswersTheCheckOfTheNumber) {
    SvrOrbeLib::RegistrarClases();
    auto misc = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    ASSERT_TRUE(misc);
    const Caso& c = GetParam();
    EXPECT_EQ(misc->ValidaNifCif(c.nif), c.valido) << c.nif << " (" << c.por << ")";
}

// Each case is named after what it tries and the letters and digits of its number, so that its
// name stays the same from build to build.
std::string NombreDelCaso(const ::testing::TestParamInfo<Caso>& info) {
    std::string nombre;
    for (char c : std::string(info.param.por) + " " + info.param.nif) {
        if (std::isalnum(static_cast<unsigned char>(c))) nombre += c;
        else if (!nombre.empty() && nombre.back() != '_') nombre += '_';
    }
    if (!nombre.empty() && nombre.back() == '_') nombre.pop_back();
    return nombre;
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidaNifCif, ::testing::ValuesIn(kCasos), NombreDelCaso);

// One number of each kind for every remainder modulo 23, so that every letter of the check
// table is tried at its place: each is valid with its own letter and with no other.
TEST(ValidaNifCifLetras, EveryRemainderHasItsOwnLetter) {
    struct Resto {
        int resto;
        const char* nif;
        const char* nie;
        const char* klm;
    };
    const Resto restos[] = {
        {0, "17673614T", "X7534087T", "K1761110T"},  {1, "00489694R", "Y2622102R", "L9672605R"},
        {2, "34692213W", "Z6602354W", "M9813803W"},  {3, "01573157A", "X2547989A", "K1961213A"},
        {4, "81822435G", "Y7305641G", "L1900931G"},  {5, "17235400M", "Z9746549M", "M7645987M"},
        {6, "67845728Y", "X8024522Y", "K7982409Y"},  {7, "14673478F", "Y7687559F", "L7791372F"},
        {8, "50011208P", "Z2780749P", "M5155895P"},  {9, "04531860D", "X1414095D", "K5494893D"},
        {10, "80067495X", "Y6556399X", "L5295369X"}, {11, "81732213B", "Z6184890B", "M1113165B"},
        {12, "41443735N", "X4672508N", "K0515304N"}, {13, "39692539J", "Y1872751J", "L1690697J"},
        {14, "94813857Z", "Z2733007Z", "M2823471Z"}, {15, "84200899S", "X7685442S", "K1567948S"},
        {16, "16681617Q", "Y8227723Q", "L4397064Q"}, {17, "16415554V", "Z2634110V", "M2750265V"},
        {18, "24480919H", "X3574494H", "K7342216H"}, {19, "05536763L", "Y1624679L", "L2262253L"},
        {20, "51266606C", "Z3642479C", "M0718747C"}, {21, "56403588K", "X3773631K", "K2830010K"},
        {22, "86603279E", "Y2335681E", "L8677232E"},
    };
    SvrOrbeLib::RegistrarClases();
    auto misc = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    ASSERT_TRUE(misc);
    for (const Resto& r : restos) {
        for (const std::string numero : {r.nif, r.nie, r.klm}) {
            SCOPED_TRACE("remainder " + std::to_string(r.resto) + ": " + numero);
            EXPECT_TRUE(misc->ValidaNifCif(numero));
            for (const Resto& otro : restos) {
                if (otro.resto == r.resto) continue;
                EXPECT_FALSE(misc->ValidaNifCif(numero.substr(0, 8) + otro.nif[8]))
                    << "with the letter of remainder " << otro.resto;
            }
        }
    }
}

TEST(SvrOrbeLib, ClassIsCreatedByIdentifierWithoutRegardToCaseAndRegisteringTwiceIsHarmless) {
    SvrOrbeLib::RegistrarClases();
    SvrOrbeLib::RegistrarClases();
    auto a = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("svrorbelib.CMISCELANEOS");
    auto b = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
}

// The letterheads ask with 1000 for their first line and with 0 for the second.
TEST(SvrOrbeLib, TheFinanceDepartmentIsNamedInTheLanguageAsked) {
    SvrOrbeLib::RegistrarClases();
    auto m = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    const std::pair<int16_t, std::string> casos[] = {
        {1000, "Ogasun eta Fiskalitate Saila"},
        {0, "Departamento de Hacienda y Fiscalidad"},
        {10000, "Ogasun eta Fiskalitate Saila"},
    };
    for (const auto& [idioma, nombre] : casos) {
        m->Idioma(idioma);
        EXPECT_EQ(m->HaciendaFiscalidad(), nombre) << idioma;
    }
}

}  // namespace
