#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Columnas.h"
#include "Propiedades.h"
#include "general.h"
#include "vb/Error.h"
#include "vb/Variant.h"

namespace dao {
class Recordset;
}

namespace svr {

// One table of an earlier installation's database stored in the user database, as the data copy
// streams it: the rows of the table read one at a time through its column table (see Columnas.h)
// and each stored by the caller in transfer mode, all of it one cycle on the user database (one piece of
// work of the scope the copy runs in), so that memory holds one row whatever the size of the table.
//
// Each row is checked before it is stored as the program's own saves keep the user database: no
// text longer than its column, no key to a row that is not there. Earlier installations saved
// member by member and may hold such rows: a row that breaks a rule is stored in the nearest sound
// form (a link to nothing dropped) or left out, and listed in the answer with its keys and why, and
// the copy goes on. A missing value (Null) is read as the program's own empty value of its column:
// empty text, or 0. What stops the copy of the table, with nothing of it to be kept, is a row the
// user database refuses (its key is taken) and a failure reading the earlier database, in the
// engine's words; the answer says which row and why. A failure of the user database, or a value
// that cannot be converted, raises as the transfer saves always did.
//
// Each row holds every column of the table's column table, in its order: a column that the earlier
// file has is read from it, one added by a later version of the tables that the file lacks as the
// rows stored before it hold it (Tabla::AnterioresSQL: a record's column empty). A file that lacks
// a column of the first version is not an earlier installation's database, and one of a later
// version than this program's may hold what this one cannot keep: either stops the copy before any
// row is read, the answer naming the missing column or the file's version.
//
//   CopiaTabla copia(mdbname_, anterior, "T04_60XDECLA");
//   copia.PorDeclaracion();
//   copia.ExigirClave(X::CSDE, "T03_COMUNDECLA", "T03_CSDE", CopiaTabla::SinPadre::Dejar, M::SinDeclaracion,
//                     M::ConSuDeclaracion);
//   cT04 r;
//   return copia.Copiar([&](const Entradas& e) { LeerFilaTraspaso(r, e); return r.KeyT04_CSDE() >= 1; },
//                       [&] { r.Insertar(); });
class CopiaTabla {
public:
    // `claves`: how many of the first columns of the table tell the row (a party: 3).
    CopiaTabla(std::string usuario, std::string anterior, std::string tabla, int32_t claves = 1);
    ~CopiaTabla();
    CopiaTabla(const CopiaTabla&) = delete;
    CopiaTabla& operator=(const CopiaTabla&) = delete;

    // What becomes of a row whose column names no stored row.
    enum class SinPadre {
        Dejar,   // it is left out
        Soltar,  // it is stored with 0 in the column: linked to nothing
    };
    // The value of column `columna` of each row stored must be a key `clave` of table `padre` of the
    // user database; with `opcional`, a value below 1 refers to nothing and passes. A row whose value
    // names no stored row becomes what `que` says, and is listed with `motivo` when the earlier
    // database has no such row either, with `motivoFuera` when it had one that was not stored.
    void ExigirClave(int32_t columna, std::string padre, std::string clave, SinPadre que, int16_t motivo,
                     int16_t motivoFuera, bool opcional = false);
    // The rows are parts of declarations, the declaration's key in the first column: a row with a
    // text longer than its column leaves out its whole declaration, with whatever of it the copy
    // stored before, so that nothing of it is half copied.
    void PorDeclaracion();
    // Rows that hold equal texts in the column (equal as the program compares texts; blank texts
    // apart) are all stored as they came, but the user is told, since taxpayers are looked up by
    // it: once the table is stored, each row but the one of the lowest key is listed with `motivo`
    // (LIMITE that key).
    void AvisarRepetidos(std::string columna, std::string clave, int16_t motivo);

    // `leer` takes the row into the caller's record and answers whether the transfer rules store it
    // (a row without a key is left out); `insertar` sends the record's insert, which the user
    // database may refuse (its key is taken). Answers as the streamed copies answer
    // (vRechazoTraspaso): Empty when every row was stored as it came.
    vb::Variant Copiar(const std::function<bool(const Entradas&)>& leer, const std::function<void()>& insertar);

private:
    struct Clave;
    struct Unico;
    struct Texto {
        int32_t columna, ancho;
        Casilla casilla;
    };

    // The query of the table on the earlier database; the answer that stops the copy when the file
    // cannot be copied.
    std::optional<vb::Variant> Consulta(std::string& consulta) const;
    void Preparar(dao::Recordset& rs, int32_t ultimaColumna);
    void LeerFila(dao::Recordset& rs, vb::Variant& fila, int32_t ultimaColumna) const;
    // What becomes of the row (a vector of the query's columns), which it may change (then
    // `cambiada`): false when it is left out. Every change and every row left out is listed.
    bool Comprobar(vb::Variant& fila, bool& cambiada);
    std::optional<Texto> TextoLargo(const vb::Variant& fila) const;
    bool Enlazar(vb::Variant& fila, Clave& c, bool& cambiada);
    // Leaves out everything of the declaration stored so far, listing each row.
    void QuitarDeclaracion(int32_t csde);
    void ListarRepetidos();
    vb::Variant Rechazo(int16_t motivo, const vb::Variant& fila) const;
    vb::Variant Ilegible(const vb::Error& error) const;
    vb::Variant Respuesta() const;

    std::string usuario_, anterior_, tabla_;
    int32_t claves_;
    bool porDeclaracion_ = false;
    std::vector<Clave> exigidas_;
    std::vector<Unico> unicos_;
    // The columns of the query that go to text columns, and those columns' widths.
    std::vector<Texto> textos_;
    std::vector<vb::Variant> vacios_;       // by the query's columns: what a Null is read as
    std::vector<std::string> nombres_;  // of the query's columns
    std::vector<vb::Variant> avisos_;   // the rows listed, each a vRechazoTraspaso
};

// The caption of a column's box as the copy's answer names it (vCasilla); Empty when no box shows
// the column.
vb::Variant CasillaDe(const Casilla& c);

// A row of the copy into a record: each column of the record's column table from the entry at
// its place in the table, as the record's setters take it (an empty text kept as one blank in a
// column that stores it so). A column written as 0 is not read: its member is left empty.
template <class Registro>
void LeerFilaTraspaso(Registro& r, const Entradas& e) {
    const auto& columnas = Registro::Columnas();
    std::string propio;
    for (size_t i = 0; i < columnas.size(); ++i)
        LeerColumna(r, columnas[i], e(static_cast<int32_t>(i)), Lectura::Propia, propio);
}

// A table whose rows are all stored: each read into one record as its save buffer is (LeerBuffer)
// and inserted by the record in transfer mode, under the key it brings.
template <class Registro>
vb::Variant CopiarRegistros(CopiaTabla& copia) {
    Registro r;
    bool traspaso = true;
    return copia.Copiar(
        [&](const Entradas& e) {
            LeerBuffer(r, e);
            return true;
        },
        [&] { r.Insertar(traspaso); });
}

}  // namespace svr
