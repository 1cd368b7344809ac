#include "EstructuraUsuario.h"

#include <initializer_list>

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

struct Tabla {
    const char* nombre;
    std::initializer_list<const char*> columnas;
};

constexpr char kAjustes[] = "T00_GENERAL";

const std::initializer_list<Tabla> kTablas = {
    {kAjustes, {"T00_ActOnline", "T00_Idioma"}},
    {"T01_PRESENTADORES",
     {"T01_CSPR", "T01_DNIP", "T01_NOMBREP", "T01_VIAP", "T01_DOMICILIOP", "T01_NUMEROP", "T01_LETRAP", "T01_ESCALERAP",
      "T01_PISOP", "T01_MANOP", "T01_CODPROVP", "T01_CODPOSP", "T01_CODMUNP", "T01_NOMMUNP", "T01_TELEFONOP"}},
    {"T02_CONTRIBUYENTES",
     {"T02_CSCO", "T02_TIPODNI", "T02_DNIC", "T02_NOMBREC", "T02_VIAC", "T02_DOMICILIOC", "T02_NUMEROC", "T02_LETRAC",
      "T02_ESCALERAC", "T02_PISOC", "T02_MANOC", "T02_TIPODOMI", "T02_PAIS", "T02_CODPROVC", "T02_NOMPROVC", "T02_CODPOSC",
      "T02_CODMUNC", "T02_NOMMUNC", "T02_NUMSP", "T02_NUMTR"}},
    {"T03_COMUNDECLA",
     {"T03_CSDE", "T03_REFERENCIA", "T03_CSPR", "T03_MODELO", "T03_DNISP", "T03_NOMBRESP", "T03_FECHADT", "T03_TOTAL",
      "T03_MONEDA"}},
    {"T04_60XDECLA",
     {"T04_CSDE", "T04_CODCON", "T04_TIPODOC", "T04_NOTFED", "T04_NUMPRO", "T04_IDENTIFICACION", "T04_CODPROV", "T04_CODMUN",
      "T04_REFCAT1", "T04_RECIBI1", "T04_REFCAT2", "T04_RECIBI2", "T04_REFCAT3", "T04_RECIBI3", "T04_VALORD", "T04_EXENTO",
      "T04_NOSUJETO", "T04_BENEFICIO", "T04_BASEI", "T04_PORRED", "T04_IMPRED", "T04_BASEL", "T04_TIPOIMP", "T04_CUOTA",
      "T04_PORBON", "T04_IMPBON"}},
    {"T05_620DECLA",
     {"T05_CSDE", "T05_MARCA", "T05_POTENCIA", "T05_GASOLINA", "T05_DIESEL", "T05_CILINDRADA", "T05_NBASTIDOR",
      "T05_NMATRICULA", "T05_FECHAM", "T05_ANOS", "T05_PRECIOCV", "T05_EXENTO", "T05_BASEI", "T05_TIPOIMP"}},
    {"T06_TERCEROS",
     {"T06_CSDE", "T06_CLAVEST", "T06_CST", "T06_CSCO", "T06_TIPODNI", "T06_DNIT", "T06_NOMBRET", "T06_VIAT", "T06_DOMICILIOT",
      "T06_NUMEROT", "T06_LETRAT", "T06_ESCALERAT", "T06_PISOT", "T06_MANOT", "T06_TIPODOMI", "T06_PAIS", "T06_CODPROVT",
      "T06_NOMPROVT", "T06_CODPOST", "T06_CODMUN", "T06_NOMMUN", "T06_PPARTI"}},
};

[[noreturn]] void Desconocida(const std::string& ruta, const std::string& falta) {
    throw vb::Error(SvrQuelva::_cTraspaso::EstructuraDesconocida, "svrQuelva.cTraspaso",
                    "The file '" + ruta + "' is not a user database of this program: it lacks " + falta + ".");
}

std::shared_ptr<dao::TableDef> Buscar(const dao::TableDefs& tablas, const char* nombre) {
    for (const auto& t : tablas)
        if (vb::UCase(t->Name()) == vb::UCase(nombre)) return t;
    return nullptr;
}

bool TieneColumna(dao::TableDef& tabla, const char* nombre) {
    for (const auto& campo : tabla.Fields())
        if (vb::UCase(campo->Name()) == vb::UCase(nombre)) return true;
    return false;
}

}  // namespace

void ComprobarEstructura(dao::TableDefs& tablas, const std::string& ruta) {
    for (const Tabla& t : kTablas) {
        const auto tabla = Buscar(tablas, t.nombre);
        if (!tabla && t.nombre == kAjustes) continue;
        if (!tabla) Desconocida(ruta, std::string("the table ") + t.nombre);
        for (const char* columna : t.columnas)
            if (!TieneColumna(*tabla, columna)) Desconocida(ruta, std::string("the column ") + columna + " of the table " + t.nombre);
    }
}

void ComprobarAjustes(dao::Database& db, const std::string& ruta) {
    auto rs = db.OpenRecordset(std::string("Select count(*) From ") + kAjustes);
    const bool vacia = rs->Eof() || vb::CLng(rs->Fields(0).Value()) == 0;
    rs->Close();
    if (vacia) Desconocida(ruta, std::string("the row of settings in the table ") + kAjustes);
}

}  // namespace svr
