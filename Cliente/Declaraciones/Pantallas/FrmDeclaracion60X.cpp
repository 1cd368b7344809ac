#include "FrmDeclaracion60X.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "General/Pantallas/MostrarPantalla.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "General/Compartido.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Pantallas/generalControles.h"
#include "General/Recursos.h"
#include "dinero/Porcentaje.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Boton.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
#include "ui/Combo.h"
#include "ui/Guardia.h"
#include "ui/Teclas.h"
#include "Rotulos.h"

namespace {

using dinero::Porcentaje;
using ui::Alineacion;
using ui::Clase;
using ui::Filtro;
namespace Rotulo = SvrQuelva::Rotulo;
namespace op = ui::op;

constexpr const char* kMoneda = cajas60x::kMoneda;
constexpr const char* kTipoDoc = cajas60x::kTipoDoc;
constexpr const char* kAutoL = "FraAutoL";
constexpr const char* kOtros = "FraOtros";
constexpr const char* kBotones = "FraBotones";

// Laid out for a 1024 x 768 screen, read from top to bottom as the paper form: the act (date,
// reference, currency, concept, document, notary, identification, cadastre), the self-assessment,
// the presenter and the parties, the buttons. The labels of the left column share one width, so
// that the boxes line up; the amount boxes share the right column. Places in twips, those inside a
// frame relative to it.
const ui::Control kControles[] = {
    {"lblmodelo", Clase::Etiqueta, {120, 195, 870, 225}, {.caption = Rotulo::MODELO, .opciones = op::UnaLinea}},
    // The model, only shown, stands before the date in the order as on the form: a click on it
    // passes the focus on to the date.
    {cajas60x::kModelo, Clase::Texto, {1020, 150, 600, 315}, {.opciones = op::Bloqueado}},
    {"lblfechadt", Clase::Etiqueta, {1800, 195, 1500, 225}, {.caption = 110, .opciones = op::UnaLinea}},
    {cajas60x::kFecha, Clase::Fecha, {3330, 150, 1200, 315}, {.tab = 0}},
    {"lblreferencia", Clase::Etiqueta, {4710, 195, 1350, 225}, {.caption = Rotulo::REFERENCIA, .opciones = op::UnaLinea}},
    {cajas60x::kReferencia, Clase::Texto, {6090, 150, 1650, 315}, {.tab = 1, .maxLength = 10, .filtro = Filtro::Caracter}},
    // The two option frames stand side by side beside the first two rows, each named by its
    // caption; their labels, which say the same, are not shown.
    {kMoneda, Clase::Marco, {7860, 60, 2820, 870}, {.caption = 99}},
    {"lblmoneda", Clase::Etiqueta, {0, 0, 1200, 225}, {.caption = Rotulo::MONEDA, .padre = kMoneda, .opciones = op::Oculto | op::UnaLinea}},
    {"optmoneda(0)", Clase::Opcion, {180, 390, 1260, 315}, {.caption = 101, .tab = 2, .padre = kMoneda}},
    {"optmoneda(1)", Clase::Opcion, {1500, 390, 1260, 315}, {.caption = 100, .tab = 3, .padre = kMoneda}},
    {"lblconcepto", Clase::Etiqueta, {120, 645, 1200, 225}, {.caption = Rotulo::CONCEPTO, .opciones = op::Oculto | op::UnaLinea}},
    {cajas60x::kCodcon, Clase::Texto, {120, 600, 600, 315}, {.tab = 4, .opciones = op::Oculto, .maxLength = 3}},
    {cajas60x::kConcepto, Clase::Combo, {120, 600, 7620, 330}, {.tab = 5}},
    {kTipoDoc, Clase::Marco, {10800, 60, 2880, 870}, {.caption = Rotulo::TIPO_DOCUMENTO}},
    {"lbltipodoc", Clase::Etiqueta, {0, 0, 1200, 225}, {.caption = 108, .padre = kTipoDoc, .opciones = op::Oculto | op::UnaLinea}},
    {"opttipodoc(0)", Clase::Opcion, {180, 390, 1260, 315}, {.caption = 106, .tab = 6, .padre = kTipoDoc}},
    {"opttipodoc(1)", Clase::Opcion, {1500, 390, 1260, 315}, {.caption = 104, .tab = 7, .padre = kTipoDoc}},
    {"lblnotfed", Clase::Etiqueta, {120, 1125, 1800, 225}, {.caption = Rotulo::NOTARIO, .opciones = op::UnaLinea}},
    {cajas60x::kNotario, Clase::Texto, {1980, 1080, 5100, 315}, {.tab = 8, .maxLength = 40, .filtro = Filtro::Caracter}},
    {"lblnumpro", Clase::Etiqueta, {7260, 1125, 1350, 225}, {.caption = Rotulo::PROTOCOLO, .opciones = op::UnaLinea}},
    {cajas60x::kProtocolo, Clase::Texto, {8640, 1080, 1200, 315}, {.tab = 9, .maxLength = 8, .filtro = Filtro::Caracter}},
    {"lblidentificacion(0)", Clase::Etiqueta, {120, 1590, 1800, 225}, {.opciones = op::UnaLinea}},
    {"lblidentificacion(1)", Clase::Etiqueta, {120, 1815, 1800, 225}, {.opciones = op::UnaLinea}},
    {cajas60x::kIdentificacion[0], Clase::Texto, {1980, 1500, 7860, 315}, {.tab = 10, .maxLength = 50, .filtro = Filtro::Caracter}},
    {cajas60x::kIdentificacion[1], Clase::Texto, {1980, 1860, 7860, 315}, {.tab = 11, .maxLength = 50, .filtro = Filtro::Caracter}},
    {"lblrefcat", Clase::Etiqueta, {120, 2325, 1800, 225}, {.caption = Rotulo::REF_CATASTRAL, .opciones = op::UnaLinea}},
    {cajas60x::kRefcat[0], Clase::Texto, {1980, 2280, 1140, 315}, {.tab = 12, .maxLength = 7, .filtro = Filtro::Caracter}},
    {cajas60x::kRefcat[1], Clase::Texto, {3180, 2280, 1140, 315}, {.tab = 13, .maxLength = 7, .filtro = Filtro::Caracter}},
    {cajas60x::kRefcat[2], Clase::Texto, {4380, 2280, 1140, 315}, {.tab = 14, .maxLength = 7, .filtro = Filtro::Caracter}},
    {"lblrecibi", Clase::Etiqueta, {5580, 2325, 1350, 225}, {.caption = Rotulo::RECIBO_IBI, .opciones = op::UnaLinea}},
    {cajas60x::kRecibi[0], Clase::Texto, {6960, 2280, 1080, 315}, {.tab = 15, .maxLength = 8, .filtro = Filtro::Caracter}},
    {cajas60x::kRecibi[1], Clase::Texto, {8100, 2280, 1080, 315}, {.tab = 16, .maxLength = 8, .filtro = Filtro::Caracter}},
    {cajas60x::kRecibi[2], Clase::Texto, {9240, 2280, 1080, 315}, {.tab = 17, .maxLength = 8, .filtro = Filtro::Caracter}},

    {"FraAutoL", Clase::Marco, {120, 2760, 13560, 3720}, {.caption = 119}},
    {"lblvalord", Clase::Etiqueta, {120, 375, 1800, 225}, {.caption = 123, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kValord, Clase::Numero, {1980, 330, 2100, 315}, {.tab = 18, .padre = kAutoL, .enteros = 12}},
    {cajas60x::kExento, Clase::Casilla, {4320, 345, 1500, 285}, {.caption = Rotulo::EXENTO, .tab = 19, .padre = kAutoL}},
    {cajas60x::kNoSujeto, Clase::Casilla, {5880, 345, 1500, 285}, {.caption = Rotulo::NO_SUJETO, .tab = 20, .padre = kAutoL}},
    {"lblbeneficio(0)", Clase::Etiqueta, {7560, 285, 1620, 225}, {.caption = Rotulo::BENEFICIO, .padre = kAutoL, .opciones = op::UnaLinea}},
    {"lblbeneficio(1)", Clase::Etiqueta, {7560, 495, 1620, 225}, {.caption = Rotulo::BENEFICIO_2, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kBeneficio, Clase::Texto, {9240, 330, 4080, 315}, {.tab = 21, .padre = kAutoL, .maxLength = 30, .filtro = Filtro::Caracter}},
    {"lblbasei", Clase::Etiqueta, {120, 945, 10920, 225}, {.caption = 124, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kBasei, Clase::Numero, {11100, 900, 2220, 315}, {.tab = 22, .padre = kAutoL, .enteros = 12}},
    {"lblimpred", Clase::Etiqueta, {120, 1365, 6780, 225}, {.caption = 126, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kPorred, Clase::Numero, {6960, 1320, 750, 315},
     {.tab = 23, .padre = kAutoL, .enteros = 2, .decimales = Porcentaje::kDecimales, .formato = Porcentaje::kPatron}},
    {"Label7", Clase::Etiqueta, {7800, 1365, 3240, 225}, {.caption = 127, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kImpred, Clase::Numero, {11100, 1320, 2220, 315}, {.padre = kAutoL, .opciones = op::Bloqueado, .enteros = 12}},
    {"lblbasel", Clase::Etiqueta, {120, 1785, 10920, 225}, {.caption = 129, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kBasel, Clase::Numero, {11100, 1740, 2220, 315}, {.padre = kAutoL, .opciones = op::Bloqueado, .enteros = 12}},
    {"lblcuota", Clase::Etiqueta, {120, 2205, 6780, 225}, {.caption = 130, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kTipo, Clase::Combo, {6960, 2160, 1080, 330}, {.tab = 24, .padre = kAutoL, .opciones = op::Oculto}},
    {"txttipoimp", Clase::Numero, {6960, 2160, 750, 315},
     {.padre = kAutoL, .opciones = op::Bloqueado, .enteros = 3,
      .decimales = Porcentaje::kDecimales, .formato = Porcentaje::kPatron}},
    {"Label12", Clase::Etiqueta, {8100, 2205, 2940, 225}, {.caption = 127, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kCuota, Clase::Numero, {11100, 2160, 2220, 315}, {.padre = kAutoL, .opciones = op::Bloqueado, .enteros = 11}},
    {"lblimpbon", Clase::Etiqueta, {120, 2625, 6780, 225}, {.caption = 131, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kPorbon, Clase::Numero, {6960, 2580, 750, 315},
     {.tab = 25, .padre = kAutoL, .enteros = 2, .decimales = Porcentaje::kDecimales, .formato = Porcentaje::kPatron}},
    {"Label15", Clase::Etiqueta, {7800, 2625, 3240, 225}, {.caption = 127, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas60x::kImpbon, Clase::Numero, {11100, 2580, 2220, 315}, {.padre = kAutoL, .opciones = op::Bloqueado, .enteros = 11}},
    {"lbltotal(1)", Clase::Etiqueta, {120, 3165, 4200, 225}, {.caption = 128, .padre = kAutoL, .opciones = op::UnaLinea}},
    {"lbltotal(0)", Clase::Etiqueta, {6000, 3150, 5040, 255},
     {.caption = 122, .padre = kAutoL, .opciones = op::UnaLinea | op::Negrita, .alineacion = Alineacion::Derecha}},
    {cajas60x::kTotal, Clase::Numero, {11100, 3120, 2220, 315}, {.padre = kAutoL, .opciones = op::Bloqueado | op::Negrita, .enteros = 11}},

    {"FraOtros", Clase::Marco, {120, 6600, 13560, 900}},
    {"chkConPresentador", Clase::Casilla, {120, 45, 1980, 285}, {.caption = 137, .tab = 26, .padre = kOtros}},
    {"CmdPresentador", Clase::Boton, {2160, 0, 2100, 375}, {.caption = 138, .tab = 27, .padre = kOtros}},
    {cajas60x::kNombrePresentador, Clase::Texto, {4380, 30, 6060, 315}, {.padre = kOtros, .opciones = op::Bloqueado}},
    {cajas60x::kDniPresentador, Clase::Texto, {10560, 30, 1500, 315}, {.padre = kOtros, .opciones = op::Bloqueado}},
    {"CmdTerceros", Clase::Boton, {2160, 480, 2100, 375}, {.caption = 139, .tab = 28, .padre = kOtros}},
    {cajas60x::kNombreSujeto, Clase::Texto, {4380, 510, 6060, 315}, {.padre = kOtros, .opciones = op::Bloqueado}},
    {cajas60x::kDniSujeto, Clase::Texto, {10560, 510, 1500, 315}, {.padre = kOtros, .opciones = op::Bloqueado}},

    {"FraBotones", Clase::Marco, {120, 7560, 13560, 660}},
    {"cmdAceptar", Clase::Boton, {3480, 60, 1980, 495}, {.caption = 6, .tab = 29, .padre = kBotones, .imagen = 1}},
    {"cmdCancelar", Clase::Boton, {5790, 60, 1980, 495}, {.caption = 4, .tab = 30, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"cmdimprimir", Clase::Boton, {8100, 60, 1980, 495}, {.caption = 135, .tab = 31, .padre = kBotones, .imagen = 6}},
};

// The labels whose caption ends in a dotted leader up to the box it leads to.
constexpr const char* kGuias[] = {"lblbasei", "lblbasel", "Label7", "Label12", "Label15"};

// A leader of dots runs the whole width of its label, up to the box it leads to, whatever the
// length of the text before it in either language.
void AjustarGuia(QLabel& etiqueta) {
    QString texto = etiqueta.text();
    while (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
    const QFontMetrics fm(etiqueta.font());
    const int ancho = etiqueta.contentsRect().width();
    while (fm.horizontalAdvance(texto + QLatin1Char('.')) <= ancho) texto += QLatin1Char('.');
    etiqueta.setText(texto);
}

// Fills a list with the entries unless it holds them already.
void Llenar(ui::Combo& combo, QStringList& actuales, const QStringList& entradas) {
    if (actuales == entradas) return;
    actuales = entradas;
    combo.Clear();
    for (const QString& e : entradas) combo.AddItem(e);
}

// Selects the entry, or none, unless the list shows it already.
void Elegir(ui::Combo& combo, int32_t indice) {
    const QString texto = indice >= 0 ? combo.List(indice) : QString();
    if (combo.ListIndex() != indice || combo.Text() != texto) combo.setListIndex(indice);
}

}  // namespace

FrmDeclaracion60X::FrmDeclaracion60X() : FormularioDatos(QStringLiteral("FrmDeclaracion60X")) {
    Dimensionar(13800, 8340);
    // The places are those of a form drawn in an 8-point font.
    QFont fuente = font();
    fuente.setPointSizeF(8);
    setFont(fuente);
    controles_ = ConstruirControles(*this, kControles);
    TomarControles();
    // The frames of the presenter and the buttons only group their controls.
    for (QGroupBox* marco : {FraOtros, FraBotones}) {
        marco->setFlat(true);
        marco->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    }
    // The concepts are read in columns: their codes line up at the end of each entry.
    QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fija.setPointSizeF(8.25);
    cmbconcepto->setFont(fija);
    // A key typed into either list drops the whole list down, once the key is in the list's text;
    // the text is what the user types, not completed from the entries.
    for (ui::Combo* combo : {cmbconcepto, cmbtipoimp}) {
        combo->setCompleter(nullptr);
        ui::Conectar(combo, &ui::Combo::KeyPress, this, [combo](int16_t&) {
            QTimer::singleShot(0, combo, [combo] {
                if (combo->hasFocus()) DesplegarCombo(*combo);
            });
        });
    }
    setPrimerControl(txtfechadt);
    Conectar();
}

FrmDeclaracion60X::~FrmDeclaracion60X() = default;

void FrmDeclaracion60X::TomarControles() {
    const auto& c = controles_;
    c.Tomar(lblmodelo, "lblmodelo");
    c.Tomar(txtfechadt, cajas60x::kFecha);
    c.Tomar(txtreferencia, cajas60x::kReferencia);
    c.Tomar(FraMoneda, "FraMoneda");
    c.Tomar(optmoneda[0], "optmoneda(0)");
    c.Tomar(optmoneda[1], "optmoneda(1)");
    c.Tomar(cmbconcepto, cajas60x::kConcepto);
    c.Tomar(FraTipoDoc, "FraTipoDoc");
    c.Tomar(opttipodoc[0], "opttipodoc(0)");
    c.Tomar(opttipodoc[1], "opttipodoc(1)");
    c.Tomar(lblidentificacion[0], "lblidentificacion(0)");
    c.Tomar(lblidentificacion[1], "lblidentificacion(1)");
    c.Tomar(FraAutoL, "FraAutoL");
    c.Tomar(chkexento, "chkexento");
    c.Tomar(chknosujeto, "chknosujeto");
    c.Tomar(cmbtipoimp, cajas60x::kTipo);
    c.Tomar(txttipoimp, "txttipoimp");
    c.Tomar(FraOtros, "FraOtros");
    c.Tomar(chkConPresentador, "chkConPresentador");
    c.Tomar(CmdPresentador, "CmdPresentador");
    c.Tomar(CmdTerceros, "CmdTerceros");
    c.Tomar(FraBotones, "FraBotones");
    c.Tomar(cmdAceptar, "cmdAceptar");
    c.Tomar(cmdCancelar, "cmdCancelar");
    c.Tomar(cmdimprimir, "cmdimprimir");
}

void FrmDeclaracion60X::Conectar() {
    Mapear(controles_, modelo_.Cajas());
    // The way back to the date (its box, or the reference on the way with Shift+Tab) is open
    // whatever the list holds, so that a date without concepts can be put right.
    AlSalir(
        cmbconcepto, [this] { return modelo_.TomarTextoConcepto(cmbconcepto->Text()); },
        [this](bool) {
            const QWidget* destino = QApplication::focusWidget();
            modelo_.ComprobarTextoConcepto(cmbconcepto->Text(), destino == txtfechadt || destino == txtreferencia);
        });
    AlSalir(
        cmbtipoimp, [this] { return modelo_.TomarTextoTipo(cmbtipoimp->Text()); },
        [this](bool) { modelo_.ComprobarTextoTipo(cmbtipoimp->Text()); });
    ui::Conectar(cmbconcepto, &ui::Combo::Click, this,
                 [this] { Ejecutar([this] { modelo_.ClickConcepto(cmbconcepto->ListIndex()); }); });
    ui::Conectar(cmbtipoimp, &ui::Combo::Click, this,
                 [this] { Ejecutar([this] { modelo_.ClickTipo(cmbtipoimp->ListIndex()); }); });

    // An option acts when the user changes the choice; a click on the chosen one changes nothing.
    for (size_t k = 0; k < 2; ++k) {
        ui::Conectar(optmoneda[k], &QRadioButton::clicked, this, [this, k] {
            if ((k == 0) != modelo_.Pantalla().pesetas) Ejecutar([this, k] { modelo_.ElegirMoneda(k == 0); });
        });
        ui::Conectar(opttipodoc[k], &QRadioButton::clicked, this, [this, k] {
            if ((k == 1) != modelo_.Pantalla().tipoDocPrivado) Ejecutar([this, k] { modelo_.ElegirTipoDoc(k == 1); });
        });
    }
    const auto alMarcar = [this](QCheckBox* casilla, std::function<void(bool)> accion) {
        ui::Conectar(casilla, &QCheckBox::clicked, this, [this, accion](bool marcado) { Ejecutar([&] { accion(marcado); }); });
    };
    alMarcar(chkexento, [this](bool marcado) { modelo_.MarcarExento(marcado); });
    alMarcar(chknosujeto, [this](bool marcado) { modelo_.MarcarNoSujeto(marcado); });
    alMarcar(chkConPresentador, [this](bool marcado) { modelo_.MarcarConPresentador(marcado); });

    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] {
        bool cerrar = false;
        Ejecutar([&] { cerrar = modelo_.Aceptar(); });
        if (cerrar) Descargar();
    });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    ui::Conectar(cmdimprimir, &QPushButton::clicked, this, [this] {
        bool imprimir = false;
        Ejecutar([&] { imprimir = modelo_.Imprimir(); });
        if (imprimir) Subpantalla(QStringLiteral("FrmImOf"));
    });
    ui::Conectar(CmdPresentador, &QPushButton::clicked, this, [this] { Subpantalla(QStringLiteral("FrmPreSeleccion")); });
    ui::Conectar(CmdTerceros, &QPushButton::clicked, this, [this] { Subpantalla(modelo_.PantallaTerceros()); });
}

void FrmDeclaracion60X::Form_Load() {
    Anadir_captions();
    FormatoFechas();
    modelo_.Abrir();
    Presentar();
}

void FrmDeclaracion60X::Form_Activate() { DeshabilitarMenus(); }

void FrmDeclaracion60X::Anadir_captions() {
    setCaption(Texto(98));
    controles_.Captions();
    // The two lines before the identification name the act of a 60A, the operation otherwise.
    const bool acto = oDecDatos60x().MODELO() == QLatin1String("60A");
    lblidentificacion[0]->setText(Texto(acto ? Rotulo::IDENTIFICACION : 400));
    lblidentificacion[1]->setText(Texto(acto ? Rotulo::IDENTIFICACION_2 : 399));
    for (const char* guia : kGuias) AjustarGuia(*controles_.Dar<QLabel>(guia));
    opttipodoc[0]->setToolTip(Texto(107));
    opttipodoc[1]->setToolTip(Texto(105));
    chknosujeto->setToolTip(Texto(120));
    chkexento->setToolTip(Texto(121));
    chkConPresentador->setToolTip(Texto(137));
    cmdCancelar->setToolTip(Texto(60));
    cmdAceptar->setToolTip(Texto(134));
    cmdimprimir->setToolTip(Texto(56));
}

// The accrual date is typed in the order of the user's language.
void FrmDeclaracion60X::FormatoFechas() {
    const bool castellano = Idioma() == 0;
    txtfechadt->setFormato(castellano ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("yyyy/mm/dd"));
    txtfechadt->setMascara(castellano ? QStringLiteral("##/##/####") : QStringLiteral("####/##/##"));
}

// The record is what the form shows: whatever the last handler did, every control shows it again
// from the record, never from what the form showed before.
void FrmDeclaracion60X::Presentar() {
    modelo_.PresentaDatosDeclaracion();
    const Pantalla60X& p = modelo_.Pantalla();
    if (formatos_ != p.monedaFormatos) {
        formatos_ = p.monedaFormatos;
        for (const FormatoCaja& f : Declaracion60X::FormatosMoneda(formatos_)) {
            auto* caja = controles_.Dar<ui::CajaNum>(f.caja);
            caja->setImporte(f.moneda, f.enteros);
        }
    }
    MostrarCajas();
    optmoneda[p.pesetas ? 0 : 1]->setChecked(true);
    for (QRadioButton* o : optmoneda) o->setEnabled(p.monedaHabilitada);
    MostrarBannerConcepto(p.bannerTUA);
    opttipodoc[p.tipoDocPrivado ? 1 : 0]->setChecked(true);
    FraTipoDoc->setEnabled(p.tipoDocHabilitado);
    chkexento->setEnabled(p.exentoHabilitado);
    chknosujeto->setEnabled(p.exentoHabilitado);
    chkexento->setChecked(p.exento);
    chknosujeto->setChecked(p.nosujeto);
    PresentarListas();
    chkConPresentador->setChecked(p.conPresentador);
    chkConPresentador->setEnabled(p.conPresentador);
    PresentarBotones();
}

void FrmDeclaracion60X::PresentarListas() {
    const Pantalla60X& p = modelo_.Pantalla();
    Llenar(*cmbconcepto, conceptos_, modelo_.Conceptos());
    Elegir(*cmbconcepto, modelo_.ConceptoElegido());
    Llenar(*cmbtipoimp, tipos_, modelo_.TiposImpositivos());
    cmbtipoimp->setVisible(p.tipoEnLista);
    txttipoimp->setVisible(!p.tipoEnLista);
    if (p.tipoEnLista) {
        Elegir(*cmbtipoimp, p.tipoElegido);
    } else {
        PonerTexto(*txttipoimp, p.tipoimp);
    }
}

// The buttons that lead to another screen are enabled once that screen is part of the program.
void FrmDeclaracion60X::PresentarBotones() {
    const ui::Anfitrion& anfitrion = ui::Formularios();
    CmdPresentador->setEnabled(anfitrion.PantallaRegistrada(QStringLiteral("FrmPreSeleccion")));
    CmdTerceros->setEnabled(anfitrion.PantallaRegistrada(modelo_.PantallaTerceros()));
    cmdimprimir->setEnabled(anfitrion.PantallaRegistrada(QStringLiteral("FrmImOf")));
}

void FrmDeclaracion60X::Form_Unload(int16_t&) {
    HabilitarMenus();
    MostrarBannerConcepto(false);
    const QString lista = modelo_.Devolver();
    MostrarSiRegistrada(lista);
}
