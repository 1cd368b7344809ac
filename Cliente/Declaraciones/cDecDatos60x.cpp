/*
 * Binds the 60A/60S/60T record to the data server and to its field table. Campos pairs each entry
 * of the save vector with the member it fills, and that one table drives the load, the save
 * vector, the clearing of a new record, the date reset and the amount list. Each server call
 * creates a fresh object on RutaBDMod, except ObtenerFechaConcepto, which asks RutaBDLec. A load
 * reads the fingerprint first, then the declaration, then the presenter of the loaded CSPR.
 */
#include "cDecDatos60x.h"

#include "Declaraciones/Cajas60X.h"
#include "Declaraciones/Carga.h"
#include "Declaraciones/CatalogoConceptos.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/Servidores.h"
#include "Declaraciones/cConcepto.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"

namespace D = SvrQuelva::vBufferDeclaracion60X;

// Each line of the identification, as the entry form admits it.
static constexpr qsizetype kLargoLinea = 50;

int16_t cDecDatos60x::ValidarDatosDeclaracion(const vb::Variant& vBufferValidacion60X) {
    // The server's answer, 0 when every rule passes, is returned unchanged.
    return servidores::Declaraciones(RutaBDMod())->ValidarDatosDeclaraciones60X(vBufferValidacion60X);
}

int32_t cDecDatos60x::GuardarDeclaracion(const vb::Variant& vBufferDeclaracion60X) {
    // The key is only returned; reglas::GuardarConTerceros puts it into CSDE through its
    // ponerClave callback.
    return servidores::Declaraciones(RutaBDMod())->GuardarDeclaracion60X(vBufferDeclaracion60X);
}

void cDecDatos60x::MODO(const QString& v) {
    modo_ = v;
    // Only exactly "A" clears the record; "C" or "D" change the mode alone and leave what was
    // loaded in place.
    if (v != QLatin1String("A")) return;
    // Every field the table lists gets its value for a new declaration.
    campos::Nuevo<cDecDatos60x>(*this, Campos());
    // What the save vector does not carry.
    P_SUJ(0);
    P_TRA(0);
    FECHACON(0);
    DNIPR(QString());
    NOMBREPR(QString());
    CAMBIADOCONCEPTO(false);
    // The shared concept is cleared too, so a new declaration carries no flags of an earlier
    // concept.
    oConcepto().Inicializa();
}

void cDecDatos60x::InicializaFecha() { campos::NuevaFecha(*this, Campos()); }

std::span<const ImporteRegistro<cDecDatos60x>> cDecDatos60x::Importes() {
    using R = cDecDatos60x;
    // Built once, on the first call, from the field table; the span stays valid because the vector
    // is static.
    static const std::vector<ImporteRegistro<R>> kImportes = campos::ImportesDe(Campos());
    return kImportes;
}

void cDecDatos60x::InicializaImportes() {
    importes::Vaciar(*this, Importes());
    // The three rates are not amounts of Importes(), so they are zeroed here by hand.
    porred_ = tipoimp_ = porbon_ = 0;
}

void cDecDatos60x::MONEDA(const QString& v) {
    moneda_ = v;
    // The amounts are relabelled, not converted: 1000 cents become 1000 pesetas.
    importes::Reetiquetar(*this, Importes());
}

void cDecDatos60x::ObtenerDatosConcepto(const CatalogoConceptos& catalogo) {
    // Concept fills oConcepto and answers true when the code exists at FECHACON; otherwise the
    // code is dropped and the concept emptied, so the two never disagree.
    if (catalogo.Concepto(FECHACON(), CODCON(), oConcepto())) return;
    CODCON(QString());
    oConcepto().Inicializa();
}

QStringList cDecDatos60x::CargarListaConceptos(const CatalogoConceptos& catalogo) const {
    return catalogo.Lista(FECHACON());
}

int32_t cDecDatos60x::ObtenerFechaConcepto() {
    // Asks the RutaBDLec database rather than RutaBDMod; nothing of the record changes.
    return servidores::Declaraciones(RutaBDLec())->ObtenerFechaConcepto(MODELO().toStdString(), FECHADEV());
}


void cDecDatos60x::CargarTablasMemoria() { carga::Terceros(CSDE(), pSuj_, pTra_); }

void cDecDatos60x::CargarDeclaracion() {
    vb::Variant v;
    auto svr = servidores::Declaraciones(RutaBDMod());
    // Taken first: a change made between the readings is seen by the save, never missed.
    huella_ = svr->HuellaDeclaracion(CSDE());
    svr->CargarDeclaracion60X(CSDE(), v);
    // Only what Campos lists is loaded; the presenter is read afterwards because it needs the CSPR
    // just loaded.
    campos::Cargar(*this, Campos(), v);
    carga::Presentador(CSPR(), dnipr_, nombrepr_);
}

