/*
 * Builds the taxpayer data window from a table of placed controls and ties it to a ModeloConDatos,
 * which holds the record and its rules. The constructor creates the controls and takes pointers to
 * the ones the code handles. It gives the address controls to a VistaDomicilio working on the
 * model's address, binds the other boxes to the model, and wires the two check boxes and the two
 * buttons. On load the model reads the record, the address view fills its lists, and the record is
 * shown. Accepting asks the model whether to close, and unloading may bring the taxpayer list
 * back.
 */
#include "frmConDatos.h"

#include <QCheckBox>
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
#include "ui/Teclas.h"
#include "Rotulos.h"

namespace {

using ui::Alineacion;
using ui::Clase;
using ui::Filtro;
namespace Rotulo = SvrQuelva::Rotulo;
namespace op = ui::op;

// Parent names used by the table's .padre entries; they must equal the names the two frames are
// given in their own entries of kControles.
constexpr const char* kDatos = "fraDatos";
constexpr const char* kBotones = "fraBotones";

// Places in twips, those inside a frame relative to it, in the frame's rows from top to bottom:
// the document, the name, the kind of address, the street, the province with the postal code,
// the municipality, the country and the two counters. The names shown for the street type and
// the codes, and the counters, are shown only, out of the tab order.
const ui::Control kControles[] = {
    {"fraDatos", Clase::Marco, {120, 150, 9225, 4665}},
    {cajasCon::kDniExtranjero, Clase::Casilla, {180, 330, 1935, 255}, {.caption = Rotulo::DNI_EXTRANJERO, .tab = 24, .padre = kDatos}},
    {"lbldnic", Clase::Etiqueta, {2340, 360, 780, 225}, {.caption = Rotulo::DNI, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kDni, Clase::Texto, {3180, 300, 1095, 315}, {.tab = 0, .padre = kDatos, .maxLength = 9, .filtro = Filtro::Caracter}},
    {"lblnombrec", Clase::Etiqueta, {180, 840, 1695, 225}, {.caption = Rotulo::NOMBRE, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kNombre, Clase::Texto, {1980, 780, 5025, 315}, {.tab = 1, .padre = kDatos, .maxLength = 40, .filtro = Filtro::Caracter}},
    {cajasCon::kDomicilioExtranjero, Clase::Casilla, {180, 1260, 2400, 255}, {.caption = Rotulo::DOMICILIO_EXTRANJERO, .tab = 2, .padre = kDatos}},
    {"lblvia", Clase::Etiqueta, {180, 1620, 675, 225}, {.caption = Rotulo::VIA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kDomicilio.via, Clase::Texto, {180, 1845, 375, 315}, {.tab = 3, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"cmdVia", Clase::Boton, {690, 1830, 375, 345}, {.caption = 11, .tab = 4, .padre = kDatos}},
    {cajasCon::kDomicilio.nombreVia, Clase::Texto, {1170, 1845, 1965, 315}, {.tab = 5, .padre = kDatos, .opciones = op::Bloqueado}},
    {"lbldomicilioc", Clase::Etiqueta, {3300, 1620, 780, 225}, {.caption = Rotulo::DOMICILIO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kDomicilioCalle, Clase::Texto, {3300, 1845, 3045, 315}, {.tab = 6, .padre = kDatos, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblnumeroc", Clase::Etiqueta, {6420, 1620, 345, 225}, {.caption = 22, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kNumero, Clase::Numero, {6360, 1845, 675, 315},
     {.tab = 7, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 5, .formato = "#####"}},
    {"lblletrac", Clase::Etiqueta, {7050, 1620, 435, 225}, {.caption = Rotulo::LETRA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kLetra, Clase::Texto, {7050, 1845, 495, 315}, {.tab = 8, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblescalerac", Clase::Etiqueta, {7560, 1620, 345, 225}, {.caption = Rotulo::ESCALERA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kEscalera, Clase::Texto, {7560, 1845, 435, 315}, {.tab = 9, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblpisoc", Clase::Etiqueta, {8010, 1620, 390, 225}, {.caption = Rotulo::PISO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kPiso, Clase::Texto, {8010, 1845, 435, 315}, {.tab = 10, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblmanoc", Clase::Etiqueta, {8460, 1620, 480, 225}, {.caption = Rotulo::MANO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kMano, Clase::Texto, {8460, 1845, 525, 315}, {.tab = 11, .padre = kDatos, .maxLength = 3, .filtro = Filtro::Caracter}},
    {cajasCon::kDomicilio.codprov, Clase::Numero, {180, 2460, 375, 315},
     {.tab = 12, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 2, .formato = "00"}},
    {"cmdProvincia", Clase::Boton, {690, 2430, 1575, 375}, {.caption = 10, .tab = 13, .padre = kDatos}},
    {"lblprovincia", Clase::Etiqueta, {2340, 2520, 1845, 225},
     {.caption = Rotulo::PROVINCIA, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasCon::kDomicilio.nomprov, Clase::Texto, {4290, 2445, 2820, 315},
     {.tab = 14, .padre = kDatos, .opciones = op::Bloqueado, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblcodposc", Clase::Etiqueta, {7185, 2505, 1110, 225},
     {.caption = 25, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasCon::kDomicilio.codpos, Clase::Numero, {8370, 2430, 660, 315},
     {.tab = 15, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 5, .formato = "00000"}},
    {cajasCon::kDomicilio.codmun, Clase::Numero, {180, 3030, 450, 315},
     {.tab = 16, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 3, .formato = "###"}},
    {"cmdMunicipio", Clase::Boton, {690, 3000, 1575, 375}, {.caption = 12, .tab = 17, .padre = kDatos}},
    {"lblmunicipio", Clase::Etiqueta, {2325, 3090, 1890, 225},
     {.caption = Rotulo::MUNICIPIO, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasCon::kDomicilio.nommun, Clase::Texto, {4290, 3015, 2820, 315},
     {.tab = 18, .padre = kDatos, .opciones = op::Bloqueado, .maxLength = 25, .filtro = Filtro::Caracter}},
    {"lblpais", Clase::Etiqueta, {2325, 3660, 1890, 225},
     {.caption = Rotulo::PAIS, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasCon::kDomicilio.pais, Clase::Texto, {4290, 3585, 2820, 315}, {.tab = 19, .padre = kDatos, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblnumsp", Clase::Etiqueta, {180, 4230, 1275, 225}, {.caption = 17, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasCon::kDeclaracionesSujeto, Clase::Numero, {1530, 4155, 975, 315},
     {.tab = 20, .padre = kDatos, .opciones = op::Bloqueado, .enteros = 7, .formato = "#,###,###"}},
    {"lblnumtr", Clase::Etiqueta, {2325, 4230, 1890, 225},
     {.caption = 16, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasCon::kDeclaracionesTransmitente, Clase::Numero, {4290, 4155, 975, 315},
     {.tab = 21, .padre = kDatos, .opciones = op::Bloqueado, .enteros = 7, .formato = "#,###,###"}},
    {"fraBotones", Clase::Marco, {120, 4830, 9225, 705}},
    {cajasCon::kAceptar, Clase::Boton, {2490, 120, 1545, 495}, {.caption = 6, .tab = 22, .padre = kBotones, .imagen = 1}},
    {"cmdCancelar", Clase::Boton, {5250, 120, 1545, 495}, {.caption = 4, .tab = 23, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"lstviac", Clase::Lista, {810, 480, 2085, 1815}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
    // As wide as the longest province name in either language, beside the bar that scrolls the list.
    {"lstcodprovc", Clase::Lista, {810, 1140, 2700, 1755}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
    {"lstcodmunc", Clase::Lista, {810, 1500, 2805, 1965}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
};

}  // namespace

frmConDatos::frmConDatos() : FormularioDatos(QStringLiteral("frmConDatos")) {
    // The window in twips: the button frame ends at 4830 + 705 = 5535 down and the data frame at
    // 120 + 9225 = 9345 across, leaving a margin inside 9420 by 5745.
    Dimensionar(9420, 5745);
    // The places are those of a form drawn in an 8-point font.
    QFont fuente = font();
    // The font is set on the form, and Qt passes the form's font down to its child controls.
    fuente.setPointSizeF(8);
    setFont(fuente);
    // Builds every control of kControles on this form; each Tomar below then fetches, by its table
    // name, one of the controls this class handles into its public pointer.
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(fraDatos, "fraDatos");
    controles_.Tomar(chktipodni, "chktipodni");
    controles_.Tomar(chktipodomi, "chktipodomi");
    controles_.Tomar(cmdVia, "cmdVia");
    controles_.Tomar(cmdProvincia, "cmdProvincia");
    controles_.Tomar(cmdMunicipio, "cmdMunicipio");
    controles_.Tomar(fraBotones, "fraBotones");
    controles_.Tomar(cmdAceptar, cajasCon::kAceptar);
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(lstviac, "lstviac");
    controles_.Tomar(lstcodprovc, "lstcodprovc");
    controles_.Tomar(lstcodmunc, "lstcodmunc");
    // The button frame only groups the two buttons: it is flat, and the style sheet, matched by
    // the object name, removes its border.
    fraBotones->setFlat(true);
    fraBotones->setStyleSheet(QStringLiteral("QGroupBox#fraBotones { border: none; }"));
    // The check boxes have their box right of the caption.
    for (QCheckBox* casilla : {chktipodni, chktipodomi}) casilla->setLayoutDirection(Qt::RightToLeft);

    // The address part is handled by its own view: its controls are picked out of the table, the
    // two frames are added before the view is built from them, and the view works on the model's
    // address.
    ControlesDomicilio c = ControlesDomicilio::DeTabla(controles_, "c");
    c.marcos = {fraDatos, fraBotones};
    domicilio_ = MapearDomicilio(modelo_.Domicilio(), c);

    // Binds the table's boxes to the boxes the model exposes, so that what is typed reaches the
    // model.
    Mapear(controles_, modelo_.Cajas());
    // Only the user's clicks reach the model: the form's own ticking of the boxes is not one.
    ui::Conectar(chktipodni, &QCheckBox::clicked, this,
                 [this](bool marcado) { Ejecutar([&] { modelo_.MarcarDniExtranjero(marcado); }); });
    // QCheckBox::clicked carries the box's state after the click, so marcado is the new state
    // handed to the model.
    ui::Conectar(chktipodomi, &QCheckBox::clicked, this,
                 [this](bool marcado) { Ejecutar([&] { modelo_.MarcarDomicilioExtranjero(marcado); }); });
    // Accept goes through cmdAceptar_Click, which asks the model; Cancel unloads at once without
    // consulting it.
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
}

frmConDatos::~frmConDatos() = default;

// Captions and menus come first; the model loads the record before the address view fills its
// lists, and the record is shown only after both.
void frmConDatos::Form_Load() {
    Anadir_captions();
    // The menus stay disabled while this form is open; Form_Unload enables them again, so the two
    // calls pair up.
    DeshabilitarMenus();
    modelo_.Cargar();
    domicilio_->CargarListas();
    PresentaDatosContribuyente();
}

// Sets the window title and the two buttons' tool tips here; the other controls get theirs through
// controles_.Captions().
void frmConDatos::Anadir_captions() {
    setCaption(Texto(3));
    controles_.Captions();
    cmdAceptar->setToolTip(Texto(7));
    cmdCancelar->setToolTip(Texto(5));
}

bool frmConDatos::ValidarCampos() { return modelo_.ValidarCampos(); }

int16_t frmConDatos::GuardarContribuyente() { return modelo_.GuardarContribuyente(); }

// The whole record into the controls, with the address layout and the list buttons.
void frmConDatos::PresentaDatosContribuyente() {
    chktipodni->setChecked(modelo_.DniExtranjero());
    chktipodomi->setChecked(modelo_.DomicilioExtranjero());
    // The address view presents its own controls first, then the base form's MostrarCajas runs.
    domicilio_->Presentar();
    MostrarCajas();
}

// A refused save may have loaded the stored taxpayer again, at the user's word.
void frmConDatos::cmdAceptar_Click() {
    // cerrar starts false, so the form stays open unless the model's Aceptar ran and answered
    // true; Descargar is called only after Ejecutar has returned.
    bool cerrar = false;
    Ejecutar([&] { cerrar = modelo_.Aceptar(); });
    if (cerrar) Descargar();
}

// The cancel flag is never set, so unloading is never refused here.
void frmConDatos::Form_Unload(int16_t&) {
    HabilitarMenus();
    // Goes back to the taxpayer list only when the model says the form came from it and a screen
    // of that name is registered; otherwise no other screen is shown.
    if (modelo_.VolverALista() && ui::Formularios().PantallaRegistrada(QStringLiteral("FrmConLista")))
        ui::Formularios().MostrarPantalla(QStringLiteral("FrmConLista"));
}
