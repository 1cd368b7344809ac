#pragma once
// The stored columns of the user database, each declared once in the column table of its stored
// table: its name, its declared SQL type and default, the caption of the box that shows it, the
// version of the tables that added it, and, for a table that a record class reads and writes, the
// position of its value in the save buffer, the record's member that holds it and how the member is
// written to SQL and read from the buffer. The statements of the record classes, the structure
// check, the schema of a new file (Esquema.h), the upgrade of an earlier file, the value a Null is
// read as and the record's buffer both ways are all made from these tables, so a new stored column
// is one row of its table.
//   const std::vector<ColumnaDe<cT05>> columnas = {
//       // A text column names the caption of its box (Casilla), by which the data copy names it;
//       // the declaration tables of the first version keep an empty text as one blank (VaciaEnBlanco).
//       {VaciaEnBlanco({"T05_MARCA", "TEXT(30)", {Rotulo::MARCA}}), D620::MARCA, &cT05::datT05_MARCA_},
//       // A column added later names the version of the tables that added it: one above the
//       // highest of today's columns (see VersionTablas).
//       {{"T05_NUEVA", "TEXT(30)", {Rotulo::NUEVA}, "''", 3}, D620::NUEVA, &cT05::datT05_NUEVA_},
//       {{"T05_TASA", "DOUBLE", {}, "0", 3}, D620::TASA, &cT05::datT05_TASA_},
//   };
// An empty text is stored as its column's row says (Vacio): the save writes that form for an
// empty text, every reading of a stored row reads it back as the empty text, so the box shows
// nothing, and the upgrade and the data copy write it in the rows stored before the column.
// The rows stored before a column was added (in a file the start-up upgrades, or brought by the
// data copy from a file that lacks the column) hold in it what the user would have typed there:
// nothing. So a record's column added later holds its empty value in them (its empty text as its
// row stores it, or 0), and declares that value as its default, which rows written without the
// column take too: a default of 5 for T05_TASA would invent a fee of 5 in every earlier
// declaration. A setting added later declares the default an earlier installation's settings take
// (Anteriores::Defecto), since the program behaved so before it could be set.
//
// The user database holds the user's settings, presenters, taxpayers, declarations and their
// parties; a new one holds nothing but its one row of settings. Declared types are read back as
// the engine's field types: SMALLINT 16-bit integer, INTEGER 32-bit integer (a counter when it is
// the key), DOUBLE and SINGLE floating point, TEXT(n) text, LONGTEXT long text. Text columns
// compare without regard to case (COLLATE NOCASE, which the program replaces by its Spanish order
// when it opens the file). No index holds that order, since other tools that write the file have
// their own: an index or key entry on a text column compares bytes, the same for every tool.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Propiedades.h"
#include "Rotulos.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"
#include "vb/Variant.h"

namespace svr {

// The version of the tables of the first program; a column added later names the version that
// added it (held against the empty files each version shipped by a test), and a file records the
// highest it holds: the build writes it in a new file, the start-up in an upgraded one.
inline constexpr int32_t kPrimeraVersion = 1;

// The caption of the box that shows a column's value, as the ids of the program's Spanish texts
// (the program shows each in the user's language): its line, and the second line of a caption of
// two, read as one; with the number of a box repeated under one caption. The data copy names a
// column by it when it leaves out a row for a text too long, so every text column of the tables it
// copies has one. Each line is named from the captions the forms label their boxes with
// (Rotulos.h), never as a bare id: {Rotulo::MARCA}.
namespace Rotulo = SvrQuelva::Rotulo;
struct Casilla {
    int16_t texto = 0;    // none: no box shows the column
    int16_t segunda = 0;  // none: a caption of one line
    int16_t numero = 0;   // none: the box is not repeated
};

// How a text column stores an empty text. Either form reads back as the empty text.
enum class Vacio : uint8_t {
    Nada,    // as the empty text ''
    Blanco,  // as one blank ' ': the declaration tables have always kept their empty texts so,
             // and other tools that read the file find what they always found
};

// A stored column as the file holds it.
struct Columna {
    const char* nombre;
    const char* tipo;                      // as declared, "TEXT(9)", "INTEGER", "LONGTEXT" ...
    Casilla casilla = {};
    const char* defecto = nullptr;         // the declared DEFAULT, as SQL; none when null
    int32_t version = kPrimeraVersion;     // of the tables that added it
    bool requerida = false;                // NOT NULL
    Vacio vacio = Vacio::Nada;             // how a text column stores an empty text

