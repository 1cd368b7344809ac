/*
 * The working screen of a model 620 declaration. The constructor builds the controls from the
 * table below, takes pointers to those it handles itself, ties the boxes to the model's Cajas and
 * routes each click to the Declaracion620 it owns through Ejecutar. Presentar then copies the
 * model's Pantalla onto the options, check boxes and buttons. Form_Load opens the model and shows
 * it, while Form_Unload gives the menus back and passes on the name the model returns. The
 * presenter, party and print screens are reached only by name.
 */
#include "FrmDeclaracion620.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <utility>

#include "General/Pantallas/MostrarPantalla.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Pantallas/generalControles.h"
#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/cFecha.h"
#include "dinero/Porcentaje.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Boton.h"
#include "ui/CajaFecha.h"
#include "ui/CajaNum.h"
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

// The frame names are the .padre of the entries inside them, so each must match the name the table
// gives that frame.
constexpr const char* kDatos = "FraDatos";
constexpr const char* kMoneda = cajas620::kMoneda;
constexpr const char* kMotor = "FraMotor";
constexpr const char* kAutoL = "FraAutoL";
constexpr const char* kOtros = "FraOtros";
constexpr const char* kBotones = "FraBotones";

// Each screen name serves both to enable its button in Presentar and to open the screen on a
// click, so the two cannot disagree.
const QString kPreSeleccion = QStringLiteral("FrmPreSeleccion");
const QString kImOf = QStringLiteral("FrmImOf");

