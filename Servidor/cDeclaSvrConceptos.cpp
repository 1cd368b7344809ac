// The tax concepts of the reference database: the version in force at a date, the pick list of
// a model, the data of one concept, the concept of a picked display text, and the whole table of
// a model at once.
#include "cDeclaSvr.h"

#include <vector>

#include "Registros.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

// The display text of a concept in the pick list: its description without its own last five
// characters (the code part), then "-", the external code and "-".
std::string TextoLista(const char* descripcion) {
    const std::string d = descripcion;
    return "left(" + d + ",len(" + d + ") - 5) &  '-' & T11_CODEXT  & '-'";
}

const std::string kSelectLista = "Select " + TextoLista("T11_DESCC") + " as T11_DESCC_mod, " +
                                 TextoLista("T11_DESCE") + "  as T11_DESCE_mod  From T11_CONCEPTOS";

std::string DeModeloYVersion(const std::string& smodelo, int32_t lfechacon) {
    return " WHERE T11_MODELO=" + TextoSQL(smodelo) + " AND T11_FECHA=" + std::to_string(lfechacon);
}

// Adds the display texts of a query to the list, from entry i on.
void LeerLista(const std::string& sql, int16_t iidioma, vb::Variant& lista, int32_t& i) {
    auto rs = AbrirConsulta(sql);
    while (!rs->Eof()) {
        lista.ReDimPreserve(0, i);
        vb::Variant castellano = QuitarNulo(rs->Fields(0).Value());
        vb::Variant euskera = QuitarNulo(rs->Fields(1).Value());
        lista(i) = iidioma == 0 ? castellano : euskera;
        ++i;
        rs->MoveNext();
    }
    rs->Close();
}

const std::string kSelectDatos =
    "Select T11_DESCC,T11_DESCE,T11_SUJETOP,T11_TRANSMI,T11_TIPODOC,T11_PROVINCIA,T11_REFCAT,"
    "T11_VALORD,T11_EXENTO,T11_TIPOIMP";

// Fills the concept's data from the first row of the query; False when it has none. The fields
// after the two descriptions go to entries 1 on.
bool LeerDatos(const std::string& sql, int16_t iidioma, vb::Variant& datos) {
    auto rs = AbrirConsulta(sql);
    const bool hay = !rs->Eof();
    if (hay) {
        vb::Variant castellano = QuitarNulo(rs->Fields(0).Value());
        vb::Variant euskera = QuitarNulo(rs->Fields(1).Value());
        datos(SvrQuelva::vBufferDatosConcepto::DESCRIPCION) = iidioma == 0 ? castellano : euskera;
        for (int32_t campo = 2; campo < rs->Fields().Count(); ++campo)
            datos(campo - 1) = QuitarNulo(rs->Fields(campo).Value());
    }
    rs->Close();
    return hay;
}

// The rows of a query into a (column, row) buffer of `columnas` columns, every value without
// Null. The buffer is sized once, after the reading.
void LeerFilas(const std::string& sql, int32_t columnas, vb::Variant& filas) {
    std::vector<vb::Variant> valores;
    auto rs = AbrirConsulta(sql);
    for (; !rs->Eof(); rs->MoveNext())
        for (int32_t campo = 0; campo < columnas; ++campo) valores.push_back(QuitarNulo(rs->Fields(campo).Value()));
    rs->Close();
    const auto n = static_cast<int32_t>(valores.size()) / columnas;
    filas = vb::Variant::Array(0, columnas - 1, 0, n - 1);
    for (int32_t fila = 0; fila < n; ++fila)
        for (int32_t campo = 0; campo < columnas; ++campo)
            filas(campo, fila) = std::move(valores[static_cast<size_t>(fila * columnas + campo)]);
}

}  // namespace

int32_t cDeclaSvr::ObtenerFechaConcepto(const std::string& smodelo, const int32_t& fechadev) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    auto rs = AbrirConsulta("Select T11_FECHA From T11_CONCEPTOS WHERE T11_MODELO=" + TextoSQL(smodelo) +
                            " AND T11_FECHA <=" + std::to_string(fechadev) + " ORDER BY T11_FECHA DESC");
    int32_t fecha = 0;
    if (!rs->Eof()) fecha = vb::CLng(QuitarNulo(rs->Fields(0).Value()));
    rs->Close();
    ciclo.Cerrar();
    return fecha;
}

