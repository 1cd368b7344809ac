/*
 * Maps the common part of a declaration, table T03_COMUNDECLA, onto the class's fields and builds
 * the statements for its reads, saves, deletes and searches. Insertar gets the new row's key back
 * by reading the highest key once the insert is done. Both searches share one start text and one
 * filter builder over seven entries, which always ends with an ordering clause. The table is
 * registered with counter numbering and an index on the presenter key.
 */
#include "cT03.h"

#include "Columnas.h"
#include "Registros.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

// The screens look up the declarations of a presenter.
REGISTRAR_TABLA(
    [] { return TablaDe<cT03>("T03_COMUNDECLA", Numeracion::Contador, {{"IX_T03_CSPR", "T03_CSPR"}}); });

// The trailing space lets SQLDeclaracionesPresentador add "And ..." directly, and lets each
// filter's " And" follow.
const char* const kInicioBusqueda =
    "Select T03_CSDE,T03_MODELO,T03_FECHADT,T03_REFERENCIA,T03_NOMBRESP,T03_DNISP,T03_MONEDA,"
    "T03_TOTAL From T03_COMUNDECLA Where T03_CSDE >= 1 ";

// Order 7 sorts by currency in the direction given and then by total; Filtros adds the direction
// once more after the result, so "Desc" yields "T03_MONEDA Desc,T03_TOTAL Desc".
std::string ColumnaDeOrden(int16_t iorder, const std::string& TipoOrden) {
    switch (iorder) {
    case 1: return "T03_CSDE";
    case 2: return "T03_MODELO";
    case 3: return "T03_FECHADT";
    case 4: return "T03_REFERENCIA";
    case 5: return "T03_NOMBRESP";
    case 6: return "T03_DNISP";
    case 7: return "T03_MONEDA " + TipoOrden + ",T03_TOTAL";
    default: return "";
    }
}

// Unlike the filters of the name lists, a Null entry here is an error: it cannot be a text.
std::string FiltroDeTexto(const vb::Variant& entrada, const char* condicion) {
    std::string texto = vb::CStr(entrada);
    // An empty entry adds no condition; "ABC" becomes the condition followed by TextoSQL of
    // "ABC*", a prefix match.
    return texto.empty() ? "" : condicion + TextoSQL(texto + "*");
}

const Formato kFormato = {", ", ") VALUES ( ", ", ", " )", " = ", ","};

}  // namespace

// The common part stands at the same positions in the buffers of both models.
const std::vector<ColumnaDe<cT03>>& cT03::Columnas() {
    namespace D = SvrQuelva::vBufferDeclaracion60X;
    // Only the key and the presenter key are numbers written by their own rule; every text column
    // is wrapped in VaciaEnBlanco.
    static const std::vector<ColumnaDe<cT03>> columnas = {
        {{"T03_CSDE", "INTEGER"}, D::CSDE, &cT03::KeyT03_CSDE_, Escritura::Propia, Lectura::Propia, true, ","},
        {VaciaEnBlanco({"T03_REFERENCIA", "TEXT(10)", {Rotulo::REFERENCIA}}), D::REFERENCIA, &cT03::datT03_REFERENCIA_},
        {{"T03_CSPR", "INTEGER"}, D::CSPR, &cT03::datT03_CSPR_, Escritura::Propia, Lectura::Propia, false, ","},
        {VaciaEnBlanco({"T03_MODELO", "TEXT(3)", {Rotulo::MODELO}}), D::MODELO, &cT03::datT03_MODELO_},
        {VaciaEnBlanco({"T03_DNISP", "TEXT(9)", {Rotulo::DNI}}), D::DNISP, &cT03::datT03_DNISP_},
        {VaciaEnBlanco({"T03_NOMBRESP", "TEXT(40)", {Rotulo::NOMBRE}}), D::NOMBRESP, &cT03::datT03_NOMBRESP_},
        {{"T03_FECHADT", "INTEGER"}, D::FECHADT, &cT03::datT03_FECHADT_},
        {{"T03_TOTAL", "DOUBLE"}, D::TOTAL, &cT03::datT03_TOTAL_},
        {VaciaEnBlanco({"T03_MONEDA", "TEXT(1)", {Rotulo::MONEDA}}), D::MONEDA, &cT03::datT03_MONEDA_},
    };
    return columnas;
}

