/*
 * Checks how the vb conversion functions turn a Variant into a whole number, a Double, a Single, a
 * Boolean or text, and how Val and IsNumeric read numeric text. Each test walks a table of inputs,
 * each with the value expected and the error number expected (0 when the call must succeed), read
 * through ErrorDe. show writes each input for the trace. The last test runs the same readings and
 * writings under a locale whose decimal separator is a comma, held by a ComaDecimal object for the
 * test's length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "comun/ComaDecimal.h"
#include "comun/Errores.h"
#include "comun/Numeros.h"
#include "vb/Conversion.h"

using vb::Variant;

namespace {

struct WholeCase {
    Variant in;
    int32_t expected;  // value when no error
    int32_t error;     // 0 when the conversion succeeds
};

// Empty and Null are tested first, as they carry no number. Numbers are written through ConPunto
// with the Variant's type code, so 2.5 and 2.5f look different in a trace.
std::string show(const Variant& v) {
    if (v.isEmpty()) return "Empty";
    if (v.isNull()) return "Null";
    if (v.isString()) return "\"" + v.str() + "\"";
    if (v.isArray()) return "array";
    return ConPunto(v.number()) + " (type " + std::to_string(static_cast<int>(v.type())) + ")";
}

// The result is cast to int32_t, so one table shape serves CInt, CLng and CByte alike.
template <class F>
void checkWhole(const std::vector<WholeCase>& cases, F convert) {
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.in));
        int32_t got = 0;
        // got is set only inside the lambda, so when convert raises it stays 0. Its value is
        // checked only where no error is expected.
        int32_t err = ErrorDe([&] { got = static_cast<int32_t>(convert(c.in)); });
        EXPECT_EQ(err, c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

constexpr int32_t kOverflow = vb::err::Overflow;
constexpr int32_t kMismatch = vb::err::TypeMismatch;
constexpr int32_t kNull = vb::err::InvalidUseOfNull;

TEST(Conversion, CIntRoundsHalfToEvenAndChecksRange) {
    // Halves round to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), and the range is
    // checked after rounding. 32767.5 rounds to 32768 and overflows, while -32768.5 rounds to
    // -32768 and fits. Empty gives 0, True gives -1, and "&HFFFF" is read as 16 bits, so it gives
    // -1.
    checkWhole({{2.5, 2, 0},
                {3.5, 4, 0},
                {-2.5, -2, 0},
                {-3.5, -4, 0},
                {0.5, 0, 0},
                {1.5, 2, 0},
                {2.4999, 2, 0},
                {2.5001, 3, 0},
                {-0.4, 0, 0},
                {2.5f, 2, 0},
                {32767.0, 32767, 0},
                {32767.5, 0, kOverflow},
                {-32768.5, -32768, 0},
                {-32768.6, 0, kOverflow},
                {40000, 0, kOverflow},
                {std::numeric_limits<double>::infinity(), 0, kOverflow},
                {Variant(), 0, 0},
                {Variant(vb::Null), 0, kNull},
                {true, -1, 0},
                {false, 0, 0},
                {"abc", 0, kMismatch},
                {"", 0, kMismatch},
                {"   ", 0, kMismatch},
                {"12abc", 0, kMismatch},
                {"1 2", 0, kMismatch},
                {" 12 ", 12, 0},
                {"2.5", 2, 0},
                {"-7.5", -8, 0},
                {"+3", 3, 0},
                {".5", 0, 0},
                {"1e3", 1000, 0},
                {"&H10", 16, 0},
                {"&HFFFF", -1, 0},
                {"&o17", 15, 0},
                {"40000", 0, kOverflow},
                {"1,5", 0, kMismatch},
                {Variant::Array(0, 1), 0, kMismatch}},
               [](const Variant& v) { return vb::CInt(v); });
}

TEST(Conversion, CLngAndCByteHaveTheirOwnRanges) {
    // 2147483647.5 rounds to 2147483648 and overflows, while -2147483648.5 rounds to even
    // -2147483648 and fits. That expected value is written as -2147483647 - 1 because 2147483648
    // is not an int literal.
    checkWhole({{2147483647.0, 2147483647, 0},
                {2147483647.5, 0, kOverflow},
                {-2147483648.5, -2147483647 - 1, 0},
                {"99999999999", 0, kOverflow},
                {" 020 ", 20, 0},
                {Variant(vb::Null), 0, kNull},
                {Variant(), 0, 0},
                {int16_t{-5}, -5, 0},
                {uint8_t{200}, 200, 0}},
               [](const Variant& v) { return vb::CLng(v); });
    // CByte takes 0 to 255 after rounding: -0.5 rounds to 0 and fits, -1 overflows. True is -1, so
    // it overflows too.
    checkWhole({{255, 255, 0},
                {255.5, 0, kOverflow},
                {300, 0, kOverflow},
                {-1, 0, kOverflow},
                {-0.5, 0, 0},
                {0.5, 0, 0},
                {1.5, 2, 0},
                {"17", 17, 0},
                {true, 0, kOverflow},
                {Variant(vb::Null), 0, kNull},
                {Variant(), 0, 0}},
               [](const Variant& v) { return vb::CByte(v); });
}

TEST(Conversion, CDblAndCSngReadNumbersAndNumericText) {
    struct Case {
        Variant in;
        double expected;
        int32_t error;
    };
    // "1e-400" is too small for a Double and reads as 0 with no error, while "1e400" overflows. A
    // comma is never a decimal separator.
    const std::vector<Case> cases = {
        {"12.25", 12.25, 0},
        {"  -0.5  ", -0.5, 0},
        {"1E-2", 0.01, 0},
        {"1e400", 0, kOverflow},
        {"1e-400", 0, 0},
        {"12,5", 0, kMismatch},
        {"x", 0, kMismatch},
        {Variant(), 0, 0},
        {Variant(vb::Null), 0, kNull},
        {int16_t{-3}, -3, 0},
        {true, -1, 0},
        {2.5f, 2.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.in));
        // got starts at -99, so a call that neither sets it nor raises fails the check.
        double got = -99;
        EXPECT_EQ(ErrorDe([&] { got = vb::CDbl(c.in); }), c.error);
        if (c.error == 0) {
            EXPECT_DOUBLE_EQ(got, c.expected);
        }
    }
    EXPECT_EQ(vb::CSng(33.5), 33.5f);
    EXPECT_EQ(vb::CSng("0.1"), 0.1f);
    // 1e39 is beyond the largest float, about 3.4e38, so CSng overflows.
    EXPECT_EQ(ErrorDe([] { vb::CSng(1e39); }), kOverflow);
    EXPECT_EQ(ErrorDe([] { vb::CSng(Variant(vb::Null)); }), kNull);
    EXPECT_EQ(ErrorDe([] { vb::CSng("abc"); }), kMismatch);
}

TEST(Conversion, CBoolTakesNumbersAndTheWordsTrueAndFalse) {
    struct Case {
        Variant in;
        bool expected;
        int32_t error;
    };
    // Any nonzero number is true. Text may be True or False in any case with blanks around, or a
    // number ("2" is true). Other words and empty text raise a type mismatch.
    const std::vector<Case> cases = {
        {Variant(), false, 0},   {0, false, 0},        {-1, true, 0},
        {0.1, true, 0},          {"True", true, 0},    {" false ", false, 0},
        {"TRUE", true, 0},       {"0", false, 0},      {"2", true, 0},
        {"yes", false, kMismatch}, {"", false, kMismatch}, {Variant(vb::Null), false, kNull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(show(c.in));
        // got starts opposite the value expected, so a call that never assigns it fails.
        bool got = !c.expected;
        EXPECT_EQ(ErrorDe([&] { got = vb::CBool(c.in); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(Conversion, CStrWritesNumbersWithoutSeparatorsAndWithTheirPrecision) {
    // A Single is written to 7 significant digits and a Double to 15, so 0.1 + 0.2 prints "0.3".
    // 1e15 needs 16 digits and takes the exponent form, with at least two exponent digits, while
    // 123456789012345 fits in 15. 12345678f becomes "1.234568E+07". -0 prints as "0".
    const std::vector<std::pair<Variant, std::string>> cases = {
        {33.5f, "33.5"},
        {2.5, "2.5"},
        {100.0, "100"},
        {-100.0, "-100"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {-0.0, "0"},
        {1234567.0, "1234567"},
        {1234567.89, "1234567.89"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {12345678.0f, "1.234568E+07"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1.5e-300, "1.5E-300"},
        {int16_t{-32768}, "-32768"},
        {2147483647, "2147483647"},
        {uint8_t{7}, "7"},
        {true, "True"},
        {false, "False"},
        {Variant(), ""},
        {"texto", "texto"},
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(show(in));
        EXPECT_EQ(vb::CStr(in), expected);
    }
    EXPECT_EQ(ErrorDe([] { vb::CStr(Variant(vb::Null)); }), kNull);
    EXPECT_EQ(ErrorDe([] { vb::CStr(Variant::Array(0, 0)); }), kMismatch);
}

TEST(Conversion, ValReadsTheNumberATextBeginsWith) {
    struct Case {
        std::string in;
        double expected;
    };
    // Val skips blanks, tabs and newlines even between digits ("1 2 3" gives 123) and stops at the
    // first character that cannot go on: "5-3" gives 5, and a second point ends "1.2.3". D acts as
    // an exponent mark like E, and an exponent with no digits is dropped. Hex that fits 16 bits is
    // signed there (&H8000 gives -32768), but &H10000 gives 65536 and &HFFFFFFFF gives -1 as 32
    // bits. 8 is no octal digit, so "&O8" gives 0.
    const std::vector<Case> cases = {
        {"  12.5abc", 12.5},
        {"", 0},
        {"   ", 0},
        {"020", 20},
        {"01001", 1001},
        {"abc", 0},
        {"1 2 3", 123},
        {" - 4 . 5", -4.5},
        {"\t7\n8", 78},
        {"-3", -3},
        {"+3", 3},
        {"--3", 0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"1.", 1},
        {".", 0},
        {"1.2.3", 1.2},
        {"12,5", 12},
        {"1e3", 1000},
        {"1E-2x", 0.01},
        {"2D2", 200},
        {"1e", 1},
        {"1e+", 1},
        {"5-3", 5},
        {"&H1F", 31},
        {"&hff", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&O8", 0},
        {"&H", 0},
        {"&12", 0},
        {"1e-400", 0},
        {"-0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.in + "\"");
        EXPECT_DOUBLE_EQ(vb::Val(c.in), c.expected);
    }
    // "-0" must give a positive zero, which EXPECT_DOUBLE_EQ alone cannot tell.
    EXPECT_FALSE(std::signbit(vb::Val("-0")));
    EXPECT_EQ(ErrorDe([] { vb::Val("1e400"); }), kOverflow);
    EXPECT_EQ(ErrorDe([] { vb::Val("&H100000000"); }), kOverflow);
}

TEST(Conversion, IsNumericAllowsBlanksAroundOneNumber) {
    // Unlike Val, only blanks around one number are allowed. Empty is numeric but Null is not, and
    // "1e999" is not, since reading it would overflow.
    const std::vector<std::pair<Variant, bool>> cases = {
        {" 12 ", true},   {"12", true},    {"-1.5", true},  {"1e5", true},  {"&H1A", true},
        {".5", true},     {"", false},     {"   ", false}, {"1 2", false}, {"12a", false},
        {"abc", false},   {"1,5", false},  {"-", false},    {".", false},   {"1e999", false},
        {Variant(), true}, {3, true},      {2.5, true},     {true, true},   {Variant(vb::Null), false},
        {Variant::Array(0, 1), false},
    };
    for (const auto& [in, expected] : cases) {
        SCOPED_TRACE(show(in));
        EXPECT_EQ(vb::IsNumeric(in), expected);
    }
}

// Plain whole numbers are the common field and may be read by a shorter route than other
// numbers; every shape near its edges must read exactly as the general reading does, to the last
// bit: lengths around what a Double holds exactly, leading zeros, signs, blanks, and whatever
// may follow the digits.
TEST(Conversion, WholeNumbersReadLikeAnyOtherNumber) {
    struct Case {
        std::string in;
        double val;      // Val's answer when valError is 0
        int32_t valError;
        bool numeric;    // IsNumeric; when true CDbl gives val too
    };
    // 9007199254740993 is 2^53 + 1, which no Double holds; it must round to even, 2^53, just as
    // ...995 rounds up to ...996. 18446744073709551617, which is 2^64 + 1, passes the 64-bit
    // integer range and must still round as the general reading does.
    const std::vector<Case> cases = {
        {"0", 0, 0, true},
        {"-0", 0, 0, true},
        {"0012", 12, 0, true},
        {" 12 ", 12, 0, true},
        {"\t12\n", 12, 0, true},
        {"1 2", 12, 0, false},
        {"-12", -12, 0, true},
        {"+12", 12, 0, true},
        {"- 12", -12, 0, false},
        {"12a", 12, 0, false},
        {"12-", 12, 0, false},
        {"12.", 12, 0, true},
        {"12.5", 12.5, 0, true},
        {"1,5", 1, 0, false},
        {"12e1", 120, 0, true},
        {"12E", 12, 0, false},
        {"12d1", 120, 0, false},
        {"12&H1", 12, 0, false},
        {"&H12", 18, 0, true},
        {"", 0, 0, false},
        {"-", 0, 0, false},
        {"999999999999999", 999999999999999.0, 0, true},
        {"-999999999999999", -999999999999999.0, 0, true},
        {"9007199254740993", 9007199254740992.0, 0, true},
        {"9007199254740995", 9007199254740996.0, 0, true},
        {"18446744073709551617", 18446744073709551616.0, 0, true},
        {"123456789012345678901234567890", 1.2345678901234568e29, 0, true},
        {"000000000000000000001", 1, 0, true},
        {"1E309", 0, kOverflow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.in + "\"");
        double got = -99;
        EXPECT_EQ(ErrorDe([&] { got = vb::Val(c.in); }), c.valError);
        if (c.valError == 0) {
            // EXPECT_EQ, not EXPECT_DOUBLE_EQ, so that a result one bit off fails.
            EXPECT_EQ(got, c.val);
        }
        EXPECT_EQ(vb::IsNumeric(c.in), c.numeric);
        if (c.numeric) {
            EXPECT_EQ(vb::CDbl(c.in), c.val);
        } else {
            // Text that is not numeric makes CDbl raise, even where Val reads a number from its
            // start.
            EXPECT_NE(ErrorDe([&] { vb::CDbl(c.in); }), 0);
        }
    }
}

// The program runs under the user's locale, where the decimal separator may be a comma;
// numbers must still be read and written with a point.
TEST(ConversionUnderCommaLocale, PointIsStillTheSeparator) {
    ComaDecimal coma;
    // ASSERT stops the test if Puesta reports false, since the checks below would then show
    // nothing about a comma locale.
    ASSERT_TRUE(coma.Puesta());
    EXPECT_DOUBLE_EQ(vb::Val("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(vb::CDbl("12.5"), 12.5);
    EXPECT_EQ(vb::CSng(" 0.25 "), 0.25f);
    EXPECT_EQ(vb::CStr(12.5), "12.5");
    EXPECT_EQ(vb::CStr(12.5f), "12.5");
    EXPECT_EQ(vb::CStr(1e-5), "1E-05");
    EXPECT_TRUE(vb::IsNumeric("12.5"));
    // Under the comma locale, "12,5" still counts as no number.
    EXPECT_FALSE(vb::IsNumeric("12,5"));
}

}  // namespace
