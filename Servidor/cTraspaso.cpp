#include "cTraspaso.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Columnas.h"
#include "Esquema.h"
#include "EstructuraUsuario.h"
#include "Fabrica.h"
#include "dao/DBEngine.h"
#include "dao/Dao.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

const bool registrado = Fabrica::Registrar("cTraspaso", [] { return new cTraspaso; });

// The start-up cannot go on without the file: beside another copy of the program that is writing a
// long piece of work into it (an import of a large file holds it for seconds) it waits this many
// times as long as a save waits for the file.
constexpr int kEsperasArranque = 12;

// A postal-code column that older files hold in another type than the 32-bit integer.
struct CodigoPostal {
    const char* tabla;
    const char* clave;
    const char* campo;
};
constexpr CodigoPostal kCodigosPostales[] = {
    {"T01_PRESENTADORES", "T01_CSPR", "T01_CODPOSP"},
    {"T02_CONTRIBUYENTES", "T02_CSCO", "T02_CODPOSC"},
};

// The 32-bit value of an old postal code: the numeric value of its text, 0 when it begins
// with no number, holds none or gives a number that no 32-bit integer can hold.
int32_t ValorCodigo(const vb::Variant& valor) {
    double n = 0;
    if (valor.isString())
        n = vb::Val(valor.str());
    else if (valor.isNumber())
        n = valor.number();
    n = std::nearbyint(n);
    if (!(n >= INT32_MIN && n <= INT32_MAX)) return 0;
    return static_cast<int32_t>(n);
}

// Fills "temp" of every row from the old column, row by row through the key, so that no
// row is left without a value.
void CopiarValores(dao::Database& db, const CodigoPostal& cp, const std::string& campo) {
    std::vector<std::pair<std::string, int32_t>> filas;
    auto rs = db.OpenRecordset(std::string("Select ") + cp.clave + ", " + campo + " From " + cp.tabla);
    for (; !rs->Eof(); rs->MoveNext())
        filas.emplace_back(vb::CStr(rs->Fields(0).Value()), ValorCodigo(rs->Fields(1).Value()));
    rs->Close();
    for (auto& [clave, valor] : filas)
        db.Execute(std::string("Update ") + cp.tabla + " set temp = " + std::to_string(valor) + " Where " +
                       cp.clave + " = " + clave,
                   dao::dbFailOnError);
}

// The postal-code column when it is not yet a 32-bit integer column.
std::shared_ptr<dao::Field> CodigoPostalAntiguo(dao::TableDefs& tablas, const CodigoPostal& cp) {
    for (auto& campo : tablas(cp.tabla)->Fields().Items())
        if (vb::UCase(campo->Name()) == cp.campo && campo->Type() != dao::dbLong) return campo;
    return nullptr;
}

// Replaces the column by a 32-bit integer column of the same name at the end of the table,
// default value 0.
void ConvertirCodigoPostal(dao::Database& db, dao::TableDefs& tablas, const CodigoPostal& cp) {
    dao::TableDef& tabla = *tablas(cp.tabla);
    if (auto campo = CodigoPostalAntiguo(tablas, cp)) {
        auto temp = tabla.CreateField("temp", dao::dbLong);
        tabla.Fields().Append(temp);
        temp->setDefaultValue("0");
        CopiarValores(db, cp, campo->Name());
        tabla.Fields().Delete(campo->Name());
        temp->setName(cp.campo);
    }
}

// The settings table of the first version, with its one row; the settings added since are added
// with the other columns.
void CrearGeneral(dao::Database& db, const Tabla& general) {
    db.Execute(SentenciaCrearTabla(general, kPrimeraVersion), dao::dbFailOnError);
    db.Execute(SentenciaFilaNueva(general), dao::dbFailOnError);
}

// A column of the tables that the file lacks, with its table of the file (none when the file lacks
// the table too).
struct Falta {
    std::shared_ptr<dao::TableDef> tabla;
    const Tabla* de;
    const Columna* columna;
};

std::vector<Falta> Faltan(dao::TableDefs& tablas) {
    std::vector<Falta> faltan;
    for (const Tabla& t : TablasUsuario()) {
        const auto tabla = BuscarTabla(tablas, t.nombre);
        for (const Columna& c : t.columnas)
            if (!tabla || !TieneColumna(*tabla, c.nombre)) faltan.push_back({tabla, &t, &c});
    }
    return faltan;
}

