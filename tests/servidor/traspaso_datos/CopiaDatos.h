#pragma once
// The whole data copy as the program's data-copy window asks it of the server: everything
// read from the earlier database first, then the taxpayers, the presenters, the declaration
// tables and the parties written into the user database, each row keeping its keys.
#include <cstdint>
#include <string>

#include "BaseAnterior.h"
#include "ConsultasTraspaso.h"
#include "cContribSvr.h"
#include "cDatosGeneral.h"
#include "cDeclaSvr.h"
#include "cPresenSvr.h"
#include "cTerceroSvr.h"

namespace copia_datos {

// The three counts of the earlier database, which the window shows at the end.
struct Cuentas {
    int32_t declaraciones = 0;
    int32_t contribuyentes = 0;
    int32_t presentadores = 0;
};

inline Cuentas Copiar(const std::string& anterior, const std::string& usuario) {
    namespace Q = consultas_traspaso;
    vb::Variant comun, de60x, de620, terceros, contribuyentes, presentadores;
    Cuentas n;
    {
        svr::cDatosGeneral general;
        general.mdbname(anterior);
        general.CargarComunDecla(Q::kComunDecla, comun);
        n.declaraciones = general.NumeroDeclaraciones();
        general.Cargar60xDecla(Q::k60xDecla, de60x);
        general.Cargar620Decla(Q::k620Decla, de620);
        general.CargarTerceros(Q::kTerceros, terceros);
        general.CargarContribuyentes(Q::kContribuyentes, contribuyentes);
        n.contribuyentes = general.NumeroContribuyentes();
        general.CargarPresentadores(Q::kPresentadores, presentadores);
        n.presentadores = general.NumeroPresentadores();
    }
    const bool traspaso = true;
    if (n.contribuyentes > 0) {
        svr::cContribSvr svr;
        svr.mdbnameM(usuario);
        for (int32_t i = 0; i <= contribuyentes.UBound(2); ++i) svr.GuardarContribuyente(contribuyentes, traspaso, i);
    }
    if (n.presentadores > 0) {
        svr::cPresenSvr svr;
        svr.mdbnameM(usuario);
        for (int32_t i = 0; i <= presentadores.UBound(2); ++i) svr.GuardarPresentador(presentadores, traspaso, i);
    }
    if (n.declaraciones > 0) {
        {
            svr::cDeclaSvr svr;
            svr.mdbname(usuario);
            svr.GuardarComunDeclaTraspaso(comun);
        }
        {
            svr::cDeclaSvr svr;
            svr.mdbname(usuario);
            svr.Guardar60xDeclaTraspaso(de60x);
        }
        {
            svr::cDeclaSvr svr;
            svr.mdbname(usuario);
            svr.Guardar620DeclaTraspaso(de620);
        }
        svr::cTerceroSvr svr;
        svr.mdbname(usuario);
        for (int32_t i = 0; i <= terceros.UBound(2); ++i) svr.InsertarTercero(terceros, traspaso, i);
    }
    return n;
}

}  // namespace copia_datos
