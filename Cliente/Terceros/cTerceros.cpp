/*
 * Keeps one party's fields in step with the store's vBufferTercero array. Campos builds, on its
 * first call, a static table that pairs each member with its array index and with its read and
 * write lambdas. InsertarTercero turns the record into a fresh array through that table, then adds
 * the declaration and the role, whose entries have no accessors, before the store call.
 * ModificarClaveOpe asks the store by declaration and identity number only. Each store call makes
 * its own server object through CrearTerceroSvr.
 */
#include "cTerceros.h"

#include "Registros.h"
#include "CajasTer.h"
#include "TerceroSvr.h"
#include "General/general.h"
#include "vb/Variant.h"

namespace {
namespace T = SvrQuelva::vBufferTercero;
namespace E = SvrQuelva::vBufferExisteTercero;

std::string Std(const QString& s) { return s.toStdString(); }
}  // namespace

// The table's PPARTI writer goes through this setter too, so a share read from the store is held
// with two decimals just like a typed one.
void cTerceros::PORCEN(double v) { porcen_ = Redondear(v, 2); }

void cTerceros::ModificarClaveOpe(int32_t lcsde) {
    // The lookup buffer carries only the declaration and the identity number; its other entries
    // are left as the array was made.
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
    using namespace cajasTer;
    // Static, so the table is built once and the span returned stays valid for the whole run. CSDE
    // and CLAVEST carry null accessors, so their values come from callers such as InsertarTercero.
    static const CampoBuffer<R> tabla[] = {
        {T::CSDE, nullptr, nullptr},
        CampoBuffer<R>{T::CLAVEST, nullptr, nullptr}.Muestra(kClave),
        Numero<&R::cst_, R>(T::CST).Conserva(),
        Numero<&R::csco_, R>(T::CSCO).Conserva(),
        Texto<&R::tipodni_, R>(T::TIPODNI).Empieza("O").Muestra(kDniExtranjero),
        Texto<&R::dni_, R>(T::DNIT).Muestra(kDni),
        Texto<&R::nombre_, R>(T::NOMBRET).EnCaja(kNombre),
        Texto<&R::siglas_, R>(T::VIAT).Empieza("CL").Muestra(kDomicilio.via),
        Texto<&R::direccion_, R>(T::DOMICILIOT).EnCaja(kDomicilioCalle),
        Numero<&R::numero_, R>(T::NUMEROT),
        Texto<&R::letra_, R>(T::LETRAT).EnCaja(kLetra),
        Texto<&R::escalera_, R>(T::ESCALERAT).EnCaja(kEscalera),
        Texto<&R::piso_, R>(T::PISOT).EnCaja(kPiso),
        Texto<&R::mano_, R>(T::MANOT).EnCaja(kMano),
        Texto<&R::tipodomi_, R>(T::TIPODOMI).Empieza("N").Muestra(kDomicilioExtranjero),
        Texto<&R::pais_, R>(T::PAIS).Muestra(kDomicilio.pais),
        CampoBuffer<R>{T::CODPROVT, [](const R& r) { return Variante(r.codprov_); },
                       [](R& r, const vb::Variant& v) { r.codprov_ = CodigoConCeros(v, QStringLiteral("00")); }}
            .Empieza("20"),
        Texto<&R::nomprov_, R>(T::NOMPROVT).Muestra(kDomicilio.nomprov),
        // After the kind of address, which tells how the postal code is written.
        {T::CODPOST, [](const R& r) { return Variante(r.codpos_); },
         [](R& r, const vb::Variant& v) { r.codpos_ = CodigoPostal(v, r.tipodomi_); }},
        Texto<&R::codmun_, R>(T::CODMUN),
        Texto<&R::nommun_, R>(T::NOMMUN).Muestra(kDomicilio.nommun),
        {T::PPARTI, [](const R& r) { return vb::Variant(r.porcen_); }, [](R& r, const vb::Variant& v) { r.PORCEN(vb::CDbl(v)); }},
    };
    return tabla;
}

bool cTerceros::InsertarTercero(int32_t lcsde, const QString& sclavest) const {
    vb::Variant b = campos::Vector<cTerceros>(*this, Campos(), T::Ultimo);
    b(T::CSDE) = lcsde;
    b(T::CLAVEST) = Std(sclavest);
    return CrearTerceroSvr()->InsertarTercero(b);
}
