// The 60X entry form without its window: opening, display and closing.
#include "Declaracion60X.h"

#include "Declaraciones/Instancias.h"
#include "Declaraciones/cConcepto.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/cFecha.h"
#include "General/general.h"
#include "Terceros/Instancias.h"
#include "ui/FormatoNumero.h"
#include "ui/Mensajes.h"
#include "vb/Conversion.h"

namespace {

// Pesetas to the euro.
constexpr double kPesetasEuro = 166.386;

const QString kPorcentaje = QStringLiteral("#0.00");
const QString kTipo = QStringLiteral("##0.00");

}  // namespace

Declaracion60X::Declaracion60X() : d_(oDecDatos60x()), c_(oConcepto()) {
    // The boxes as the form is built: an empty date box shows its mask.
    pantalla_.fecha = oFecha().FecVacia();
    pantalla_.monedaFormatos = QStringLiteral("E");
}

QString Declaracion60X::Texto(int id) const { return LoadResString(id + Idioma()); }

void Declaracion60X::Mensaje(int id, int estilo) { ui::MsgBox(Texto(id), estilo, Texto(141)); }

bool Declaracion60X::FechaVacia() const { return pantalla_.fecha == oFecha().FecVacia(); }

// ---- Opening ----

void Declaracion60X::Abrir() {
    InicializarDeclaracion();
    PresentaDatosDeclaracion();
    CargarMoneda();
}

void Declaracion60X::InicializarDeclaracion() {
    if (d_.ENTRADA() != QLatin1String("A")) {
        // Back from a sub-screen: the record in memory is the declaration.
        modificado_ = d_.ENTRADA() != QLatin1String("PI");
        d_.P_SUJ(colSujetosPasivos().NumeroVivos());
        d_.P_TRA(colTransmitentes().NumeroVivos());
        FormatosMoneda();
        CargarTiposImpositivos();
        conceptos_ = d_.CargarListaConceptos();
        // Selected while the date box still shows its mask: the list's Click does nothing.
        conceptoElegido_ = IndiceComboPorInicio(conceptos_, c_.NOMBRE());
        return;
    }
    modificado_ = false;
    d_.CAMBIADOCONCEPTO(false);
    colSujetosPasivos().Nothing();
    colTransmitentes().Nothing();
    const QString& modo = d_.MODO();
    if (modo == QLatin1String("C")) {
        d_.CargarDeclaracion();
        PrepararListas();
        d_.CargarTablasMemoria();
    } else if (modo == QLatin1String("D")) {
        modificado_ = true;
        d_.CAMBIADOCONCEPTO(true);
        d_.CargarDeclaracion();
        if (d_.MONEDA() == QLatin1String("P")) {
            d_.VALORD(Redondear(d_.VALORD() / kPesetasEuro, 2) * 100);
            d_.BASEI(Redondear(d_.BASEI() / kPesetasEuro, 2) * 100);
        }
        d_.MONEDA(QStringLiteral("E"));
        PrepararListas();
        d_.CargarTablasMemoria();
        d_.CSDE(0);
    }
}

// A stored declaration or a copy: the concept version of its date, both lists, its concept.
void Declaracion60X::PrepararListas() {
    FormatosMoneda();
    d_.FECHACON(d_.ObtenerFechaConcepto());
    CargarTiposImpositivos();
    conceptos_ = d_.CargarListaConceptos();
    d_.ObtenerDatosConcepto();
    conceptoElegido_ = IndiceComboPorInicio(conceptos_, c_.NOMBRE());
    AplicarConcepto();
}

void Declaracion60X::CargarMoneda() {
    pantalla_.monedaHabilitada = false;
    pantalla_.pesetas = d_.MONEDA() == QLatin1String("P");
}

// The seven amount boxes take the formats of the record's currency.
void Declaracion60X::FormatosMoneda() {
    pantalla_.monedaFormatos = d_.MONEDA() == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("E");
}

