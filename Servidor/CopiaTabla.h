#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "general.h"
#include "vb/Error.h"
#include "vb/Variant.h"

namespace dao {
class Recordset;
}

namespace svr {

// One table of an earlier installation's database stored in the user database, as the data copy
// streams it: the rows of the caller's query on the earlier database read one at a time and each
// stored by the caller in transfer mode, all of it one cycle on the user database (one piece of
// work of the scope the copy runs in), so that memory holds one row whatever the size of the table.
//
// Each row is checked before it is stored as the program's own saves keep the user database: no
// text longer than its column, no key to a row that is not there, no value that another row
// already holds where it must be one row's alone. The first row that fails ends the copy of the
// table with nothing of it kept, and the answer (vRechazoTraspaso) says which row and why; so does
// a failure reading the earlier database, in the engine's words. A failure of the user database,
// or a value that cannot be converted, raises as the transfer saves always did.
//
//   CopiaTabla copia(mdbname_, anterior, "T04_60XDECLA");
//   copia.ExigirClave(X::CSDE, "T03_COMUNDECLA", "T03_CSDE", SvrQuelva::MotivoTraspaso::SinDeclaracion);
//   cT04 r;
//   return copia.Copiar(scadena, X::Ultimo, [&](const Entradas& e) { Leer(e, r); return r.KeyT04_CSDE() >= 1; },
//                       [&] { r.Insertar(); });
class CopiaTabla {
public:
    // `claves`: how many of the first columns of the query tell the row (a party: 3).
    CopiaTabla(std::string usuario, std::string anterior, std::string tabla, int32_t claves = 1);
    ~CopiaTabla();
    CopiaTabla(const CopiaTabla&) = delete;
    CopiaTabla& operator=(const CopiaTabla&) = delete;

    // The value of column `columna` of each row stored must be a key `clave` of table `padre` of the
    // user database; with `opcional`, a value below 1 refers to nothing and passes.
    void ExigirClave(int32_t columna, std::string padre, std::string clave, int16_t motivo, bool opcional = false);
    // No two rows of the table may hold equal texts in the column (equal as the program compares
    // texts; empty texts apart): checked once the table is stored, as taxpayers are looked up by it.
    void ExigirUnico(std::string columna, std::string clave, int16_t motivo);

    // `leer` takes the row into the caller's record and answers whether the transfer rules store it
    // (a row without a key is left out); `insertar` sends the record's insert, which the user
    // database may refuse (its key is taken). Answers Empty when every row was stored.
    vb::Variant Copiar(const std::string& consulta, int32_t ultimaColumna, const std::function<bool(const Entradas&)>& leer,
                       const std::function<void()>& insertar);

private:
    struct Clave;
    struct Unico;

    void Preparar(dao::Recordset& rs, int32_t ultimaColumna);
    // The row is a vector of the query's columns.
    std::optional<vb::Variant> Comprobar(const vb::Variant& fila) const;
    std::optional<vb::Variant> ComprobarUnicos() const;
    vb::Variant Rechazo(int16_t motivo, const vb::Variant& fila) const;
    vb::Variant Ilegible(const vb::Error& error) const;

    std::string usuario_, anterior_, tabla_;
    int32_t claves_;
    std::vector<Clave> exigidas_;
    std::vector<Unico> unicos_;
    // The columns of the query that go to text columns, and those columns' widths.
    struct Texto {
        int32_t columna, ancho;
    };
    std::vector<Texto> textos_;
    std::vector<std::string> nombres_;  // of the query's columns
};

// A table whose rows are all stored: each read into one record by `rellenar` and inserted by the
// record in transfer mode, under the key it brings.
template <class Registro>
vb::Variant CopiarRegistros(CopiaTabla& copia, const std::string& consulta, int32_t ultimaColumna,
                            void (*rellenar)(Registro&, const Entradas&)) {
    Registro r;
    bool traspaso = true;
    return copia.Copiar(
        consulta, ultimaColumna,
        [&](const Entradas& e) {
            rellenar(r, e);
            return true;
        },
        [&] { r.Insertar(traspaso); });
}

}  // namespace svr
