/*
 * Tests of vb::Variant: which scalar kind each constructor gives, arrays of one and two dimensions
 * with their bounds, value copying of arrays, text set in place, and arrays read over a
 * vb::PackedArray of rows. Each error case runs a lambda through ErrorDe and compares the code it
 * reports with a vb::err value.
 */
#include <gtest/gtest.h>

#include "comun/Errores.h"
#include "vb/PackedArray.h"
#include "vb/Variant.h"

using vb::Variant;

namespace {

TEST(Variant, KindsOfScalars) {
    EXPECT_TRUE(Variant().isEmpty());
    EXPECT_TRUE(Variant(vb::Null).isNull());
    EXPECT_EQ(Variant(int16_t{3}).type(), vb::VarType::Integer);
    // A plain int becomes Long and an int16_t becomes Integer; a 64-bit value past Long's range,
    // as on the last line, raises Overflow instead.
    EXPECT_EQ(Variant(3).type(), vb::VarType::Long);
    EXPECT_EQ(Variant(3.5f).type(), vb::VarType::Single);
    EXPECT_EQ(Variant("x").type(), vb::VarType::String);
    EXPECT_EQ(ErrorDe([] { Variant v(5000000000LL); }), vb::err::Overflow);
}

TEST(Variant, TwoDimensionsKeepContentsThroughPreserveOfLastDimension) {
    // Bounds come in lower and upper pairs per dimension, so this is a 3 by 1 array.
    Variant v = Variant::Array(0, 2, 0, 0);
    v(0, 0) = "a";
    v(2, 0) = 7;
    v.ReDimPreserve(0, 2, 0, 3);
    v(1, 3) = 1.5;
    EXPECT_EQ(v(0, 0), Variant("a"));
    EXPECT_EQ(v(2, 0), Variant(7));
    EXPECT_EQ(v(1, 3), Variant(1.5));
    // Elements added by the preserving redimension start out Empty.
    EXPECT_TRUE(v(1, 2).isEmpty());
    EXPECT_EQ(v.UBound(2), 3);
    // Only the last dimension may change under preserve; widening the first to 0..3 is refused.
    EXPECT_EQ(ErrorDe([&] { v.ReDimPreserve(0, 3, 0, 3); }), vb::err::SubscriptOutOfRange);
}

TEST(Variant, SubscriptsOutsideTheBoundsRaise9) {
    Variant one = Variant::Array(1, 3);
    Variant two = Variant::Array(0, 1, 0, 1);
    struct Case {
        const char* what;
        std::function<void()> f;
    } cases[] = {
        {"below", [&] { one(0); }},
        {"above", [&] { one(4); }},
        {"two subscripts on one dimension", [&] { one(1, 1); }},
        {"one subscript on two dimensions", [&] { two(0); }},
        {"second dimension", [&] { two(0, 2); }},
        {"negative first", [&] { two(-1, 0); }},
        {"missing dimension bound", [&] { one.UBound(2); }},
    };
    for (auto& c : cases) EXPECT_EQ(ErrorDe(c.f), vb::err::SubscriptOutOfRange) << c.what;
}

TEST(Variant, AssignmentCopiesArrays) {
    Variant a = Variant::Array(0, 0);
    a(0) = "first";
    // The copy owns its own elements, so writing b(0) leaves a(0) alone.
    Variant b = a;
    b(0) = "second";
    EXPECT_EQ(a(0), Variant("first"));
    // ReDim without preserve drops the old contents.
    a.ReDim(0, 5);
    EXPECT_TRUE(a(0).isEmpty());
}

// Setting a text in place gives the value that assigning the text gives, whatever was there.
TEST(Variant, ATextSetInPlaceIsTheTextAssigned) {
    Variant array = Variant::Array(0, 1);
    array(1) = "inner";
    const Variant before[] = {Variant(), Variant(vb::Null), Variant(7), Variant(2.5), Variant(true),
                              Variant("short"), Variant(std::string(100, 'x')), array};
    // The last text is built with an explicit length of 6 so that its embedded NUL is kept.
    const std::string texts[] = {"", "a", "GARCIA PEREZ, ANE", std::string(60, 'y'), std::string("nul\0in", 6)};
    for (const Variant& b : before) {
        for (const std::string& t : texts) {
            SCOPED_TRACE(t);
            Variant set = b;
            set.setString(t);
            Variant assigned = b;
            assigned = t;
            EXPECT_EQ(set, assigned);
            EXPECT_EQ(set.type(), vb::VarType::String);
            EXPECT_EQ(set.dims(), 0);
            EXPECT_EQ(set.str(), t);
        }
    }
    // An element set from the text of its own array's element.
    Variant a = Variant::Array(0, 1);
    a(0) = std::string(40, 'z');
    // The view points into the element's own text, so setString has to read it before overwriting;
    // characters 1 to 5 of forty 'z' give five 'z'.
    a(0).setString(std::string_view(a(0).str()).substr(1, 5));
    EXPECT_EQ(a(0), Variant("zzzzz"));
}

// The lists of many records pack their rows: the array made of them reads, compares and copies as
// one whose elements were set one by one, and lets them go once an element is changed.
TEST(Variant, PackedRowsReadAsTheValuesPutIn) {
    const Variant valores[] = {Variant(),          Variant(vb::Null), Variant(int16_t{-3}),  Variant(70000),
                               Variant(2.5f),      Variant(1e300),    Variant("uno"),        Variant(std::string(300, 'x')),
                               Variant(true),      Variant(uint8_t{200})};
    // Each row holds 5 fields; the field is the first subscript and the row the second, so i = 7
    // goes to field 2 of row 1.
    auto filas = std::make_shared<vb::PackedArray>(5);
    Variant esperada = Variant::Array(0, 4, 0, 1);
    for (int32_t i = 0; i < 10; ++i) {
        if (i % 5 == 0) filas->BeginRow();
        filas->Append(valores[i]);
        esperada(i % 5, i / 5) = valores[i];
    }
    const Variant v = Variant::Array(std::shared_ptr<const vb::PackedArray>(filas));
    EXPECT_EQ(v.UBound(1), 4);
    EXPECT_EQ(v.UBound(2), 1);
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(v(i % 5, i / 5), valores[i]) << i;
    EXPECT_EQ(v, esperada);
    // Text takes the field, then the row: i = 6 is field 1 of row 1.
    EXPECT_EQ(filas->Text(1, 1), std::string_view("uno"));
    EXPECT_EQ(filas->Text(2, 1).size(), 300u) << "a text longer than its length's first byte counts";

    Variant copia = v;
    copia(0, 0) = "cambiada";
    // Writing to the copy turns it into an ordinary array, while the original still reads from the
    // shared rows.
    EXPECT_EQ(copia.Packed(), nullptr);
    EXPECT_EQ(v.Packed(), filas.get());
    EXPECT_TRUE(v(0, 0).isEmpty());
}

TEST(Variant, PackedRowsKeepTheirFields) {
    vb::PackedArray filas(2);
    // Append needs a row opened with BeginRow first.
    EXPECT_EQ(ErrorDe([&] { filas.Append(1); }), vb::err::SubscriptOutOfRange) << "a value before any row";
    filas.BeginRow();
    filas.Append(1);
    filas.BeginRow();
    // Row 0 got only field 0, so field 1 reads Empty.
    EXPECT_TRUE(filas.Value(1, 0).isEmpty()) << "a field not given";
    filas.Append(2);
    filas.Append(3);
    // Row 1 already holds both of its 2 fields.
    EXPECT_EQ(ErrorDe([&] { filas.Append(4); }), vb::err::SubscriptOutOfRange) << "more values than fields";
    EXPECT_EQ(ErrorDe([&] { filas.Append(Variant::Array(0, 1)); }), vb::err::TypeMismatch) << "an array";
    // Field 0 of row 0 holds the number 1, which has no text.
    EXPECT_EQ(ErrorDe([&] { filas.Text(0, 0); }), vb::err::TypeMismatch) << "the text of a number";
    EXPECT_EQ(ErrorDe([&] { filas.Value(0, 2); }), vb::err::SubscriptOutOfRange) << "a row past the last";
}

}  // namespace