    // Whether the declared type holds text.
    bool EsTexto() const;
    // A text as stored in the column, as it reads back: its stored empty form is the empty text.
    bool LeeVacio(const std::string& guardado) const {
        return guardado.empty() || (vacio == Vacio::Blanco && guardado == " ");
    }
    // What a Null stored in the column reads as: the declared default, else the empty text for a
    // text column and 0 (of the column's own width) for a number.
    vb::Variant Nulo() const;
    // The same as SQL.
    std::string NuloSQL() const;
    // The empty value of the column's kind as SQL: the empty text in the form the column stores
    // it (Vacio), or 0.
    std::string VacioSQL() const;
    // The column's definition as the tables declare it (CREATE TABLE), or added to the rows that
    // are already stored, each of them taking `relleno` (ADD COLUMN; see Tabla::AnterioresSQL).
    std::string Definicion() const;
    std::string Definicion(const std::string& relleno) const;
};

// A text column of the first version of a declaration table: it stores an empty text as one
// blank (Vacio::Blanco).
constexpr Columna VaciaEnBlanco(Columna c) {
    c.vacio = Vacio::Blanco;
    return c;
}

// How the key of a table's rows is numbered.
enum class Numeracion : uint8_t {
    Dada,      // by the program on insert: the key of the row it belongs to, or a number it counts
    Contador,  // by the engine on insert, one whole number above every key the table ever held
};

// An index of a table on one of its columns.
struct Indice {
    const char* nombre;
    const char* columna;
};

// A value of a row that a new file holds: the column and its value as SQL.
struct Valor {
    const char* columna;
    const char* sql;
};

// What the rows stored before a column was added hold in it (see the header).
enum class Anteriores : uint8_t {
    Vacias,   // the column's empty value: a value the user types was never typed in them
    Defecto,  // the column's declared default: a setting an earlier installation lacked
};

// A stored table: its name, its columns in their order, the columns of its key in their order and
// how the key is numbered, its indexes, the one row a new file holds (none when empty), and what
// its rows stored before a column was added hold in it.
struct Tabla {
    const char* nombre;
    std::vector<Columna> columnas;
    std::vector<const char*> columnasClave = {};
    Numeracion numeracion = Numeracion::Dada;
    std::vector<Indice> indices = {};
    std::vector<Valor> fila = {};
    Anteriores anteriores = Anteriores::Vacias;

