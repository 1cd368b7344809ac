/*
 * Checks that a file opened as a user database has what the program reads by name, and raises
 * _cTraspaso::EstructuraDesconocida at the first gap. ComprobarEstructura walks the declared
 * tables in order, using BuscarTabla and TieneColumna, and compares names upper-cased.
 * ComprobarAjustes then counts the rows of the settings table.
 */
#include "EstructuraUsuario.h"

#include "Columnas.h"
#include "_cTraspaso.h"
#include "dao/Database.h"
#include "dao/Field.h"
#include "dao/Recordset.h"
#include "dao/TableDef.h"
#include "dao/TableDefs.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace svr {

namespace {

// The settings table: ComprobarEstructura lets it be missing, and ComprobarAjustes requires it to
// hold a row.
constexpr char kAjustes[] = "T00_GENERAL";

// Every gap ends here; `falta` completes the sentence, as in "the column X of the table Y".
[[noreturn]] void Desconocida(const std::string& ruta, const std::string& falta) {
    throw vb::Error(SvrQuelva::_cTraspaso::EstructuraDesconocida, "svrQuelva.cTraspaso",
                    "The file '" + ruta + "' is not a user database of this program: it lacks " + falta + ".");
}

}  // namespace

std::shared_ptr<dao::TableDef> BuscarTabla(const dao::TableDefs& tablas, const char* nombre) {
    for (const auto& t : tablas)
        if (vb::UCase(t->Name()) == vb::UCase(nombre)) return t;
    return nullptr;
}

bool TieneColumna(dao::TableDef& tabla, const char* nombre) {
    for (const auto& campo : tabla.Fields())
        if (vb::UCase(campo->Name()) == vb::UCase(nombre)) return true;
    return false;
}

// The columns of the first version must all be there; those added since are the upgrade's.
void ComprobarEstructura(dao::TableDefs& tablas, const std::string& ruta) {
    for (const Tabla& t : TablasUsuario()) {
        const auto tabla = BuscarTabla(tablas, t.nombre);
        // This skip comes before the null check, so only the settings table may be absent. When it
        // is present, its columns are checked like any other table's.
        if (!tabla && std::string(t.nombre) == kAjustes) continue;
        if (!tabla) Desconocida(ruta, std::string("the table ") + t.nombre);
        // Only first-version columns are required; later ones are left for the upgrade to add.
        for (const Columna& c : t.columnas)
            if (c.version == kPrimeraVersion && !TieneColumna(*tabla, c.nombre))
                Desconocida(ruta, std::string("the column ") + c.nombre + " of the table " + t.nombre);
    }
}

void ComprobarAjustes(dao::Database& db, const std::string& ruta) {
    auto rs = db.OpenRecordset(std::string("Select count(*) From ") + kAjustes);
    // The Eof test guards the read. No row and a count of 0 both mean empty. The recordset is
    // closed before the raise.
    const bool vacia = rs->Eof() || vb::CLng(rs->Fields(0).Value()) == 0;
    rs->Close();
    if (vacia) Desconocida(ruta, std::string("the row of settings in the table ") + kAjustes);
}

}  // namespace svr
