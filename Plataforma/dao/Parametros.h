#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Exporta.h"

// The literal values of a statement of the program's dialect taken out as parameters, so that
// the statements that differ only in their values (the server writes every value into its text)
// share one translation and one prepared form. Both quotes delimit texts, as in the dialect:
//   SELECT a FROM t WHERE b='x' AND c="y" AND d=2   ->   SELECT a FROM t WHERE b=? AND c=? AND d=?
namespace dao::detail {

struct ValorSentencia {
    enum class Tipo { Entero, Real, Texto } tipo = Tipo::Texto;
    // A number is one or the other. Kept small: the nineteen values of a taxpayer's insert then
    // take under 1 KB, a block the allocator hands out without first tidying its free lists.
    union {
        int64_t entero = 0;
        double real;
    };
    std::string texto;
};

using ValoresSentencia = std::vector<ValorSentencia>;

struct Parametrizada {
    std::string forma;
    ValoresSentencia valores;
};

// The statement's form and values; nothing when the text holds something whose meaning a
// parameter could change (a column number after ORDER BY or GROUP BY, a comment, a number run
// into a name, parameters of its own). A statement without values is its own form.
DAO_EXPORTA std::optional<Parametrizada> Parametrizar(const std::string& sql);

// Binds the values to the statement's parameters, in order. Texts are not copied: the values must
// stay, unchanged and in place, until the statement is reset and its bindings cleared.
void Enlazar(sqlite3_stmt* st, const ValoresSentencia& valores);

}  // namespace dao::detail
