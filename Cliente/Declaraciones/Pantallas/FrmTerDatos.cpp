/*
 * Shows one party of the declaration on a form built from the kControles table and leaves every
 * rule to modelo_. The constructor creates the controls, binds the named pointers, hands the
 * address block to a VistaDomicilio and maps the other boxes to the model's fields. It then wires
 * the events: a box edit opens Aceptar, the role options and switches call the model, and the
 * buttons run its actions. Form_Load fills the model before Presentar writes it, with
 * bEventosActivos_ off so the Click handlers ignore those writes. Closing asks the model which
 * screen comes next.
 */
#include "FrmTerDatos.h"

#include <memory>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "General/Pantallas/MostrarPantalla.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "Domicilio/Pantallas/VistaDomicilio.h"
#include "General/Pantallas/generalControles.h"
#include "General/Recursos.h"
#include "Terceros/cTerDatos.h"
#include "dinero/Porcentaje.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Boton.h"
#include "ui/CajaNum.h"
#include "ui/Colores.h"
#include "ui/Guardia.h"
#include "ui/ListaSeleccion.h"
#include "ui/Teclas.h"
#include "ui/Twips.h"
#include "Rotulos.h"

namespace {

using dinero::Porcentaje;
using ui::Alineacion;
using ui::Clase;
using ui::Filtro;
namespace Rotulo = SvrQuelva::Rotulo;
namespace op = ui::op;

// Parent names used in the table's .padre fields: the role options are placed relative to the kRol
// frame and the buttons relative to kBotones.
constexpr const char* kDatos = "fraDatos";
constexpr const char* kRol = cajasTer::kClave;
constexpr const char* kBotones = "fraBotones";

// Places in twips, those inside a frame relative to it. The address block stands where the
// presenter's does, under the role, the identity number and the name; the country and the share
// share the last line. The street-type name is shown only, out of the tab order.
const ui::Control kControles[] = {
    {"fraDatos", Clase::Marco, {120, 150, 9165, 4575}},
    {"lblclavest", Clase::Etiqueta, {180, 300, 1935, 225}, {.caption = Rotulo::CLAVE_INTERVINIENTE, .padre = kDatos, .opciones = op::UnaLinea}},
    {kRol, Clase::Marco, {2160, 195, 3660, 420}, {.padre = kDatos}},
    {"optclavest0", Clase::Opcion, {60, 60, 1860, 300}, {.caption = 306, .tab = 0, .padre = kRol}},
    {"optclavest1", Clase::Opcion, {1980, 60, 1620, 300}, {.caption = 307, .tab = 1, .padre = kRol}},
    {cajasTer::kDniExtranjero, Clase::Casilla, {5940, 255, 2400, 300}, {.caption = Rotulo::DNI_EXTRANJERO, .tab = 2, .padre = kDatos}},
    {"lbldnic", Clase::Etiqueta, {180, 780, 675, 225}, {.caption = Rotulo::DNI, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kDni, Clase::Texto, {960, 720, 1095, 315}, {.tab = 3, .padre = kDatos, .maxLength = 9, .filtro = Filtro::Caracter}},
    {"lblnombrec", Clase::Etiqueta, {2220, 780, 1695, 225}, {.caption = Rotulo::NOMBRE, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kNombre, Clase::Texto, {3960, 720, 5025, 315}, {.tab = 4, .padre = kDatos, .maxLength = 40, .filtro = Filtro::Caracter}},
    {cajasTer::kDomicilioExtranjero, Clase::Casilla, {180, 1155, 2700, 300}, {.caption = Rotulo::DOMICILIO_EXTRANJERO, .tab = 5, .padre = kDatos}},
    {"lblvia", Clase::Etiqueta, {180, 1530, 675, 225}, {.caption = Rotulo::VIA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kDomicilio.via, Clase::Texto, {180, 1755, 375, 315}, {.tab = 6, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"cmdVia", Clase::Boton, {690, 1740, 375, 345}, {.caption = 11, .tab = 7, .padre = kDatos}},
    {cajasTer::kDomicilio.nombreVia, Clase::Texto, {1170, 1755, 1965, 315}, {.tab = 8, .padre = kDatos, .opciones = op::Bloqueado}},
    {"lbldomicilioc", Clase::Etiqueta, {3300, 1530, 780, 225}, {.caption = Rotulo::DOMICILIO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kDomicilioCalle, Clase::Texto, {3300, 1755, 3045, 315}, {.tab = 9, .padre = kDatos, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblnumeroc", Clase::Etiqueta, {6420, 1530, 345, 225}, {.caption = 22, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kNumero, Clase::Numero, {6360, 1755, 675, 315}, {.tab = 10, .padre = kDatos, .enteros = 5, .formato = "#####"}},
    {"lblletrac", Clase::Etiqueta, {7050, 1530, 435, 225}, {.caption = Rotulo::LETRA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kLetra, Clase::Texto, {7050, 1755, 495, 315}, {.tab = 11, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblescalerac", Clase::Etiqueta, {7560, 1530, 345, 225}, {.caption = Rotulo::ESCALERA, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kEscalera, Clase::Texto, {7560, 1755, 435, 315}, {.tab = 12, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblpisoc", Clase::Etiqueta, {8010, 1530, 390, 225}, {.caption = Rotulo::PISO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kPiso, Clase::Texto, {8010, 1755, 435, 315}, {.tab = 13, .padre = kDatos, .maxLength = 2, .filtro = Filtro::Caracter}},
    {"lblmanoc", Clase::Etiqueta, {8460, 1530, 480, 225}, {.caption = Rotulo::MANO, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kMano, Clase::Texto, {8460, 1755, 525, 315}, {.tab = 14, .padre = kDatos, .maxLength = 3, .filtro = Filtro::Caracter}},
    {cajasTer::kDomicilio.codprov, Clase::Numero, {180, 2490, 375, 315},
     {.tab = 15, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 2, .formato = "00"}},
    {"cmdProvincia", Clase::Boton, {690, 2460, 1575, 375}, {.caption = 10, .tab = 16, .padre = kDatos}},
    {"lblprovincia", Clase::Etiqueta, {2340, 2550, 1845, 225},
     {.caption = Rotulo::PROVINCIA, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasTer::kDomicilio.nomprov, Clase::Texto, {4290, 2475, 2820, 315}, {.tab = 17, .padre = kDatos, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblcodposc", Clase::Etiqueta, {7185, 2535, 1110, 225},
     {.caption = 25, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasTer::kDomicilio.codpos, Clase::Numero, {8370, 2460, 660, 315},
     {.tab = 18, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 5, .formato = "00000"}},
    {cajasTer::kDomicilio.codmun, Clase::Numero, {180, 3180, 450, 315},
     {.tab = 19, .padre = kDatos, .filtro = Filtro::Digitos, .enteros = 3, .formato = "###"}},
    {"cmdMunicipio", Clase::Boton, {690, 3150, 1575, 375}, {.caption = 12, .tab = 20, .padre = kDatos}},
    {"lblmunicipio", Clase::Etiqueta, {2325, 3240, 1890, 225},
     {.caption = Rotulo::MUNICIPIO, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasTer::kDomicilio.nommun, Clase::Texto, {4290, 3165, 2805, 315}, {.tab = 21, .padre = kDatos, .maxLength = 25, .filtro = Filtro::Caracter}},
    {"lblpais", Clase::Etiqueta, {180, 3960, 600, 225}, {.caption = Rotulo::PAIS, .padre = kDatos, .opciones = op::UnaLinea}},
    {cajasTer::kDomicilio.pais, Clase::Texto, {840, 3900, 2820, 315}, {.tab = 22, .padre = kDatos, .maxLength = 20, .filtro = Filtro::Caracter}},
    {"lblpparti", Clase::Etiqueta, {4290, 3960, 2400, 225},
     {.caption = 309, .padre = kDatos, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {cajasTer::kPorcentaje, Clase::Numero, {6795, 3900, 900, 315},
     {.tab = 23, .padre = kDatos, .enteros = 3, .decimales = Porcentaje::kDecimales, .formato = Porcentaje::kPatron}},
    {"fraBotones", Clase::Marco, {120, 4830, 9165, 705}},
    {cajasTer::kAceptar, Clase::Boton, {90, 120, 1800, 495}, {.caption = 6, .tab = 24, .padre = kBotones, .imagen = 1}},
    {"cmdCancelar", Clase::Boton, {2490, 120, 1800, 495}, {.caption = 4, .tab = 25, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"cmdSiguiente", Clase::Boton, {4950, 120, 1800, 495}, {.caption = 301, .tab = 26, .padre = kBotones, .imagen = 3}},
    {"cmdContribuyentes", Clase::Boton, {7320, 120, 1800, 495}, {.caption = 303, .tab = 27, .padre = kBotones, .imagen = 8}},
    {"lstvia", Clase::Lista, {810, 690, 2085, 1815}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
    // As wide as the longest province name in either language, beside the bar that scrolls the list.
    {"lstcodprov", Clase::Lista, {810, 1350, 2700, 1755}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
    {"lstcodmun", Clase::Lista, {810, 1710, 2805, 1965}, {.opciones = op::Oculto, .filtro = Filtro::Caracter}},
};

// Left edges of the buttons inside their frame: four in a row while a party is being added,
// Aceptar and Cancelar centred otherwise.
constexpr int kAceptarEntrada = 90, kCancelarEntrada = 2490;
// When only viewing, Aceptar takes the place Cancelar has during entry (2490) and Cancelar takes
// the place of Siguiente (4950), so the pair sits mid-row.
constexpr int kAceptarConsulta = 2490, kCancelarConsulta = 4950;

}  // namespace

FrmTerDatos::FrmTerDatos() : FormularioDatos(QStringLiteral("FrmTerDatos")) {
    // Twips, the same unit as the table: the button frame ends at 4830 + 705 = 5535, inside the
    // 5745 height.
    Dimensionar(9420, 5745);
    // The places are those of a form drawn in an 8-point font.
    QFont fuente = font();
    fuente.setPointSizeF(8);
    setFont(fuente);
    controles_ = ConstruirControles(*this, kControles);
    // Each Tomar looks a control up by the name it has in kControles, so a renamed table entry has
    // to be renamed here too.
    controles_.Tomar(fraDatos, "fraDatos");
    controles_.Tomar(optclavest0, "optclavest0");
    controles_.Tomar(optclavest1, "optclavest1");
    controles_.Tomar(chktipodni, cajasTer::kDniExtranjero);
    controles_.Tomar(chktipodomi, cajasTer::kDomicilioExtranjero);
    controles_.Tomar(cmdVia, "cmdVia");
    controles_.Tomar(cmdProvincia, "cmdProvincia");
    controles_.Tomar(cmdMunicipio, "cmdMunicipio");
    controles_.Tomar(txtpparti, cajasTer::kPorcentaje);
    controles_.Tomar(fraBotones, "fraBotones");
    controles_.Tomar(cmdAceptar, cajasTer::kAceptar);
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(cmdSiguiente, "cmdSiguiente");
    controles_.Tomar(cmdContribuyentes, "cmdContribuyentes");
    controles_.Tomar(lstvia, "lstvia");
    controles_.Tomar(lstcodprov, "lstcodprov");
    controles_.Tomar(lstcodmun, "lstcodmun");
    // The kRol frame and the button frame only group controls. The stylesheet selects each one by
    // its object name, so removing the border does not reach other group boxes such as fraDatos.
    for (QGroupBox* sinBorde : {fraBotones, controles_.Dar<QGroupBox>(kRol)}) {
        sinBorde->setFlat(true);
        sinBorde->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; }").arg(sinBorde->objectName()));
    }

    // The address view gets its controls from the table plus both frames and is bound to the
    // model's address, which Presentar later writes through domicilio_.
    ControlesDomicilio c = ControlesDomicilio::DeTabla(controles_, "");
    c.marcos = {fraDatos, fraBotones};
    // domicilio_ is the view MapearDomicilio returns; Form_Load and Presentar call through it, so
    // it must be set before either runs.
    domicilio_ = MapearDomicilio(modelo_.Domicilio(), c);

    // Ties the table's boxes to modelo_.Cajas(); the share box also gets its own leave handlers
    // just below.
    Mapear(controles_, modelo_.Cajas());
    // The share reaches the record however the box is left; the check, and the move on to
    // Aceptar after a new share, only when the user stays on the form.
    AlSalir(
        txtpparti, [this] { return modelo_.TomarPorcentaje(txtpparti->ValorEnUnidades()); },
        [this](bool tomado) { modelo_.ComprobarPorcentaje(tomado); });
    // Aceptar opens as soon as the user edits a box, so that a click on it right after typing
    // finds it open.
    for (auto* caja : findChildren<ui::CajaTexto*>()) {
        // Only the first change counts: once the model is modified, later keystrokes return at
        // once, so Editar and the button refresh run once per editing spell.
        ui::Conectar(caja, &ui::CajaTexto::Change, this, [this] {
            if (modelo_.Modificado()) return;
            modelo_.Editar();
            PresentaBotones();
        });
    }
    // The handlers react to clicks only, since setChecked in PresentarRol emits no clicked signal,
    // and bEventosActivos_ guards the rest. The transferor option passes true to ElegirRol.
    for (QRadioButton* opcion : {optclavest0, optclavest1}) {
        ui::Conectar(opcion, &QRadioButton::clicked, this, [this, opcion] {
            if (bEventosActivos_) Ejecutar([&] { modelo_.ElegirRol(opcion == optclavest1); });
        });
    }
    // marcado is the box's new checked state as Qt reports it with the click.
    ui::Conectar(chktipodni, &QCheckBox::clicked, this, [this](bool marcado) {
        if (bEventosActivos_) Ejecutar([&] { modelo_.MarcarDniExtranjero(marcado); });
    });
    ui::Conectar(chktipodomi, &QCheckBox::clicked, this, [this](bool marcado) {
        if (bEventosActivos_) Ejecutar([&] { modelo_.MarcarDomicilioExtranjero(marcado); });
    });
    // Cancelar only unloads the form; Form_Unload then asks the model where to go.
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    ui::Conectar(cmdSiguiente, &QPushButton::clicked, this, [this] { cmdSiguiente_Click(); });
    ui::Conectar(cmdContribuyentes, &QPushButton::clicked, this, [this] { cmdContribuyentes_Click(); });
}

FrmTerDatos::~FrmTerDatos() = default;

// Presentar reads the loaded record, so Cargar must come before it. The menus disabled here are
// enabled again in Form_Unload.
void FrmTerDatos::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    modelo_.Cargar();
    domicilio_->CargarListas();
    Presentar();
}

// Sets the title and every caption the table names, then the tooltips of Siguiente, Contribuyentes
// and Aceptar.
void FrmTerDatos::Anadir_captions() {
    setCaption(Texto(300));
    controles_.Captions();
    cmdSiguiente->setToolTip(Texto(302));
    cmdContribuyentes->setToolTip(Texto(304));
    cmdAceptar->setToolTip(Texto(305));
}

// The whole record into the controls, which of them can be used, and the buttons by it.
void FrmTerDatos::Presentar() {
    // Off while writing: the role and switch handlers check this flag, so the values set here
    // never reach the model.
    bEventosActivos_ = false;
    const bool nuevo = modelo_.Nuevo();
    // Role and foreign identity number are fixed once a party exists; only a new party may change
    // them, while the foreign-address switch stays usable.
    optclavest0->setEnabled(nuevo);
    optclavest1->setEnabled(nuevo);
    chktipodni->setEnabled(nuevo);
    PresentarRol();
    chktipodni->setChecked(modelo_.DniExtranjero());
    chktipodomi->setChecked(modelo_.Domicilio().Extranjero());
    domicilio_->Presentar();
    MostrarCajas();
    PresentaBotones();
    bEventosActivos_ = true;
}

// The two roles are one tab stop, as every group of options: Tab reaches the role the party has,
// where the arrow keys move the check. A role set here (a new party after Siguiente is a subject
// liable again) takes the tab stop and, when the focus is on the other role, the focus too.
void FrmTerDatos::PresentarRol() {
    // Exactly one option is checked and reachable by Tab; the other takes focus only by click.
    // Example: a transferor checks optclavest1, which gets StrongFocus, and optclavest0 drops to
    // ClickFocus.
    QRadioButton* marcado = modelo_.Transmitente() ? optclavest1 : optclavest0;
    QRadioButton* otro = marcado == optclavest0 ? optclavest1 : optclavest0;
    marcado->setChecked(true);
    marcado->setFocusPolicy(Qt::StrongFocus);
    otro->setFocusPolicy(Qt::ClickFocus);
    // Moves the focus only if it sat on the option just unchecked, so focus elsewhere is left
    // alone.
    if (otro->hasFocus()) marcado->setFocus(Qt::OtherFocusReason);
}

void FrmTerDatos::PresentaBotones() {
    // Every visibility, enabled state and placing comes from this one snapshot of the model;
    // nothing here decides on its own.
    const ModeloTerDatos::Botones b = modelo_.EstadoBotones();
    cmdSiguiente->setVisible(b.siguienteVisible);
    cmdSiguiente->setEnabled(b.siguienteHabilitado);
    cmdContribuyentes->setVisible(b.contribuyentesVisible);
    cmdContribuyentes->setEnabled(b.contribuyentesHabilitado);
    cmdAceptar->setEnabled(b.aceptarHabilitado);
    // The atras flag swaps the Cancelar caption and tooltip between two resource pairs.
    cmdCancelar->setText(Texto(b.atras ? 59 : 4));
    cmdCancelar->setToolTip(Texto(b.atras ? 60 : 5));
    // Example: during entry Aceptar goes to 90 and Cancelar to 2490 twips; when viewing they go to
    // 2490 and 4950. Only x changes, converted to pixels, and y stays as it is.
    const int aceptar = b.colocacionEntrada ? kAceptarEntrada : kAceptarConsulta;
    const int cancelar = b.colocacionEntrada ? kCancelarEntrada : kCancelarConsulta;
    cmdAceptar->move(ui::APixeles(aceptar), cmdAceptar->y());
    cmdCancelar->move(ui::APixeles(cancelar), cmdCancelar->y());
}

// cerrar stays false unless the model's Aceptar runs and returns true, so a refused save keeps the
// form open.
void FrmTerDatos::cmdAceptar_Click() {
    bool cerrar = false;
    Ejecutar([&] { cerrar = modelo_.Aceptar(); });
    if (cerrar) Descargar();
}

void FrmTerDatos::cmdSiguiente_Click() {
    // Runs through Ejecutar as the other model actions do, and does not unload the form.
    Ejecutar([this] { modelo_.Siguiente(); });
}

void FrmTerDatos::cmdContribuyentes_Click() {
    // Not wrapped in Ejecutar: the form unloads right after, whatever the model did.
    modelo_.Contribuyentes();
    Descargar();
}

void FrmTerDatos::Form_Unload(int16_t&) {
    // Menus come back on, matching DeshabilitarMenus in Form_Load. The model's Cerrar names the
    // screen to show next, which is handed to MostrarSiRegistrada.
    HabilitarMenus();
    const QString siguiente = modelo_.Cerrar();
    MostrarSiRegistrada(siguiente);
}
