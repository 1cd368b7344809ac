#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cConexionDAO.h"
#include "dao/Field.h"
#include "dao/Recordset.h"
#include "vb/Conversion.h"
#include "vb/PackedArray.h"
#include "vb/Variant.h"

namespace svr {

// The server's one connection, created on first use and kept until the library is unloaded.
// Every class of the server works on it; it is never handed out of the library. While a scope
// is open and a member works on another file, that member's own connection answers here
// instead (see Ciclo).
cConexionDAO& Conexion();

// The scope of cAmbitoSvr: one transaction on one file, held by the server's connection across
// several members, each of which joins it (see Ciclo). One at a time, ended only by the owner
// that began it.
// IniciarAmbito raises the open's error when the file cannot be opened (no scope then), and
// YaIniciado when a scope is open. ConfirmarAmbito commits and ends the scope; it raises
// NoIniciado when the owner has none open, the commit's error (nothing stored), or Perdido when
// the engine had undone the work. DeshacerAmbito undoes and ends the owner's scope, if any; it
// never raises.
void IniciarAmbito(const std::string& ruta, const void* dueno);
void ConfirmarAmbito(const void* dueno);
void DeshacerAmbito(const void* dueno);

// A value as text, as CStr gives it: the value's own text when it holds one, else its conversion,
// kept in `propio` (which the next call may replace).
inline const std::string& TextoDe(const vb::Variant& valor, std::string& propio) {
    if (valor.isString()) return valor.str();
    propio = vb::CStr(valor);
    return propio;
}

// The value a Null of the named stored column of the user database reads as: the default its
// column table names (see Columnas.h); null for a name that is no stored column (a count, a
// column of the reference database). The name compares without case.
const vb::Variant* NuloDeColumna(const std::string& nombre);
// A value of the current row of a result set as the server reads it: a Null stored in a column
// of the user database is the column's default, and a text in its column's stored empty form
// (Vacio) the empty text. Every reading of stored rows goes through here.
vb::Variant Leido(const dao::Field& campo);
// The same with the field's default looked up already (once per result set, for the lists).
inline vb::Variant Leido(const dao::Field& campo, const vb::Variant* nulo) {
    if (nulo && campo.IsNull()) return *nulo;
    return campo.Value();
}
// The defaults of the first `columnas` fields of a result set.
std::vector<const vb::Variant*> NulosDe(dao::Recordset& rs, int32_t columnas);

// "" for Null; any other value unchanged (0 stays the number 0).
vb::Variant QuitarNulo(const vb::Variant& valor);

// The text of a number with its first comma turned into a point; a value whose text form has
// no comma is answered unchanged. Used for the decimal values written into SQL text.
vb::Variant ComaAPunto(const vb::Variant& valor);

// THE way a text value goes into SQL: the value between single quotes, each quote inside it
// doubled (and a NUL joined in as char(0)), so D'ARTAGNAN is written 'D''ARTAGNAN' and stored
// as typed. Every statement the server builds writes its text values, Like patterns included,
// through this function:
//   "... WHERE T02_DNIC=" + TextoSQL(dni)
//   "... And T02_NOMBREC Like " + TextoSQL(prefijo + "*")
std::string TextoSQL(const std::string& valor);
// The same, written at the end of a statement being built.
void AnadirTextoSQL(std::string& sentencia, const std::string& valor);

// The condition that a text column equals a value, for a column that also has an index in the
// exact (binary) order: the program's case-insensitive order cannot sit in an index that other
// tools write too, so the condition first lists every spelling of the value in upper and lower
// case, which the index answers, and then compares as always. A plain ASCII value is only ever
// equal to such spellings; any other value, or one with too many letters to list, is compared
// over the whole table as before.
//   IgualdadIndexada("T02_DNIC", "1z") == "T02_DNIC COLLATE BINARY In ('1Z','1z') And T02_DNIC='1z'"
std::string IgualdadIndexada(const std::string& columna, const std::string& valor);

// The same condition as a whole query for the look-ups that run often: `seleccion` ("Select ...
// Where ") asked once per spelling and joined with Union All. An In list makes the engine build a
// temporary table at every run, which costs more than the look-up itself; each part of the union
// is one seek of the index, its rows in the order of the table's key, and the parts come one after
// the other (an "Order by" after them makes the engine merge them, dearer than the seeks).
//   SeleccionIndexada("Select K From T Where ", "C", "1z") ==
//       "Select K From T Where C COLLATE BINARY='1Z' And C='1z' Union All "
//       "Select K From T Where C COLLATE BINARY='1z' And C='1z'"
std::string SeleccionIndexada(const std::string& seleccion, const std::string& columna, const std::string& valor);

// The values of an insert written one after the other into its text, separated by commas, as
// the record classes write them; the caller closes the list.
//   ValoresSQL valores(sentencia);
//   valores.Otro(NumeroSQL(clave));
//   valores.Texto(nombre);
//   sentencia += ')';
class ValoresSQL {
public:
    explicit ValoresSQL(std::string& sentencia) : sentencia_(sentencia) {}
    // A text value, through AnadirTextoSQL.
    void Texto(const std::string& valor) {
        Separar();
        AnadirTextoSQL(sentencia_, valor);
    }
    // Any other value, as written.
    void Otro(const std::string& valor) {
        Separar();
        sentencia_ += valor;
    }

private:
    void Separar() {
        if (!primero_) sentencia_ += ',';
        primero_ = false;
    }
    std::string& sentencia_;
    bool primero_ = true;
};

// The other values of the statements the record classes build:
// a number as the runtime writes it,
std::string NumeroSQL(double valor);
// a decimal of its own width (Single or Double) with a point,
std::string DecimalSQL(const vb::Variant& valor);
// a code held as a text, as the number its text begins with ("020" is 20, "" is 0).
std::string CodigoSQL(const std::string& codigo);

// Whether a text is empty or only blanks.
bool EnBlanco(const std::string& texto);

// A filter on a number the user typed: the condition followed by the number the entry's text
// begins with, or nothing when that is not above 0. The text itself never reaches SQL.
//   FiltroNumerico(arrayValores(0), " And T03_CSDE >= ")
std::string FiltroNumerico(const vb::Variant& entrada, const char* condicion);
// A filter on the beginning of a text the user typed: the condition followed by the text and
// "*" as a Like pattern, or nothing for an empty or Null entry.
//   FiltroPrefijo(arrayValores(F::NOMBRE), " And T01_NOMBREP Like ")
std::string FiltroPrefijo(const vb::Variant& entrada, const char* condicion);
// The same for a text column that has an index in the exact (binary) order: the rows whose text
// begins with a spelling in upper and lower case of the pattern's plain beginning (the part
// before its first wildcard) are taken from the index, one range per spelling, and the Like
// then keeps exactly the rows it kept before. A beginning that cannot be listed so (see
// IgualdadIndexada) leaves the Like alone.
//   FiltroPrefijoIndexado("1x*5", "T02_DNIC") ==
//       " And (T02_DNIC COLLATE BINARY >= '1X' And T02_DNIC COLLATE BINARY < '1Y' Or "
//       "T02_DNIC COLLATE BINARY >= '1x' And T02_DNIC COLLATE BINARY < '1y') And T02_DNIC Like '1x*5*'"
std::string FiltroPrefijoIndexado(const vb::Variant& entrada, const std::string& columna);

// The result set of a query on the main database, or on the auxiliary one. A query that cannot
// be opened leaves none, and using it is the error that rises: 91, raised here, its description
// saying why (the file missing, no database, locked by another program, or the query's own
// error).
std::shared_ptr<dao::Recordset> AbrirConsulta(const std::string& sql);
std::shared_ptr<dao::Recordset> AbrirConsultaAux(const std::string& sql);

// The rows of a result set as a (column, row) array of its first `columnas` fields, values as
// Leido reads them, or as the engine gives them with Nulos::ComoVienen (the transfer buffers of
// the data copy carry the earlier file's values as they are, and their saves tell a Null apart),
// and their number in `filas`. Without rows the array
// is one row of Empty values. Closes the result set.
enum class Nulos { ComoDefecto, ComoVienen };
vb::Variant LeerFilas(dao::Recordset& rs, int32_t columnas, int32_t& filas, Nulos como = Nulos::ComoDefecto);

// The same for the lists of the screens, which may hold every record of the register: the rows
// are packed (vb::PackedArray), not one Variant each; their values read the same.
vb::Variant LeerLista(dao::Recordset& rs, int32_t columnas, int32_t& filas);
// A value of the current row appended to a packed list, as Leido reads it.
inline void AnadirLeido(const dao::Field& campo, const vb::Variant* nulo, vb::PackedArray& lista) {
    if (nulo && campo.IsNull())
        lista.Append(*nulo);
    else
        campo.AppendTo(lista);
}
// A list of packed rows as the members answer it: without rows, one row of Empty values.
vb::Variant ListaEmpaquetada(std::shared_ptr<const vb::PackedArray> filas);
// The same with each row's `columnas` values appended by `fila(rs, lista)`, for a list that
// shows a value the query does not give as it is.
// Values that the row appends as they are read go through AnadirLeido.
template <class Fila>
vb::Variant LeerLista(dao::Recordset& rs, int32_t columnas, int32_t& filas, Fila fila) {
    auto lista = std::make_shared<vb::PackedArray>(columnas);
    for (; !rs.Eof(); rs.MoveNext()) {
        lista->BeginRow();
        fila(rs, *lista);
    }
    rs.Close();
    filas = lista->Rows();
    return ListaEmpaquetada(std::move(lista));
}

// Sends an action statement on the row of a key: false, sending nothing, when the key is
// below 1; true once sent, also when no row has the key.
bool EjecutarConClave(int32_t clave, const std::string& sentencia);

// Whether the first value of a count query is above 0 (false when it gives no row).
bool CuentaMayorQueCero(const std::string& sql);

// The least of the numbers in a query's first column; nothing when it gives no row. A key looked
// up over several spellings comes from whichever part of a union has it, and asking the engine to
// merge the parts in order costs more than the look-up itself. Inside a scope, the answer of the
// same query on the scope's file is given again, without running it, while this connection has
// written nothing since and undone no member's work: an import looks each line's taxpayer up
// before the check and again when saving it, and nobody else can write the file while the scope
// holds it.
std::optional<vb::Variant> MenorValorRepetible(const std::string& sql);

// What a save checks before it writes over a record that this copy of the program loaded: a short
// text drawn from every value (kind and exact content) of every row that the queries read in the
// open cycle, in their order. Another copy's change to any of them gives another text (short of a
// chance of one in 2^64); reading the same values gives the same text, in any locale. "" when the
// first query gives no row: the record is not stored.
std::string Huella(std::initializer_list<std::string> consultas);

// Hands the first row of a query to `leer` as a function from a column name to its value;
// without a row every value is Empty, which converts to "" and 0. Answers whether there was
// a row, and closes the result set.
//   LeerPrimeraFila(SentenciaSeleccionar(), [&](const auto& valor) {
//       datT03_MODELO_ = vb::CStr(valor("T03_MODELO"));
//   });
template <class Leer>
bool LeerPrimeraFila(const std::string& sql, Leer leer) {
    auto rs = AbrirConsulta(sql);
    const bool hay = !rs->Eof();
    leer([&](const char* columna) { return hay ? Leido(rs->Fields(columna)) : vb::Variant(); });
    rs->Close();
    return hay;
}

// The entries of one record of a buffer: a vector itself, or column `fila` of a (field, row)
// array such as the transfer buffers.
class Entradas {
public:
    explicit Entradas(const vb::Variant& vector) : buffer_(vector) {}
    Entradas(const vb::Variant& tabla, int32_t fila) : buffer_(tabla), fila_(fila) {}
    const vb::Variant& operator()(int32_t campo) const { return fila_ ? buffer_(campo, *fila_) : buffer_(campo); }

private:
    const vb::Variant& buffer_;
    std::optional<int32_t> fila_;
};

// One open-work-close cycle on the shared connection, which is one transaction: Cerrar commits
// it. When an error leaves the member before that, the work is rolled back and the databases
// closed at once, so a failed member leaves nothing of itself and holds no lock. A member that
// also reads the reference database names it as the auxiliary one, which closes with the cycle.
//   Ciclo ciclo(mdbname_);             // or Ciclo ciclo(mdbnameM_, mdbnameL_);
//   ... statements and queries ...
//   ciclo.Cerrar();
// A file that another copy of the program keeps locked past the wait raises the engine's error
// (3260) as the cycle begins; any other file that cannot be opened raises from the member's first
// statement, or as the query that answered nothing (91).
// While a scope is open, a cycle on the scope's file joins the scope's transaction instead:
// its work is a savepoint, which Cerrar keeps in the scope and an error undoes alone. A cycle
// on another file runs on a connection of its own, exactly as outside a scope. A cycle that
// would join a scope whose work the engine undid raises Perdido.
class Ciclo {
public:
    explicit Ciclo(const std::string& ruta);
    Ciclo(const std::string& ruta, const std::string& rutaAux);
    // A cycle whose work only reads: it takes no write lock, so it runs beside another copy of the
    // program that is saving (see dao::Database::BeginReadTrans); in a scope it needs no
    // savepoint, as it leaves nothing to undo, and it leaves what is known of another file's
    // answers as it was (see Lecturas). Its work must not write.
    struct SoloConsulta {};
    Ciclo(const std::string& ruta, SoloConsulta);
    Ciclo(const std::string& ruta, const std::string& rutaAux, SoloConsulta);
    ~Ciclo();
    Ciclo(const Ciclo&) = delete;
    Ciclo& operator=(const Ciclo&) = delete;

