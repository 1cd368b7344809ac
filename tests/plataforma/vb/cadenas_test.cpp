/*
 * Checks the vb text functions, which count and cut UTF-8 text by characters rather than bytes:
 * length, Left/Right/Mid, case change, Trim, InStr, Space and String. Most tests walk a table of
 * cases, with SCOPED_TRACE naming the case that fails. Arguments out of range are checked apart,
 * by comparing the error number ErrorDe reports for the call with InvalidProcedureCall.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comun/Errores.h"
#include "vb/Cadenas.h"
#include "vb/Error.h"

namespace {

// Each expected count is in characters, not bytes: "ñandú" takes 7 bytes in UTF-8 (ñ and ú two
// each) but counts 5, and "año 2024 €" takes 13 bytes (€ three) but counts 10.
TEST(Cadenas, LenCountsCharactersNotBytes) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"", 0}, {"a", 1}, {"Ñ", 1}, {"ñandú", 5}, {"Ñaño", 4}, {"€", 1}, {"año 2024 €", 10},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(vb::Len(text), expected);
    }
}

TEST(Cadenas, LeftRightAndMidCutAtCharacters) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // A count past the end clips to the whole text instead of failing. Mid's start is 1-based:
    // Mid("Ñaño", 4, 5) gives only "o", the one character left from position 4. A start one past
    // the end gives "".
    const std::vector<Case> cases = {
        {vb::Left("Ñaño", 2), "Ña"},
        {vb::Left("Ñaño", 0), ""},
        {vb::Left("Ñaño", 9), "Ñaño"},
        {vb::Left("", 3), ""},
        {vb::Right("Ñaño", 2), "ño"},
        {vb::Right("Ñaño", 4), "Ñaño"},
        {vb::Right("Ñaño", 0), ""},
        {vb::Right("Ñaño", 7), "Ñaño"},
        {vb::Mid("Ñaño", 3), "ño"},
        {vb::Mid("Ñaño", 2, 2), "añ"},
        {vb::Mid("Ñaño", 4, 5), "o"},
        {vb::Mid("Ñaño", 5), ""},
        {vb::Mid("Ñaño", 1, 0), ""},
        {vb::Mid("€uro", 1, 1), "€"},
    };
    // Case holds only results, so the trace names a failing row by its index.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].got, cases[i].expected);
    }
    // A negative length or a start of 0 raises, while a count that is too large only clips.
    EXPECT_EQ(ErrorDe([] { vb::Left("abc", -1); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(ErrorDe([] { vb::Right("abc", -1); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(ErrorDe([] { vb::Mid("abc", 0); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(ErrorDe([] { vb::Mid("abc", 1, -1); }), vb::err::InvalidProcedureCall);
}

// A text cut by bytes, as a fixed-width field may be, can begin inside a character or end on
// the first byte of one. A byte that begins a character counts as one; a byte inside a character
// counts as none and stays with what stands before the next character.
TEST(Cadenas, TextsCutInsideACharacterKeepEveryByte) {
    const std::string cut = "\x80" "a\xC3\xB1" "\xC3";  // a stray byte, "a", "ñ", a lead byte alone
    struct Case {
        std::string got;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {vb::Left(cut, 0), "\x80"},
        {vb::Left(cut, 1), "\x80" "a"},
        {vb::Left(cut, 3), cut},
        {vb::Right(cut, 1), "\xC3"},
        {vb::Right(cut, 2), "\xC3\xB1\xC3"},
        {vb::Right(cut, 3), cut},
        {vb::Mid(cut, 1), "a\xC3\xB1\xC3"},
        {vb::Mid(cut, 2, 1), "\xC3\xB1"},
        {vb::Mid(cut, 3, 5), "\xC3"},
        {vb::Mid(cut, 4), ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].got, cases[i].expected);
    }
    // The characters are "a", "ñ" and the lone lead byte, so the stray byte adds nothing to the
    // length.
    EXPECT_EQ(vb::Len(cut), 3);
    EXPECT_EQ(vb::InStr(1, cut, "a"), 1);
    // The stray byte is no character and starts no position, so searching for it alone finds
    // nothing.
    EXPECT_EQ(vb::InStr(1, cut, "\x80"), 0);
    EXPECT_EQ(vb::InStr(3, cut, "\xC3"), 3);
    // Position 4 is past the last character, the lone lead byte at 3, so the search finds nothing.
    EXPECT_EQ(vb::InStr(4, cut, "\xC3"), 0);
}

TEST(Cadenas, UCaseAndLCaseHandleSpanishAndBasqueLetters) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"ñandú", "ÑANDÚ"},
        {"árbol", "ÁRBOL"},
        {"éíóú", "ÉÍÓÚ"},
        {"àèìòù", "ÀÈÌÒÙ"},
        {"pingüino", "PINGÜINO"},
        {"façade", "FAÇADE"},
        {"kale nagusia 12-3º", "KALE NAGUSIA 12-3º"},
        {"", ""},
    };
    for (const auto& [lower, upper] : pairs) {
        SCOPED_TRACE(lower);
        // Each pair is checked both ways, so upper-casing and lower-casing must undo each other
        // exactly.
        EXPECT_EQ(vb::UCase(lower), upper);
        EXPECT_EQ(vb::LCase(upper), lower);
    }
    // Letters with no other case and signs stay as they are.
    EXPECT_EQ(vb::UCase("ß×÷ºª€"), "ß×÷ºª€");
    EXPECT_EQ(vb::LCase("ß×÷ºª€"), "ß×÷ºª€");
    EXPECT_EQ(vb::LCase("ÑANDÚ Ç"), "ñandú ç");
}

TEST(Cadenas, TrimTakesOffBlanksOnly) {
    struct Case {
        std::string in, trim;
    };
    const std::vector<Case> cases = {
        {"  ñu  ", "ñu"},
        {"", ""},
        {"   ", ""},
        {"a b", "a b"},
        {"\tx\t", "\tx\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.in + "]");
        EXPECT_EQ(vb::Trim(c.in), c.trim);
    }
}

TEST(Cadenas, InStrAnswersCharacterPositions) {
    struct Case {
        int32_t start;
        std::string text, what;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {1, "Ñaño", "o", 4},
        {1, "Ñaño", "ñ", 3},
        {1, "Ñaño", "Ñ", 1},
        {1, "Ñaño", "x", 0},
        {4, "Ñaño", "o", 4},
        {5, "Ñaño", "o", 0},
        {2, "abcabc", "abc", 4},
        {1, "C:\\cliente\\x", "cliente", 4},
        {2, "abc", "", 2},
        {1, "", "a", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.what + " from " + std::to_string(c.start));
        EXPECT_EQ(vb::InStr(c.start, c.text, c.what), c.expected);
    }
    // Without a start, the search begins at character 1.
    EXPECT_EQ(vb::InStr("Ñaño", "ño"), 3);
    EXPECT_EQ(ErrorDe([] { vb::InStr(0, "abc", "a"); }), vb::err::InvalidProcedureCall);
}

TEST(Cadenas, SpaceAndStringRepeatOneCharacter) {
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::Space(0), "");
    // Only the first character of the text is repeated: "ñu" gives three ñ and no u. An empty text
    // has no character to repeat, so it raises.
    EXPECT_EQ(vb::String(3, "ñu"), "ñññ");
    EXPECT_EQ(vb::String(2, "-"), "--");
    EXPECT_EQ(vb::String(0, "x"), "");
    EXPECT_EQ(ErrorDe([] { vb::Space(-1); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(ErrorDe([] { vb::String(2, ""); }), vb::err::InvalidProcedureCall);
}

}  // namespace
