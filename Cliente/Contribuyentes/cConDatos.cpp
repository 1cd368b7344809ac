#include "cConDatos.h"

#include <memory>
#include <set>

#include "Clases.h"
#include "General/Compartido.h"
#include "General/Correcciones.h"
#include "General/general.h"
#include "Registros.h"
#include "_cContribSvr.h"
#include "_cDeclaSvr.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

namespace {

enum class Base { Ninguna, Usuario, Referencia };

// A fresh taxpayer service with the database the member reaches.
std::shared_ptr<SvrQuelva::_cContribSvr> Servicio(Base base = Base::Usuario) {
    auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
    if (base == Base::Usuario) svr->mdbnameM(RutaBDMod().toStdString());
    else if (base == Base::Referencia) svr->mdbnameL(RutaBDLec().toStdString());
    return svr;
}

QString Texto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

}  // namespace

// An import asks this once a line. The service holds nothing but the paths it is given, so one
// made for the first line serves the next ones; the reference database is the one current now.
vb::Variant cConDatos::ValidarDatosImportar(const vb::Variant& vbufferResultado) {
    if (!comprobacion_ || rutaComprobacion_ != RutaBDLec()) {
        comprobacion_ = Servicio(Base::Referencia);
        rutaComprobacion_ = RutaBDLec();
    }
    return comprobacion_->ValidarDatosImportar(vbufferResultado);
}

void cConDatos::MODO(const QString& v) {
    modo_ = v;
    if (v != QLatin1String("A")) return;
    tipodni_ = QStringLiteral("O");
    tipodomi_ = QStringLiteral("N");
    viac_ = QStringLiteral("CL");
    codprovc_ = QStringLiteral("20");
    numeroc_ = 0;
    numsp_ = 0;
    numtr_ = 0;
    for (QString* t : {&dnic_, &nombrec_, &domicilioc_, &letrac_, &escalerac_, &pisoc_, &manoc_, &pais_, &nomprovc_,
                       &codposc_, &codmunc_, &nommunc_})
        t->clear();
}

int16_t cConDatos::BorrarContribuyente() { return Servicio()->BorrarContribuyente(csco_); }

int32_t cConDatos::ContadoresGuardados() {
    namespace N = SvrQuelva::vNumspNumtr;
    const vb::Variant contadores = Servicio()->ObtenerNumspNumtr(csco_);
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
    for (int32_t f = 0; f < n; ++f) declaraciones.insert(vb::CLng(filas(SvrQuelva::vBufferDeclaracionesContribuyente::CSDE, f)));
    return static_cast<int32_t>(declaraciones.size());
}

void cConDatos::CargarContribuyente(int32_t csco) {
    namespace C = SvrQuelva::vBufferContribuyente;
    vb::Variant v;
    auto svr = Servicio();
    // Taken first: a change made between the two readings is seen by the save, never missed.
    huella_ = svr->HuellaContribuyente(csco);
    svr->CargarContribuyente(csco, v);
    tipodni_ = Texto(v(C::TIPODNI));
    dnic_ = Texto(v(C::DNIC));
    nombrec_ = Texto(v(C::NOMBREC));
    viac_ = Texto(v(C::VIAC));
    domicilioc_ = Texto(v(C::DOMICILIOC));
    numeroc_ = vb::CLng(v(C::NUMEROC));
    letrac_ = Texto(v(C::LETRAC));
    escalerac_ = Texto(v(C::ESCALERAC));
    pisoc_ = Texto(v(C::PISOC));
    manoc_ = Texto(v(C::MANOC));
    tipodomi_ = Texto(v(C::TIPODOMI));
    pais_ = Texto(v(C::PAIS));
    codprovc_ = CodigoConCeros(v(C::CODPROVC), QStringLiteral("00"));
    nomprovc_ = Texto(v(C::NOMPROVC));
    codposc_ = CodigoPostal(v(C::CODPOSC), tipodomi_);
    codmunc_ = Texto(v(C::CODMUNC));
    nommunc_ = Texto(v(C::NOMMUNC));
    numsp_ = vb::CDbl(v(C::NUMSP));
    numtr_ = vb::CDbl(v(C::NUMTR));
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
    if (respuesta == SvrQuelva::_cContribSvr::Guardado && csco > 0) {
        oCorrecciones().Anotar({csco, dniCargado_, nombreCargado_, dni, nombre});
        dniCargado_ = dni;
        nombreCargado_ = nombre;
    }
    return respuesta;
}