// A key of 0 or below answers False without a query.
bool cT03::Existe() { return KeyT03_CSDE_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

// No field is checked before sending. Transfer mode answers 0, and normal mode answers the key
// just assigned.
int32_t cT03::Insertar(bool& btraspaso) {
    Conexion().execute(SentenciaInsertar(btraspaso), 0);
    return btraspaso ? 0 : UltimoCSDE();
}

// The new key is the highest one: the counter numbers every new row above every stored key.
// The result set stays open until the connection closes the database.
int32_t cT03::UltimoCSDE() {
    auto rs = AbrirConsulta("SELECT MAX(T03_CSDE) FROM T03_COMUNDECLA");
    return vb::CLng(rs->Fields(0).Value());
}

bool cT03::Borrar() { return EjecutarConClave(KeyT03_CSDE_, SentenciaBorrar()); }

// Answers False also when the statement was sent.
bool cT03::Modificar() {
    // A key of 0 or below sends nothing. Callers cannot tell from the answer whether the update
    // went out.
    if (KeyT03_CSDE_ <= 0) return false;
    Conexion().execute(SentenciaModificar(), 0);
    return false;
}

bool cT03::Seleccionar() {
    // Unlike cT02, a miss leaves every field as it was, since no clearing step follows.
    if (KeyT03_CSDE_ <= 0) return false;
    return LeerPrimeraFila(SentenciaSeleccionar(), [&](const auto& valor) {
        CargarFila(*this, Columnas(), valor);
    });
}

std::string cT03::SentenciaExiste() const {
    return "Select count(*) From T03_COMUNDECLA Where T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::SentenciaInsertar(bool btraspaso) const {
    return SentenciaInsertarDe("INSERT INTO T03_COMUNDECLA ( ", kFormato, Columnas(), *this, btraspaso);
}

std::string cT03::SentenciaBorrar() const {
    return "DELETE FROM T03_COMUNDECLA WHERE T03_CSDE = " + std::to_string(KeyT03_CSDE_);
}

std::string cT03::SentenciaModificar() const {
    return SentenciaModificarDe("UPDATE T03_COMUNDECLA SET ", kFormato, Columnas(), *this) + " WHERE T03_CSDE = " +
           std::to_string(KeyT03_CSDE_);
}

std::string cT03::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T03_COMUNDECLA WHERE ") + "T03_CSDE = " +
           std::to_string(KeyT03_CSDE_);
}

std::string cT03::Filtros(const vb::Variant& arrayValores, int16_t iorder, const std::string& TipoOrden) {
    // Entries 0 and 2 are lower bounds on key and date; entries 1 and 3 to 6 are prefix matches.
    return FiltroNumerico(arrayValores(0), " And T03_CSDE >= ") +
           FiltroDeTexto(arrayValores(1), " And T03_MODELO Like ") +
           FiltroNumerico(arrayValores(2), " And T03_FECHADT >= ") +
           FiltroDeTexto(arrayValores(3), " And T03_REFERENCIA Like ") +
           FiltroDeTexto(arrayValores(4), " And T03_NOMBRESP Like ") +
           FiltroDeTexto(arrayValores(5), " And T03_DNISP Like ") +
           FiltroDeTexto(arrayValores(6), " And T03_MONEDA Like ") + " Order by " +
           ColumnaDeOrden(iorder, TipoOrden) + " " + TipoOrden;
}

std::string cT03::SQLBusqueda(vb::Variant& arrayValores, int16_t& iorder,
                              std::string& TipoOrden) {
    return kInicioBusqueda + Filtros(arrayValores, iorder, TipoOrden);
}

std::string cT03::SQLDeclaracionesPresentador(vb::Variant& arrayValores, int16_t& iorder,
                                              std::string& TipoOrden) {
    // Adds the presenter key held in datT03_CSPR_, so that field must be set before calling.
    return kInicioBusqueda + ("And T03_CSPR =" + std::to_string(datT03_CSPR_)) +
           Filtros(arrayValores, iorder, TipoOrden);
}

bool cT03::EsValorCorrecto(int32_t& csde) {
    // The key is overwritten with csde even when no row has it, so the object then refers to that
    // key.
    KeyT03_CSDE_ = csde;
    return Existe();
}

std::string cT03::SQLDeclaracionesPorPresentador() {
    // One row per presenter with at least one declaration; presenter keys below 1 are left out.
    return "Select T03_CSPR, Count(*) From T03_COMUNDECLA Where T03_CSPR >= 1 Group By T03_CSPR";
}

std::string cT03::SQLTodas() { return "Select * From T03_COMUNDECLA"; }
// Only the text is returned, and nothing is executed here.
std::string cT03::BorrarTodas() { return "Delete From T03_COMUNDECLA"; }

}  // namespace svr

