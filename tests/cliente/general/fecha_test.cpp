#include <gtest/gtest.h>

#include "cFecha.h"

namespace {

cFecha EnIdioma(const char* codigo) {
    cFecha f;
    f.fecidioma(codigo);
    return f;
}

struct CasoFecha {
    const char* idioma;
    const char* texto;
    bool valida;
    int32_t numero;  // StringToLong
};

// A case shows as its language and text (in failures and in the names the test runner lists).
void PrintTo(const CasoFecha& c, std::ostream* os) { *os << c.idioma << " '" << c.texto << "'"; }

class Fechas : public testing::TestWithParam<CasoFecha> {};

TEST_P(Fechas, SeValidanYConviertenEnElOrdenDelIdioma) {
    const CasoFecha& c = GetParam();
    const cFecha f = EnIdioma(c.idioma);
    EXPECT_EQ(f.EsFecha(c.texto), c.valida) << c.texto;
    EXPECT_EQ(f.StringToLong(c.texto), c.numero) << c.texto;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Fechas,
    testing::Values(
        // Leap years by the Gregorian rule.
        CasoFecha{"C", "29/02/2000", true, 20000229}, CasoFecha{"C", "29/02/2024", true, 20240229},
        CasoFecha{"C", "29/02/1900", false, -1}, CasoFecha{"C", "29/02/2023", false, -1},
        CasoFecha{"C", "30/02/2024", false, -1}, CasoFecha{"C", "31/04/2021", false, -1},
        CasoFecha{"C", "31/05/2021", true, 20210531}, CasoFecha{"C", "30/11/2021", true, 20211130},
        CasoFecha{"C", "31/11/2021", false, -1}, CasoFecha{"C", "31/12/2021", true, 20211231},
        // Day 31 of every other month: only the months of 30 days refuse it.
        CasoFecha{"C", "31/01/2021", true, 20210131}, CasoFecha{"C", "31/03/2021", true, 20210331},
        CasoFecha{"C", "31/06/2021", false, -1}, CasoFecha{"C", "30/06/2021", true, 20210630},
        CasoFecha{"C", "31/07/2021", true, 20210731}, CasoFecha{"C", "31/08/2021", true, 20210831},
        CasoFecha{"C", "31/09/2021", false, -1}, CasoFecha{"C", "30/09/2021", true, 20210930},
        CasoFecha{"C", "31/10/2021", true, 20211031}, CasoFecha{"E", "2021/06/31", false, -1},
        // Day and month out of range, years below 1000, fields not typed.
        CasoFecha{"C", "00/05/2021", false, -1}, CasoFecha{"C", "32/05/2021", false, -1},
        CasoFecha{"C", "05/00/2021", false, -1}, CasoFecha{"C", "05/13/2021", false, -1},
        CasoFecha{"C", "05/03/0999", false, -1}, CasoFecha{"C", "05/03/1000", true, 10000305},
        CasoFecha{"C", "05/03/20__", false, -1}, CasoFecha{"C", "5_/03/2021", false, -1},
        CasoFecha{"C", "05/0_/2021", false, -1}, CasoFecha{"C", "05/03/2021", true, 20210305},
        // The empty mask of the language is an empty box; the other one is no date.
        CasoFecha{"C", "__/__/____", true, 0}, CasoFecha{"C", "____/__/__", false, -1},
        CasoFecha{"E", "____/__/__", true, 0}, CasoFecha{"E", "__/__/____", false, -1},
        // Basque order.
        CasoFecha{"E", "2021/03/05", true, 20210305}, CasoFecha{"E", "2024/02/29", true, 20240229},
        CasoFecha{"E", "2023/02/29", false, -1}, CasoFecha{"E", "2021/13/05", false, -1},
        CasoFecha{"E", "0999/03/05", false, -1}, CasoFecha{"E", "05/03/2021", false, -1},
        // A half-typed day is no date, in either order.
        CasoFecha{"E", "2021/03/5_", false, -1}, CasoFecha{"E", "2021/03/__", false, -1},
        CasoFecha{"E", "202_/03/05", false, -1},
        // A day typed with one digit (a search box has no mask) is read as typed.
        CasoFecha{"E", "2021/03/5", true, 20210305},
        // A year beyond the 16-bit range is no number of the field.
        CasoFecha{"C", "05/03/99999", false, -1}, CasoFecha{"C", "", false, -1}),
    // Named after the language and the text (a blank of the mask as x), the same at every build.
    [](const testing::TestParamInfo<CasoFecha>& info) {
        std::string nombre = std::string(info.param.idioma) + "_";
        for (const char* c = info.param.texto; *c; ++c) nombre += *c == '/' ? '_' : *c == '_' ? 'x' : *c;
        return *info.param.texto ? nombre : nombre + "vacia";
    });

TEST(Fecha, MinimumYear) {
    const cFecha f = EnIdioma("C");
    EXPECT_TRUE(f.EsFecha("05/03/2021", 2021));
    EXPECT_FALSE(f.EsFecha("05/03/2020", 2021));
    EXPECT_EQ(f.StringToLong("05/03/2020", 2021), -1);
}

// Only "E" is Basque: an empty or unknown code keeps mask and order Spanish together.
TEST(Fecha, OrderAndMaskFollowTheLanguageCode) {
    struct Caso {
        const char* idioma;
        const char* vacia;
        const char* texto;
    };
    for (const Caso& c : {Caso{"C", "__/__/____", "05/03/2021"}, Caso{"E", "____/__/__", "2021/03/05"},
                          Caso{"", "__/__/____", "05/03/2021"}, Caso{"e", "__/__/____", "05/03/2021"}}) {
        const cFecha f = EnIdioma(c.idioma);
        EXPECT_EQ(f.FecVacia(), c.vacia) << c.idioma;
        EXPECT_EQ(f.StringToLong(c.texto), 20210305) << c.idioma;
        EXPECT_EQ(f.LongToString(20210305), c.texto) << c.idioma;
        EXPECT_EQ(f.StringToLong(f.FecVacia()), 0) << c.idioma;
    }
}

TEST(Fecha, NumbersThatAreNoDateShowTheEmptyMask) {
    struct Caso {
        int32_t numero;
        const char* castellano;
        const char* euskera;
    };
    for (const Caso& c : {Caso{20210305, "05/03/2021", "2021/03/05"}, Caso{20000229, "29/02/2000", "2000/02/29"},
                          Caso{0, "__/__/____", "____/__/__"}, Caso{-5, "__/__/____", "____/__/__"},
                          Caso{20210230, "__/__/____", "____/__/__"}, Caso{2021, "__/__/____", "____/__/__"},
                          Caso{9990305, "__/__/____", "____/__/__"}}) {
        EXPECT_EQ(EnIdioma("C").LongToString(c.numero), c.castellano) << c.numero;
        EXPECT_EQ(EnIdioma("E").LongToString(c.numero), c.euskera) << c.numero;
    }
    EXPECT_EQ(EnIdioma("C").LongToString(5032021, true), "__/__/____");  // ddmmyyyy needs 8 digits
    EXPECT_EQ(EnIdioma("C").LongToString(15032021, true), "15/03/2021");
}

TEST(Fecha, ChangingTheLanguageChangesHowTheSameDateReads) {
    cFecha f = EnIdioma("C");
    EXPECT_EQ(f.LongToString(20210305), "05/03/2021");
    f.fecidioma("E");
    EXPECT_EQ(f.LongToString(20210305), "2021/03/05");
    EXPECT_EQ(f.FecVacia(), "____/__/__");
}

TEST(Fecha, YearOfADateText) {
    EXPECT_EQ(EnIdioma("E").miYear("2021/03/05"), 2021);
    EXPECT_EQ(EnIdioma("C").miYear("05/03/2021"), 2021);
    EXPECT_EQ(EnIdioma("C").miYear("no es fecha"), 0);
}

}  // namespace
