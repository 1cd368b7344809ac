#include "cDatosGeneral.h"

#include "Columnas.h"
#include "Fabrica.h"
#include "Registros.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {
const bool registrado = Fabrica::Registrar("cDatosGeneral", [] { return new cDatosGeneral; });

// The settings, one row: the program's settings read and write them through this class. A new
// file's row looks for updates on line and shows the program in Spanish ("C"; "E" is Basque).
Tabla TablaAjustes() {
    return {.nombre = "T00_GENERAL",
            .columnas =
                {
                    {"T00_ActOnline", "SMALLINT", {}, "-1", kPrimeraVersion, true},
                    {"T00_Idioma", "TEXT(9)", {}, "''"},
                    // The folder where print runs were last saved as PDF files, "" for none.
                    {"T00_CarpetaPdf", "LONGTEXT", {}, "''", 2},
                },
            .fila = {{"T00_ActOnline", "-1"}, {"T00_Idioma", "'C'"}},
            .anteriores = Anteriores::Defecto};
}
REGISTRAR_TABLA(TablaAjustes);

// The first value of a query in the open cycle, a stored Null read as its column's default, or
// Empty when it has no row.
vb::Variant PrimerValor(const std::string& sql) {
    auto rs = AbrirConsulta(sql);
    vb::Variant valor;
    if (!rs->Eof()) valor = Leido(rs->Fields(0));
    rs->Close();
    return valor;
}

// The same in a cycle of its own.
vb::Variant PrimerValor(const std::string& ruta, const std::string& sql) {
    Ciclo ciclo(ruta, Ciclo::SoloConsulta{});
    vb::Variant valor = PrimerValor(sql);
    ciclo.Cerrar();
    return valor;
}

// A look-up by code in a cycle of its own.
std::string EnCiclo(const std::string& ruta, std::string (*consulta)(const std::string&), const std::string& scod) {
    Ciclo ciclo(ruta, Ciclo::SoloConsulta{});
    std::string nombre = consulta(scod);
    ciclo.Cerrar();
    return nombre;
}

// "c" joined with the code: the key of a pick-list item. A code without value gives "c".
std::string ClaveDeLista(const vb::Variant& codigo) { return "c" + (codigo.isNull() ? "" : vb::CStr(codigo)); }

// The two-column lists: (column, row) from the caller's query, one row per row of the query.
template <class Rellenar>
void CargarLista(const std::string& ruta, const std::string& scadena, vb::Variant& v, Rellenar rellenar) {
    v = vb::Variant::Array(0, 1, 0, 0);
    Ciclo ciclo(ruta, Ciclo::SoloConsulta{});
    auto rs = AbrirConsulta(scadena);
    int32_t fila = 0;
    while (!rs->Eof()) {
        v.ReDimPreserve(0, 1, 0, fila);
        rellenar(*rs, v, fila);
        fila = v.UBound(2) + 1;
        rs->MoveNext();
    }
    rs->Close();
    ciclo.Cerrar();
}

}  // namespace

int16_t cDatosGeneral::ObtenerActOnline() {
    vb::Variant valor = PrimerValor(mdbname_, "select T00_ActOnline from T00_General");
    return valor.isEmpty() ? 0 : vb::CInt(vb::Trim(vb::CStr(valor)));
}

std::string cDatosGeneral::ObtenerURLAct() {
    return vb::CStr(PrimerValor(mdbname_, "select T10_URLAct from T10_General"));
}

int32_t cDatosGeneral::NumeroDeclaraciones() {
    return vb::CLng(PrimerValor(mdbname_, "Select count(*) From T03_COMUNDECLA"));
}

int32_t cDatosGeneral::NumeroContribuyentes() {
    return vb::CLng(PrimerValor(mdbname_, "Select count(*) From T02_CONTRIBUYENTES"));
}

int32_t cDatosGeneral::NumeroPresentadores() {
    return vb::CLng(PrimerValor(mdbname_, "Select count(*) From T01_PRESENTADORES"));
}

std::string cDatosGeneral::DameIdioma() {
    return vb::Trim(vb::CStr(PrimerValor(mdbname_, "select T00_Idioma from T00_GENERAL")));
}

void cDatosGeneral::DameFechaMinimaMaxima(vb::Variant& vBufferResultado) {
    using namespace SvrQuelva;
    vBufferResultado = vb::Variant::Array(0, vBufferFechaMinimaMaxima::Ultimo);
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    auto rs = AbrirConsulta("select T10_FECMIN,T10_FECMAX from T10_GENERAL");
    if (!rs->Eof()) {
        vBufferResultado(vBufferFechaMinimaMaxima::FECMIN) = rs->Fields(0).Value();
        vBufferResultado(vBufferFechaMinimaMaxima::FECMAX) = rs->Fields(1).Value();
    }
    rs->Close();
    ciclo.Cerrar();
}

