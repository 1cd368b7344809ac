/*
 * Fixture giving each test a fresh database created by dao::DBEngine in a new temporary folder,
 * with helpers that read a query's first column as text or its first value.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "comun/Errores.h"
#include "comun/Numeros.h"
#include "dao/DBEngine.h"

// A database file in a folder of its own that disappears with the test.
class BaseTemporal : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (std::filesystem::temp_directory_path() / "quelva_dao_XXXXXX").string();
        // mkdtemp fills in the X's in place, so the template must sit in a writable buffer; the
        // unique folder keeps tests apart.
        carpeta_ = mkdtemp(plantilla.data());
        ruta_ = (std::filesystem::path(carpeta_) / "prueba.mdb").string();
        db_ = dao::DBEngine::CreateDatabase(ruta_);
    }
    void TearDown() override {
        // A test may reset or replace db_, so it is checked before closing.
        if (db_) db_->Close();
        std::filesystem::remove_all(carpeta_);
    }
    // The first column of every row, as text ("<Null>" for Null).
    std::vector<std::string> columna(const std::string& sql) {
        std::vector<std::string> r;
        auto rs = db_->OpenRecordset(sql);
        for (; !rs->Eof(); rs->MoveNext()) {
            vb::Variant v = rs->Fields(0).Value();
            // Numbers go through SeisDecimales, so an integer 1 reads as "1.000000".
            r.push_back(v.isNull() ? "<Null>" : v.isString() ? v.str() : SeisDecimales(v.number()));
        }
        rs->Close();
        return r;
    }
    vb::Variant valor(const std::string& sql) {
        auto rs = db_->OpenRecordset(sql);
        vb::Variant v = rs->Eof() ? vb::Variant() : rs->Fields(0).Value();
        rs->Close();
        return v;
    }

    std::string carpeta_;
    std::string ruta_;
    std::shared_ptr<dao::Database> db_;
};