    // What the rows stored before column `c` was added hold in it, as SQL: in an upgraded file,
    // and in the rows a data copy brings from a file that lacks the column.
    std::string AnterioresSQL(const Columna& c) const;
};

// Every stored table of the user database in the order of their names, the settings table first.
const std::vector<Tabla>& TablasUsuario();
// Adds a table to those of the user database: each class that reads and writes a table registers
// it once in its own file, as the classes register with the factory:
//   REGISTRAR_TABLA([] { return TablaDe<cT04>("T04_60XDECLA", Numeracion::Dada); });
// The linker gathers every registration of a binary into one list (the section quelva_tablas), whole
// before any of its code runs: no order in which the files' statics start can leave a table out of
// the tables listed, however early they are first asked for.
using HacerTabla = Tabla (*)();
#define REGISTRAR_TABLA(...) [[gnu::used, gnu::section("quelva_tablas")]] const ::svr::HacerTabla registrada = __VA_ARGS__
// The version of the tables this program makes: the highest version of any column.
int32_t VersionTablas();

// How a record's value is written into SQL text.
enum class Escritura : uint8_t {
    Propia,  // by the member's type: a text quoted, a whole number as its digits, an amount as
             // the runtime writes it, a Single as a decimal with a point
    Codigo,  // a code held as text, as the number it begins with (CodigoSQL)
    Decimal, // a Double written as a decimal with a point (DecimalSQL)
    Cero,    // always 0: the column is kept but no longer used; the member is not read from the
             // file either
};

// How a record takes a column's value from its entry in the save buffer (see LeerBuffer). An
// entry holding Null is refused (94) by each.
enum class Lectura : uint8_t {
    Propia,   // by the member's type, as the runtime converts: a text as CStr gives it, a number
              // strictly (CLng, CDbl ...: "12abc" is refused, 13). An empty text of a column that
              // stores one blank (Vacio::Blanco) is held as the blank, as the record's setters hold it.
    DeTexto,  // the number the entry's text begins with (Val): "12abc" is 12, "" and "abc" are 0;
              // for a text member, that number's text ("020" is "20")
    Tal,      // a text as given: an empty one stays empty also in a column that stores a blank
};

// The member of a record that holds a column's value.
template <class Fila>
using Miembro = std::variant<std::string Fila::*, int32_t Fila::*, int16_t Fila::*, uint8_t Fila::*, double Fila::*,
                             float Fila::*>;

inline constexpr int32_t kSinPosicion = -1;

// A row of a record class's column table.
template <class Fila>
struct ColumnaDe {
    Columna columna;
    int32_t posicion;  // in the save buffer, kSinPosicion for none
    Miembro<Fila> miembro;
    Escritura escritura = Escritura::Propia;
    Lectura lectura = Lectura::Propia;
    bool clave = false;  // part of the key: never updated, given on insert only in transfer mode
    const char* separaTras = nullptr;  // the insert's separator after this value, when not the table's
};

// The stored table of a record class, from its column table: its key is the columns marked so.
template <class Fila>
Tabla TablaDe(const char* nombre, Numeracion numeracion, std::vector<Indice> indices = {}) {
    Tabla t{nombre, {}, {}, numeracion, std::move(indices)};
    for (const auto& c : Fila::Columnas()) {
        t.columnas.push_back(c.columna);
        if (c.clave) t.columnasClave.push_back(c.columna.nombre);
    }
    return t;
}

// The punctuation of a table's insert and update, as each table has always written them.
struct Formato {
    const char* separaColumnas;      // in the insert's column list
    const char* abreValores;         // between the column list and the first value
    const char* separaValores;
    const char* cierraValores;
    const char* igual;               // in the update's assignments
    const char* separaAsignaciones;
};

// The value of a column of a record as SQL.
template <class Fila>
void AnadirValorSQL(std::string& r, const Fila& fila, const ColumnaDe<Fila>& c) {
    if (c.escritura == Escritura::Cero) {
        r += '0';
        return;
    }
    std::visit(
        [&](auto m) {
            const auto& v = fila.*m;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if (c.escritura == Escritura::Codigo)
                    r += CodigoSQL(v);
                else if (v.empty() && c.columna.EsTexto())
                    r += c.columna.VacioSQL();
                else
                    AnadirTextoSQL(r, v);
            } else if constexpr (std::is_same_v<T, double>) {
                r += c.escritura == Escritura::Decimal ? DecimalSQL(v) : NumeroSQL(v);
            } else if constexpr (std::is_same_v<T, float>) {
                r += DecimalSQL(v);
            } else {
                r += std::to_string(v);
            }
        },
        c.miembro);
}

// "INSERT INTO ... (columns) VALUES (values)": the key columns only `conClave`.
template <class Fila>
std::string SentenciaInsertarDe(const char* inicio, const Formato& f, const std::vector<ColumnaDe<Fila>>& columnas,
                                const Fila& fila, bool conClave) {
    std::string r;
    r.reserve(768);
    r += inicio;
    bool primera = true;
    for (const auto& c : columnas) {
        if (c.clave && !conClave) continue;
        if (!primera) r += f.separaColumnas;
        primera = false;
        r += c.columna.nombre;
    }
    r += f.abreValores;
    const char* separador = nullptr;
    for (const auto& c : columnas) {
        if (c.clave && !conClave) continue;
        if (separador) r += separador;
        AnadirValorSQL(r, fila, c);
        separador = c.separaTras ? c.separaTras : f.separaValores;
    }
    r += f.cierraValores;
    return r;
}

// "UPDATE ... SET column = value, ...": every column but the key's; the caller adds the Where.
template <class Fila>
std::string SentenciaModificarDe(const char* inicio, const Formato& f, const std::vector<ColumnaDe<Fila>>& columnas,
                                 const Fila& fila) {
    std::string r;
    r.reserve(768);
    r += inicio;
    bool primera = true;
    for (const auto& c : columnas) {
        if (c.clave) continue;
        if (!primera) r += f.separaAsignaciones;
        primera = false;
        r += c.columna.nombre;
        r += f.igual;
        AnadirValorSQL(r, fila, c);
    }
    return r;
}

