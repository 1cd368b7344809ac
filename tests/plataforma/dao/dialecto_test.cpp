/*
 * Tests the SQL dialect that the database layer runs, and how it sits on top of the SQLite engine.
 * The areas covered are counter keys, aggregates on empty tables, Like with its wildcards and
 * letter marks, & joins, left and len, select forms, name order and equality, insert-select,
 * updates that convert text, row-level refusals against dbFailOnError, and statements that can
 * never run. Each test starts from a fresh PERSONAS table made by the fixture. Results are read
 * through the base's valor and columna helpers, whose expected rows show numbers written with six
 * decimals and nulls written as <Null>.
 */
#include "BaseTemporal.h"

#include "dao/Dao.h"

namespace {

using Filas = std::vector<std::string>;

// Fixture whose SetUp calls the base first, so db_ is open before PERSONAS is created; text
// columns use NOCASE, and ID is a counter.
class Dialecto : public BaseTemporal {
protected:
    void SetUp() override {
        BaseTemporal::SetUp();
        db_->Execute("CREATE TABLE PERSONAS (ID INTEGER PRIMARY KEY AUTOINCREMENT, NOMBRE TEXT(40) COLLATE NOCASE, "
                     "CODIGO TEXT(10) COLLATE NOCASE, EDAD SMALLINT, CIUDAD INTEGER)");
    }
    // Inserts one row per name with only NOMBRE set, so IDs follow the order given. Tests sort
    // with ORDER BY NOMBRE, ID, which relies on that order for ties. Each name is pasted inside
    // quotes, so a name must not contain a single quote.
    void personas(std::initializer_list<const char*> nombres) {
        for (const char* n : nombres)
            db_->Execute(std::string("INSERT INTO PERSONAS (NOMBRE) VALUES ('") + n + "')");
    }
};

TEST_F(Dialecto, CounterKeyOmittedGoesAboveEveryKeyAndAnExplicitOneIsKept) {
    // The explicit key 500 is kept as given, and the row inserted next without a key gets 501, one
    // above the highest key.
    db_->Execute("INSERT INTO PERSONAS (ID, NOMBRE) VALUES (500, 'a')");
    db_->Execute("INSERT INTO PERSONAS (NOMBRE) VALUES ('b')");
    EXPECT_EQ(columna("SELECT ID FROM PERSONAS ORDER BY ID"), (Filas{"500.000000", "501.000000"}));
    EXPECT_EQ(valor("SELECT MAX(ID) FROM PERSONAS").number(), 501);
}

TEST_F(Dialecto, CountAndMaxGiveOneRowOnAnEmptyTable) {
    // On an empty table count still returns one row, holding 0 as a 32-bit integer.
    EXPECT_EQ(valor("Select count(*) From PERSONAS"), vb::Variant(int32_t{0}));
    // MAX also returns one row rather than none, and its value is null.
    EXPECT_TRUE(valor("SELECT MAX(ID) FROM PERSONAS").isNull());
}

// The cases cover each wildcard of the dialect. * is any run, ? is one character, # is one digit,
// [..] is a set or range and [!..] excludes a set. Here % and _ are plain characters.
TEST_F(Dialecto, LikeKeepsTheWildcardsOfJetWithoutRegardToCase) {
    struct Caso {
        const char* texto;
        const char* patron;
        bool coincide;
    };
    const Caso casos[] = {
        {"García", "GAR*", true},    {"GARCIA", "GAR*", true},     {"garcía", "GAR*", true},
        {"GONZALEZ", "GAR*", false}, {"MUÑOZ", "muñ*", true},      {"ÁLVAREZ", "álv*", true},
        {"ALVAREZ", "ÁLV*", false},  {"123456", "1?3*", true},     {"1x3", "1?3*", true},
        {"13", "1?3*", false},       {"7ABC", "#*", true},         {"ABC", "#*", false},
        {"50%", "50%", true},        {"500", "50%", false},        {"A_B", "A_B", true},
        {"AXB", "A_B", false},       {"B1", "[ABC]#", true},       {"D1", "[ABC]#", false},
        {"D1", "[!ABC]#", true},     {"A1", "[!abc]#", false},     {"m", "[a-z]", true},
        {"ñ", "[a-z]", true},        {"*", "[*]", true},           {"x", "[*]", false},
        {"", "*", true},             {"abc", "a*c", true},         {"abcd", "a*c", false},
        {"a[b", "a[b", true},        {"x & y", "x & y", true},
        // A plain beginning and '*': as many characters at least, each the same letter with or
        // without a mark.
        {"GAR", "gar*", true},       {"GA", "GAR*", false},        {"GÁRCIA", "GAR*", true},
        {"Ñandú", "N*", false},      {"50%x", "50%*", true},       {"a_bc", "A_B*", true},
        // # is any one digit: both ends of the range, and the characters just outside it.
        {"0", "#", true},            {"9", "#", true},             {"/", "#", false},
        {":", "#", false},
    };
    for (const auto& c : casos) {
        // FROM (SELECT 1) gives exactly one row, so the count is 1 when the text matches and 0
        // when it does not. Texts are pasted between quotes, so no case may contain a single
        // quote.
        auto sql = std::string("SELECT count(*) FROM (SELECT 1) WHERE '") + c.texto + "' Like '" + c.patron + "'";
        EXPECT_EQ(valor(sql).number(), c.coincide ? 1 : 0) << c.texto << " Like " << c.patron;
    }
}

// The boxes type plain capitals, while imported and copied names keep their marks: a plain letter
// of a pattern finds its marked forms, a marked one only itself; Ñ is a letter of its own.
TEST_F(Dialecto, APlainLetterOfAPatternFindsItsMarkedForms) {
    struct Caso {
        const char* texto;
        const char* patron;
        bool coincide;
    };
    const Caso casos[] = {
        {"GARCÍA LÓPEZ, JOSÉ", "GARCIA*", true}, {"GARCÍA LÓPEZ, JOSÉ", "garcia lopez, jose", true},
        {"KÖHLER", "KOH*", true},                {"Lluïsa", "LLUIS*", true},
        {"ŠIMIĆ", "simic", true},                {"ŠIMIĆ", "S?MIC", true},
        {"ÇELIK", "CEL*", true},                 {"øster", "OST*", true},
        {"NGUYỄN", "NGUYEN", true},              {"Ÿves", "[XYZ]VES", true},
        {"ZOË", "*OE", true},                    {"ANDRÉ1", "ANDRE#", true},
        {"LÓPEZ", "LÓP*", true},                 {"LOPEZ", "LÓP*", false},
        {"LÒPEZ", "LÓP*", false},                {"MUÑOZ", "MUN*", false},
        {"MUÑOZ", "MUÑ*", true},                 {"MUNOZ", "MUÑ*", false},
        {"GARCÍA", "GARCIAS*", false},           {"SÁNCHEZ", "SAL*", false},
        {"ÆBLE", "AB*", false},                  {"ßA", "S*", false},
    };
    for (const auto& c : casos) {
        auto sql = std::string("SELECT count(*) FROM (SELECT 1) WHERE '") + c.texto + "' Like '" + c.patron + "'";
        EXPECT_EQ(valor(sql).number(), c.coincide ? 1 : 0) << c.texto << " Like " << c.patron;
    }
    // The same letter rules hold on a column. GARCI* finds GARCÍA and GARCIA but not Garcés,
    // because the fifth letter there is é, not i.
    personas({"GARCÍA LÓPEZ, JOSÉ", "GARCIA PEREZ, ANA", "Garcés", "GÓMEZ", "GARZÓN"});
    EXPECT_EQ(columna("SELECT NOMBRE FROM PERSONAS WHERE NOMBRE Like 'GARCI*' ORDER BY NOMBRE"),
              (Filas{"GARCÍA LÓPEZ, JOSÉ", "GARCIA PEREZ, ANA"}));
    EXPECT_EQ(columna("SELECT NOMBRE FROM PERSONAS WHERE NOMBRE Like 'gom*'"), (Filas{"GÓMEZ"}));
}

TEST_F(Dialecto, LikeOnAColumnFindsPrefixes) {
    personas({"García", "GARCIA", "garcía", "Gómez"});
    EXPECT_EQ(valor("Select count(*) From PERSONAS Where ID >= 1 And NOMBRE Like 'GAR*'").number(), 3);
    // Here % is an ordinary character, so 'g%' finds no name.
    EXPECT_EQ(valor("Select count(*) From PERSONAS Where NOMBRE Like 'g%'").number(), 0);
}

TEST_F(Dialecto, AmpersandJoinsTextsWithNullAsEmpty) {
    // One row with CODIGO null; every case below reads its single value.
    db_->Execute("INSERT INTO PERSONAS (NOMBRE, CODIGO, EDAD) VALUES ('Ana', Null, 30)");
    struct Caso {
        const char* expresion;
        const char* esperado;
    };
    const Caso casos[] = {
        {"NOMBRE & '-' & CODIGO & '-'", "Ana--"},
        {"CODIGO & NOMBRE", "Ana"},
        {"NOMBRE&EDAD", "Ana30"},
        {"NOMBRE & EDAD + 1", "Ana31"},
        {"NOMBRE & 1.5", "Ana1.5"},
        {"(NOMBRE & 'x') & ('y' & CODIGO)", "Anaxy"},
        {"'a&b' & NOMBRE", "a&bAna"},
        {"\"dq\" & NOMBRE", "dqAna"},
    };
    for (const auto& c : casos) {
        auto v = valor(std::string("SELECT ") + c.expresion + " AS X FROM PERSONAS");
        ASSERT_TRUE(v.isString()) << c.expresion;
        EXPECT_EQ(v.str(), c.esperado) << c.expresion;
    }
    // When both sides are null the result is null, not an empty text.
    EXPECT_TRUE(valor("SELECT CODIGO & CODIGO FROM PERSONAS").isNull());
    // The joined text 'Anax' equals 'anax' because the comparison ignores case.
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS WHERE NOMBRE & 'x' = 'anax'").number(), 1);
}

TEST_F(Dialecto, LeftAndLenCountCharacters) {
    db_->Execute("CREATE TABLE CONCEPTOS (DESCC TEXT(60) COLLATE NOCASE, DESCE TEXT(60) COLLATE NOCASE, "
                 "CODEXT TEXT(3) COLLATE NOCASE, MODELO TEXT(3) COLLATE NOCASE, ORDEN SMALLINT)");
    db_->Execute("INSERT INTO CONCEPTOS VALUES ('Compraventa ñ-001-', 'Salerosketa-001-', '001', '60A', 2)");
    db_->Execute("INSERT INTO CONCEPTOS VALUES ('Herencia-XYZ-', 'Jaraunspena-XYZ-', Null, '60A', 1)");
    // len and left count characters, not bytes. 'Compraventa ñ-001-' has 18 characters, so
    // left(...,13) is 'Compraventa ñ', which becomes 'Compraventa ñ-001-'. DESCE is cut by DESCC's
    // length: 'Salerosketa-001-' cut to 13 gives 'Salerosketa-0-001-'. For the ORDEN 1 row, len is
    // 13, the cut is 8, and a null CODEXT leaves 'Herencia--'.
    auto rs = db_->OpenRecordset(
        "Select left(DESCC,len(DESCC) - 5) &  '-' & CODEXT  & '-' as DESCC_mod, "
        "left(DESCE,len(DESCC) - 5) &  '-' & CODEXT  & '-'  as DESCE_mod  From CONCEPTOS "
        "WHERE MODELO='60A' ORDER BY ORDEN");
    ASSERT_FALSE(rs->Eof());
    // Fields finds a column by name without regard to case; descc_mod is the DESCC_mod alias.
    EXPECT_EQ(rs->Fields("descc_mod").Value().str(), "Herencia--");
    EXPECT_EQ(rs->Fields(1).Value().str(), "Jaraunsp--");
    rs->MoveNext();
    EXPECT_EQ(rs->Fields(0).Value().str(), "Compraventa ñ-001-");
    EXPECT_EQ(rs->Fields(1).Value().str(), "Salerosketa-0-001-");
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(valor("SELECT len('ñandú') FROM (SELECT 1)").number(), 5);
    EXPECT_TRUE(valor("SELECT left(Null, 2) FROM (SELECT 1)").isNull());
}

TEST_F(Dialecto, SelectShapes) {
    db_->Execute("CREATE TABLE CIUDADES (COD INTEGER, NOM TEXT(20) COLLATE NOCASE)");
    db_->Execute("INSERT INTO CIUDADES VALUES (1, 'Arvenza')");
    db_->Execute("INSERT INTO CIUDADES VALUES (2, 'Bilbo')");
    db_->Execute("INSERT INTO PERSONAS (NOMBRE, EDAD, CIUDAD) VALUES ('Ana', 30, 1)");
    db_->Execute("INSERT INTO PERSONAS (NOMBRE, EDAD, CIUDAD) VALUES ('Luis', 40, 2)");
    db_->Execute("INSERT INTO PERSONAS (NOMBRE, EDAD, CIUDAD) VALUES ('Eva', 30, 2)");
    struct Caso {
        const char* sql;
        Filas filas;
    };
    // The second ORDER BY sorts Luis (city 2, age 40), then Eva (2, 30), then Ana (1, 30). The
    // last case shows that text equality ignores case.
    const Caso casos[] = {
        {"Select DISTINCT EDAD From PERSONAS ORDER BY EDAD", {"30.000000", "40.000000"}},
        {"SELECT NOMBRE FROM PERSONAS WHERE CIUDAD IN (2, 3) ORDER BY NOMBRE", {"Eva", "Luis"}},
        {"SELECT NOM FROM PERSONAS, CIUDADES WHERE CIUDAD = COD AND NOMBRE = 'ana'", {"Arvenza"}},
        {"SELECT NOMBRE AS N FROM PERSONAS WHERE EDAD <> 30", {"Luis"}},
        {"SELECT EDAD * 2 + 1 FROM PERSONAS WHERE EDAD >= 40", {"81.000000"}},
        {"SELECT NOMBRE FROM PERSONAS ORDER BY EDAD DESC, NOMBRE ASC", {"Luis", "Ana", "Eva"}},
        {"SELECT NOMBRE FROM PERSONAS ORDER BY CIUDAD DESC, EDAD DESC", {"Luis", "Eva", "Ana"}},
        {"select nombre from personas where nombre = 'EVA'", {"Eva"}},
    };
    for (const auto& c : casos) EXPECT_EQ(columna(c.sql), c.filas) << c.sql;
}

TEST_F(Dialecto, NamesSortInSpanishOrderWithoutRegardToCase) {
    personas({"OCHOA", "NUÑEZ", "nuñez", "NUNEZ", "Álvarez", "alvaro", "ALVAREZ", "Ñandú", "Zubiri", "çelik", "Šimić", "SANZ",
              "øster", "Ostolaza", "ŁUKASZ", "LUNA", "TORRES"});
    // A marked letter sorts with its plain letter and after it when the rest ties. So ALVAREZ
    // comes before Álvarez even though Álvarez was inserted first. Ñ sorts after every N, and case
    // alone does not reorder NUÑEZ and nuñez.
    EXPECT_EQ(columna("SELECT NOMBRE FROM PERSONAS ORDER BY NOMBRE, ID"),
              (Filas{"ALVAREZ", "Álvarez", "alvaro", "çelik", "ŁUKASZ", "LUNA", "NUNEZ", "NUÑEZ", "nuñez", "Ñandú", "OCHOA",
                     "øster", "Ostolaza", "SANZ", "Šimić", "TORRES", "Zubiri"}));
    // Equality ignores case but not marks. ŠIMIĆ finds only Šimić and SIMIC finds nothing; Nuñez
    // finds NUÑEZ and nuñez but not NUNEZ.
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS WHERE NOMBRE = 'ŠIMIĆ'").number(), 1);
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS WHERE NOMBRE = 'SIMIC'").number(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS WHERE NOMBRE = 'Nuñez'").number(), 2);
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS WHERE NOMBRE = 'ÇELIK'").number(), 1);
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS WHERE NOMBRE = 'alvarez'").number(), 1);
}

