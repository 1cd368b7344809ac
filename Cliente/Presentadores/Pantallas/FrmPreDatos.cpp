/*
 * Shows the presenter form over ModeloPreDatos. A table of controls placed in twips is built into
 * widgets, the named ones are bound to members, and the boxes are mapped to the model's rows. The
 * address controls go to a VistaDomicilio that works on the model's ModeloDomicilio. Form_Load
 * disables the menus, loads the model and then the view's lists, and shows the record. Aceptar
 * unloads the form only when the model allows it, and Form_Unload gives the menus back and may
 * show the presenter list again.
 */
#include "FrmPreDatos.h"

#include <QGroupBox>

#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "Domicilio/Pantallas/VistaDomicilio.h"
#include "General/Pantallas/generalControles.h"
#include "General/Recursos.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/Guardia.h"
#include "ui/ListaSeleccion.h"
#include "ui/Twips.h"
#include "Rotulos.h"

namespace {

using ui::Alineacion;
using ui::Clase;
using ui::Filtro;
namespace Rotulo = SvrQuelva::Rotulo;
namespace op = ui::op;

// Names of the two frames, used as the parent of every control placed inside them.
constexpr const char* kDatos = "fraDatos";
constexpr const char* kBotones = "fraBotones";

// Places in twips, those inside a frame relative to it. A few labels and boxes are a little wider
// than the form was first drawn, so that every text fits in either language; the province and
// municipality buttons are narrower to make room for the labels beside them. The street-type and
// province names are shown only, out of the tab order.
const ui::Control kControles[] = {
    {"fraDatos", Clase::Marco, {120, 150, 9165, 4575}},
    {"lbldnip", Clase::Etiqueta, {180, 480, 675, 225}, {.caption = Rotulo::DNI, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kDni, Clase::Texto, {960, 420, 1095, 315}, {.tab = 0, .padre = kDatos, .maxLength = 9, .filtro = Filtro::Caracter}},
    {"lblnombrep", Clase::Etiqueta, {180, 1020, 1695, 225}, {.caption = Rotulo::NOMBRE, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kNombre, Clase::Texto, {1980, 960, 5025, 315}, {.tab = 1, .padre = kDatos, .maxLength = 40, .filtro = Filtro::Caracter}},
    {"lblvia", Clase::Etiqueta, {180, 1530, 675, 225}, {.caption = Rotulo::VIA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kDomicilio.via, Clase::Texto, {180, 1755, 375, 315}, {.tab = 2, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"cmdVia", Clase::Boton, {690, 1740, 375, 345}, {.caption = 11, .tab = 3, .padre = kDatos}},
    {cajasPre::kDomicilio.nombreVia, Clase::Texto, {1170, 1755, 1965, 315}, {.tab = 4, .padre = kDatos, .opciones = op::Bloqueado}},
    {"lbldomicilioc", Clase::Etiqueta, {3300, 1530, 780, 225}, {.caption = Rotulo::DOMICILIO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kDomicilioCalle, Clase::Texto, {3300, 1755, 3045, 315}, {.tab = 5, .padre = kDatos, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblnumeroc", Clase::Etiqueta, {6420, 1530, 345, 225}, {.caption = 22, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kNumero, Clase::Numero, {6360, 1755, 675, 315},
     {.tab = 6, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 5, .formato = "#####"}},
    {"lblletrac", Clase::Etiqueta, {7050, 1530, 435, 225}, {.caption = Rotulo::LETRA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kLetra, Clase::Texto, {7050, 1755, 495, 315}, {.tab = 7, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblescalerac", Clase::Etiqueta, {7560, 1530, 345, 225}, {.caption = Rotulo::ESCALERA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kEscalera, Clase::Texto, {7560, 1755, 435, 315}, {.tab = 8, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblpisoc", Clase::Etiqueta, {8010, 1530, 390, 225}, {.caption = Rotulo::PISO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kPiso, Clase::Texto, {8010, 1755, 435, 315}, {.tab = 9, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblmanoc", Clase::Etiqueta, {8460, 1530, 480, 225}, {.caption = Rotulo::MANO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kMano, Clase::Texto, {8460, 1755, 525, 315}, {.tab = 10, .padre = kDatos, .maxLength = 3, .filtro = Filtro::Caracter}},
    {cajasPre::kDomicilio.codprov, Clase::Numero, {180, 2490, 375, 315},
     {.tab = 11, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 2, .formato = "00"}},
    {"cmdProvincia", Clase::Boton, {690, 2460, 1575, 375}, {.caption = 10, .tab = 12, .padre = kDatos}},
    {"lblprovincia", Clase::Etiqueta, {2340, 2550, 1845, 225},
     {.caption = Rotulo::PROVINCIA, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasPre::kDomicilio.nomprov, Clase::Texto, {4290, 2475, 2820, 315}, {.tab = 13, .padre = kDatos, .opciones = op::Bloqueado}},
    {"lblcodposc", Clase::Etiqueta, {7185, 2535, 1110, 225},
     {.caption = 25, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasPre::kDomicilio.codpos, Clase::Numero, {8370, 2460, 660, 315},
     {.tab = 14, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 5, .formato = "00000"}},
    {cajasPre::kDomicilio.codmun, Clase::Numero, {180, 3180, 450, 315},
     {.tab = 15, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 3, .formato = "###"}},
    {"cmdMunicipio", Clase::Boton, {690, 3150, 1575, 375}, {.caption = 12, .tab = 16, .padre = kDatos}},
    {"lblmunicipio", Clase::Etiqueta, {2325, 3240, 1890, 225},
     {.caption = Rotulo::MUNICIPIO, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasPre::kDomicilio.nommun, Clase::Texto, {4290, 3165, 2805, 315}, {.tab = 17, .padre = kDatos, .maxLength = 25, .filtro = Filtro::Caracter}},
    {"lbltelefonop", Clase::Etiqueta, {180, 3960, 870, 225}, {.caption = 268, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasPre::kTelefono, Clase::Texto, {1080, 3900, 1095, 315}, {.tab = 18, .padre = kDatos, .maxLength = 9, .filtro = Filtro::Digitos}},
    {"fraBotones", Clase::Marco, {120, 4830, 9165, 705}},
    {"cmdAceptar", Clase::Boton, {2490, 120, 1545, 495}, {.caption = 6, .tab = 19, .padre = kBotones, .imagen = 1}},
    {"cmdCancelar", Clase::Boton, {5250, 120, 1545, 495}, {.caption = 4, .tab = 20, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"lstviap", Clase::Lista, {810, 450, 2085, 1785}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
    // As wide as the longest province name in either language, beside the bar that scrolls the list.
    {"lstcodprovp", Clase::Lista, {810, 1260, 2700, 1755}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
    {"lstcodmunp", Clase::Lista, {810, 1890, 2745, 1785}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
};

}  // namespace

FrmPreDatos::FrmPreDatos() : FormularioDatos(QStringLiteral("FrmPreDatos")) {
    // The form's size in twips, 9420 by 5745, the same size that FrmPreLista takes.
    Dimensionar(9420, 5745);
    // The places are those of a form drawn in an 8-point font.
    QFont fuente = font();
    fuente.setPointSizeF(8);
    setFont(fuente);
    // Every control of kControles is made here; each one bound below by name must be in the table,
    // and this binding must come before any member pointer is used.
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(fraDatos, "fraDatos");
    controles_.Tomar(cmdVia, "cmdVia");
    controles_.Tomar(cmdProvincia, "cmdProvincia");
    controles_.Tomar(cmdMunicipio, "cmdMunicipio");
    controles_.Tomar(fraBotones, "fraBotones");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(lstviap, "lstviap");
    controles_.Tomar(lstcodprovp, "lstcodprovp");
    controles_.Tomar(lstcodmunp, "lstcodmunp");
    // The button frame is drawn flat, and a style sheet matched to its object name removes its
    // border.
    fraBotones->setFlat(true);
    fraBotones->setStyleSheet(QStringLiteral("QGroupBox#fraBotones { border: none; }"));

    // The address block's controls are taken from the same table with "p", and both frames are
    // handed over with them.
    ControlesDomicilio c = ControlesDomicilio::DeTabla(controles_, "p");
    c.marcos = {fraDatos, fraBotones};
    // The view stays null until this point; Form_Load and Presentar use it.
    domicilio_ = MapearDomicilio(modelo_.Domicilio(), c);

    // modelo_.Cajas() also returns the address block's rows, so these are mapped again here
    // together with the presenter's own boxes.
    Mapear(controles_, modelo_.Cajas());
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    // Cancel only unloads: nothing is saved, and Form_Unload decides whether the list comes back.
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
}

FrmPreDatos::~FrmPreDatos() = default;

void FrmPreDatos::Form_Load() {
    Anadir_captions();
    // The menus stay disabled while the form is open; Form_Unload enables them again.
    DeshabilitarMenus();
    // The model loads before the view fills its lists, and Presentar comes last, once the record
    // and its names are in place.
    modelo_.Cargar();
    domicilio_->CargarListas();
    Presentar();
}

void FrmPreDatos::Anadir_captions() {
    setCaption(Texto(266));
    // First the table's captions in the current language, then the tooltips the table does not
    // carry.
    controles_.Captions();
    cmdAceptar->setToolTip(Texto(267));
    cmdCancelar->setToolTip(Texto(5));
}

// Only delegates, so a caller may check the shared record through a form that was never loaded.
bool FrmPreDatos::ValidarCampos(bool blnMensajes) { return modelo_.ValidarCampos(blnMensajes); }

// The whole record into the boxes, and the buttons by it.
void FrmPreDatos::Presentar() {
    // The address block first, then every other box from the model.
    domicilio_->Presentar();
    MostrarCajas();
}

// A refused save may have loaded the stored presenter again, at the user's word.
void FrmPreDatos::cmdAceptar_Click() {
    bool cerrar = false;
    // The flag is set inside the call that Ejecutar runs and is read after it returns, so the form
    // unloads outside that call.
    Ejecutar([&] { cerrar = modelo_.Aceptar(); });
    if (cerrar) Descargar();
}

void FrmPreDatos::Form_Unload(int16_t&) {
    HabilitarMenus();
    // VolverALista runs first and marks the list's return even when FrmPreLista is not a
    // registered screen; only a registered one is shown.
    if (modelo_.VolverALista() && ui::Formularios().PantallaRegistrada(QStringLiteral("FrmPreLista")))
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreLista"));
}
