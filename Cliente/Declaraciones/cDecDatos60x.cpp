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
using carga::Texto;

// Each line of the identification, as the entry form admits it.
static constexpr qsizetype kLargoLinea = 50;

int16_t cDecDatos60x::ValidarDatosDeclaracion(const vb::Variant& vBufferValidacion60X) {
    return servidores::Declaraciones(RutaBDMod())->ValidarDatosDeclaraciones60X(vBufferValidacion60X);
}

int32_t cDecDatos60x::GuardarDeclaracion(const vb::Variant& vBufferDeclaracion60X) {
    return servidores::Declaraciones(RutaBDMod())->GuardarDeclaracion60X(vBufferDeclaracion60X);
}

void cDecDatos60x::MODO(const QString& v) {
    modo_ = v;
    if (v != QLatin1String("A")) return;
    CSDE(0);
    MONEDA(QStringLiteral("E"));
    P_SUJ(0);
    P_TRA(0);
    FECHADEV(0);
    FECHACON(0);
    Referencia(QString());
    CODCON(QString());
    TIPODOC(QStringLiteral("1"));
    NOTFED(QString());
    NUMPRO(QString());
    for (int16_t i = 0; i < 2; ++i) EscribirIDENTIFICACION(QString(), i);
    CODPROV(QString());
    CODMUN(QString());
    for (int16_t i = 0; i < 3; ++i) EscribirREFCAT(QString(), i);
    for (int16_t i = 0; i < 3; ++i) EscribirRECIBI(QString(), i);
    EXENTO(QString());
    NOSUJETO(QString());
    BENEFICIO(QString());
    CSPR(0);
    DNIPR(QString());
    NOMBREPR(QString());
    DNISP(QString());
    NOMBRESP(QString());
    CAMBIADOCONCEPTO(false);
    oConcepto().Inicializa();
    InicializaImportes();
}

void cDecDatos60x::InicializaFecha() {
    TIPODOC(QStringLiteral("1"));
    NOTFED(QString());
    NUMPRO(QString());
    CODPROV(QString());
    CODMUN(QString());
    for (int16_t i = 0; i < 3; ++i) EscribirREFCAT(QString(), i);
    for (int16_t i = 0; i < 3; ++i) EscribirRECIBI(QString(), i);
    EXENTO(QString());
    NOSUJETO(QString());
    BENEFICIO(QString());
    InicializaImportes();
}

std::span<const ImporteRegistro<cDecDatos60x>> cDecDatos60x::Importes() {
    using R = cDecDatos60x;
    static const ImporteRegistro<R> kImportes[] = {
        {cajas60x::kTotal, &R::total_, false, false},  {cajas60x::kCuota, &R::cuota_, false, false},
        {cajas60x::kImpbon, &R::impbon_, false, false}, {cajas60x::kValord, &R::valord_, true, true},
        {cajas60x::kBasei, &R::basei_, true, true},     {cajas60x::kImpred, &R::impred_, true, false},
        {cajas60x::kBasel, &R::basel_, true, false},
    };
    return kImportes;
}

void cDecDatos60x::InicializaImportes() {
    importes::Vaciar(*this, Importes());
    porred_ = tipoimp_ = porbon_ = 0;
}

void cDecDatos60x::MONEDA(const QString& v) {
    moneda_ = v;
    importes::Reetiquetar(*this, Importes());
}

void cDecDatos60x::ObtenerDatosConcepto(const CatalogoConceptos& catalogo) {
    if (catalogo.Concepto(FECHACON(), CODCON(), oConcepto())) return;
    CODCON(QString());
    oConcepto().Inicializa();
}

QStringList cDecDatos60x::CargarListaConceptos(const CatalogoConceptos& catalogo) const {
    return catalogo.Lista(FECHACON());
}

int32_t cDecDatos60x::ObtenerFechaConcepto() {
    return servidores::Declaraciones(RutaBDLec())->ObtenerFechaConcepto(MODELO().toStdString(), FECHADEV());
}


void cDecDatos60x::CargarTablasMemoria() { carga::Terceros(CSDE(), pSuj_, pTra_); }

void cDecDatos60x::CargarDeclaracion() {
    vb::Variant v;
    auto svr = servidores::Declaraciones(RutaBDMod());
    // Taken first: a change made between the readings is seen by the save, never missed.
    huella_ = svr->HuellaDeclaracion(CSDE());
    svr->CargarDeclaracion60X(CSDE(), v);
    Referencia(Texto(v(D::REFERENCIA)));
    CSPR(vb::CLng(v(D::CSPR)));
    MODELO(Texto(v(D::MODELO)));
    DNISP(Texto(v(D::DNISP)));
    NOMBRESP(Texto(v(D::NOMBRESP)));
    FECHADEV(vb::CLng(v(D::FECHADT)));
    total_ = Redondeado(vb::CDbl(v(D::TOTAL)));
    MONEDA(Texto(v(D::MONEDA)));
    CODCON(Texto(v(D::CODCON)));
    TIPODOC(Texto(v(D::TIPODOC)));
    NOTFED(Texto(v(D::NOTFED)));
    NUMPRO(Texto(v(D::NUMPRO)));
    // Stored filled with blanks to its two lines; the second line is all that follows the
    // first, so an identification longer than both lines is kept whole.
    const QString identificacion = Texto(v(D::IDENTIFICACION));
    EscribirIDENTIFICACION(carga::SinBlancosFinales(identificacion.left(kLargoLinea)), 0);
    EscribirIDENTIFICACION(carga::SinBlancosFinales(identificacion.mid(kLargoLinea)), 1);
    CODPROV(carga::DosCifras(v(D::CODPROV)));
    CODMUN(Texto(v(D::CODMUN)));
    EscribirREFCAT(Texto(v(D::REFCAT1)), 0);
    EscribirRECIBI(Texto(v(D::RECIBI1)), 0);
    EscribirREFCAT(Texto(v(D::REFCAT2)), 1);
    EscribirRECIBI(Texto(v(D::RECIBI2)), 1);
    EscribirREFCAT(Texto(v(D::REFCAT3)), 2);
    EscribirRECIBI(Texto(v(D::RECIBI3)), 2);
    valord_ = Redondeado(vb::CDbl(v(D::VALORD)));
    EXENTO(Texto(v(D::EXENTO)));
    NOSUJETO(Texto(v(D::NOSUJETO)));
    BENEFICIO(Texto(v(D::BENEFICIO)));
    basei_ = Redondeado(vb::CDbl(v(D::BASEI)));
    porred_ = carga::DosDecimales(v(D::PORRED));
    impred_ = Redondeado(vb::CDbl(v(D::IMPRED)));
    basel_ = Redondeado(vb::CDbl(v(D::BASEL)));
    tipoimp_ = carga::DosDecimales(v(D::TIPOIMP));
    cuota_ = Redondeado(vb::CDbl(v(D::CUOTA)));
    porbon_ = carga::DosDecimales(v(D::PORBON));
    impbon_ = Redondeado(vb::CDbl(v(D::IMPBON)));
    carga::Presentador(CSPR(), dnipr_, nombrepr_);
}

void cDecDatos60x::PORBON(double v) { porbon_ = Redondear(v, 0); }
void cDecDatos60x::TIPOIMP(double v) { tipoimp_ = Redondear(v, 2); }
void cDecDatos60x::PORRED(double v) { porred_ = Redondear(v, 2); }
