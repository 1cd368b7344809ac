// Statements that differ only in their values share one prepared form: the values become
// parameters, and every answer must stay the one the statement written out gives.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BaseTemporal.h"
#include "comun/ComaDecimal.h"
#include "dao/Dao.h"
#include "dao/Parametros.h"
#include "vb/Conversion.h"

namespace {

using dao::detail::Parametrizar;
using dao::detail::ValorSentencia;

std::string Describir(const ValorSentencia& v) {
    switch (v.tipo) {
    case ValorSentencia::Tipo::Entero: return "i:" + std::to_string(v.entero);
    case ValorSentencia::Tipo::Real: return "r:" + SeisDecimales(v.real);
    case ValorSentencia::Tipo::Texto: return "t:" + v.texto;
    }
    return "";
}

TEST(Parametrizar, TakesOutTextsAndNumbersWhereTheyAreValues) {
    struct Caso {
        const char* sql;
        std::optional<std::string> forma;  // none: the statement is run as written
        std::vector<std::string> valores;
    };
    const Caso casos[] = {
        {"Select a From T Where b='x' And c=42", "Select a From T Where b=? And c=?", {"t:x", "i:42"}},
        {"Select a From T Where b='D''A' Or b=''", "Select a From T Where b=? Or b=?", {"t:D'A", "t:"}},
        {"Insert into T (a, b) Values (-1.5,'020')", "Insert into T (a, b) Values (-?,?)", {"r:1.500000", "t:020"}},
        {"Select a From T Where n=99999999999999999999", "Select a From T Where n=?", {"r:100000000000000000000.000000"}},
        {"Select a From T Where n In (1e3, .5)", "Select a From T Where n In (?, ?)", {"r:1000.000000", "r:0.500000"}},
        {"Select [c 1], `d2` From T2 Where e=\"say \"\"no\"\"\"", "Select [c 1], `d2` From T2 Where e=?", {"t:say \"no\""}},
        {"Select a From T Order by b DESC, a", "Select a From T Order by b DESC, a", {}},
        {"Select a From T Where x=1 Order by 2", std::nullopt, {}},
        {"Select a From T Group By 1, 2", std::nullopt, {}},
        {"Select a From T Order by a, 2", std::nullopt, {}},
        {"Select a From (Select a From T Order by 1) Where a=3", std::nullopt, {}},
        {"Select a From T Where a In (Select b From U Order by b) And c=5",
         "Select a From T Where a In (Select b From U Order by b) And c=?", {"i:5"}},
        {"Select a From T Order by a Limit 10", "Select a From T Order by a Limit ?", {"i:10"}},
        {"Select X'41'", std::nullopt, {}},
        {"Select 0x1F", std::nullopt, {}},
        {"Select a From T Where b=?1", std::nullopt, {}},
        {"Select a From T -- comment", std::nullopt, {}},
        {"Select a From T Where b='open", std::nullopt, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const auto p = Parametrizar(c.sql);
        ASSERT_EQ(p.has_value(), c.forma.has_value());
        if (!p) continue;
        EXPECT_EQ(p->forma, *c.forma);
        std::vector<std::string> valores;
        for (const auto& v : p->valores) valores.push_back(Describir(v));
        EXPECT_EQ(valores, c.valores);
    }
}

// A statement is read on its own or after others of its form, and must read the same both ways:
// a value only stands in for one of its kind, and what follows it must be what followed before.
TEST(Parametrizar, AStatementReadsTheSameAfterOthersOfItsForm) {
    auto solo = [](const std::string& sql) {
        std::optional<dao::detail::Parametrizada> r;
        std::thread([&] { r = Parametrizar(sql); }).join();  // a thread that has read nothing yet
        return r;
    };
    const std::pair<std::string, std::string> casos[] = {
        {"Select a From T Order by 'x'", "Select a From T Order by 2"},
        {"Select a From T Where b='x'", "Select a From T Where b=12abc"},
        {"Select a From T Where b='x' And c=1", "Select a From T Where b=12 And c=1"},
        {"Select a From T Where b=1", "Select a From T Where b='it''s'"},
        {"Select a From T Where b=\"x\"", "Select a From T Where b='y'"},
        {"Insert into T (a, b) Values ('x', 2)", "Insert into T (a, b) Values ('y''z', 2.5e3)"},
        {"Insert into T (a, b) Values ('x', 2)", "Insert into T (a, b) Values ('y', 2e)"},
        {"Insert into T (a, b) Values ('x', 2)", "Insert into T (a, b) Values ('y', 2)x"},
        {"Insert into T (a, b) Values ('x', 2)", "Insert into T (a, b) Values ('y', .5)"},
        {"Select a From T Where b='x' And c=1", "Select a From T Where b='x' And c=1 Or d=2"},
        {"Select a From T Where b='x'", "Select a From T Where b='open"},
        {"Select a From T Where b='x'", std::string("Select a From T Where b='n\0l'", 29)},
        {"Select a From T Where b=1.5", "Select a From T Where b=1.5.5"},
        {"Select a From T Where b=1", "Select a From T Where b=1 -- comment"},
        {"Select [a?] From T Where b=1", "Select [a?] From T Where b=2"},
    };
    for (const auto& [antes, sql] : casos) {
        SCOPED_TRACE(sql);
        Parametrizar(antes);
        const auto esperado = solo(sql), leido = Parametrizar(sql);
        ASSERT_EQ(leido.has_value(), esperado.has_value());
        if (!leido) continue;
        EXPECT_EQ(leido->forma, esperado->forma);
        std::vector<std::string> a, b;
        for (const auto& v : leido->valores) a.push_back(Describir(v));
        for (const auto& v : esperado->valores) b.push_back(Describir(v));
        EXPECT_EQ(a, b);
    }
}

class Parametros : public BaseTemporal {
protected:
    void SetUp() override {
        BaseTemporal::SetUp();
        db_->Execute("CREATE TABLE T (K INTEGER PRIMARY KEY, NOMBRE TEXT(20), CP INTEGER, IMPORTE DOUBLE)");
        db_->Execute("Insert into T (K, NOMBRE, CP, IMPORTE) Values (1, 'ZUBIA', 20001, 1.5)");
        db_->Execute("Insert into T (K, NOMBRE, CP, IMPORTE) Values (2, 'arrieta', 20002, 2.25)");
        db_->Execute("Insert into T (K, NOMBRE, CP, IMPORTE) Values (3, 'Ñuñez', 1001, 0)");
    }
    // The first column of every row as the runtime writes it.
    std::vector<std::string> Filas(const std::string& sql) {
        std::vector<std::string> r;
        auto rs = db_->OpenRecordset(sql);
        for (; !rs->Eof(); rs->MoveNext()) r.push_back(vb::CStr(rs->Fields(0).Value()));
        rs->Close();
        return r;
    }
};

// Each statement answers as written out, in whatever order the same forms come.
TEST_F(Parametros, EveryValueGivesItsOwnAnswer) {
    struct Caso {
        const char* sql;
        std::vector<std::string> filas;
    };
    const Caso casos[] = {
        {"Select K From T Where NOMBRE='zubia'", {"1"}},
        {"Select K From T Where NOMBRE='ARRIETA'", {"2"}},
        {"Select K From T Where NOMBRE='nada'", {}},
        {"Select K From T Where NOMBRE='ÑUÑEZ'", {"3"}},
        {"Select K From T Where CP='20002'", {"2"}},     // a text compared with a number column
        {"Select K From T Where CP=20001.0", {"1"}},
        {"Select K From T Where IMPORTE=2.25", {"2"}},
        {"Select K From T Where NOMBRE Like 'a*'", {"2"}},
        {"Select NOMBRE From T Order by 1", {"arrieta", "Ñuñez", "ZUBIA"}},
        {"Select K, NOMBRE From T Order by 2 DESC", {"1", "3", "2"}},
        {"Select K From T Where K>=2 Order by K Limit 1", {"2"}},
        {"Select K From T Where K>=1 Order by K Limit 2", {"1", "2"}},
        {"Select typeof(X'41')", {"blob"}},
        {"Select 0x1F", {"31"}},
        {"Select CAST(CP AS TEXT(9)) From T Where K=3", {"1001"}},
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.sql);
            EXPECT_EQ(Filas(c.sql), c.filas);
        }
    }
}