// Places in twips, those inside a frame relative to it. The form reads top to bottom as the paper
// form does: the act and the vehicle, the self-assessment, presenter and parties, the buttons.
// Each pair of options lies in a frame of its own, so that currency and engine are chosen apart.
// The dotted leaders lie under the captions they lead from (Captions sizes those to their text).
const ui::Control kControles[] = {
    {"FraDatos", Clase::Marco, {120, 60, 10800, 2760}},
    {"lblmodelo", Clase::Etiqueta, {180, 345, 800, 225}, {.caption = Rotulo::MODELO, .tab = 0, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kModelo, Clase::Texto, {1000, 300, 550, 315}, {.tab = 1, .padre = kDatos, .opciones = op::Bloqueado}},
    {"lblfechadt", Clase::Etiqueta, {1800, 345, 1700, 225}, {.caption = 181, .tab = 2, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kFecha, Clase::Fecha, {3500, 300, 1150, 315}, {.tab = 3, .padre = kDatos}},
    {"lblreferencia", Clase::Etiqueta, {4950, 345, 1350, 225}, {.caption = Rotulo::REFERENCIA, .tab = 4, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kReferencia, Clase::Texto, {6300, 300, 1450, 315},
     {.tab = 5, .padre = kDatos, .maxLength = 10, .filtro = Filtro::Caracter}},
    {"lblmoneda", Clase::Etiqueta, {8000, 345, 850, 225}, {.caption = Rotulo::MONEDA, .tab = 6, .padre = kDatos, .opciones = op::UnaLinea}},
    {kMoneda, Clase::Marco, {8850, 255, 1850, 390}, {.tab = 7, .padre = kDatos}},
    {"optmoneda(0)", Clase::Opcion, {0, 60, 900, 270}, {.caption = 101, .tab = 8, .padre = kMoneda}},
    {"optmoneda(1)", Clase::Opcion, {920, 60, 900, 270}, {.caption = 100, .tab = 9, .padre = kMoneda}},
    {"lblmarca", Clase::Etiqueta, {180, 825, 2000, 225}, {.caption = Rotulo::MARCA, .tab = 10, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kMarca, Clase::Texto, {2250, 780, 4450, 315}, {.tab = 11, .padre = kDatos, .maxLength = 30, .filtro = Filtro::Caracter}},
    {"lbltipodoc", Clase::Etiqueta, {7000, 825, 1000, 225}, {.caption = 174, .tab = 12, .padre = kDatos, .opciones = op::UnaLinea}},
    {"FraMotor", Clase::Marco, {8000, 735, 2700, 390}, {.tab = 13, .padre = kDatos}},
    {cajas620::kGasolina, Clase::Opcion, {0, 60, 1300, 270}, {.caption = Rotulo::GASOLINA, .tab = 14, .padre = kMotor}},
    {cajas620::kDiesel, Clase::Opcion, {1350, 60, 1300, 270}, {.caption = Rotulo::DIESEL, .tab = 15, .padre = kMotor}},
    {"lblpotencia", Clase::Etiqueta, {180, 1305, 2000, 225}, {.caption = 179, .tab = 16, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kPotencia, Clase::Numero, {2250, 1260, 900, 315},
     {.tab = 17, .padre = kDatos, .enteros = 3, .decimales = 2, .formato = "##0.00"}},
    {"lblcilindrada", Clase::Etiqueta, {3500, 1305, 1300, 225}, {.caption = 178, .tab = 18, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kCilindrada, Clase::Numero, {4800, 1260, 900, 315}, {.tab = 19, .padre = kDatos, .enteros = 4, .formato = "#,###"}},
    {"lblnbastidor", Clase::Etiqueta, {180, 1785, 2000, 225}, {.caption = Rotulo::BASTIDOR, .tab = 20, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kBastidor, Clase::Texto, {2250, 1740, 3100, 315}, {.tab = 21, .padre = kDatos, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblnmatricula", Clase::Etiqueta, {5700, 1785, 1750, 225}, {.caption = Rotulo::MATRICULA, .tab = 22, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kMatricula, Clase::Texto, {7450, 1740, 1800, 315}, {.tab = 23, .padre = kDatos, .maxLength = 11, .filtro = Filtro::Caracter}},
    {"lblfechamat", Clase::Etiqueta, {180, 2265, 2000, 225}, {.caption = 175, .tab = 24, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajas620::kFechaMat, Clase::Fecha, {2250, 2220, 1150, 315}, {.tab = 25, .padre = kDatos}},

    {"FraAutoL", Clase::Marco, {120, 2880, 10800, 1830}, {.caption = 119}},
    {"lblvalord", Clase::Etiqueta, {180, 405, 2350, 225}, {.caption = 183, .tab = 26, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas620::kPrecio, Clase::Numero, {2750, 360, 1900, 315}, {.tab = 27, .padre = kAutoL, .enteros = 12}},
    {"lblanos", Clase::Etiqueta, {4850, 405, 2450, 225},
     {.caption = 182, .tab = 28, .padre = kAutoL, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajas620::kAnos, Clase::Numero, {7400, 360, 600, 315}, {.tab = 29, .padre = kAutoL, .opciones = op::Bloqueado, .enteros = 3, .formato = "##0"}},
    {"Label5", Clase::Etiqueta, {180, 885, 2500, 225},
     {.caption = 125, .padre = kAutoL, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"lblbasei", Clase::Etiqueta, {180, 885, 2000, 225}, {.caption = 369, .tab = 30, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas620::kBasei, Clase::Numero, {2750, 840, 1900, 315}, {.tab = 32, .padre = kAutoL, .enteros = 12}},
    {cajas620::kExento, Clase::Casilla, {4850, 870, 1700, 270}, {.caption = Rotulo::EXENTO, .tab = 31, .padre = kAutoL}},
    {"Label16", Clase::Etiqueta, {180, 1365, 2500, 225},
     {.caption = 127, .padre = kAutoL, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"lbltotal(1)", Clase::Etiqueta, {180, 1365, 2300, 225}, {.caption = 184, .tab = 33, .padre = kAutoL, .opciones = op::UnaLinea}},
    {cajas620::kTipo, Clase::Numero, {2750, 1320, 700, 315},
     {.tab = 34, .padre = kAutoL, .opciones = op::Bloqueado, .enteros = 3,
      .decimales = Porcentaje::kDecimales, .formato = Porcentaje::kPatron}},
    {"lbltotal(0)", Clase::Etiqueta, {4650, 1365, 2650, 225},
     {.caption = 122, .tab = 35, .padre = kAutoL, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajas620::kTotal, Clase::Numero, {7400, 1320, 1900, 315},
     {.tab = 36, .padre = kAutoL, .opciones = op::Bloqueado | op::Negrita, .enteros = 12}},

    {"FraOtros", Clase::Marco, {120, 4770, 10800, 1260}},
    {"chkConPresentador", Clase::Casilla, {180, 345, 2000, 270}, {.caption = 137, .tab = 37, .padre = kOtros}},
    {"CmdPresentador", Clase::Boton, {2300, 300, 1900, 375}, {.caption = 138, .tab = 38, .padre = kOtros}},
    {cajas620::kDniPresentador, Clase::Texto, {4350, 330, 1300, 315}, {.tab = 39, .padre = kOtros, .opciones = op::Bloqueado}},
    {cajas620::kNombrePresentador, Clase::Texto, {5750, 330, 4850, 315}, {.tab = 40, .padre = kOtros, .opciones = op::Bloqueado}},
    {"CmdTerceros", Clase::Boton, {2300, 750, 1900, 375}, {.caption = 139, .tab = 41, .padre = kOtros}},
    {cajas620::kDniSujeto, Clase::Texto, {4350, 780, 1300, 315}, {.tab = 42, .padre = kOtros, .opciones = op::Bloqueado}},
    {cajas620::kNombreSujeto, Clase::Texto, {5750, 780, 4850, 315}, {.tab = 43, .padre = kOtros, .opciones = op::Bloqueado}},

    {"FraBotones", Clase::Marco, {120, 6090, 10800, 705}},
    {"cmdAceptar", Clase::Boton, {2300, 120, 1545, 495}, {.caption = 6, .tab = 44, .padre = kBotones, .imagen = 1}},
    {"cmdCancelar", Clase::Boton, {4630, 120, 1545, 495}, {.caption = 4, .tab = 45, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"cmdimprimir", Clase::Boton, {6960, 120, 1545, 495}, {.caption = 135, .tab = 46, .padre = kBotones, .imagen = 6}},
};

}  // namespace

FrmDeclaracion620::FrmDeclaracion620() : FormularioDatos(QStringLiteral("FrmDeclaracion620")) {
    // The frames span from 120 to 10920 twips across and end at 6090 + 705 = 6795 down, which fits
    // within this 11040 x 6900.
    Dimensionar(11040, 6900);
    // The places are those of a form drawn in an 8-point font.
    QFont fuente = font();
    fuente.setPointSizeF(8);
    setFont(fuente);
    // The pointers below are found by name among the controls built here, so each Tomar must come
    // after this line and use a name the table holds.
    controles_ = ConstruirControles(*this, kControles);
    const ui::Controles& c = controles_;
    c.Tomar(FraDatos, "FraDatos");
    c.Tomar(txtfechadt, cajas620::kFecha);
    c.Tomar(optmoneda[0], "optmoneda(0)");
    c.Tomar(optmoneda[1], "optmoneda(1)");
    c.Tomar(optmotor[0], "optmotor(0)");
    c.Tomar(optmotor[1], "optmotor(1)");
    c.Tomar(txtfechamat, cajas620::kFechaMat);
    c.Tomar(FraAutoL, "FraAutoL");
    c.Tomar(chkexento, "chkexento");
    c.Tomar(FraOtros, "FraOtros");
    c.Tomar(chkConPresentador, "chkConPresentador");
    c.Tomar(CmdPresentador, "CmdPresentador");
    c.Tomar(CmdTerceros, "CmdTerceros");
    c.Tomar(cmdAceptar, "cmdAceptar");
    c.Tomar(cmdCancelar, "cmdCancelar");
    c.Tomar(cmdimprimir, "cmdimprimir");
    // The option frames and the button row are places, not boxes drawn on the form.
    for (const char* nombre : {kMoneda, kMotor, kBotones}) {
        auto* marco = c.Dar<QGroupBox>(nombre);
        marco->setFlat(true);
        // The selector by object name keeps the rule to this one frame, so no other group box is
        // restyled by it.
        marco->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; margin: 0; padding: 0; }").arg(QLatin1String(nombre)));
    }
    // The captions the leaders start from hide the dots under them.
    for (const char* nombre : {"lblbasei", "lbltotal(1)"}) c.Dar<QLabel>(nombre)->setAutoFillBackground(true);
    // Diesel until a record marks its engine.
    optmotor[1]->setChecked(true);
    setPrimerControl(txtfechadt);
    Conectar();
}

FrmDeclaracion620::~FrmDeclaracion620() = default;

void FrmDeclaracion620::Conectar() {
    // From here on each mapped box reads from and writes to the model's field by name.
    Mapear(controles_, modelo_.Cajas());

    // A click that changes nothing (an option already selected) leaves the amounts alone.
    auto alPulsar = [this](QAbstractButton* boton, std::function<void()> accion) {
        ui::Conectar(boton, &QAbstractButton::clicked, this, [this, accion] { Ejecutar(accion); });
    };
    for (int i = 0; i < 2; ++i) {
        // Index 0 is pesetas among the currencies and gasolina among the engines, and index 1 is
        // diesel.
        const bool pesetas = i == 0, diesel = i == 1;
        alPulsar(optmoneda[i], [this, pesetas] {
            // With pesetas shown, a click on optmoneda(0) finds Pantalla().pesetas equal to true
            // and calls nothing.
            if (modelo_.Pantalla().pesetas != pesetas) modelo_.ElegirMoneda(pesetas);
        });
        alPulsar(optmotor[i], [this, diesel] {
            const Pantalla620& p = modelo_.Pantalla();
            // A click on the engine already marked does nothing. When the record marks neither
            // engine, a click on either option calls ElegirMotor.
            if (!(diesel ? p.diesel : p.gasolina)) modelo_.ElegirMotor(diesel);
        });
    }
    // The clicked signal comes after the box has toggled, so isChecked is the state the user just
    // chose.
    alPulsar(chkexento, [this] { modelo_.MarcarExento(chkexento->isChecked()); });
    alPulsar(chkConPresentador, [this] { modelo_.MarcarConPresentador(chkConPresentador->isChecked()); });

    // Accept and print run through their own methods, which decide from the model's answer whether
    // to close or open another screen.
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    ui::Conectar(cmdimprimir, &QPushButton::clicked, this, [this] { cmdimprimir_Click(); });
    ui::Conectar(CmdPresentador, &QPushButton::clicked, this, [this] { Subpantalla(kPreSeleccion); });
    ui::Conectar(CmdTerceros, &QPushButton::clicked, this, [this] { Subpantalla(modelo_.PantallaTerceros()); });
}

// The date boxes get their mask and format before the model is opened and Presentar first fills
// them.
void FrmDeclaracion620::Form_Load() {
    Anadir_captions();
    // This form turns the menus off on load and back on in Form_Unload.
    DeshabilitarMenus();
    FormatoFechas();
    modelo_.Abrir();
    Presentar();
}

void FrmDeclaracion620::Anadir_captions() {
    setCaption(Texto(98));
    // The two leader captions are narrowed only after Captions has put their text in. They keep
    // their height and their left edge.
    controles_.Captions();
    for (const char* nombre : {"lblbasei", "lbltotal(1)"}) {
        auto* l = controles_.Dar<QLabel>(nombre);
        // With sizeHint's width the filled background ends where the text ends, and the dots of
        // the label beneath show from there on.
        l->resize(l->sizeHint().width(), l->height());
    }
    chkexento->setToolTip(Texto(121));
    cmdCancelar->setToolTip(Texto(60));
    cmdAceptar->setToolTip(Texto(134));
    cmdimprimir->setToolTip(Texto(56));
    chkConPresentador->setToolTip(Texto(137));
}

// Both date boxes take the date order of the language.
void FrmDeclaracion620::FormatoFechas() {
    // The mask follows the empty date of oFecha, with each underscore turned into a digit place.
    // An empty date written "__/__/____" would give the mask "##/##/####".
    const QString mascara = QString(oFecha().FecVacia()).replace(QLatin1Char('_'), QLatin1Char('#'));
    // A mask that opens with four digit places is read year first. Any other mask is read day
    // first.
    const QString formato = mascara.startsWith(QLatin1String("####")) ? QStringLiteral("yyyy/mm/dd") : QStringLiteral("dd/mm/yyyy");
    // The date of the act and the registration date always share one mask and one format.
    for (ui::CajaFecha* caja : {txtfechadt, txtfechamat}) {
        caja->setMascara(mascara);
        caja->setFormato(formato);
    }
}

// The record is what the form shows: whatever the last handler did, every control shows it again
// from the record, never from what the form showed before.
void FrmDeclaracion620::Presentar() {
    modelo_.PresentaDatosDeclaracion();
    const Pantalla620& p = modelo_.Pantalla();
    // Each call sets the currency and integer digits of every amount box anew from monedaFormatos,
    // so a change of currency reaches all of them.
    for (const FormatoCaja& f : Declaracion620::FormatosMoneda(p.monedaFormatos)) {
        auto* caja = controles_.Dar<ui::CajaNum>(f.caja);
        caja->setImporte(f.moneda, f.enteros);
    }
    MostrarCajas();
    optmoneda[p.pesetas ? 0 : 1]->setChecked(true);
    // The currency options can be turned off as a pair, while the chosen one still shows which
    // currency is in use.
    for (QRadioButton* o : optmoneda) o->setEnabled(p.monedaHabilitada);
    // When the record marks neither engine, the option checked before stays as it is.
    if (p.gasolina || p.diesel) optmotor[p.diesel ? 1 : 0]->setChecked(true);
    chkexento->setChecked(p.exento);
    chkConPresentador->setChecked(p.conPresentador);
    // The box is enabled only while it is checked. Once it is cleared here it cannot be checked
    // again from this form.
    chkConPresentador->setEnabled(p.conPresentador);
    // A button leading to a screen that is not part of the program yet stays disabled.
    const ui::Anfitrion& host = ui::Formularios();
    // A button leading to a screen that the host has not registered stays disabled, so its click
    // never opens a missing screen.
    CmdPresentador->setEnabled(host.PantallaRegistrada(kPreSeleccion));
    CmdTerceros->setEnabled(host.PantallaRegistrada(modelo_.PantallaTerceros()));
    cmdimprimir->setEnabled(host.PantallaRegistrada(kImOf));
}

void FrmDeclaracion620::cmdAceptar_Click() {
    bool cerrar = false;
    // The form closes only when Aceptar returns true. Descargar runs after Ejecutar has returned,
    // not inside it.
    Ejecutar([&] { cerrar = modelo_.Aceptar(); });
    if (cerrar) Descargar();
}

void FrmDeclaracion620::cmdimprimir_Click() {
    bool imprimir = false;
    // The print screen opens only when Imprimir returns true.
    Ejecutar([&] { imprimir = modelo_.Imprimir(); });
    if (imprimir) Subpantalla(kImOf);
}

void FrmDeclaracion620::Form_Unload(int16_t&) {
    HabilitarMenus();
    // The model names the screen to show once this one goes, and it is shown only if that name is
    // registered.
    const QString lista = modelo_.Devolver();
    MostrarSiRegistrada(lista);
}