// A reference database older than the column T11_ORDEN cannot run the first query: the list
// is then read again in code order, continuing where the first reading stopped. The engine
// refuses such a query before running it, which leaves the cycle's transaction as it was: the
// second reading runs in the same cycle.
void cDeclaSvr::ObtenerConceptosModelo(const std::string& smodelo, const int32_t& lfechacon,
                                       vb::Variant& vBufferResultado, const int16_t& iidioma) {
    vBufferResultado = vb::Variant::Array(0, 0);
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    const std::string sql = kSelectLista + DeModeloYVersion(smodelo, lfechacon);
    int32_t i = 0;
    try {
        LeerLista(sql + " ORDER BY T11_ORDEN", iidioma, vBufferResultado, i);
    } catch (const vb::Error&) {
        LeerLista(sql + " ORDER BY T11_CODIGO", iidioma, vBufferResultado, i);
    }
    ciclo.Cerrar();
}

// A reference database older than the column T11_CODEXT is read again without it, and the
// external code stays Empty.
bool cDeclaSvr::ObtenerDatosConcepto(const std::string& smodelo, const std::string& scodcon,
                                     const int32_t& lfechacon, vb::Variant& vBufferResultado,
                                     const int16_t& iidioma) {
    using SvrQuelva::vBufferDatosConcepto::Ultimo;
    vBufferResultado = vb::Variant::Array(0, Ultimo);
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    const std::string donde = " From T11_CONCEPTOS WHERE T11_MODELO=" + TextoSQL(smodelo) +
                              " AND T11_CODIGO=" + TextoSQL(scodcon) +
                              " AND T11_FECHA=" + std::to_string(lfechacon);
    bool hay;
    try {
        hay = LeerDatos(kSelectDatos + ",T11_CODEXT" + donde, iidioma, vBufferResultado);
    } catch (const vb::Error&) {
        vBufferResultado = vb::Variant::Array(0, Ultimo);
        hay = LeerDatos(kSelectDatos + donde, iidioma, vBufferResultado);
    }
    ciclo.Cerrar();
    return hay;
}

// The display text is compared whole with those the pick list shows, so a concept is never
// mistaken for another whose description begins alike.
vb::Variant cDeclaSvr::DameConceptoporDescripcion(const std::string& smodelo, const std::string& sdescri,
                                                  const int32_t& lfechacon, const int16_t& iidioma) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    auto rs = AbrirConsulta("Select T11_CODIGO, " + TextoLista(iidioma == 0 ? "T11_DESCC" : "T11_DESCE") +
                            " From T11_CONCEPTOS" + DeModeloYVersion(smodelo, lfechacon));
    vb::Variant codigo;
    for (; !rs->Eof(); rs->MoveNext()) {
        vb::Variant texto = QuitarNulo(rs->Fields(1).Value());
        if (vb::CStr(texto) == sdescri) {
            codigo = QuitarNulo(rs->Fields(0).Value());
            break;
        }
    }
    rs->Close();
    ciclo.Cerrar();
    return codigo;
}

// As the pick list, a reference database older than the column T11_ORDEN gives its concepts in
// code order. The rates are those the rate list of any concept of a version offers.
void cDeclaSvr::ObtenerCatalogoConceptos(const std::string& smodelo, vb::Variant& vBufferConceptos,
                                         vb::Variant& vBufferTipos) {
    namespace C = SvrQuelva::vBufferCatalogoConceptos;
    namespace T = SvrQuelva::vBufferTiposConceptos;
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    const std::string sql = "Select T11_FECHA,T11_CODIGO," + TextoLista("T11_DESCC") + "," + TextoLista("T11_DESCE") +
                            ",T11_DESCC,T11_DESCE,T11_SUJETOP,T11_TRANSMI,T11_TIPODOC,T11_PROVINCIA,T11_REFCAT,"
                            "T11_VALORD,T11_EXENTO,T11_TIPOIMP,T11_CODEXT From T11_CONCEPTOS WHERE T11_MODELO=" +
                            TextoSQL(smodelo) + " ORDER BY T11_FECHA,";
    try {
        LeerFilas(sql + "T11_ORDEN", C::Ultimo + 1, vBufferConceptos);
    } catch (const vb::Error&) {
        LeerFilas(sql + "T11_CODIGO", C::Ultimo + 1, vBufferConceptos);
    }
    LeerFilas("Select DISTINCT T11_FECHA,T11_TIPOIMP From T11_CONCEPTOS WHERE T11_TIPOIMP<>99.02 AND "
              "T11_TIPOIMP<>99.01 AND T11_TIPOIMP<>0 ORDER BY T11_FECHA,T11_TIPOIMP",
              T::Ultimo + 1, vBufferTipos);
    ciclo.Cerrar();
}

}  // namespace svr
