#include "cPreDatos.h"

#include <memory>

#include "Clases.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "Registros.h"
#include "_cPresenSvr.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

namespace {

// A fresh presenter service; `conBase` sets the user database for the members that reach it.
std::shared_ptr<SvrQuelva::_cPresenSvr> Servicio(bool conBase = true) {
    auto svr = com::CreateObject<SvrQuelva::_cPresenSvr>(SvrQuelva::clsid::cPresenSvr);
    if (conBase) svr->mdbnameM(RutaBDMod().toStdString());
    return svr;
}

QString Texto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

}  // namespace

void cPreDatos::MODO(const QString& v) {
    modo_ = v;
    if (v != QLatin1String("A")) return;
    viap_ = QStringLiteral("CL");
    codprovp_ = QStringLiteral("20");
    numerop_ = 0;
    for (QString* t : {&dnip_, &nombrep_, &domiciliop_, &letrap_, &escalerap_, &pisop_, &manop_, &codposp_,
                       &codmunp_, &nommunp_, &telefonop_})
        t->clear();
}

void cPreDatos::CargarPresentador(int32_t cspr) {
    namespace P = SvrQuelva::vBufferPresentador;
    vb::Variant v;
    auto svr = Servicio();
    // Taken first: a change made between the two readings is seen by the save, never missed.
    huella_ = svr->HuellaPresentador(cspr);
    svr->CargarPresentador(cspr, v);
    dnip_ = Texto(v(P::DNIP));
    nombrep_ = Texto(v(P::NOMBREP));
    viap_ = Texto(v(P::VIAP));
    domiciliop_ = Texto(v(P::DOMICILIOP));
    numerop_ = vb::CLng(v(P::NUMEROP));
    letrap_ = Texto(v(P::LETRAP));
    escalerap_ = Texto(v(P::ESCALERAP));
    pisop_ = Texto(v(P::PISOP));
    manop_ = Texto(v(P::MANOP));
    codprovp_ = CodigoConCeros(v(P::CODPROVP), QStringLiteral("00"));
    codposp_ = CodigoConCeros(v(P::CODPOSP), QStringLiteral("00000"));
    codmunp_ = Texto(v(P::CODMUNP));
    nommunp_ = Texto(v(P::NOMMUNP));
    const QString telefono = Texto(v(P::TELEFONOP));
    telefonop_ = vb::Val(telefono.toStdString()) != 0 ? telefono : QString();
}

int16_t cPreDatos::GuardarPresentador(const vb::Variant& vbufferResultado) {
    return Servicio()->GuardarPresentadorCargado(huella_, vbufferResultado);
}

int16_t cPreDatos::ValidarDatosPresentador(const vb::Variant& vbufferResultado) {
    return Servicio(false)->ValidarDatosPresentador(vbufferResultado);
}

int16_t cPreDatos::BorrarPresentador() { return Servicio()->BorrarPresentador(cspr_); }

int32_t cPreDatos::NumDeclaPresentador() { return Servicio()->NumDeclaPresentador(cspr_); }

int32_t cPreDatos::ObtenerCodigoPresentador(const QString& sdni) {
    return Servicio()->ObtenerCodigoPresentador(sdni.toStdString());
}
