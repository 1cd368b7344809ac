#pragma once
// The user database of an earlier installation: the built empty user database under its usual
// name, in a folder of its own inside a test's temporary folder, filled in plain SQL as that
// installation left it.
//
//   BasesPrueba bases;
//   BaseAnterior anterior(bases);
//   anterior.Ejecutar("INSERT INTO T03_COMUNDECLA ...");
//   general.mdbname(anterior.Ruta());
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"

class BaseAnterior {
public:
    explicit BaseAnterior(const BasesPrueba& bases)
        : ruta_((std::filesystem::path(bases.Carpeta()) / "anterior" / "QuelvaMod.mdb").string()) {
        std::filesystem::create_directory(std::filesystem::path(ruta_).parent_path());
        std::filesystem::copy_file(BasesPrueba::UsuarioVacia(), ruta_);
    }
    // The empty user database that `sql` makes, as an earlier version shipped it.
    BaseAnterior(const BasesPrueba& bases, const std::string& sql)
        : ruta_((std::filesystem::path(bases.Carpeta()) / "anterior" / "QuelvaMod.mdb").string()) {
        std::filesystem::create_directory(std::filesystem::path(ruta_).parent_path());
        Ejecutar(sql);
    }

    const std::string& Ruta() const { return ruta_; }
    void Ejecutar(const std::string& sql) const { Sqlite(ruta_, true).Ejecutar(sql); }

    // The file as another program or damage may leave it: text in place of the database, or the
    // database cut after its first pages (its structure whole, its tables' pages gone).
    void Basura() const { std::ofstream(ruta_, std::ios::trunc) << "esto no es una base de datos\n"; }
    void Truncar() const {
        const auto pagina = std::stoul(Sqlite(ruta_).Valor("PRAGMA page_size"));
        std::filesystem::resize_file(ruta_, 3 * pagina);
    }

    // Every row of a table in key order, each value with its storage class ("integer 7",
    // "text  ", "null "), so that an empty text, a blank and a missing value all differ.
    static std::vector<Sqlite::Fila> Tabla(const std::string& ruta, const std::string& tabla,
                                           const std::string& orden) {
        Sqlite base(ruta);
        std::string columnas;
        for (const auto& c : base.Filas("SELECT name FROM pragma_table_info('" + tabla + "')"))
            columnas += (columnas.empty() ? "" : ", ") + ("typeof(" + c[0] + ") || ' ' || ifnull(" + c[0] + ", '')");
        return base.Filas("SELECT " + columnas + " FROM " + tabla + " ORDER BY " + orden);
    }

private:
    std::string ruta_;
};