namespace {

// The identification goes out filled to its two lines; the second line is all that follows the
// first, so an identification longer than both lines is kept whole.
CampoBuffer<cDecDatos60x> Identificacion() {
    return {D::IDENTIFICACION,
            [](const cDecDatos60x& r) {
                // leftJustified pads but never truncates: lines "ABC" and "X" go out as 100
                // characters, "ABC" padded to 50 then "X" padded to 50, while a 60-character first
                // line pushes the second along.
                return Variante(r.IDENTIFICACION(0).leftJustified(kLargoLinea, QLatin1Char(' ')) +
                                r.IDENTIFICACION(1).leftJustified(kLargoLinea, QLatin1Char(' ')));
            },
            [](cDecDatos60x& r, const vb::Variant& v) {
                const QString identificacion = carga::Texto(v);
                r.EscribirIDENTIFICACION(carga::SinBlancosFinales(identificacion.left(kLargoLinea)), 0);
                r.EscribirIDENTIFICACION(carga::SinBlancosFinales(identificacion.mid(kLargoLinea)), 1);
            }};
}

// The province comes back with at least two digits.
CampoBuffer<cDecDatos60x> Provincia() {
    return {D::CODPROV, [](const cDecDatos60x& r) { return Variante(r.CODPROV()); },
            [](cDecDatos60x& r, const vb::Variant& v) { r.CODPROV(carga::DosCifras(v)); }};
}

}  // namespace

std::span<const CampoBuffer<cDecDatos60x>> cDecDatos60x::Campos() {
    using R = cDecDatos60x;
    using namespace campos;
    // The reference of these models is not typed by the user, unlike the 620's.
    static constexpr CajasComunes kComunes{.total = cajas60x::kTotal,
                                           .referencia = cajas60x::kReferencia,
                                           .referenciaTecleada = false,
                                           .modelo = cajas60x::kModelo,
                                           .moneda = cajas60x::kMoneda};
    // The concept and the identification of the deed stay when the date changes; what the concept
    // of that date asks for starts again.
    static const std::vector<CampoBuffer<R>> kCampos = [] {
        // ConParteComun adds the fields both models share, with FECHADEV as their date; the
        // concept and the identification join it without SegunFecha, so a date change keeps them.
        std::vector<CampoBuffer<R>> t = ConParteComun<R, &R::fechadev_>(kComunes, {
            Texto<&R::codcon_, R>(D::CODCON).Muestra(cajas60x::kConcepto),
            Identificacion().Muestra(cajas60x::kIdentificacion[0]),
        });
        // Each field of this list is marked SegunFecha, the mark by which InicializaFecha clears
        // it when the date changes.
        for (const CampoBuffer<R>& c : {
            Texto<&R::tipodoc_, R>(D::TIPODOC).Empieza("1").Muestra(cajas60x::kTipoDoc),
            Texto<&R::notfed_, R>(D::NOTFED).Muestra(cajas60x::kNotario),
            Texto<&R::numpro_, R>(D::NUMPRO).Muestra(cajas60x::kProtocolo),
            Provincia(),
            Texto<&R::codmun_, R>(D::CODMUN),
            TextoDe<&R::refcat_, 0, R>(D::REFCAT1).Muestra(cajas60x::kRefcat[0]),
            TextoDe<&R::recibi_, 0, R>(D::RECIBI1).Muestra(cajas60x::kRecibi[0]),
            TextoDe<&R::refcat_, 1, R>(D::REFCAT2).Muestra(cajas60x::kRefcat[1]),
            TextoDe<&R::recibi_, 1, R>(D::RECIBI2).Muestra(cajas60x::kRecibi[1]),
            TextoDe<&R::refcat_, 2, R>(D::REFCAT3).Muestra(cajas60x::kRefcat[2]),
            TextoDe<&R::recibi_, 2, R>(D::RECIBI3).Muestra(cajas60x::kRecibi[2]),
            Importe<&R::valord_, R>(D::VALORD, cajas60x::kValord, CajaImporte::Tecleada),
            Texto<&R::exento_, R>(D::EXENTO).Muestra(cajas60x::kExento),
            Texto<&R::nosujeto_, R>(D::NOSUJETO).Muestra(cajas60x::kNoSujeto),
            Texto<&R::beneficio_, R>(D::BENEFICIO).Muestra(cajas60x::kBeneficio),
            Importe<&R::basei_, R>(D::BASEI, cajas60x::kBasei, CajaImporte::Tecleada),
            Porcentaje<&R::porred_, R>(D::PORRED),
            Importe<&R::impred_, R>(D::IMPRED, cajas60x::kImpred, CajaImporte::CalculadaLarga),
            Importe<&R::basel_, R>(D::BASEL, cajas60x::kBasel, CajaImporte::CalculadaLarga),
            Porcentaje<&R::tipoimp_, R>(D::TIPOIMP),
            Importe<&R::cuota_, R>(D::CUOTA, cajas60x::kCuota, CajaImporte::Calculada),
            Porcentaje<&R::porbon_, R>(D::PORBON),
            Importe<&R::impbon_, R>(D::IMPBON, cajas60x::kImpbon, CajaImporte::Calculada),
        })
            t.push_back(c.SegunFecha());
        return t;
    }();
    return kCampos;
}

// The save vector is built from the same table the load reads, up to D::Ultimo.
vb::Variant cDecDatos60x::VectorDeclaracion() const { return campos::Vector(*this, Campos(), D::Ultimo); }

void cDecDatos60x::PORBON(double v) { porbon_ = Redondear(v, 0); }
void cDecDatos60x::TIPOIMP(double v) { tipoimp_ = Redondear(v, 2); }
void cDecDatos60x::PORRED(double v) { porred_ = Redondear(v, 2); }
