/*
 * Carries one taxpayer between the entry form and the taxpayer data service. A single static field
 * table, Campos, drives the load of a service buffer into the members, the building of the buffer
 * for a save, and the clearing for a new taxpayer. Each call makes its own service object with the
 * database it needs, except the import check, which keeps one between calls. A load records a
 * fingerprint and the loaded identity number and name; a successful save passes that fingerprint
 * back and notes the old and new identity in the corrections list.
 */
#include "cConDatos.h"

#include <memory>
#include <set>

#include "Clases.h"
#include "CajasCon.h"
#include "General/Compartido.h"
#include "General/Correcciones.h"
#include "General/general.h"
#include "Registros.h"
#include "_cContribSvr.h"
#include "_cDeclaSvr.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

namespace {

// Which database a fresh service is given: none, the RutaBDMod path through mdbnameM, or the
// RutaBDLec path through mdbnameL.
enum class Base { Ninguna, Usuario, Referencia };

// A fresh taxpayer service with the database the member reaches.
std::shared_ptr<SvrQuelva::_cContribSvr> Servicio(Base base = Base::Usuario) {
    auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
    // With Base::Ninguna neither path is set, as ValidarDatosContribuyente asks.
    if (base == Base::Usuario) svr->mdbnameM(RutaBDMod().toStdString());
    else if (base == Base::Referencia) svr->mdbnameL(RutaBDLec().toStdString());
    return svr;
}

// CStr turns the Variant into a std::string, which is read as UTF-8 into the QString.
QString Texto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

}  // namespace

// An import asks this once a line. The service holds nothing but the paths it is given, so one
// made for the first line serves the next ones; the reference database is the one current now.
vb::Variant cConDatos::ValidarDatosImportar(const vb::Variant& vbufferResultado) {
    // A service is made on the first call and again whenever RutaBDLec differs from the path the
    // kept one got; after a switch of reference database, the next line gets a service with the
    // new path.
    if (!comprobacion_ || rutaComprobacion_ != RutaBDLec()) {
        comprobacion_ = Servicio(Base::Referencia);
        rutaComprobacion_ = RutaBDLec();
    }
    return comprobacion_->ValidarDatosImportar(vbufferResultado);
}

void cConDatos::MODO(const QString& v) {
    modo_ = v;
    // modo_ is stored first; any value other than exactly "A" only stores the mode and leaves
    // every field as it was.
    if (v == QLatin1String("A")) campos::Nuevo<cConDatos>(*this, Campos());
}

int16_t cConDatos::BorrarContribuyente() { return Servicio()->BorrarContribuyente(csco_); }

int32_t cConDatos::ContadoresGuardados() {
    namespace N = SvrQuelva::vNumspNumtr;
    const vb::Variant contadores = Servicio()->ObtenerNumspNumtr(csco_);
    // The two counters are read by their vNumspNumtr positions and added: 3 as subject liable and
    // 2 as transferor give 5.
    return vb::CLng(contadores(N::NUMSP)) + vb::CLng(contadores(N::NUMTR));
}

int32_t cConDatos::DeclaracionesGuardadas() {
    auto svr = com::CreateObject<SvrQuelva::_cDeclaSvr>(SvrQuelva::clsid::cDeclaSvr);
    svr->mdbname(RutaBDMod().toStdString());
    // No criteria: every declaration of his, one row for each role he has in it.
    const vb::Variant criterios = vb::Variant::Array(0, 6);
    vb::Variant filas;
    const int32_t n = svr->dameDeclaracionesContribuyente(criterios, filas, csco_, 1, "ASC");
    std::set<int32_t> declaraciones;
    // A declaration in which he holds two roles comes back as two rows with the same CSDE; the set
    // keeps it once, so rows with CSDE 10, 10 and 12 count 2.
    for (int32_t f = 0; f < n; ++f) declaraciones.insert(vb::CLng(filas(SvrQuelva::vBufferDeclaracionesContribuyente::CSDE, f)));
    return static_cast<int32_t>(declaraciones.size());
}