// Plain ASCII names are compared a byte at a time: signs still come before digits, digits before
// letters, and the case of a letter only matters when nothing else does.
TEST_F(Dialecto, PlainNamesSortInTheSameOrder) {
    personas({"Ñu", "d-arcy", "DARCY", "1ABC", "[ABC]", "D ARCY", "darcy", "ABC", "abç", "A_C"});
    EXPECT_EQ(columna("SELECT NOMBRE FROM PERSONAS ORDER BY NOMBRE, ID"),
              (Filas{"[ABC]", "1ABC", "A_C", "ABC", "abç", "D ARCY", "d-arcy", "DARCY", "darcy", "Ñu"}));
}

TEST_F(Dialecto, InsertSelectMatchesColumnsByName) {
    db_->Execute("CREATE TABLE ORIGEN (EDAD SMALLINT, NOMBRE TEXT(40) COLLATE NOCASE, ID INTEGER)");
    db_->Execute("INSERT INTO ORIGEN VALUES (30, 'Ana', 7)");
    db_->Execute("INSERT INTO ORIGEN VALUES (40, 'Luis', 12)");
    // SELECT * is matched to PERSONAS by column name, not position. ORIGEN lists EDAD, NOMBRE, ID,
    // yet each value lands in its namesake and the explicit IDs 7 and 12 are kept.
    db_->Execute("INSERT INTO PERSONAS SELECT * FROM ORIGEN");
    EXPECT_EQ(columna("SELECT NOMBRE & ':' & ID & ':' & EDAD FROM PERSONAS ORDER BY ID"), (Filas{"Ana:7:30", "Luis:12:40"}));
    EXPECT_EQ(db_->RecordsAffected(), 2);
}