void cDatosGeneral::CargarVias(const std::string& scadena, vb::Variant& vBufferResultado) {
    CargarLista(mdbname_, scadena, vBufferResultado, [](dao::Recordset& rs, vb::Variant& v, int32_t fila) {
        v(0, fila) = rs.Fields(0).Value();
        v(1, fila) = rs.Fields(1).Value();
    });
}

void cDatosGeneral::CargarTipos(const std::string& scadena, vb::Variant& vBufferResultado) {
    vBufferResultado = vb::Variant::Array(0, 0);
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    auto rs = AbrirConsulta(scadena);
    for (int32_t fila = 0; !rs->Eof(); ++fila) {
        vBufferResultado.ReDimPreserve(0, fila);
        vBufferResultado(fila) = rs->Fields(0).Value();
        rs->MoveNext();
    }
    rs->Close();
    ciclo.Cerrar();
}

void cDatosGeneral::CargarProvincias(const std::string& scadena, vb::Variant& vBufferResultado) {
    CargarLista(mdbname_, scadena, vBufferResultado, [](dao::Recordset& rs, vb::Variant& v, int32_t fila) {
        v(0, fila) = ClaveDeLista(rs.Fields(0).Value());
        v(1, fila) = vb::UCase(vb::CStr(rs.Fields(1).Value()));
    });
}

std::string DescriVia(const std::string& scod) {
    return vb::UCase(vb::CStr(PrimerValor("SELECT T09_CAS FROM T09_SIGLASVIA WHERE T09_CODIGO=" + TextoSQL(scod))));
}

std::string NombreProvincia(const std::string& scod) {
    return vb::UCase(vb::CStr(PrimerValor("SELECT T07_PRO_CAS FROM T07_PROVINCIAS WHERE T07_PRO_ID=" + CodigoSQL(scod))));
}

std::string NombreMunicipio(const std::string& scod) {
    return vb::CStr(PrimerValor("SELECT T08_NOMMUN FROM T08_MUNICIPIOS WHERE T08_CODMUN=" + CodigoSQL(scod)));
}

void cDatosGeneral::ObtenerDescriVia(const std::string& scod, std::string& snombre) {
    snombre = EnCiclo(mdbname_, DescriVia, scod);
}

void cDatosGeneral::ObtenerNombreProvincia(const std::string& scod, std::string& snombre) {
    snombre = EnCiclo(mdbname_, NombreProvincia, scod);
}

void cDatosGeneral::ObtenerNombreMunicipio(const std::string& scod, std::string& snombre) {
    snombre = EnCiclo(mdbname_, NombreMunicipio, scod);
}

void cDatosGeneral::CargarMunicipios(const std::string& scadena, vb::Variant& vBufferResultado) {
    CargarLista(mdbname_, scadena, vBufferResultado, [](dao::Recordset& rs, vb::Variant& v, int32_t fila) {
        v(0, fila) = ClaveDeLista(rs.Fields(0).Value());
        v(1, fila) = rs.Fields(1).Value();
    });
}

void cDatosGeneral::CambiarIdioma(const std::string& sidioma) {
    GuardarAjuste("T00_Idioma", TextoSQL(vb::Trim(sidioma)));
}

// The value goes into the statement as the 16-bit number the column holds, never as text.
vb::Variant cDatosGeneral::GuardarActOnline(const vb::Variant& intValue) {
    GuardarAjuste("T00_ActOnline", std::to_string(vb::CInt(intValue)));
    return {};
}

std::string cDatosGeneral::DameCarpetaPdf() {
    const vb::Variant valor = PrimerValor(mdbname_, "select T00_CarpetaPdf from T00_GENERAL");
    return valor.isString() ? valor.str() : std::string();
}

void cDatosGeneral::GuardarCarpetaPdf(const std::string& scarpeta) {
    GuardarAjuste("T00_CarpetaPdf", TextoSQL(scarpeta));
}

// A setting already stored as given is not written again: the start-up writes the language it has
// just read, and must not wait for another copy of the program that is saving.
bool cDatosGeneral::AjusteGuardado(const std::string& columna, const std::string& valor) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    const bool guardado = TieneFilaGeneral() &&
                          !CuentaMayorQueCero("select count(*) from T00_GENERAL where " + columna + " is null or not (" +
                                              columna + " COLLATE BINARY = " + valor + ")");
    ciclo.Cerrar();
    return guardado;
}

void cDatosGeneral::GuardarAjuste(const std::string& columna, const std::string& valor) {
    if (AjusteGuardado(columna, valor)) return;
    Ciclo ciclo(mdbname_);
    if (TieneFilaGeneral())
        Conexion().execute("Update T00_GENERAL Set " + columna + " =" + valor, 0);
    else
        Conexion().execute("insert into T00_GENERAL (" + columna + ") values (" + valor + ")", 0);
    ciclo.Cerrar();
}

bool cDatosGeneral::TieneFilaGeneral() {
    auto rs = AbrirConsulta("select count(*) from T00_GENERAL");
    const bool tiene = vb::CLng(rs->Fields(0).Value()) > 0;
    rs->Close();
    return tiene;
}

}  // namespace svr
