#include "cDecDatos620.h"

#include "Declaraciones/Cajas620.h"
#include "Declaraciones/Carga.h"
#include "Declaraciones/Servidores.h"
#include "General/Compartido.h"
#include "General/general.h"
#include "Registros.h"
#include "vb/Conversion.h"

namespace D = SvrQuelva::vBufferDeclaracion620;
using carga::Texto;

int16_t cDecDatos620::ValidarDatosDeclaracion(const vb::Variant& vBufferValidacion620) {
    return servidores::Declaraciones(RutaBDMod())->ValidarDatosDeclaraciones620(vBufferValidacion620);
}

int32_t cDecDatos620::GuardarDeclaracion(const vb::Variant& vBufferDeclaracion620) {
    return servidores::Declaraciones(RutaBDMod())->GuardarDeclaracion620(vBufferDeclaracion620);
}

void cDecDatos620::MODO(const QString& v) {
    modo_ = v;
    if (v != QLatin1String("A")) return;
    CSDE(0);
    MONEDA(QStringLiteral("E"));
    P_SUJ(0);
    P_TRA(0);
    FECHATRA(0);
    Referencia(QString());
    MARCA(QString());
    POTENCIA(0);
    GASOLINA(QStringLiteral("X"));
    DIESEL(QString());
    CILINDRADA(0);
    NBASTIDOR(QString());
    NMATRICULA(QString());
    FECHAMAT(0);
    EXENTO(QString());
    ANOS(0);
    CSPR(0);
    DNIPR(QString());
    NOMBREPR(QString());
    DNISP(QString());
    NOMBRESP(QString());
    InicializaImportes();
}

std::span<const ImporteRegistro<cDecDatos620>> cDecDatos620::Importes() {
    using R = cDecDatos620;
    static const ImporteRegistro<R> kImportes[] = {
        {cajas620::kTotal, &R::total_, false, false},
        {cajas620::kPrecio, &R::preciocv_, true, true},
        {cajas620::kBasei, &R::basei_, true, true},
    };
    return kImportes;
}

void cDecDatos620::InicializaImportes() {
    importes::Vaciar(*this, Importes());
    tipoimp_ = 0;
}

void cDecDatos620::MONEDA(const QString& v) {
    moneda_ = v;
    importes::Reetiquetar(*this, Importes());
}


void cDecDatos620::CargarTablasMemoria() { carga::Terceros(CSDE(), pSuj_, pTra_); }

void cDecDatos620::CargarDeclaracion() {
    vb::Variant v;
    auto svr = servidores::Declaraciones(RutaBDMod());
    // Taken first: a change made between the readings is seen by the save, never missed.
    huella_ = svr->HuellaDeclaracion(CSDE());
    svr->CargarDeclaracion620(CSDE(), v);
    Referencia(Texto(v(D::REFERENCIA)));
    CSPR(vb::CLng(v(D::CSPR)));
    MODELO(Texto(v(D::MODELO)));
    DNISP(Texto(v(D::DNISP)));
    NOMBRESP(Texto(v(D::NOMBRESP)));
    FECHATRA(vb::CLng(v(D::FECHADT)));
    total_ = Redondeado(vb::CDbl(v(D::TOTAL)));
    MONEDA(Texto(v(D::MONEDA)));
    MARCA(Texto(v(D::MARCA)));
    potencia_ = vb::CDbl(v(D::POTENCIA));
    GASOLINA(Texto(v(D::GASOLINA)));
    DIESEL(Texto(v(D::DIESEL)));
    CILINDRADA(vb::CInt(v(D::CILINDRADA)));
    NBASTIDOR(Texto(v(D::NBASTIDOR)));
    NMATRICULA(Texto(v(D::NMATRICULA)));
    FECHAMAT(vb::CLng(v(D::FECHAM)));
    ANOS(vb::CInt(v(D::ANOS)));
    preciocv_ = Redondeado(vb::CDbl(v(D::PRECIOCV)));
    EXENTO(Texto(v(D::EXENTO)));
    basei_ = Redondeado(vb::CDbl(v(D::BASEI)));
    tipoimp_ = vb::CDbl(v(D::TIPOIMP));
    carga::Presentador(CSPR(), dnipr_, nombrepr_);
}

void cDecDatos620::POTENCIA(double v) { potencia_ = Redondear(v, 2); }
void cDecDatos620::TIPOIMP(double v) { tipoimp_ = Redondear(v, 2); }