TEST_F(Dialecto, UpdateConvertsTextToNumberAndSkipsWhatCannotConvert) {
    db_->Execute("CREATE TABLE P (ID INTEGER PRIMARY KEY, CP TEXT(5) COLLATE NOCASE)");
    auto t = db_->TableDefs().Item("P");
    // temp is added as a dbLong field through TableDefs after the table exists.
    t->Fields().Append(t->CreateField("temp", dao::dbLong));
    const char* valores[] = {"'20001'", "'01002'", "' 20003 '", "'abc'", "''", "Null", "'3000000000'"};
    for (const char* v : valores) db_->Execute(std::string("INSERT INTO P (CP) VALUES (") + v + ")");
    db_->Execute("Update P set temp = CP");
    // Text is trimmed and read as a number, so '01002' becomes 1002 and ' 20003 ' becomes 20003.
    // 'abc', the empty text and Null become Null. '3000000000' also becomes Null, since it exceeds
    // the 32-bit range of dbLong.
    EXPECT_EQ(columna("SELECT temp FROM P ORDER BY ID"),
              (Filas{"20001.000000", "1002.000000", "20003.000000", "<Null>", "<Null>", "<Null>", "<Null>"}));
    // The same conversion failures raise ConversionError once dbFailOnError is given.
    EXPECT_EQ(dao::err::ConversionError,
              ErrorDe([&] { db_->Execute("UPDATE P SET temp = CP", dao::dbFailOnError); }));
}