std::vector<FormatoCaja> Declaracion60X::FormatosMoneda(const QString& moneda) {
    const bool p = moneda == QLatin1String("P");
    const int16_t decimales = p ? 0 : 2;
    const QString corto = p ? QStringLiteral("##,###,###,###") : QStringLiteral("##,###,###,##0.00");
    const QString largo = p ? QStringLiteral("###,###,###,###") : QStringLiteral("###,###,###,##0.00");
    return {{"txttotal", decimales, 11, corto},  {"txtcuota", decimales, 11, corto}, {"txtimpbon", decimales, 11, corto},
            {"txtvalord", decimales, 12, largo}, {"txtbasei", decimales, 12, largo}, {"txtimpred", decimales, 12, largo},
            {"txtbasel", decimales, 12, largo}};
}

QString Declaracion60X::PantallaAlCerrar() const {
    const QString& lista = d_.LISTA();
    if (lista == QLatin1String("D")) return QStringLiteral("FrmDecLista");
    if (lista == QLatin1String("C")) return QStringLiteral("FrmConDeclaraciones");
    if (lista == QLatin1String("P")) return QStringLiteral("FrmPreDeclaraciones");
    return QString();
}

QString Declaracion60X::PantallaTerceros() const {
    return d_.P_SUJ() != 0 || d_.P_TRA() != 0 ? QStringLiteral("FrmTerLista") : QStringLiteral("FrmTerDatos");
}

void Declaracion60X::AntesDeSubpantalla() { d_.LISTA(d_.LISTA() + QLatin1Char('T')); }

// ---- Display ----

int16_t Declaracion60X::Decimales() const { return pantalla_.monedaFormatos == QLatin1String("P") ? 0 : 2; }

// An amount as its box shows it with the box's format: empty for 0, euros from cents.
QString Declaracion60X::Importe(double valor, const char* caja) const {
    if (valor == 0) return QString();
    for (const FormatoCaja& f : FormatosMoneda(pantalla_.monedaFormatos)) {
        if (qstrcmp(f.caja, caja) == 0)
            return ui::FormatearNumero(d_.MONEDA() == QLatin1String("P") ? valor : valor / 100, f.formato);
    }
    return QString();
}

void Declaracion60X::PresentaDatosDeclaracion() {
    Pantalla60X& p = pantalla_;
    const auto vacio = [](const QString& t) { return t.trimmed().isEmpty(); };
    const auto marcado = [](const QString& t) { return t == QLatin1String("X"); };

    p.modelo = d_.MODELO();
    p.fecha = oFecha().LongToString(d_.FECHADEV());
    p.referencia = d_.Referencia();
    p.pesetas = d_.MONEDA() == QLatin1String("P");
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
    p.valord = Importe(d_.VALORD(), "txtvalord");
    p.valordBloqueado = c_.T_VAL() == QLatin1String("0");
    p.exentoHabilitado = vacio(c_.T_EXE());
    p.exento = marcado(d_.EXENTO());
    p.nosujeto = marcado(d_.NOSUJETO());
    p.beneficio = d_.BENEFICIO();
    p.basei = Importe(d_.BASEI(), "txtbasei");
    p.baseiBloqueada = !vacio(d_.NOSUJETO()) || !vacio(d_.EXENTO());
    p.porred = ui::FormatearNumero(d_.PORRED(), kPorcentaje);
    p.porredBloqueado = d_.BASEI() == 0;
    p.impred = Importe(d_.IMPRED(), "txtimpred");
    p.basel = Importe(d_.BASEL(), "txtbasel");

    p.tipoEnLista = c_.T_TIP() == cConcepto::kTipoElegido;
    if (p.tipoEnLista) {
        p.tipoElegido = IndiceComboIgual(tipos_, TextoTipo(d_.TIPOIMP()));
    } else {
        p.tipoimp = ui::FormatearNumero(d_.TIPOIMP(), kTipo);
    }
    p.cuota = Importe(d_.CUOTA(), "txtcuota");
    p.porbon = ui::FormatearNumero(d_.PORBON(), kPorcentaje);
    p.porbonBloqueado = d_.CUOTA() == 0;
    p.impbon = Importe(d_.IMPBON(), "txtimpbon");
    p.total = Importe(d_.TOTAL(), "txttotal");
    p.conPresentador = d_.CSPR() != 0;
    p.nombrepr = d_.NOMBREPR();
    p.dnipr = d_.DNIPR();
    p.nombresp = d_.NOMBRESP();
    p.dnisp = d_.DNISP();
}

// A rate as the rate list writes it.
QString Declaracion60X::TextoTipo(double tipo) { return QString::fromStdString(vb::CStr(vb::Variant(tipo))); }
