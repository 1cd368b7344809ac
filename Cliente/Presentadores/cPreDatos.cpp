/*
 * Holds the presenter record for the forms, laid out by one field table that maps each member to
 * its place in the data server's buffer and, for typed fields, to its box. Every load, save,
 * check, delete and lookup creates a new presenter service object. The save sends the fingerprint
 * taken at the last load along with the buffer.
 */
#include "cPreDatos.h"

#include <memory>

#include "Clases.h"
#include "CajasPre.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "Registros.h"
#include "_cPresenSvr.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

namespace {

// A fresh presenter service; `conBase` sets the user database for the members that reach it.
std::shared_ptr<SvrQuelva::_cPresenSvr> Servicio(bool conBase = true) {
    // Each call makes its own object, and none is kept between calls.
    auto svr = com::CreateObject<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
    // ValidarDatosPresentador asks with conBase false, so that check gets no database path.
    if (conBase) svr->mdbnameM(RutaBDMod().toStdString());
    return svr;
}

}  // namespace

void cPreDatos::MODO(const QString& v) {
    modo_ = v;
    // Only "A" renews the fields; "C" keeps them until CargarPresentador reads the stored ones.
    if (v == QLatin1String("A")) campos::Nuevo<cPreDatos>(*this, Campos());
}

std::span<const CampoBuffer<cPreDatos>> cPreDatos::Campos() {
    namespace P = SvrQuelva::vBufferPresentador;
    using R = cPreDatos;
    using namespace campos;
    // Built once, on the first call. The province and postcode codes are stored through
    // CodigoConCeros with "00" and "00000", the same patterns their boxes use. NUMEROP has no box
    // here because ModeloPreDatos handles kNumero itself.
    static const CampoBuffer<R> tabla[] = {
        SoloSale<&R::cspr_, R>(P::CSPR),
        Texto<&R::dnip_, R>(P::DNIP).EnCaja(cajasPre::kDni),
        Texto<&R::nombrep_, R>(P::NOMBREP).EnCaja(cajasPre::kNombre),
        Texto<&R::viap_, R>(P::VIAP).Empieza("CL").Muestra(cajasPre::kDomicilio.via),
        Texto<&R::domiciliop_, R>(P::DOMICILIOP).EnCaja(cajasPre::kDomicilioCalle),
        Numero<&R::numerop_, R>(P::NUMEROP),
        Texto<&R::letrap_, R>(P::LETRAP).EnCaja(cajasPre::kLetra),
        Texto<&R::escalerap_, R>(P::ESCALERAP).EnCaja(cajasPre::kEscalera),
        Texto<&R::pisop_, R>(P::PISOP).EnCaja(cajasPre::kPiso),
        Texto<&R::manop_, R>(P::MANOP).EnCaja(cajasPre::kMano),
        CampoBuffer<R>{P::CODPROVP, [](const R& r) { return Variante(r.codprovp_); },
         [](R& r, const vb::Variant& v) { r.codprovp_ = CodigoConCeros(v, QStringLiteral("00")); }}.Empieza("20"),
        {P::CODPOSP, [](const R& r) { return Variante(r.codposp_); },
         [](R& r, const vb::Variant& v) { r.codposp_ = CodigoConCeros(v, QStringLiteral("00000")); }},
        Texto<&R::codmunp_, R>(P::CODMUNP),
        Texto<&R::nommunp_, R>(P::NOMMUNP).Muestra(cajasPre::kDomicilio.nommun),
        // A stored telephone that is no number other than 0 is shown empty.
        {.lugar = P::TELEFONOP,
         .tomar = [](const R& r) { return Variante(r.telefonop_); },
         .poner =
             [](R& r, const vb::Variant& v) {
                 // For example, "000000000" has the value 0 and is stored empty, while "943000000"
                 // is kept as given.
                 const QString telefono = ComoTexto(v);
                 r.telefonop_ = vb::Val(telefono.toStdString()) != 0 ? telefono : QString();
             },
         .texto = &R::telefonop_,
         .caja = cajasPre::kTelefono},
    };
    return tabla;
}

// One array up to Ultimo, filled from every field of the table.
vb::Variant cPreDatos::vBufferPresentador() const { return campos::Vector<cPreDatos>(*this, Campos(), SvrQuelva::vBufferPresentador::Ultimo); }

void cPreDatos::CargarPresentador(int32_t cspr) {
    vb::Variant v;
    auto svr = Servicio();
    // Taken first: a change made between the two readings is seen by the save, never missed.
    huella_ = svr->HuellaPresentador(cspr);
    svr->CargarPresentador(cspr, v);
    // The fields are filled from the answer in the order of the table.
    campos::Cargar<cPreDatos>(*this, Campos(), v);
}

int16_t cPreDatos::GuardarPresentador(const vb::Variant& vbufferResultado) {
    // The fingerprint from the last CargarPresentador goes with the buffer; for a record never
    // loaded, whatever huella_ holds is sent.
    return Servicio()->GuardarPresentadorCargado(huella_, vbufferResultado);
}

int16_t cPreDatos::ValidarDatosPresentador(const vb::Variant& vbufferResultado) {
    return Servicio(false)->ValidarDatosPresentador(vbufferResultado);
}

// Deletes by cspr_, which FrmPreLista::Eliminar sets just before the call.
int16_t cPreDatos::BorrarPresentador() { return Servicio()->BorrarPresentador(cspr_); }

int32_t cPreDatos::NumDeclaPresentador() { return Servicio()->NumDeclaPresentador(cspr_); }

int32_t cPreDatos::ObtenerCodigoPresentador(const QString& sdni) {
    return Servicio()->ObtenerCodigoPresentador(sdni.toStdString());
}
