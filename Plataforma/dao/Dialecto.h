#pragma once
#include <cstddef>
#include <string>

#include "Exporta.h"

// The Jet dialect of the server's statements, written for SQLite. Outside text literals:
//   a & b & c          -> (jet_concat(a, b, c) COLLATE NOCASE)
//                         (Null counts as ""; all Null gives Null; the text made compares
//                         like a text column, without regard to case)
//   left(a, n)         -> (jet_left(a, n) COLLATE NOCASE)  (SQLite reads LEFT as a keyword)
//   len(a)             -> jet_len(a)
//   "text"             -> 'text'              (double quotes delimit text in Jet)
//   INSERT / UPDATE    -> INSERT OR IGNORE / UPDATE OR IGNORE when rows may be skipped
//   CREATE TABLE (...) -> the column types as Tipos.h declares them, text columns
//   ALTER TABLE ADD       COLLATE NOCASE, numeric columns with their type check
// Like needs no change: SQLite calls the like() the layer registers.
namespace dao::detail {

enum class Clase { Otra, Select, Insert, Update, Delete, CreateTable, AlterTable };

struct Sentencia {
    Clase clase = Clase::Otra;
    std::string sql;
    // INSERT INTO t SELECT ... without a column list: Jet matches the columns by name, so the
    // caller inserts the select's column names at posicionColumnas; consulta is the SELECT.
    bool insertarPorNombre = false;
    size_t posicionColumnas = 0;
    std::string consulta;
    bool usaFuncionesJet = false;  // calls jet_left, jet_len or jet_concat
};

DAO_EXPORTA Sentencia Traducir(const std::string& jet, bool ignorarFilasRechazadas = false);

// The kind of a statement by its first word: Select, Insert, Update, Delete, or Otra.
Clase ClaseDe(const std::string& sql);

}  // namespace dao::detail
