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

namespace T = SvrQuelva::vBufferTercero;

// A party's person fields stand in its save buffer as in a taxpayer's, from the taxpayer key on.
constexpr campos::Tramo kPersona{T::CSCO, T::CSCO + C::UltimoTercero};
static_assert(T::TIPODNI - T::CSCO == C::TIPODNI && T::NOMMUN - T::CSCO == C::NOMMUNC);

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
    campos::Nuevo<cTerceros>(t_, cTerceros::Campos());
}

int16_t cTerDatos::ValidarDatosTercero(const vb::Variant& vbufferResultado) const {
    return CrearTerceroSvrSinBase()->ValidarDatosTercero(vbufferResultado);
}

// Entries 0 to 17 of a taxpayer, or of a stored party laid out the same way: the party's person
// fields, the entries of its own save buffer from its taxpayer key on.
void cTerDatos::CopiarContribuyente(const vb::Variant& b) { campos::Cargar<cTerceros>(t_, cTerceros::Campos(), b, kPersona); }

// The entries past UltimoTercero (a new taxpayer's counters) are the caller's.
vb::Variant cTerDatos::BufferContribuyente(int32_t ultimo) const {
    return campos::Vector<cTerceros>(t_, cTerceros::Campos(), ultimo, kPersona);
}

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
