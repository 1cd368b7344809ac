#include "cTraspaso.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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

struct Indice {
    const char* nombre;
    const char* tabla;
    const char* columna;
};
constexpr Indice kIndices[] = {
    {"IX_T02_DNIC", "T02_CONTRIBUYENTES", "T02_DNIC COLLATE BINARY"},
    {"IX_T03_CSPR", "T03_COMUNDECLA", "T03_CSPR"},
    {"IX_T06_CSCO", "T06_TERCEROS", "T06_CSCO"},
};

bool TieneGeneral(dao::TableDefs& tablas) {
    for (auto& tabla : tablas)
        if (vb::UCase(tabla->Name()) == "T00_GENERAL") return true;
    return false;
}

// The folder where print runs were last saved as PDF files: a text of any length, "" for none.
void AnadirCarpetaPdf(dao::TableDef& general) {
    auto carpeta = general.CreateField("T00_CarpetaPdf", dao::dbMemo);
    carpeta->setDefaultValue("");
    carpeta->setRequired(false);
    carpeta->setAllowZeroLength(true);
    general.Fields().Append(carpeta);
}

bool TieneCarpetaPdf(dao::TableDefs& tablas) {
    for (auto& campo : tablas("T00_GENERAL")->Fields())
        if (vb::UCase(campo->Name()) == "T00_CARPETAPDF") return true;
    return false;
}

// Files of earlier versions lack the settings added since.
void CompletarGeneral(dao::TableDefs& tablas) {
    if (!TieneCarpetaPdf(tablas)) AnadirCarpetaPdf(*tablas("T00_GENERAL"));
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
    if (!TieneGeneral(tablas)) return true;
    ComprobarAjustes(db, ruta);
    if (!TieneCarpetaPdf(tablas)) return true;
    for (const Indice& i : kIndices)
        if (!TieneIndice(db, i)) return true;
    return false;
}

void CrearGeneral(dao::Database& db) {
    auto tabla = db.CreateTableDef("T00_GENERAL");
    auto actOnline = tabla->CreateField("T00_ActOnline", dao::dbInteger);
    actOnline->setDefaultValue("-1");
    actOnline->setRequired(true);
    tabla->Fields().Append(actOnline);
    auto idioma = tabla->CreateField("T00_Idioma", dao::dbText, 9);
    idioma->setDefaultValue("");
    idioma->setRequired(false);
    idioma->setAllowZeroLength(true);
    tabla->Fields().Append(idioma);
    AnadirCarpetaPdf(*tabla);
    db.TableDefs().Append(tabla);
    db.Execute("insert into T00_GENERAL (T00_ActOnline,T00_Idioma) values (-1,'C')", dao::dbFailOnError);
}

}  // namespace

void cTraspaso::Actualizar(dao::Database& db) const {
    // The structure is read once: the upgrade runs at every start, and mostly finds nothing to do.
    auto tablas = db.TableDefs();
    ComprobarEstructura(tablas, mdbmod_);
    for (auto& cp : kCodigosPostales) ConvertirCodigoPostal(db, tablas, cp);
    if (TieneGeneral(tablas)) CompletarGeneral(tablas);
    else CrearGeneral(db);
    ComprobarAjustes(db, mdbmod_);
    // Files of earlier versions lack the indexes that the saves, the imports and the screens look
    // rows up by: taxpayers by identity number, a presenter's declarations, a taxpayer's parties.
    // Their tables are there: the structure was checked above.
    for (const Indice& i : kIndices)
        db.Execute(std::string("CREATE INDEX IF NOT EXISTS ") + i.nombre + " ON " + i.tabla + " (" + i.columna + ")",
                   dao::dbFailOnError);
}

bool cTraspaso::Traspaso() {
    auto db = dao::DBEngine::OpenDatabase(mdbmod_, false, false, "");
    db->EsperaBloqueoMs(dao::DBEngine::EsperaBloqueoMs() * kEsperasArranque);
    try {
        // The file is first only read: most starts find nothing to upgrade, and a start beside
        // another copy of the program that is saving must not wait for that copy's write lock.
        db->BeginReadTrans();
        const bool falta = FaltaAlgo(*db, mdbmod_);
        db->Rollback();
        if (!falta) {
            db->Close();
            return false;
        }
        // The whole upgrade takes effect or none of it: a failure leaves the file as it was. It
        // looks again under the write lock: another copy may have upgraded the file meanwhile.
        db->BeginTrans();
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