// A value read from the file into a member of its own type; a Null arrives here as the
// column's default already.
template <class T>
void AsignarLeido(T& miembro, const vb::Variant& v) {
    if constexpr (std::is_same_v<T, std::string>)
        miembro = vb::CStr(v);
    else if constexpr (std::is_same_v<T, double>)
        miembro = vb::CDbl(v);
    else if constexpr (std::is_same_v<T, float>)
        miembro = vb::CSng(v);
    else if constexpr (std::is_same_v<T, int32_t>)
        miembro = vb::CLng(v);
    else if constexpr (std::is_same_v<T, int16_t>)
        miembro = vb::CInt(v);
    else
        miembro = vb::CByte(v);
}

// The number an entry's text begins with (Val). A whole number held as such is what Val reads of
// its text, and is taken without writing it out.
inline double NumeroDeTexto(const vb::Variant& entrada, std::string& propio) {
    switch (entrada.type()) {
    case vb::VarType::Byte:
    case vb::VarType::Integer:
    case vb::VarType::Long: return entrada.number();
    default: return vb::Val(TextoDe(entrada, propio));
    }
}

// A value into a member of column `columna`, by a rule of reading (Lectura): the one conversion of
// each kind of member, whether the value comes from a buffer, a row of the file or a row of a data
// copy.
template <class T>
void LeerEntrada(T& miembro, const vb::Variant& entrada, Lectura lectura, const Columna& columna, std::string& propio) {
    if (lectura == Lectura::DeTexto) {
        const vb::Variant numero(NumeroDeTexto(entrada, propio));
        if constexpr (std::is_same_v<T, std::string>)
            miembro = vb::CStr(numero);
        else
            AsignarLeido(miembro, numero);
    } else if constexpr (std::is_same_v<T, std::string>) {
        const std::string& texto = TextoDe(entrada, propio);
        if (columna.vacio == Vacio::Blanco && lectura == Lectura::Propia)
            AsignarBlancoSiVacio(miembro, texto);
        else
            miembro = texto;
    } else {
        AsignarLeido(miembro, entrada);
    }
}

// A column's value as a row of the file holds it, into its member by the rule of reading
// `lectura`. A column written as 0 is not read: its member is left empty.
template <class Fila>
void LeerColumna(Fila& fila, const ColumnaDe<Fila>& c, const vb::Variant& valor, Lectura lectura, std::string& propio) {
    std::visit(
        [&](auto m) {
            if (c.escritura == Escritura::Cero)
                fila.*m = {};
            else
                LeerEntrada(fila.*m, valor, lectura, c.columna, propio);
        },
        c.miembro);
}

// Fills the record's data from a row, `valor` giving a column's value by name (see
// LeerPrimeraFila), each as the runtime converts it to its member's type and a text as stored
// (its column's empty form read as the empty text already, see Leido);
// the key is the one the row was asked by, and stays.
template <class Fila, class Valor>
void CargarFila(Fila& fila, const std::vector<ColumnaDe<Fila>>& columnas, const Valor& valor) {
    std::string propio;
    for (const auto& c : columnas)
        if (!c.clave) LeerColumna(fila, c, valor(c.columna.nombre), Lectura::Tal, propio);
}

// A record from the entries of its buffer, each column at the place its column table gives, read
// by the column's rule (Lectura), in the table's order; the places after `ultimo` are not read.
// A column without a place keeps its value.
template <class Fila>
void LeerBuffer(Fila& fila, const Entradas& e, int32_t ultimo = INT32_MAX) {
    std::string propio;  // each text is copied into its member before the next is read
    for (const auto& c : Fila::Columnas())
        if (c.posicion != kSinPosicion && c.posicion <= ultimo)
            std::visit([&](auto m) { LeerEntrada(fila.*m, e(c.posicion), c.lectura, c.columna, propio); }, c.miembro);
}

// The entries of a record's buffer from the record, each of its member's type, at the places its
// column table gives. A buffer that holds only the places from `primera` to `ultimo` has them
// shifted down by `primera`.
template <class Fila>
void EscribirBuffer(const Fila& fila, vb::Variant& b, int32_t primera = 0, int32_t ultimo = INT32_MAX) {
    for (const auto& c : Fila::Columnas())
        if (c.posicion != kSinPosicion && c.posicion >= primera && c.posicion <= ultimo)
            std::visit([&](auto m) { b(c.posicion - primera) = fila.*m; }, c.miembro);
}

}  // namespace svr