// Every column of the tables that the file lacks, every stored row holding in it what the rows
// stored before a column hold (Tabla::AnterioresSQL): a record's column empty, a setting its
// default. Every table is there.
void AnadirColumnas(dao::Database& db) {
    auto tablas = db.TableDefs();
    for (const Falta& f : Faltan(tablas))
        db.Execute("ALTER TABLE " + f.tabla->Name() + " ADD COLUMN " + f.columna->Definicion(f.de->AnterioresSQL(*f.columna)),
                   dao::dbFailOnError);
}

bool TieneIndice(dao::Database& db, const Indice& i) {
    auto rs = db.OpenRecordset(std::string("Select count(*) From sqlite_master Where type = 'index' And name = '") +
                               i.nombre + "'");
    const bool tiene = vb::CLng(rs->Fields(0).Value()) > 0;
    rs->Close();
    return tiene;
}

// Whether the file lacks anything the upgrade makes; a file that is not a user database of this
// program is refused as the upgrade refuses it.
bool FaltaAlgo(dao::Database& db, const std::string& ruta) {
    auto tablas = db.TableDefs();
    ComprobarEstructura(tablas, ruta);
    for (auto& cp : kCodigosPostales)
        if (CodigoPostalAntiguo(tablas, cp)) return true;
    if (!Faltan(tablas).empty()) return true;
    ComprobarAjustes(db, ruta);
    for (const Tabla& t : TablasUsuario())
        for (const Indice& i : t.indices)
            if (!TieneIndice(db, i)) return true;
    return false;
}

// The version of the tables the file records: 0 for a file made before the files recorded it.
int32_t VersionDe(dao::Database& db) {
    auto rs = db.OpenRecordset("Select user_version From pragma_user_version");
    const int32_t version = rs->Eof() ? 0 : vb::CLng(rs->Fields(0).Value());
    rs->Close();
    return version;
}

[[noreturn]] void Posterior(const std::string& ruta, int32_t version) {
    throw vb::Error(SvrQuelva::_cTraspaso::VersionPosterior, "svrQuelva.cTraspaso",
                    "The file '" + ruta + "' holds the tables of a later version of the program (" +
                        std::to_string(version) + "; this version knows up to " + std::to_string(VersionTablas()) +
                        "): it was left as it was.");
}

}  // namespace

void cTraspaso::Actualizar(dao::Database& db) const {
    auto tablas = db.TableDefs();
    ComprobarEstructura(tablas, mdbmod_);
    for (auto& cp : kCodigosPostales) ConvertirCodigoPostal(db, tablas, cp);
    const Tabla& general = TablasUsuario().front();
    if (!BuscarTabla(tablas, general.nombre)) CrearGeneral(db, general);
    AnadirColumnas(db);
    ComprobarAjustes(db, mdbmod_);
    // Files of earlier versions lack indexes that the saves, the imports and the screens look rows
    // up by. Their tables are there: the structure was checked above.
    for (const Tabla& t : TablasUsuario())
        for (const Indice& i : t.indices) db.Execute(SentenciaCrearIndice(t, i), dao::dbFailOnError);
    db.Execute("PRAGMA user_version = " + std::to_string(VersionTablas()), dao::dbFailOnError);
}

bool cTraspaso::Traspaso() {
    auto db = dao::DBEngine::OpenDatabase(mdbmod_, false, false, "");
    db->EsperaBloqueoMs(dao::DBEngine::EsperaBloqueoMs() * kEsperasArranque);
    try {
        // The file is first only read: most starts find nothing to upgrade, and a start beside
        // another copy of the program that is saving must not wait for that copy's write lock.
        // The version the file records is not trusted alone: a file that another tool changed
        // keeps the version it had.
        db->BeginReadTrans();
        const int32_t version = VersionDe(*db);
        if (version > VersionTablas()) Posterior(mdbmod_, version);
        const bool falta = FaltaAlgo(*db, mdbmod_);
        db->Rollback();
        if (!falta && version == VersionTablas()) {
            db->Close();
            return false;
        }
        // The whole upgrade takes effect or none of it: a failure leaves the file as it was. It
        // reads the version again under the write lock: another copy may have upgraded the file
        // meanwhile, or a later version of the program opened it.
        db->BeginTrans();
        const int32_t ahora = VersionDe(*db);
        if (ahora > VersionTablas()) Posterior(mdbmod_, ahora);
        Actualizar(*db);
        db->CommitTrans();
    } catch (...) {
        db->Rollback();
        db->Close();
        throw;
    }
    db->Close();
    return false;
}

}  // namespace svr
