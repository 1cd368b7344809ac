/*
 * Checks that table definitions built field by field through the dao layer, or written as SQL,
 * read back with the type codes, sizes, defaults and flags they were given, and that the database
 * then holds rows to them. Each test builds tables on the fixture's db_ and reads them back
 * through TableDefs() by name or index, using valor to read one query value and ErrorDe to catch
 * the error number a call raises.
 */
#include "BaseTemporal.h"
#include "dao/Dao.h"

namespace {

class TableDefs : public BaseTemporal {};

TEST_F(TableDefs, DeclaredTypesMapBackToTheirCodes) {
    auto t = db_->CreateTableDef("TIPOS");
    const int16_t tipos[] = {dao::dbBoolean, dao::dbByte,   dao::dbInteger, dao::dbLong,
                             dao::dbCurrency, dao::dbSingle, dao::dbDouble,  dao::dbDate,
                             dao::dbText,    dao::dbLongBinary, dao::dbMemo};
    // Each field is named C plus its type code's number and given size 9, so every read-back name
    // can be rebuilt from the same array.
    for (int16_t tipo : tipos) t->Fields().Append(t->CreateField("C" + std::to_string(tipo), tipo, 9));
    db_->TableDefs().Append(t);
    // Looked up in lower case though created as TIPOS: table names match without regard to case.
    auto leida = db_->TableDefs().Item("tipos");
    ASSERT_EQ(leida->Fields().Count(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(leida->Fields(i).Type(), tipos[i]) << i;
        EXPECT_EQ(leida->Fields(i).Name(), "C" + std::to_string(tipos[i]));
    }
    EXPECT_EQ(leida->Fields("C10").Size(), 9);
    // Code 99 is refused at CreateField itself, with InvalidFieldType, before any table is
    // touched.
    EXPECT_EQ(ErrorDe([&] { t->CreateField("X", 99); }), dao::err::InvalidFieldType);
}

TEST_F(TableDefs, TablesWrittenInSqlReadBackTheirTypes) {
    db_->Execute("CREATE TABLE T01_PRESENTADORES (T01_CSPR INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "T01_DNIP TEXT(9) COLLATE NOCASE, T01_CODPROVP SMALLINT, T01_PPARTI SINGLE, T01_TOTAL DOUBLE)");
    db_->Execute("CREATE TABLE JET (ID COUNTER PRIMARY KEY, NOMBRE TEXT(30), CORTO SHORT, LARGO LONG, R REAL)");
    auto tablas = db_->TableDefs();
    ASSERT_EQ(tablas.Count(), 2);
    EXPECT_EQ(tablas(0)->Name(), "T01_PRESENTADORES");
    struct Caso {
        const char* tabla;
        const char* campo;
        int16_t tipo;
    };
    const Caso casos[] = {
        {"T01_PRESENTADORES", "T01_CSPR", dao::dbLong}, {"T01_PRESENTADORES", "T01_DNIP", dao::dbText},
        {"T01_PRESENTADORES", "T01_CODPROVP", dao::dbInteger}, {"T01_PRESENTADORES", "T01_PPARTI", dao::dbSingle},
        {"T01_PRESENTADORES", "T01_TOTAL", dao::dbDouble}, {"JET", "ID", dao::dbLong},
        {"JET", "NOMBRE", dao::dbText}, {"JET", "CORTO", dao::dbInteger},
        {"JET", "LARGO", dao::dbLong}, {"JET", "R", dao::dbDouble},
    };
    // SQL type names map onto the dao codes: INTEGER PRIMARY KEY AUTOINCREMENT, COUNTER and LONG
    // read as dbLong, SMALLINT and SHORT as dbInteger, and SINGLE stays dbSingle while REAL reads
    // as dbDouble.
    for (const auto& c : casos) EXPECT_EQ(tablas(c.tabla)->Fields(c.campo).Type(), c.tipo) << c.campo;
    // A table made through the layer compares its text without regard to case and refuses
    // what is no number in a number column, and its counter counts.
    db_->Execute("INSERT INTO JET (NOMBRE, CORTO) VALUES ('Muñoz', 'x')");
    // Of the three inserts only the one with '7' is kept; 'x' and '70000' are refused without
    // raising, as dbFailOnError is not passed, hence the count of 1 below.
    db_->Execute("INSERT INTO JET (NOMBRE, CORTO) VALUES ('Muñoz', '70000')");
    db_->Execute("INSERT INTO JET (NOMBRE, CORTO) VALUES ('Muñoz', '7')");
    EXPECT_EQ(valor("SELECT count(*) FROM JET WHERE NOMBRE = 'MUÑOZ'").number(), 1);
    EXPECT_EQ(valor("SELECT ID FROM JET").type(), vb::VarType::Long);
    EXPECT_EQ(valor("SELECT CORTO FROM JET"), vb::Variant(int16_t{7}));
    EXPECT_EQ(ErrorDe([&] { tablas.Item("NOHAY"); }), dao::err::ItemNotFound);

    db_->Execute("ALTER TABLE JET ADD COLUMN EXTRA TEXT(1)");
    db_->Execute("ALTER TABLE JET ADD NUMERO SHORT");
    db_->Execute("CREATE TABLE COPIA AS SELECT * FROM (SELECT NOMBRE FROM JET)");
    // NUMERO = 'y' is no number and is not stored; the next update sets EXTRA alone, so the check
    // finds NUMERO still Null and EXTRA matching 'X' without regard to case.
    db_->Execute("UPDATE JET SET EXTRA = 'x', NUMERO = 'y'");
    db_->Execute("UPDATE JET SET EXTRA = 'x'");
    EXPECT_EQ(valor("SELECT count(*) FROM JET WHERE EXTRA = 'X' AND NUMERO IS NULL").number(), 1);
    EXPECT_EQ(db_->TableDefs()("JET")->Fields("NUMERO").Type(), dao::dbInteger);
    EXPECT_EQ(valor("SELECT NOMBRE FROM COPIA").str(), "Muñoz");
}

TEST_F(TableDefs, NewTableWithDefaultsRequiredAndEmptyTextAllowed) {
    auto t = db_->CreateTableDef("T00_GENERAL");
    auto a = t->CreateField("T00_ActOnline", dao::dbInteger);
    a->setDefaultValue("-1");
    a->setRequired(true);
    t->Fields().Append(a);
    auto i = t->CreateField("T00_Idioma", dao::dbText, 9);
    i->setDefaultValue("");
    i->setRequired(false);
    i->setAllowZeroLength(true);
    t->Fields().Append(i);
    auto n = t->CreateField("SIN_VACIO", dao::dbText, 5);
    t->Fields().Append(n);
    db_->TableDefs().Append(t);

    auto leida = db_->TableDefs()("t00_general");
    EXPECT_EQ(leida->Fields("T00_ActOnline").DefaultValue(), "-1");
    EXPECT_TRUE(leida->Fields("T00_ActOnline").Required());
    EXPECT_EQ(leida->Fields("T00_Idioma").DefaultValue(), "");
    EXPECT_FALSE(leida->Fields("T00_Idioma").Required());
    EXPECT_TRUE(leida->Fields("T00_Idioma").AllowZeroLength());
    EXPECT_FALSE(leida->Fields("SIN_VACIO").AllowZeroLength());

    // T00_ActOnline is left out, so its default -1 fills it and the Required rule holds, and
    // T00_Idioma accepts the empty text.
    db_->Execute("insert into T00_GENERAL (T00_Idioma) values ('')");
    EXPECT_EQ(valor("SELECT T00_ActOnline FROM T00_GENERAL"), vb::Variant(int16_t{-1}));
    // Rows refused at row level: a Null where a value is required, "" where it is not allowed.
    db_->Execute("insert into T00_GENERAL (T00_ActOnline) values (Null)");
    db_->Execute("insert into T00_GENERAL (SIN_VACIO) values ('')");
    // Without dbFailOnError both refused rows are dropped silently, leaving only the first row.
    EXPECT_EQ(valor("SELECT count(*) FROM T00_GENERAL").number(), 1);
    EXPECT_EQ(ErrorDe([&] { db_->Execute("insert into T00_GENERAL (T00_ActOnline) values (Null)", dao::dbFailOnError); }),
              dao::err::RequiredNull);
    EXPECT_EQ(ErrorDe([&] { db_->Execute("insert into T00_GENERAL (SIN_VACIO) values ('')", dao::dbFailOnError); }),
              dao::err::ZeroLength);
    // A table with no fields cannot be appended; the layer raises 3264.
    EXPECT_EQ(ErrorDe([&] { db_->TableDefs().Append(db_->CreateTableDef("VACIA")); }), 3264);
}

TEST_F(TableDefs, ColumnChangedToLongKeepsItsNameAndComesLast) {
    db_->Execute("CREATE TABLE P (ID INTEGER PRIMARY KEY AUTOINCREMENT, CP TEXT(5) COLLATE NOCASE, "
                 "NOMBRE TEXT(20) COLLATE NOCASE)");
    db_->Execute("CREATE TABLE Q (X INTEGER)");
    db_->Execute("INSERT INTO P (CP, NOMBRE) VALUES ('20001', 'a')");
    db_->Execute("INSERT INTO P (CP, NOMBRE) VALUES ('x', 'b')");
    // Reinserting after deleting ID 2 gives ID 3, as keys are not reused: the rows are then 1
    // ('20001') and 3 ('x').
    db_->Execute("DELETE FROM P WHERE ID = 2");
    db_->Execute("INSERT INTO P (CP, NOMBRE) VALUES ('x', 'b')");

    auto t = db_->TableDefs().Item("P");
    // Rebuilds CP as a Long: a temp Long column with default 0 is appended, filled from CP, then
    // CP is deleted and temp renamed; a CP already Long is skipped.
    for (const auto& campo : t->Fields().Items()) {
        if (campo->Name() != "CP" || campo->Type() == dao::dbLong) continue;
        t->Fields().Append(t->CreateField("temp", dao::dbLong));
        t->Fields()("temp").setDefaultValue("0");
        // '20001' converts to 20001, while 'x' leaves that row's temp Null rather than the default
        // 0, as the recordset checks show.
        db_->Execute("Update P set temp = CP");
        t->Fields().Delete("CP");
        t->Fields()("temp").setName("CP");
    }
    auto leida = db_->TableDefs()("P");
    ASSERT_EQ(leida->Fields().Count(), 3);
    EXPECT_EQ(leida->Fields(2).Name(), "CP");
    EXPECT_EQ(leida->Fields(2).Type(), dao::dbLong);
    EXPECT_EQ(leida->Fields(2).DefaultValue(), "0");
    auto rs = db_->OpenRecordset("SELECT CP FROM P ORDER BY ID");
    EXPECT_EQ(rs->Fields(0).Value(), vb::Variant(int32_t{20001}));
    rs->MoveNext();
    EXPECT_TRUE(rs->Fields(0).Value().isNull());
    rs->Close();
    // The counter still goes above every key it ever gave.
    db_->Execute("INSERT INTO P (NOMBRE) VALUES ('c')");
    // With 3 the highest key ever given, the next key is 4, so the counter survived the rebuild.
    EXPECT_EQ(valor("SELECT MAX(ID) FROM P").number(), 4);
    db_->Execute("INSERT INTO P (NOMBRE) VALUES ('d')");
    // A row inserted without CP takes the default 0 as a 32-bit value.
    EXPECT_EQ(valor("SELECT CP FROM P WHERE NOMBRE = 'd'"), vb::Variant(int32_t{0}));
    EXPECT_EQ(ErrorDe([&] { leida->Fields().Delete("NOHAY"); }), dao::err::ItemNotFound);
    // Field names clash without regard to case: cp meets CP and raises FieldExists.
    EXPECT_EQ(ErrorDe([&] { leida->Fields().Append(leida->CreateField("cp", dao::dbText)); }), dao::err::FieldExists);
}

}  // namespace
