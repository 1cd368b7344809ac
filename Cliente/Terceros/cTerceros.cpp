#include "cTerceros.h"

#include "Registros.h"
#include "TerceroSvr.h"
#include "General/general.h"
#include "vb/Variant.h"

namespace {
namespace T = SvrQuelva::vBufferTercero;
namespace E = SvrQuelva::vBufferExisteTercero;

std::string Std(const QString& s) { return s.toStdString(); }
}  // namespace

void cTerceros::PORCEN(double v) { porcen_ = Redondear(v, 2); }

void cTerceros::ModificarClaveOpe(int32_t lcsde) {
    vb::Variant vBufferExisteTercero = vb::Variant::Array(0, E::Ultimo);
    vBufferExisteTercero(E::CSDE) = lcsde;
    vBufferExisteTercero(E::DNIT) = Std(dni_);
    const bool guardado = CrearTerceroSvr()->ExisteTercero(vBufferExisteTercero);
    if (claveope_ == QLatin1String("A") && guardado)
        claveope_ = QStringLiteral("M");
    else if (claveope_ == QLatin1String("M") && !guardado)
        claveope_ = QStringLiteral("A");
}

std::span<const CampoBuffer<cTerceros>> cTerceros::Campos() {
    using R = cTerceros;
    using namespace campos;
    static const CampoBuffer<R> tabla[] = {
        {T::CSDE, nullptr, nullptr},
        {T::CLAVEST, nullptr, nullptr},
        Numero<&R::cst_, R>(T::CST),
        Numero<&R::csco_, R>(T::CSCO),
        Texto<&R::tipodni_, R>(T::TIPODNI),
        Texto<&R::dni_, R>(T::DNIT),
        Texto<&R::nombre_, R>(T::NOMBRET),
        Texto<&R::siglas_, R>(T::VIAT),
        Texto<&R::direccion_, R>(T::DOMICILIOT),
        Numero<&R::numero_, R>(T::NUMEROT),
        Texto<&R::letra_, R>(T::LETRAT),
        Texto<&R::escalera_, R>(T::ESCALERAT),
        Texto<&R::piso_, R>(T::PISOT),
        Texto<&R::mano_, R>(T::MANOT),
        Texto<&R::tipodomi_, R>(T::TIPODOMI),
        Texto<&R::pais_, R>(T::PAIS),
        Texto<&R::codprov_, R>(T::CODPROVT),
        Texto<&R::nomprov_, R>(T::NOMPROVT),
        Texto<&R::codpos_, R>(T::CODPOST),
        Texto<&R::codmun_, R>(T::CODMUN),
        Texto<&R::nommun_, R>(T::NOMMUN),
        Numero<&R::porcen_, R>(T::PPARTI),
    };
    return tabla;
}

bool cTerceros::InsertarTercero(int32_t lcsde, const QString& sclavest) const {
    vb::Variant b = campos::Vector<cTerceros>(*this, Campos(), T::Ultimo);
    b(T::CSDE) = lcsde;
    b(T::CLAVEST) = Std(sclavest);
    return CrearTerceroSvr()->InsertarTercero(b);
}