TEST_F(Dialecto, DeleteWithAndWithoutWhere) {
    personas({"a", "b", "c"});
    db_->Execute("DELETE FROM PERSONAS WHERE NOMBRE = 'B'");
    EXPECT_EQ(columna("SELECT NOMBRE FROM PERSONAS ORDER BY NOMBRE"), (Filas{"a", "c"}));
    db_->Execute("Delete From PERSONAS");
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS").number(), 0);
}

TEST_F(Dialecto, RowRefusedAtRowLevelIsSkippedUnlessFailOnError) {
    db_->Execute("INSERT INTO PERSONAS (ID, NOMBRE) VALUES (1, 'primero')");
    // With options 0 the duplicate key skips the row without an error and counts no affected
    // record.
    db_->Execute("INSERT INTO PERSONAS (ID, NOMBRE) VALUES (1, 'segundo')", 0);
    EXPECT_EQ(columna("SELECT NOMBRE FROM PERSONAS"), (Filas{"primero"}));
    EXPECT_EQ(db_->RecordsAffected(), 0);
    EXPECT_EQ(dao::err::DuplicateKey, ErrorDe([&] {
                  db_->Execute("INSERT INTO PERSONAS (ID, NOMBRE) VALUES (1, 'segundo')", dao::dbFailOnError);
              }));
    // With fail-on-error the statement takes no effect at all, not even for its good rows.
    db_->Execute("CREATE TABLE ORIGEN (ID INTEGER, NOMBRE TEXT(40) COLLATE NOCASE)");
    db_->Execute("INSERT INTO ORIGEN VALUES (2, 'dos')");
    db_->Execute("INSERT INTO ORIGEN VALUES (1, 'uno')");
    // ORIGEN's row (1,'uno') clashes with 'primero', so the statement raises. Its good row
    // (2,'dos') is not kept either, and the count stays 1.
    EXPECT_EQ(dao::err::DuplicateKey,
              ErrorDe([&] { db_->Execute("INSERT INTO PERSONAS SELECT * FROM ORIGEN", dao::dbFailOnError); }));
    EXPECT_EQ(valor("SELECT count(*) FROM PERSONAS").number(), 1);
    // Without the option the same insert keeps 'dos' and skips only the clashing row.
    db_->Execute("INSERT INTO PERSONAS SELECT * FROM ORIGEN");
    EXPECT_EQ(columna("SELECT NOMBRE FROM PERSONAS ORDER BY ID"), (Filas{"primero", "dos"}));
    // An update that would duplicate a key skips its row too.
    db_->Execute("UPDATE PERSONAS SET ID = 1 WHERE ID = 2");
    EXPECT_EQ(columna("SELECT ID FROM PERSONAS ORDER BY ID"), (Filas{"1.000000", "2.000000"}));
}