// On a Spanish or Basque desktop the C library writes and reads numbers with a decimal comma; the
// numbers of a statement keep their decimals all the same, read whole and after others of their
// form, and so do the numbers the engine turns into text.
TEST_F(Parametros, DecimalsAreKeptUnderADecimalComma) {
    ComaDecimal coma;
    ASSERT_TRUE(coma.Puesta());
    const std::pair<const char*, double> casos[] = {
        {"33.5", 33.5}, {"0.5", 0.5}, {"2.25", 2.25}, {"999.99", 999.99}, {".75", 0.75},
        {"1e-2", 0.01}, {"1.5E2", 150}, {"1e999", HUGE_VAL}, {"1e-999", 0},
    };
    int32_t k = 10;
    for (const auto& [literal, leido] : casos) {
        SCOPED_TRACE(literal);
        db_->Execute("Insert into T (K, NOMBRE, CP, IMPORTE) Values (" + std::to_string(++k) + ", 'X', 1, " + literal + ")");
        EXPECT_EQ(valor("Select IMPORTE From T Where K=" + std::to_string(k)).number(), leido);
    }
    EXPECT_EQ(Filas("Select K & ':' & IMPORTE From T Where K=12"), std::vector<std::string>{"12:0.5"});
}

// Two open queries of one form each keep their own rows and values.
TEST_F(Parametros, QueriesOfOneFormOpenTogetherAreApart) {
    auto a = db_->OpenRecordset("Select K From T Where K>=1 Order by K");
    auto b = db_->OpenRecordset("Select K From T Where K>=3 Order by K");
    a->MoveNext();
    EXPECT_EQ(a->Fields(0).Value(), vb::Variant(int32_t{2}));
    EXPECT_EQ(b->Fields(0).Value(), vb::Variant(int32_t{3}));
    b->MoveNext();
    EXPECT_TRUE(b->Eof());
    a->Close();
    b->Close();
    EXPECT_EQ(Filas("Select K From T Where K>=2 Order by K"), (std::vector<std::string>{"2", "3"}));
}

