#include "BaseTemporal.h"

namespace {

class Dialecto : public BaseTemporal {
protected:
    void SetUp() override {
        BaseTemporal::SetUp();
        db_->Execute("CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, NOMBRE TEXT(40) COLLATE NOCASE, "
                     "CODIGO TEXT(10) COLLATE NOCASE, NUM SMALLINT)");
    }
};

TEST_F(Dialecto, CounterKeyGoesAboveAnExplicitKey) {
    db_->Execute("INSERT INTO T (ID, NOMBRE) VALUES (500, 'a')");
    db_->Execute("INSERT INTO T (NOMBRE) VALUES ('b')");
    EXPECT_GT(valor("SELECT MAX(ID) FROM T").number(), 500);
}

}  // namespace