    void Cerrar();

private:
    friend class Lecturas;
    enum class Modo { Propio, Unido, Aparte };
    void Empezar(const std::string& ruta);
    void Soltar();

    Modo modo_ = Modo::Propio;
    bool cerrado_ = false;
    bool aux_ = false;
    bool consulta_ = false;
};

struct Respuestas;

// How long the answers of Lecturas are given again without asking whether the file changed (a
// millisecond). Tests make it long, to see that this process's own changes are seen at once.
void FijarVigenciaLecturas(std::chrono::microseconds vigencia);

// The look-ups of one member on a file it only reads, such as the reference database, in a
// cycle on the file begun as the object is made. While a scope is open on another file, the
// answers stay with the connection the scope keeps for this file, and a later member is given
// them again without a cycle and without a lock, as long as the path still names the same file
// and no commit on it has been completed since they were read (the file's change counter
// tells, see dao::Database::ChangeCounter); the cycle is then begun only for a look-up not
// answered before. An answer must depend only on the file and its key. Whether the file changed
// is asked at most once a millisecond: another program's change is seen within that time, and
// this process's own work on the file at once.
//   Lecturas lecturas(mdbnameL_);
//   std::string via = lecturas.Respuesta("via " + scod, [&] { return DescriVia(scod); });
//   lecturas.Cerrar();
class Lecturas {
public:

    explicit Lecturas(const std::string& ruta);
    ~Lecturas();
    Lecturas(const Lecturas&) = delete;
    Lecturas& operator=(const Lecturas&) = delete;

    std::string Respuesta(const std::string& clave, const std::function<std::string()>& leer);
    void Cerrar();

private:
    void Abrir();

    std::string ruta_;
    std::optional<Ciclo> ciclo_;
    std::shared_ptr<Respuestas> respuestas_;  // none outside a scope
};

}  // namespace svr
