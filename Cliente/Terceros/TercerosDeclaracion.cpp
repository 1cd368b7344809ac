/*
 * Moves the declaration's parties between the two shared collections and the data server. Loading
 * fills both collections, and saving writes the live entries role by role. The link check gathers
 * every live linked party into one buffer that the server marks current or not. EnlazarDeNuevo
 * relies on Enlazados and Vigencia keeping one order, so buffer row f is entry f.
 */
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
#include "vb/Conversion.h"
#include "vb/Error.h"

namespace {

void InsertarVivos(const ColeccionTerceros& col, int32_t csde, const QString& clavest) {
    for (const cTerceros* t : col.Vivos()) {
        // The throw ends the loop: if subject 2 is refused, subject 3 and every transferor stay
        // unwritten.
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
    // One service call fills both out-parameters before either collection is replaced.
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
    // Walks every entry, not Vivos, so deleted ones also get ModificarClaveOpe, and does so before
    // the store is emptied.
    for (ColeccionTerceros* col : {&colSujetosPasivos(), &colTransmitentes()})
        for (cTerceros& t : *col) t.ModificarClaveOpe(csde);
    BorrarTercerosDeclaracion(csde);
    GuardarTercerosAlta(csde);
}

namespace {

// Each live party linked to a taxpayer, with its role.
struct Enlazado {
    QString rol;
    cTerceros* t;
};
std::vector<Enlazado> Enlazados() {
    std::vector<Enlazado> enlazados;
    for (const QString& rol : {QStringLiteral("S"), QStringLiteral("T")})
        for (cTerceros* t : ColeccionDelRol(rol).Vivos())
            if (t->CSCO() != 0) enlazados.push_back({rol, t});
    return enlazados;
}

// The data server's answer for each linked party, in the order of Enlazados; Empty when none.
vb::Variant Vigencia(const std::vector<Enlazado>& enlazados) {
    namespace N = SvrQuelva::vBufferEnlacesTerceros;
    // With no linked party there is no server call, and the Empty answer reads as all current.
    if (enlazados.empty()) return {};
    // Columns run 0 to N::Ultimo and rows 0 to n-1: three linked parties give rows 0 to 2.
    vb::Variant enlaces = vb::Variant::Array(0, N::Ultimo, 0, static_cast<int32_t>(enlazados.size()) - 1);
    for (int32_t f = 0; f < static_cast<int32_t>(enlazados.size()); ++f) {
        const cTerceros& t = *enlazados[f].t;
        enlaces(N::CSCO, f) = t.CSCO();
        enlaces(N::DNIC, f) = t.DNIENLACE().toStdString();
        enlaces(N::NOMBREC, f) = t.NOMBREENLACE().toStdString();
    }
    // The answer is read back from this same array, one VIGENTE per row.
    CrearTerceroSvr()->EnlacesVigentes(enlaces);
    return enlaces;
}

}  // namespace

bool EnlacesVigentes() {
    namespace N = SvrQuelva::vBufferEnlacesTerceros;
    const vb::Variant enlaces = Vigencia(Enlazados());
    if (!enlaces.isArray()) return true;
    // Rows start at 0, as Vigencia builds them; the first row that is not current gives false.
    for (int32_t f = 0; f <= enlaces.UBound(2); ++f)
        if (!vb::CBool(enlaces(N::VIGENTE, f))) return false;
    return true;
}

void EnlazarDeNuevo() {
    namespace N = SvrQuelva::vBufferEnlacesTerceros;
    const std::vector<Enlazado> enlazados = Enlazados();
    // Built once and passed in, so row f of enlaces matches enlazados[f]. With no linked party the
    // loop never runs, and the Empty answer is never indexed.
    const vb::Variant enlaces = Vigencia(enlazados);
    for (int32_t f = 0; f < static_cast<int32_t>(enlazados.size()); ++f) {
        if (vb::CBool(enlaces(N::VIGENTE, f))) continue;
        cTerceros* t = enlazados[f].t;
        // A fresh record is used rather than oTerDatos, so the form's working party stays
        // untouched. It loads the entry by role and number, then takes the key
        // InsertarContribuyente answers.
        cTerDatos parte;
        parte.CLAVEST(enlazados[f].rol);
        parte.CST(t->CST());
        parte.CargarTerceroTabla();
        t->CSCO(parte.InsertarContribuyente());
        // The link now names the party's own identity number and name, to match the new key.
        t->Enlace(t->DNI(), t->NOMBRE());
    }
}

void BorrarTercerosDeclaracion(int32_t csde) {
    // Goes through the declaration service, set to the same database as CrearTerceroSvr.
    auto decla = com::CreateObject<SvrQuelva::_cDeclaSvr>(SvrQuelva::clsid::cDeclaSvr);
    decla->mdbname(RutaBDMod().toStdString());
    decla->BorrarTerceros(csde);
}