std::span<const CampoBuffer<cConDatos>> cConDatos::Campos() {
    namespace C = SvrQuelva::vBufferContribuyente;
    using R = cConDatos;
    using namespace campos;
    // A function-local static, built on the first call and shared by every instance; the entries
    // are walked in this order, so a setter that reads another member needs that member's entry
    // earlier.
    static const CampoBuffer<R> tabla[] = {
        SoloSale<&R::csco_, R>(C::CSCO),
        Texto<&R::tipodni_, R>(C::TIPODNI).Empieza("O").Muestra(cajasCon::kDniExtranjero),
        Texto<&R::dnic_, R>(C::DNIC).EnCaja(cajasCon::kDni),
        Texto<&R::nombrec_, R>(C::NOMBREC).EnCaja(cajasCon::kNombre),
        Texto<&R::viac_, R>(C::VIAC).Empieza("CL").Muestra(cajasCon::kDomicilio.via),
        Texto<&R::domicilioc_, R>(C::DOMICILIOC).EnCaja(cajasCon::kDomicilioCalle),
        Numero<&R::numeroc_, R>(C::NUMEROC),
        Texto<&R::letrac_, R>(C::LETRAC).EnCaja(cajasCon::kLetra),
        Texto<&R::escalerac_, R>(C::ESCALERAC).EnCaja(cajasCon::kEscalera),
        Texto<&R::pisoc_, R>(C::PISOC).EnCaja(cajasCon::kPiso),
        Texto<&R::manoc_, R>(C::MANOC).EnCaja(cajasCon::kMano),
        Texto<&R::tipodomi_, R>(C::TIPODOMI).Empieza("N").Muestra(cajasCon::kDomicilioExtranjero),
        Texto<&R::pais_, R>(C::PAIS).Muestra(cajasCon::kDomicilio.pais),
        CampoBuffer<R>{C::CODPROVC, [](const R& r) { return Variante(r.codprovc_); },
                       [](R& r, const vb::Variant& v) { r.codprovc_ = CodigoConCeros(v, QStringLiteral("00")); }}
            .Empieza("20"),
        Texto<&R::nomprovc_, R>(C::NOMPROVC).Muestra(cajasCon::kDomicilio.nomprov),
        // After the kind of address, which tells how the postal code is written.
        {C::CODPOSC, [](const R& r) { return Variante(r.codposc_); },
         [](R& r, const vb::Variant& v) { r.codposc_ = CodigoPostal(v, r.tipodomi_); }},
        Texto<&R::codmunc_, R>(C::CODMUNC),
        Texto<&R::nommunc_, R>(C::NOMMUNC).Muestra(cajasCon::kDomicilio.nommun),
        Numero<&R::numsp_, R>(C::NUMSP),
        Numero<&R::numtr_, R>(C::NUMTR),
    };
    return tabla;
}

vb::Variant cConDatos::vBufferContribuyente() const {
    return campos::Vector<cConDatos>(*this, Campos(), SvrQuelva::vBufferContribuyente::Ultimo);
}

void cConDatos::CargarContribuyente(int32_t csco) {
    vb::Variant v;
    auto svr = Servicio();
    // Taken first: a change made between the two readings is seen by the save, never missed.
    huella_ = svr->HuellaContribuyente(csco);
    svr->CargarContribuyente(csco, v);
    campos::Cargar<cConDatos>(*this, Campos(), v);
    // The loaded identity number and name are kept as the before values of the next correction
    // entry.
    dniCargado_ = dnic_;
    nombreCargado_ = nombrec_;
}

int16_t cConDatos::ValidarDatosContribuyente(const vb::Variant& vbufferResultado) {
    return Servicio(Base::Ninguna)->ValidarDatosContribuyentes(vbufferResultado);
}

int32_t cConDatos::ObtenerCodigoContribuyente(const QString& sdni) {
    return Servicio()->ObtenerCodigoContribuyente(sdni.toStdString());
}

int16_t cConDatos::GuardarContribuyente(const vb::Variant& vbufferResultado) {
    namespace C = SvrQuelva::vBufferContribuyente;
    const int16_t respuesta = Servicio()->GuardarContribuyenteCargado(huella_, vbufferResultado);
    const int32_t csco = vb::CLng(vbufferResultado(C::CSCO));
    const QString dni = Texto(vbufferResultado(C::DNIC));
    const QString nombre = Texto(vbufferResultado(C::NOMBREC));
    // Only a successful save of a stored key (csco above 0) notes a correction and moves the
    // before values on, so a second save notes the change from the first save's values.
    if (respuesta == SvrQuelva::_cContribSvr::Guardado && csco > 0) {
        oCorrecciones().Anotar({csco, dniCargado_, nombreCargado_, dni, nombre});
        dniCargado_ = dni;
        nombreCargado_ = nombre;
    }
    return respuesta;
}
