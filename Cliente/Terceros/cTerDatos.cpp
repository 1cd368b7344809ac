#include "cTerDatos.h"

#include "Clases.h"
#include "ColeccionTerceros.h"
#include "General/Compartido.h"
#include "General/Correcciones.h"
#include "General/general.h"
#include "Registros.h"
#include "TerceroSvr.h"
#include "TercerosDeclaracion.h"
#include "_cContribSvr.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

namespace {
namespace C = SvrQuelva::vBufferContribuyente;

std::string Std(const QString& s) { return s.toStdString(); }

// What a later change of the taxpayer checks first, as the taxpayer form's save checks it.
std::string HuellaContribuyente(int32_t csco) {
    if (csco == 0) return {};
    auto svr = com::CreateObject<SvrQuelva::_cContribSvr>(SvrQuelva::clsid::cContribSvr);
    svr->mdbnameM(RutaBDMod().toStdString());
    return svr->HuellaContribuyente(csco);
}
}  // namespace

void cTerDatos::MODO(const QString& v) {
    modo_ = v;
    if (v != QLatin1String("A")) return;
    clavest_ = QStringLiteral("S");
    campos::Nuevo<cTerDatos>(*this, Campos());
    PPARTI(0);
}

int16_t cTerDatos::ValidarDatosTercero(const vb::Variant& vbufferResultado) const {
    return CrearTerceroSvrSinBase()->ValidarDatosTercero(vbufferResultado);
}

std::span<const CampoBuffer<cTerDatos>> cTerDatos::Campos() {
    using R = cTerDatos;
    static const CampoBuffer<R> tabla[] = {
        CampoBuffer<R>{C::CSCO, [](const R& r) { return vb::Variant(r.CSCO()); }, [](R& r, const vb::Variant& v) { r.CSCO(vb::CLng(v)); }}
            .Conserva(),
        CampoBuffer<R>{C::TIPODNI, [](const R& r) { return Variante(r.TIPODNI()); }, [](R& r, const vb::Variant& v) { r.TIPODNI(campos::ComoTexto(v)); }}
            .Empieza("O"),
        {C::DNIC, [](const R& r) { return Variante(r.DNIT()); }, [](R& r, const vb::Variant& v) { r.DNIT(campos::ComoTexto(v)); }},
        {C::NOMBREC, [](const R& r) { return Variante(r.NOMBRET()); }, [](R& r, const vb::Variant& v) { r.NOMBRET(campos::ComoTexto(v)); }},
        CampoBuffer<R>{C::VIAC, [](const R& r) { return Variante(r.VIAT()); }, [](R& r, const vb::Variant& v) { r.VIAT(campos::ComoTexto(v)); }}
            .Empieza("CL"),
        {C::DOMICILIOC, [](const R& r) { return Variante(r.DOMICILIOT()); }, [](R& r, const vb::Variant& v) { r.DOMICILIOT(campos::ComoTexto(v)); }},
        {C::NUMEROC, [](const R& r) { return vb::Variant(r.NUMEROT()); }, [](R& r, const vb::Variant& v) { r.NUMEROT(vb::CLng(v)); }},
        {C::LETRAC, [](const R& r) { return Variante(r.LETRAT()); }, [](R& r, const vb::Variant& v) { r.LETRAT(campos::ComoTexto(v)); }},
        {C::ESCALERAC, [](const R& r) { return Variante(r.ESCALERAT()); }, [](R& r, const vb::Variant& v) { r.ESCALERAT(campos::ComoTexto(v)); }},
        {C::PISOC, [](const R& r) { return Variante(r.PISOT()); }, [](R& r, const vb::Variant& v) { r.PISOT(campos::ComoTexto(v)); }},
        {C::MANOC, [](const R& r) { return Variante(r.MANOT()); }, [](R& r, const vb::Variant& v) { r.MANOT(campos::ComoTexto(v)); }},
        CampoBuffer<R>{C::TIPODOMI, [](const R& r) { return Variante(r.TIPODOMI()); }, [](R& r, const vb::Variant& v) { r.TIPODOMI(campos::ComoTexto(v)); }}
            .Empieza("N"),
        {C::PAIS, [](const R& r) { return Variante(r.PAIS()); }, [](R& r, const vb::Variant& v) { r.PAIS(campos::ComoTexto(v)); }},
        CampoBuffer<R>{C::CODPROVC, [](const R& r) { return Variante(r.CODPROVT()); },
                       [](R& r, const vb::Variant& v) { r.CODPROVT(CodigoConCeros(v, QStringLiteral("00"))); }}
            .Empieza("20"),
        {C::NOMPROVC, [](const R& r) { return Variante(r.NOMPROVT()); }, [](R& r, const vb::Variant& v) { r.NOMPROVT(campos::ComoTexto(v)); }},
        // After the kind of address, which tells how the postal code is written.
        {C::CODPOSC, [](const R& r) { return Variante(r.CODPOST()); },
         [](R& r, const vb::Variant& v) { r.CODPOST(CodigoPostal(v, r.TIPODOMI())); }},
        {C::CODMUNC, [](const R& r) { return Variante(r.CODMUN()); }, [](R& r, const vb::Variant& v) { r.CODMUN(campos::ComoTexto(v)); }},
        {C::NOMMUNC, [](const R& r) { return Variante(r.NOMMUN()); }, [](R& r, const vb::Variant& v) { r.NOMMUN(campos::ComoTexto(v)); }},
    };
    return tabla;
}