TEST_F(Dialecto, StatementsThatCannotRunRaiseWhateverTheOptions) {
    struct Caso {
        const char* sql;
        int32_t error;
    };
    // Each case raises the same code with or without dbFailOnError. Two cases are checked against
    // bare numbers because no named constant is used for them.
    const Caso casos[] = {
        {"INSERT INTO PERSONAS (NOMBRE, FALTA) VALUES ('a', 1)", dao::err::FieldNotFound},
        {"INSERT INTO NOHAY (A) VALUES (1)", dao::err::TableNotFound},
        {"UPDATE PERSONAS SET FALTA = 1", dao::err::TooFewParameters},
        {"DELETE FROM PERSONAS WHERE", dao::err::SyntaxError},
        {"SELECT * FROM PERSONAS", 3065},
        {"DELETE FROM PERSONAS; DELETE FROM PERSONAS", 3142},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ErrorDe([&] { db_->Execute(c.sql); }), c.error) << c.sql;
        EXPECT_EQ(ErrorDe([&] { db_->Execute(c.sql, dao::dbFailOnError); }), c.error) << c.sql;
    }
    // The raised error names DAO.Database as its source and mentions the missing field in its
    // description.
    try {
        db_->Execute("INSERT INTO PERSONAS (NOMBRE, FALTA) VALUES ('a', 1)");
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.source(), "DAO.Database");
        EXPECT_NE(e.description().find("FALTA"), std::string::npos);
    }
}

TEST_F(Dialecto, TextLiteralsAreLeftAlone) {
    // Inside a quoted literal a doubled quote becomes one quote. &, left(, len(, *, ? and # stay
    // as written rather than being taken as operators or wildcards.
    const char* texto = "D''ARTAGNAN & left(x) \"y\" len( * ? #";
    db_->Execute(std::string("INSERT INTO PERSONAS (NOMBRE) VALUES ('") + texto + "')");
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS").str(), "D'ARTAGNAN & left(x) \"y\" len( * ? #");
    // A double-quoted literal works the same way, with "" for one double quote; single quotes
    // inside it stay as they are.
    db_->Execute("INSERT INTO PERSONAS (NOMBRE) VALUES (\"dice \"\"hola\"\" y 'adiós'\")");
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS WHERE ID = 2").str(), "dice \"hola\" y 'adiós'");
}

TEST_F(Dialecto, IdentifiersWithoutRegardToCase) {
    // Keywords and table and column names are matched whatever their case.
    db_->Execute("insert into personas (nombre) values ('x')");
    EXPECT_EQ(valor("SELECT Nombre FROM Personas WHERE id = 1").str(), "x");
}

}  // namespace
