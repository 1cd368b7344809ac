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

bool cTerceros::InsertarTercero(int32_t lcsde, const QString& sclavest) const {
    vb::Variant b = vb::Variant::Array(0, T::Ultimo);
    b(T::CSDE) = lcsde;
    b(T::CLAVEST) = Std(sclavest);
    b(T::CST) = cst_;
    b(T::CSCO) = csco_;
    b(T::TIPODNI) = Std(tipodni_);
    b(T::DNIT) = Std(dni_);
    b(T::NOMBRET) = Std(nombre_);
    b(T::VIAT) = Std(siglas_);
    b(T::DOMICILIOT) = Std(direccion_);
    b(T::NUMEROT) = numero_;
    b(T::LETRAT) = Std(letra_);
    b(T::ESCALERAT) = Std(escalera_);
    b(T::PISOT) = Std(piso_);
    b(T::MANOT) = Std(mano_);
    b(T::TIPODOMI) = Std(tipodomi_);
    b(T::PAIS) = Std(pais_);
    b(T::CODPROVT) = Std(codprov_);
    b(T::NOMPROVT) = Std(nomprov_);
    b(T::CODPOST) = Std(codpos_);
    b(T::CODMUN) = Std(codmun_);
    b(T::NOMMUN) = Std(nommun_);
    b(T::PPARTI) = porcen_;
    return CrearTerceroSvr()->InsertarTercero(b);
}