// Entries 0 to 17 of a taxpayer, or of a stored party laid out the same way.
void cTerDatos::CopiarContribuyente(const vb::Variant& b) { campos::Cargar<cTerDatos>(*this, Campos(), b); }

// The entries past UltimoTercero (a new taxpayer's counters) are the caller's.
vb::Variant cTerDatos::BufferContribuyente(int32_t ultimo) const { return campos::Vector<cTerDatos>(*this, Campos(), ultimo); }

void cTerDatos::CargarTerceroDec() {
    vb::Variant b;
    CrearTerceroSvr()->CargarTerceroDec(csde_, Std(DNIT()), b);
    CopiarContribuyente(b);
}

void cTerDatos::CargarTercero(const QString& dni) {
    auto svr = CrearTerceroSvr();
    vb::Variant b;
    if (!svr->CargarTercero(Std(dni), b)) {
        CSCO(0);
        huella_.clear();
        return;
    }
    // The fingerprint is taken before the data the record keeps are read again: a change made
    // between the readings is seen by the save, never missed.
    huella_ = HuellaContribuyente(vb::CLng(b(C::CSCO)));
    svr->CargarTercero(Std(dni), b);
    CopiarContribuyente(b);
    t_.Enlace(DNIT(), NOMBRET());
}

bool cTerDatos::ModificarContribuyente() {
    if (!CrearTerceroSvr()->ModificarContribuyenteCargado(huella_, BufferContribuyente(C::UltimoTercero))) return false;
    // The taxpayer is still the person the party was linked to, under the name typed here.
    oCorrecciones().Anotar({CSCO(), t_.DNIENLACE(), t_.NOMBREENLACE(), DNIT(), NOMBRET()});
    t_.Enlace(DNIT(), NOMBRET());
    return true;
}

int32_t cTerDatos::InsertarContribuyente() const {
    vb::Variant b = BufferContribuyente(C::Ultimo);
    b(C::NUMSP) = int16_t{0};
    b(C::NUMTR) = int16_t{0};
    return CrearTerceroSvr()->InsertarContribuyente(b);
}

void cTerDatos::CargarTerceroTabla() {
    const cTerceros* t = ColeccionDelRol(clavest_).BuscarCST(CST());
    if (!t) return;
    t_ = *t;
    huella_ = HuellaContribuyente(CSCO());
}

int16_t cTerDatos::GuardarTercero() {
    if (modo_ == QLatin1String("A")) {
        // The refusal, and a number past the last one a party can have, come before anything
        // is written, so a refused party leaves the taxpayer register as it was.
        if (EsTerceroVivo(DNIT())) return DniExistente;
        ColeccionTerceros& col = ColeccionDelRol(clavest_);
        const int16_t cst = vb::CInt(vb::Variant(int32_t{col.UltimoCST()} + 1));
        if (CSCO() != 0) {
            if (!ModificarContribuyente()) return CambiadoPorOtro;
        } else {
            CSCO(InsertarContribuyente());
            huella_ = HuellaContribuyente(CSCO());
            t_.Enlace(DNIT(), NOMBRET());
        }
        CST(cst);
        cTerceros nuevo = t_;
        nuevo.CLAVEOPE(QStringLiteral("A"));
        col.Add(nuevo);
        modo_ = QStringLiteral("C");
        nuevo_ = QStringLiteral("A");
    } else if (modo_ == QLatin1String("C")) {
        if (!ModificarContribuyente()) return CambiadoPorOtro;
        for (cTerceros* t : ColeccionDelRol(clavest_).Vivos()) {
            if (t->DNI() != DNIT()) continue;
            *t = t_;
            t->CLAVEOPE(QStringLiteral("M"));
        }
        // The same person held in the other role is the taxpayer just written: he takes the
        // person's fields and link, keeping his own number and share there.
        const QString otroRol = clavest_ == QLatin1String("S") ? QStringLiteral("T") : QStringLiteral("S");
        for (cTerceros* t : ColeccionDelRol(otroRol).Vivos()) {
            if (t->DNI() != DNIT()) continue;
            cTerceros persona = t_;
            persona.CST(t->CST());
            persona.PORCEN(t->PORCEN());
            persona.CLAVEOPE(QStringLiteral("M"));
            *t = persona;
        }
    }
    return Guardado;
}

int32_t cTerDatos::NumeroTerceros(const QString& sclavest) const {
    return CrearTerceroSvr()->NumeroTerceros(csde_, Std(sclavest));
}
