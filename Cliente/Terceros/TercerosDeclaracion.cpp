#include "TercerosDeclaracion.h"

#include <string>
#include <vector>

#include "Clases.h"
#include "General/Compartido.h"
#include "Instancias.h"
#include "Registros.h"
#include "cTerDatos.h"
#include "TerceroSvr.h"
#include "_cDeclaSvr.h"
#include "com/Objeto.h"
#include "vb/Error.h"

namespace {

void InsertarVivos(const ColeccionTerceros& col, int32_t csde, const QString& clavest) {
    for (const cTerceros* t : col.Vivos()) {
        if (!t->InsertarTercero(csde, clavest))
            throw vb::Error(kErrTerceroNoGuardado, "Terceros.GuardarTerceros",
                            "No se ha guardado el interviniente " + clavest.toStdString() + " " +
                                std::to_string(t->CST()) + " (" + t->DNI().toStdString() +
                                ") de la declaración " + std::to_string(csde));
    }
}

}  // namespace

ColeccionTerceros& ColeccionDelRol(const QString& clavest) {
    return clavest == QLatin1String("S") ? colSujetosPasivos() : colTransmitentes();
}

bool EsTerceroVivo(const QString& dni) {
    return colSujetosPasivos().BuscarVivo(dni) || colTransmitentes().BuscarVivo(dni);
}

void CargarColeccionesTerceros(int32_t csde) {
    vb::Variant sujetos, transmitentes;
    CrearTerceroSvr()->CargarTablasMemoria(csde, sujetos, transmitentes);
    colSujetosPasivos().Cargar(sujetos);
    colTransmitentes().Cargar(transmitentes);
}

void ObtenerPrimerSujetoPasivo(QString& dni, QString& nombre) {
    const cTerceros* primero = colSujetosPasivos().PrimerVivo();
    dni = primero ? primero->DNI() : QString();
    nombre = primero ? primero->NOMBRE() : QString();
}

void GuardarTercerosAlta(int32_t csde) {
    InsertarVivos(colSujetosPasivos(), csde, QStringLiteral("S"));
    InsertarVivos(colTransmitentes(), csde, QStringLiteral("T"));
}

void GuardarTercerosModificacion(int32_t csde) {
    for (ColeccionTerceros* col : {&colSujetosPasivos(), &colTransmitentes()})
        for (cTerceros& t : *col) t.ModificarClaveOpe(csde);
    BorrarTercerosDeclaracion(csde);
    GuardarTercerosAlta(csde);
}

bool EnlacesVigentes(int32_t csde) {
    namespace N = SvrQuelva::vBufferEnlacesTerceros;
    std::vector<const cTerceros*> vivos;
    for (const ColeccionTerceros* col : {&colSujetosPasivos(), &colTransmitentes()})
        for (const cTerceros* t : col->Vivos()) vivos.push_back(t);
    if (vivos.empty()) return true;
    vb::Variant enlaces = vb::Variant::Array(0, N::Ultimo, 0, static_cast<int32_t>(vivos.size()) - 1);
    for (int32_t f = 0; f < static_cast<int32_t>(vivos.size()); ++f) {
        enlaces(N::CSCO, f) = vivos[f]->CSCO();
        enlaces(N::DNIT, f) = vivos[f]->DNI().toStdString();
    }
    return CrearTerceroSvr()->EnlacesVigentes(csde, enlaces);
}

void EnlazarDeNuevo() {
    for (const QString& rol : {QStringLiteral("S"), QStringLiteral("T")}) {
        for (cTerceros* t : ColeccionDelRol(rol).Vivos()) {
            if (t->CSCO() == 0) continue;
            cTerDatos parte;
            parte.CLAVEST(rol);
            parte.CST(t->CST());
            parte.CargarTerceroTabla();
            t->CSCO(parte.InsertarContribuyente());
        }
    }
}

void BorrarTercerosDeclaracion(int32_t csde) {
    auto decla = com::CreateObject<SvrQuelva::_cDeclaSvr>(SvrQuelva::clsid::cDeclaSvr);
    decla->mdbname(RutaBDMod().toStdString());
    decla->BorrarTerceros(csde);
}
