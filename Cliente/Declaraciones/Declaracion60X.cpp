// The 60X entry form without its window: opening, display and closing.
#include "Declaracion60X.h"

#include "Declaraciones/Instancias.h"
#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "General/cFecha.h"
#include "General/general.h"
#include "dinero/Porcentaje.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"

const Declaracion60X::Regla Declaracion60X::kReglasImportes[] = {
    {cajas60x::kValord, &Pantalla60X::valordBloqueado, &Declaracion60X::RechazoValorDeclarado},
    {cajas60x::kBasei, &Pantalla60X::baseiBloqueada, &Declaracion60X::RechazoBase, true, &Declaracion60X::SeguirBase},
};

Declaracion60X::Declaracion60X() : ModeloDeclaracion(oDecDatos60x(), pantalla_, false), c_(oConcepto()) {
    // The boxes as the form is built: an empty date box shows its mask.
    pantalla_.fecha = oFecha().FecVacia();
}

QString Declaracion60X::Texto(int id) const { return reglas::Texto(id); }

void Declaracion60X::Mensaje(int id, int estilo) { ui::MsgBox(Texto(id), estilo, Texto(141)); }

bool Declaracion60X::FechaVacia() const { return pantalla_.fecha == oFecha().FecVacia(); }

// ---- Opening ----

void Declaracion60X::InicializarDeclaracion() {
    if (d_.ENTRADA() != QLatin1String("A")) {
        // Back from a sub-screen: the record in memory is the declaration.
        modificado_ = d_.ENTRADA() != QLatin1String("PI");
        ContarTerceros();
        FormatosMoneda();
        catalogo_ = CatalogoConceptos::Leer(d_.MODELO());
        CargarTiposImpositivos();
        conceptos_ = d_.CargarListaConceptos(catalogo_);
        // Selected while the date box still shows its mask: the list's Click does nothing.
        conceptoElegido_ = IndiceComboPorInicio(conceptos_, c_.NOMBRE());
        return;
    }
    modificado_ = false;
    d_.CAMBIADOCONCEPTO(false);
    SoltarTerceros();
    const QString& modo = d_.MODO();
    if (modo == QLatin1String("C")) {
        d_.CargarDeclaracion();
        PrepararListas();
        d_.CargarTablasMemoria();
    } else if (modo == QLatin1String("D")) {
        modificado_ = true;
        d_.CAMBIADOCONCEPTO(true);
        d_.CargarDeclaracion();
        CopiaEnEuros();
        PrepararListas();
        d_.CargarTablasMemoria();
        d_.CSDE(0);
    } else {
        catalogo_ = CatalogoConceptos::Leer(d_.MODELO());
    }
}

// A stored declaration or a copy: the concept table of its model, the version of its date, both
// lists, its concept.
void Declaracion60X::PrepararListas() {
    FormatosMoneda();
    catalogo_ = CatalogoConceptos::Leer(d_.MODELO());
    d_.FECHACON(catalogo_.Version(d_.FECHADEV()));
    CargarTiposImpositivos();
    conceptos_ = d_.CargarListaConceptos(catalogo_);
    d_.ObtenerDatosConcepto(catalogo_);
    conceptoElegido_ = IndiceComboPorInicio(conceptos_, c_.NOMBRE());
    AplicarConcepto();
}

std::vector<FormatoCaja> Declaracion60X::FormatosMoneda(const QString& moneda) { return Formatos(moneda); }

std::span<const Declaracion60X::Regla> Declaracion60X::ReglasImportes() const { return kReglasImportes; }

// ---- Display ----

void Declaracion60X::PresentaDatosDeclaracion() {
    Pantalla60X& p = pantalla_;
    const auto vacio = [](const QString& t) { return t.trimmed().isEmpty(); };
    const auto marcado = [](const QString& t) { return t == QLatin1String("X"); };

    p.modelo = d_.MODELO();
    p.fecha = oFecha().LongToString(d_.FECHADEV());
    p.referencia = d_.Referencia();
    p.pesetas = d_.Moneda() == dinero::Moneda::Pesetas;
    p.codcon = d_.CODCON();

    // The banner of the two concepts whose rate changed, once the user has chosen them.
    const int32_t anio = d_.FECHADEV() / 10000;
    p.bannerTUA = d_.CAMBIADOCONCEPTO() && ((d_.CODCON() == QLatin1String("TUA") && anio >= 2009) ||
                                            (d_.CODCON() == QLatin1String("TUB") && anio >= 2010));

    const QString& tdoc = c_.T_DOC();
    p.tipoDocHabilitado = tdoc != QLatin1String("1") && tdoc != QLatin1String("2");
    p.tipoDocPrivado = tdoc == QLatin1String("2") || (p.tipoDocHabilitado && d_.TIPODOC() == QLatin1String("2"));

    p.notfed = d_.NOTFED();
    p.numpro = d_.NUMPRO();
    p.notfedBloqueado = d_.TIPODOC() == QLatin1String("2");
    for (int16_t i = 0; i < 2; ++i) p.identificacion[static_cast<size_t>(i)] = d_.IDENTIFICACION(i);
    for (int16_t i = 0; i < 3; ++i) {
        p.refcat[static_cast<size_t>(i)] = d_.REFCAT(i);
        p.recibi[static_cast<size_t>(i)] = d_.RECIBI(i);
    }
    p.catastroBloqueado = c_.T_CAT() == QLatin1String("0");
    p.valordBloqueado = c_.T_VAL() == QLatin1String("0");
    p.exentoHabilitado = vacio(c_.T_EXE());
    p.exento = marcado(d_.EXENTO());
    p.nosujeto = marcado(d_.NOSUJETO());
    p.beneficio = d_.BENEFICIO();
    p.baseiBloqueada = !vacio(d_.NOSUJETO()) || !vacio(d_.EXENTO());
    p.porred = dinero::Porcentaje(d_.PORRED()).Texto();
    p.porredBloqueado = d_.BASEI() == 0;

    p.tipoEnLista = c_.T_TIP() == cConcepto::kTipoElegido;
    if (p.tipoEnLista) {
        p.tipoElegido = IndiceComboIgual(tipos_, TextoTipo(d_.TIPOIMP()));
    } else {
        p.tipoimp = dinero::Porcentaje(d_.TIPOIMP()).Texto();
    }
    p.porbon = dinero::Porcentaje(d_.PORBON()).Texto();
    p.porbonBloqueado = d_.CUOTA() == 0;
    p.conPresentador = d_.CSPR() != 0;
    p.nombrepr = d_.NOMBREPR();
    p.dnipr = d_.DNIPR();
    p.nombresp = d_.NOMBRESP();
    p.dnisp = d_.DNISP();
}

// A rate as the rate list writes it, with a decimal comma as every number the user sees.
QString Declaracion60X::TextoTipo(double tipo) { return TextoLista(vb::Variant(tipo)); }
