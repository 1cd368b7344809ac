/*
 * Binds the 620 record to the data server and to its field table, as the 60 models' record does,
 * but with the vehicle's fields, FECHATRA as the date of the common part and a reference the user
 * types. Campos drives the load, the save vector, the clearing of a new record and the amount
 * list. Each server object opens RutaBDMod, and a load reads the fingerprint before the
 * declaration and the presenter last.
 */
#include "cDecDatos620.h"

#include "Declaraciones/Cajas620.h"
#include "Declaraciones/Carga.h"
#include "Declaraciones/Servidores.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"

namespace D = SvrQuelva::vBufferDeclaracion620;

int16_t cDecDatos620::ValidarDatosDeclaracion(const vb::Variant& vBufferValidacion620) {
    // The server's first failed rule, 0 when none fails, is returned unchanged.
    return servidores::Declaraciones(RutaBDMod())->ValidarDatosDeclaraciones620(vBufferValidacion620);
}

int32_t cDecDatos620::GuardarDeclaracion(const vb::Variant& vBufferDeclaracion620) {
    // The key is only returned, never stored in CSDE here.
    return servidores::Declaraciones(RutaBDMod())->GuardarDeclaracion620(vBufferDeclaracion620);
}

void cDecDatos620::MODO(const QString& v) {
    modo_ = v;
    // Only exactly "A" clears the record; unlike the 60 models there is no concept to reset.
    if (v != QLatin1String("A")) return;
    campos::Nuevo<cDecDatos620>(*this, Campos());
    // What the save vector does not carry.
    P_SUJ(0);
    P_TRA(0);
    DNIPR(QString());
    NOMBREPR(QString());
}

std::span<const ImporteRegistro<cDecDatos620>> cDecDatos620::Importes() {
    using R = cDecDatos620;
    // Built once from the field table and shared; its amounts include the price and the base, both
    // typed by the user.
    static const std::vector<ImporteRegistro<R>> kImportes = campos::ImportesDe(Campos());
    return kImportes;
}

void cDecDatos620::InicializaImportes() {
    importes::Vaciar(*this, Importes());
    // The tax rate is not an amount of Importes(), so it alone is zeroed by hand.
    tipoimp_ = 0;
}

void cDecDatos620::MONEDA(const QString& v) {
    moneda_ = v;
    // The amounts are relabelled without conversion: 1000 cents become 1000 pesetas.
    importes::Reetiquetar(*this, Importes());
}


void cDecDatos620::CargarTablasMemoria() { carga::Terceros(CSDE(), pSuj_, pTra_); }

void cDecDatos620::CargarDeclaracion() {
    vb::Variant v;
    auto svr = servidores::Declaraciones(RutaBDMod());
    // Taken first: a change made between the readings is seen by the save, never missed.
    huella_ = svr->HuellaDeclaracion(CSDE());
    svr->CargarDeclaracion620(CSDE(), v);
    campos::Cargar(*this, Campos(), v);
    // The presenter is read last because it needs the CSPR the load just set.
    carga::Presentador(CSPR(), dnipr_, nombrepr_);
}

std::span<const CampoBuffer<cDecDatos620>> cDecDatos620::Campos() {
    using R = cDecDatos620;
    using namespace campos;
    static constexpr CajasComunes kComunes{.total = cajas620::kTotal,
                                           .referencia = cajas620::kReferencia,
                                           .referenciaTecleada = true,
                                           .modelo = cajas620::kModelo,
                                           .moneda = cajas620::kMoneda};
    // Rates as stored, not rounded: the power and the tax rate are kept in double precision.
    static const std::vector<CampoBuffer<R>> kCampos = ConParteComun<R, &R::fechatra_>(kComunes, {
        Texto<&R::marca_, R>(D::MARCA).EnCaja(cajas620::kMarca),
        Numero<&R::potencia_, R>(D::POTENCIA),
        Texto<&R::gasolina_, R>(D::GASOLINA).Empieza("X").Muestra(cajas620::kGasolina),
        Texto<&R::diesel_, R>(D::DIESEL).Muestra(cajas620::kDiesel),
        Numero<&R::cilindrada_, R>(D::CILINDRADA),
        Texto<&R::nbastidor_, R>(D::NBASTIDOR).EnCaja(cajas620::kBastidor),
        Texto<&R::nmatricula_, R>(D::NMATRICULA).EnCaja(cajas620::kMatricula),
        Numero<&R::fechamat_, R>(D::FECHAM),
        Numero<&R::anos_, R>(D::ANOS),
        Importe<&R::preciocv_, R>(D::PRECIOCV, cajas620::kPrecio, CajaImporte::Tecleada),
        Texto<&R::exento_, R>(D::EXENTO).Muestra(cajas620::kExento),
        Importe<&R::basei_, R>(D::BASEI, cajas620::kBasei, CajaImporte::Tecleada),
        Numero<&R::tipoimp_, R>(D::TIPOIMP),
    });
    return kCampos;
}

// The save vector comes from the same table the load reads, up to D::Ultimo.
vb::Variant cDecDatos620::VectorDeclaracion() const { return campos::Vector(*this, Campos(), D::Ultimo); }

// Rounded on assignment to two decimals: a power of 110.456 is stored as 110.46, and a rate of
// 4.004 as 4.
void cDecDatos620::POTENCIA(double v) { potencia_ = Redondear(v, 2); }
void cDecDatos620::TIPOIMP(double v) { tipoimp_ = Redondear(v, 2); }
