#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "cConexionDAO.h"
#include "vb/Variant.h"

namespace svr {

// The server's one connection, created on first use and kept until the library is unloaded.
// Every class of the server works on it; it is never handed out of the library.
cConexionDAO& Conexion();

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

// The result set of a query on the main database. A query that cannot be opened leaves none,
// and using it is the error that rises: 91, raised here.
std::shared_ptr<dao::Recordset> AbrirConsulta(const std::string& sql);

// The rows of a result set as a (column, row) array of its first `columnas` fields, values as
// the engine gives them (Null stays Null), and their number in `filas`. Without rows the array
// is one row of Empty values. Closes the result set.
vb::Variant LeerFilas(dao::Recordset& rs, int32_t columnas, int32_t& filas);

// One open-work-close cycle on the shared connection, which is one transaction: Cerrar commits
// it. When an error leaves the member before that, the work is rolled back and the databases
// closed at once, so a failed member leaves nothing of itself and holds no lock. A member that
// also reads the reference database names it as the auxiliary one, which closes with the cycle.
//   Ciclo ciclo(mdbname_);             // or Ciclo ciclo(mdbnameM_, mdbnameL_);
//   ... statements and queries ...
//   ciclo.Cerrar();
class Ciclo {
public:
    explicit Ciclo(const std::string& ruta);
    Ciclo(const std::string& ruta, const std::string& rutaAux);
    ~Ciclo();
    Ciclo(const Ciclo&) = delete;
    Ciclo& operator=(const Ciclo&) = delete;

    void Cerrar();

private:
    bool cerrado_ = false;
    bool aux_ = false;
};

}  // namespace svr
