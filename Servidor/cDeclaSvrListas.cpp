// cDeclaSvr: the three declaration lists, the four most recent declarations, and the deletion of
// a declaration in its three steps (parties, model part, common part).
#include <utility>
#include <vector>

#include "Registros.h"
#include "cDeclaSvr.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"
#include "cTerceroSvr.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

namespace Lista = SvrQuelva::vBufferListaDeclaraciones;
namespace ListaContribuyente = SvrQuelva::vBufferDeclaracionesContribuyente;
namespace Ultimas = SvrQuelva::vBufferUltimasDeclaraciones;

// Runs a list's select into (column, row) and answers its row count. The caller's variable is
// one row of Empty values until the whole list has been read.
int32_t Listar(const std::string& sql, int32_t columnas, vb::Variant& vBufferResultado) {
    vBufferResultado = vb::Variant::Array(0, columnas - 1, 0, 0);
    int32_t filas = 0;
    vb::Variant lista = LeerLista(*AbrirConsulta(sql), columnas, filas);
    vBufferResultado = std::move(lista);
    return filas;
}

}  // namespace

int32_t cDeclaSvr::dameResultadoBusqueda(const vb::Variant& arrayValores,
                                         vb::Variant& vBufferResultado, const int16_t& iorder,
                                         const std::string& TipoOrden) {
    vb::Variant filtro = arrayValores;
    int16_t orden = iorder;
    std::string direccion = TipoOrden;
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT03 comun;
    const int32_t filas =
        Listar(comun.SQLBusqueda(filtro, orden, direccion), Lista::Ultimo + 1, vBufferResultado);
    ciclo.Cerrar();
    return filas;
}

int32_t cDeclaSvr::dameDeclaracionesPresentador(const vb::Variant& arrayValores,
                                                vb::Variant& vBufferResultado, const int32_t& cspr,
                                                const int16_t& iorder,
                                                const std::string& TipoOrden) {
    vb::Variant filtro = arrayValores;
    int16_t orden = iorder;
    std::string direccion = TipoOrden;
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT03 comun;
    comun.datT03_CSPR(cspr);
    const int32_t filas = Listar(comun.SQLDeclaracionesPresentador(filtro, orden, direccion),
                                 Lista::Ultimo + 1, vBufferResultado);
    ciclo.Cerrar();
    return filas;
}

int32_t cDeclaSvr::dameDeclaracionesContribuyente(const vb::Variant& arrayValores,
                                                  vb::Variant& vBufferResultado,
                                                  const int32_t& csco, const int16_t& iorder,
                                                  const std::string& TipoOrden) {
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    cT06 tercero;
    tercero.datT06_CSCO(csco);
    const std::string conjunto = tercero.ConjuntoDeclaraciones();
    const int32_t filas =
        Listar(tercero.SQLDeclaracionesContribuyente(arrayValores, conjunto, iorder, TipoOrden),
               ListaContribuyente::Ultimo + 1, vBufferResultado);
    ciclo.Cerrar();
    return filas;
}

// Indexed (row, column), highest key first; rows beyond the last declaration stay Empty.
void cDeclaSvr::ObtenerUltimasDeclaraciones(vb::Variant& vBufferResultado) {
    vb::Variant ultimas = vb::Variant::Array(0, Ultimas::UltimaFila, 0, Ultimas::Ultimo);
    vBufferResultado = ultimas;
    Ciclo ciclo(mdbname_, Ciclo::SoloConsulta{});
    auto rs = AbrirConsulta(
        "Select T03_CSDE,T03_MODELO,T03_NOMBRESP From T03_COMUNDECLA ORDER BY T03_CSDE DESC");
    for (int32_t i = 0; i <= Ultimas::UltimaFila && !rs->Eof(); ++i, rs->MoveNext()) {
        ultimas(i, Ultimas::CSDE) = Leido(rs->Fields(0));
        ultimas(i, Ultimas::MODELO) = Leido(rs->Fields(1));
        ultimas(i, Ultimas::NOMBRESP) = Leido(rs->Fields(2));
    }
    rs->Close();
    ciclo.Cerrar();
    vBufferResultado = std::move(ultimas);
}

// Each party row takes 1 off one counter of its taxpayer (never below 0), then the rows go;
// all of it or none.
void cDeclaSvr::BorrarTerceros(const int32_t& csde) {
    Ciclo ciclo(mdbname_);
    cT06 tercero;
    tercero.KeyT06_CSDE(csde);
    auto rs = AbrirConsulta("Select T06_CSCO, T06_CLAVEST From T06_TERCEROS Where T06_CSDE = " +
                            std::to_string(csde));
    std::vector<std::pair<int32_t, std::string>> partes;
    for (; !rs->Eof(); rs->MoveNext())
        partes.emplace_back(vb::CLng(Leido(rs->Fields(0))), vb::CStr(Leido(rs->Fields(1))));
    rs->Close();
    for (const auto& [csco, clavest] : partes) CambiarContador(csco, clavest, -1);
    tercero.BorrarPorDeclaracion();
    ciclo.Cerrar();
}

// Only the exact model codes delete a model part.
void cDeclaSvr::BorrarDatosNoComunes(const int32_t& csde, const std::string& smodelo) {
    Ciclo ciclo(mdbname_);
    if (smodelo == "60A" || smodelo == "60S" || smodelo == "60T") {
        cT04 modelo;
        modelo.KeyT04_CSDE(csde);
        modelo.Borrar();
    } else if (smodelo == "620") {
        cT05 modelo;
        modelo.KeyT05_CSDE(csde);
        modelo.Borrar();
    }
    ciclo.Cerrar();
}

void cDeclaSvr::BorrarDeclaracion(const int32_t& csde) {
    Ciclo ciclo(mdbname_);
    cT03 comun;
    comun.KeyT03_CSDE(csde);
    comun.Borrar();
    ciclo.Cerrar();
}

}  // namespace svr