// The engine reads an open query's texts where the query keeps them, at every row it reads: they
// stay after the statement's own text is gone and while other statements of the form run.
TEST_F(Parametros, AnOpenQueryKeepsItsTexts) {
    const std::string largo(40, 'x'), otro(30, 'y');
    auto a = db_->OpenRecordset("Select K From T Where NOMBRE<>'" + largo + "' Order by K");
    db_->Execute("Insert into T (K, NOMBRE, CP, IMPORTE) Values (4, '" + otro + "', 1, 1)");
    auto b = db_->OpenRecordset("Select K From T Where NOMBRE<>'" + otro + "' Order by K");
    std::vector<std::string> filasA, filasB;
    for (; !a->Eof() || !b->Eof();) {
        if (!a->Eof()) {
            filasA.push_back(vb::CStr(a->Fields(0).Value()));
            a->MoveNext();
        }
        if (!b->Eof()) {
            filasB.push_back(vb::CStr(b->Fields(0).Value()));
            b->MoveNext();
        }
    }
    a->Close();
    b->Close();
    EXPECT_EQ(filasA, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(filasB, (std::vector<std::string>{"1", "2", "3"}));
}

// A statement refused by the engine leaves its form fit for the next values; a kept statement
// holds no lock and no transaction open.
TEST_F(Parametros, ARefusedStatementLeavesItsFormWorking) {
    db_->Execute("CREATE UNIQUE INDEX IX_T_CP ON T (CP)");
    EXPECT_EQ(ErrorDe([&] { db_->Execute("Update T Set CP=20002 Where K=1", dao::dbFailOnError); }), dao::err::DuplicateKey);
    db_->Execute("Update T Set CP=20005 Where K=1", dao::dbFailOnError);
    EXPECT_EQ(db_->RecordsAffected(), 1);
    EXPECT_EQ(Filas("Select CP From T Where K=1"), std::vector<std::string>{"20005"});
    db_->BeginTrans();
    db_->Execute("Update T Set CP=20006 Where K=1", dao::dbFailOnError);
    db_->CommitTrans();
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Filas("Select CP From T Where K=1"), std::vector<std::string>{"20006"});
}

}  // namespace
