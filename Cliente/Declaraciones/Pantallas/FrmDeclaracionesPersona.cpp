/*
 * Builds the two screens that list one person's declarations from control tables: a heading of
 * each screen's own, then the shared search block, grid and labels of kLista, then a row of
 * buttons. The base constructor builds and styles the controls, adds an extra enabling test to
 * four list buttons, then creates the PiezaLista and, on top of it, the AccionesDeclaracion that
 * every button click calls. Form_Load sets the captions and opens the list, whose controller calls
 * InicializarLista and, before each presentation, the subclass's PresentarCabecera. Each subclass
 * supplies its table, its state object, its list and the four hooks that read or write that state.
 */
#include "FrmDeclaracionesPersona.h"

#include <QGroupBox>
#include <QLabel>
#include <vector>

#include "General/Pantallas/MostrarPantalla.h"
#include "AccionesDeclaracion.h"
#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Contribuyentes/cConLista.h"
#include "Declaraciones/ListasDeclaraciones.h"
#include "General/Compartido.h"
#include "General/Imagenes.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/generalControles.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreDeclaraciones.h"
#include "Presentadores/cPreLista.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Boton.h"
#include "ui/Colores.h"
#include "ui/Guardia.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"
#include "vb/Conversion.h"

namespace {

using ui::Clase;
namespace op = ui::op;

// Names of the three frames and the grid, used both as parent names inside the tables and to fetch
// the controls back in the constructor.
constexpr const char* kCabecera = "fraCabecera";
constexpr const char* kBusqueda = "fraBusqueda";
constexpr const char* kBotones = "fraBotones";
constexpr const char* kRejilla = "flxDeclaraciones";
// Left offset, in twips, of the model chooser from the screen's left edge; cmdNuevo_Click adds it
// to the screen's position.
constexpr int kSelectorX = 3400;

// What both screens have between their heading and their bottom row: the search buttons, the
// arrows, the labels, the grid and the search box. Both help labels stand where the taxpayer's
// does, so that a help text on two lines stays above the grid.
const ui::Control kLista[] = {
    {"fraBusqueda", Clase::Marco, {7500, 810, 1815, 525}},
    {"cmdBuscar", Clase::Boton, {0, 30, 900, 480}, {.caption = 49, .tab = 1, .padre = kBusqueda}},
    {"cmdTodos", Clase::Boton, {900, 30, 900, 480}, {.caption = 50, .tab = 2, .padre = kBusqueda}},
    {"lblayuda", Clase::Etiqueta, {180, 870, 5610, 225}, {.opciones = op::UnaLinea}},
    {kRejilla, Clase::Rejilla, {90, 1350, 9255, 3465}, {.tab = 0}},
    {ControladorLista::kCajaBusqueda, Clase::Texto, {480, 2490, 2715, 315}, {.tab = 3, .opciones = op::Oculto, .filtro = ui::Filtro::Caracter}},
    {"picasc", Clase::Imagen, {2400, 840, 210, 180}, {.opciones = op::Oculto}},
    {"picdesc", Clase::Imagen, {2670, 840, 210, 180}, {.opciones = op::Oculto}},
    {"lblResultado", Clase::Etiqueta, {180, 4815, 9100, 225}, {.opciones = op::UnaLinea}},
};

// Every bottom-row button sits at top 60 with height 495 inside fraBotones; only its left, width,
// caption id, tab order, picture and options vary.
ui::Control Boton(const char* nombre, int left, int ancho, int caption, int tab, int imagen, uint32_t opciones = 0) {
    return {nombre, Clase::Boton, {left, 60, ancho, 495},
            {.caption = caption, .tab = tab, .padre = kBotones, .opciones = opciones, .imagen = imagen}};
}

// The table's order is heading, then kLista, then buttons, so each frame comes before the controls
// that name it as parent.
std::vector<ui::Control> Tabla(std::initializer_list<ui::Control> cabecera, std::initializer_list<ui::Control> botones) {
    std::vector<ui::Control> t(cabecera);
    t.insert(t.end(), std::begin(kLista), std::end(kLista));
    t.insert(t.end(), botones);
    return t;
}

// Built once, on the first call, as a function-local static, so the span that Persona keeps over
// it stays valid until the program ends. The buttons are spaced 165 twips apart: 60 + 1350 + 165 =
// 1575, and after the wider Eliminar, 6120 + 1500 + 165 = 7785.
const std::vector<ui::Control>& Contribuyente() {
    static const std::vector<ui::Control> t = Tabla(
        {
            {"fraCabecera", Clase::Marco, {90, -30, 9195, 795}},
            {"Image1", Clase::Imagen, {150, 210, 480, 480}, {.padre = kCabecera}},
            {"lblContribuyente", Clase::Etiqueta, {780, 180, 1380, 240}, {.caption = 46, .padre = kCabecera, .opciones = op::UnaLinea}},
            {"lbldcontribuyente", Clase::Etiqueta, {2190, 180, 5025, 240}, {.padre = kCabecera, .opciones = op::UnaLinea}},
            {"lbldni", Clase::Etiqueta, {7380, 180, 480, 240}, {.caption = 47, .padre = kCabecera, .opciones = op::UnaLinea}},
            {"lblddni", Clase::Etiqueta, {7890, 180, 1200, 240}, {.padre = kCabecera, .opciones = op::UnaLinea}},
            {"lblSujPasivos", Clase::Etiqueta, {780, 480, 2900, 240}, {.caption = 45, .padre = kCabecera, .opciones = op::UnaLinea}},
            {"lblnumsp", Clase::Etiqueta, {3780, 480, 900, 240}, {.padre = kCabecera, .opciones = op::UnaLinea}},
            {"lblTransmitentes", Clase::Etiqueta, {5340, 480, 2700, 240}, {.caption = 44, .padre = kCabecera, .opciones = op::UnaLinea}},
            {"lblnumtr", Clase::Etiqueta, {8130, 480, 900, 240}, {.padre = kCabecera, .opciones = op::UnaLinea}},
        },
        {
            {"fraBotones", Clase::Marco, {120, 5250, 9195, 615}},
            // Eliminar is wider, so that "Deuseztatu" and its picture stand clear of its edges.
            Boton("cmdAceptar", 60, 1350, 57, 4, 2),
            Boton("cmdCancelar", 1575, 1350, 59, 5, 0, op::Cancelar),
            Boton("cmdNuevo", 3090, 1350, 53, 6, 3),
            Boton("cmdCopiarDeclaracion", 4605, 1350, 51, 7, 4),
            Boton("cmdEliminar", 6120, 1500, 61, 8, 5),
            Boton("cmdImprimir", 7785, 1350, 55, 9, 6),
        });
    return t;
}

// Same layout as the taxpayer's, but with narrower buttons and a 255-twip gap: 135 + 1200 + 255 =
// 1590, and 5955 + 1500 + 255 = 7710 for Imprimir.
const std::vector<ui::Control>& Presentador() {
    static const std::vector<ui::Control> t = Tabla(
        {
            {"fraCabecera", Clase::Marco, {120, -30, 9195, 795}},
            {"Image1", Clase::Imagen, {150, 210, 480, 480}, {.padre = kCabecera}},
            {"lblPresentador", Clase::Etiqueta, {780, 180, 1380, 240}, {.caption = 274, .padre = kCabecera, .opciones = op::UnaLinea}},
            {"lbldpresentador", Clase::Etiqueta, {2190, 180, 6900, 240}, {.padre = kCabecera, .opciones = op::UnaLinea}},
            {"lbldni", Clase::Etiqueta, {780, 480, 480, 240}, {.caption = 47, .padre = kCabecera, .opciones = op::UnaLinea}},
            {"lblddni", Clase::Etiqueta, {1290, 480, 1200, 240}, {.padre = kCabecera, .opciones = op::UnaLinea}},
            {"lblNumdecla", Clase::Etiqueta, {3060, 480, 2900, 240}, {.caption = 275, .padre = kCabecera, .opciones = op::UnaLinea}},
            {"lbldnumdecla", Clase::Etiqueta, {6030, 480, 900, 240}, {.padre = kCabecera, .opciones = op::UnaLinea}},
        },
        {
            {"fraBotones", Clase::Marco, {120, 5370, 9195, 615}},
            // Eliminar and Imprimir are wider, so that "Deuseztatu" and "Inprimatu" with their
            // pictures stand clear of their edges.
            Boton("cmdAceptar", 135, 1200, 57, 4, 2),
            Boton("cmdCancelar", 1590, 1200, 59, 5, 0, op::Cancelar),
            Boton("cmdNuevo", 3045, 1200, 53, 6, 3),
            Boton("cmdCopiarDeclaracion", 4500, 1200, 51, 7, 4),
            Boton("cmdEliminar", 5955, 1500, 61, 8, 5),
            Boton("cmdImprimir", 7710, 1350, 135, 9, 6),
        });
    return t;
}

// The heading's texts in Arial 9, its values in the highlight colour; a click on the heading
// goes nowhere.
void EstiloCabecera(QGroupBox& cabecera) {
    MarcoSinBorde(cabecera);
    // Mouse events pass through the heading frame and its labels to whatever lies beneath.
    cabecera.setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(9);
    // Each QLabel under the heading gets Arial 9, the picture label included; the highlight colour
    // depends only on the name prefix.
    for (QLabel* l : cabecera.findChildren<QLabel*>()) {
        l->setFont(letra);
        if (!l->objectName().startsWith(QLatin1String("lbld")) && !l->objectName().startsWith(QLatin1String("lblnum")))
            continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, ui::AColor(ui::SistemaResaltado));
        l->setPalette(p);
    }
}

// A counter arrives as a variant and is shown as TextoCampo formats it.
QString Numero(const vb::Variant& v) { return TextoCampo(v); }

}  // namespace

FrmDeclaracionesPersona::FrmDeclaracionesPersona(Persona persona)
    : Formulario(QString::fromLatin1(persona.nombre), ui::TipoFormulario::Hijo), persona_(std::move(persona)) {
    // Width is 9420 twips on both screens; the height comes from the person.
    Dimensionar(9420, persona_.alto);
    setKeyPreview(true);
    // The controls are created from the person's table, and Tomar then binds each public member to
    // the control of that name.
    controles_ = ConstruirControles(*this, persona_.controles);
    controles_.Tomar(flxDeclaraciones, kRejilla);
    controles_.Tomar(cmdBuscar, "cmdBuscar");
    controles_.Tomar(cmdTodos, "cmdTodos");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(cmdNuevo, "cmdNuevo");
    controles_.Tomar(cmdCopiarDeclaracion, "cmdCopiarDeclaracion");
    controles_.Tomar(cmdEliminar, "cmdEliminar");
    controles_.Tomar(cmdImprimir, "cmdImprimir");
    EstiloCabecera(*controles_.Dar<QGroupBox>(kCabecera));
    MarcoSinBorde(*controles_.Dar<QGroupBox>(kBusqueda));
    MarcoSinBorde(*controles_.Dar<QGroupBox>(kBotones));
    // The picture is scaled to 480 twips square, the size Image1 has in both tables.
    controles_.Dar<QLabel>("Image1")->setPixmap(Imagenes::Boton(8).scaled(ui::APixeles(480), ui::APixeles(480)));
    cmdCancelar->setImagenFija(Imagenes::Boton(19));

    // The configuration is moved out of persona_, so from here on only c holds it and
    // persona_.configuracion is not used again.
    ConfiguracionLista c = std::move(persona_.configuracion);
    // Aceptar and Copiar both open the chosen declaration, so they share the PuedeAbrir test. The
    // lambda captures this rather than acciones_, which is only created two steps below.
    for (BotonLista& b : c.botones) {
        if (b.nombre == QLatin1String("cmdAceptar") || b.nombre == QLatin1String("cmdCopiarDeclaracion"))
            b.ademas = [this](const ControladorLista&) { return acciones_->PuedeAbrir(); };
        else if (b.nombre == QLatin1String("cmdNuevo"))
            b.ademas = [](const ControladorLista&) { return AccionesDeclaracion::PuedeNueva(); };
        else if (b.nombre == QLatin1String("cmdImprimir"))
            b.ademas = [](const ControladorLista&) { return AccionesDeclaracion::PuedeImprimir(); };
    }
    // The heading is refreshed before each presentation of the list, so its counters follow any
    // change made through the list.
    c.antesDePresentar = [this] { PresentarCabecera(); };
    pieza_ = std::make_unique<PiezaLista>(*this, kRejilla, std::move(c), persona_.estado);
    // AccionesDeclaracion takes the PiezaLista, which is why pieza_ must be built first.
    acciones_ = std::make_unique<AccionesDeclaracion>(*this, *pieza_, persona_.estado, QLatin1String(persona_.letra), true);

    // Aceptar and Copiar differ only in the letter passed to Abrir.
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { acciones_->Abrir(QStringLiteral("C")); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    ui::Conectar(cmdNuevo, &QPushButton::clicked, this, [this] { cmdNuevo_Click(); });
    ui::Conectar(cmdCopiarDeclaracion, &QPushButton::clicked, this, [this] { acciones_->Abrir(QStringLiteral("D")); });
    ui::Conectar(cmdEliminar, &QPushButton::clicked, this, [this] { acciones_->Eliminar(); });
    ui::Conectar(cmdImprimir, &QPushButton::clicked, this, [this] { acciones_->Imprimir(); });
}

FrmDeclaracionesPersona::~FrmDeclaracionesPersona() = default;

QLabel* FrmDeclaracionesPersona::Etiqueta(const char* nombre) const { return controles_.Dar<QLabel>(nombre); }

void FrmDeclaracionesPersona::Form_Load() {
    // Captions come first; opening the list then runs InicializarLista as its callback.
    Anadir_captions();
    pieza_->Controlador().Abrir([this] { InicializarLista(); });
}

// "A" starts afresh for the person chosen in its list; "P", a return, keeps the sort, the
// criteria and the chosen declaration.
void FrmDeclaracionesPersona::InicializarLista() {
    cEstadoDeclaraciones& e = persona_.estado;
    ControladorLista& c = pieza_->Controlador();
    // With ENTRADA "A", the list restarts and TomarPersona copies the person's code from the
    // person's list; with "P", BUSQUEDA is set to "N". Any other value only reaches Vaciar, which
    // runs in every case.
    if (e.ENTRADA() == QLatin1String("A")) {
        c.EmpezarDeNuevo();
        TomarPersona();
    } else if (e.ENTRADA() == QLatin1String("P")) {
        e.BUSQUEDA(QStringLiteral("N"));
    }
    c.Vaciar();
}

// A return that finds nothing left (the declaration deleted, its person changed) goes back to
// the person's list at once.
void FrmDeclaracionesPersona::Form_Activate() {
    // Menus stay disabled while this screen is active and are enabled again in Form_Unload.
    DeshabilitarMenus();
    const cEstadoDeclaraciones& e = persona_.estado;
    if (e.ENTRADA() == QLatin1String("P") && e.NUMDECLASEL() == 0) Descargar();
}

// The cancel flag is never set, so closing always goes ahead.
void FrmDeclaracionesPersona::Form_Unload(int16_t&) {
    acciones_->CerrarSelector();
    HabilitarMenus();
    const QString entrada = persona_.estado.ENTRADA();
    if (entrada.endsWith(QLatin1Char('D')) || entrada.endsWith(QLatin1Char('I'))) return;
    VolverALista();
    const QString lista = QLatin1String(persona_.lista);
    // The person's list is shown by its name, from persona_.lista.
    MostrarSiRegistrada(lista);
}

void FrmDeclaracionesPersona::Anadir_captions() {
    setCaption(Texto(persona_.caption));
    controles_.Captions();
    cmdCopiarDeclaracion->setToolTip(Texto(52));
    cmdNuevo->setToolTip(Texto(54));
    cmdImprimir->setToolTip(Texto(56));
    cmdAceptar->setToolTip(Texto(58));
    cmdCancelar->setToolTip(Texto(60));
    cmdEliminar->setToolTip(Texto(62));
    // Run last, so that a subclass's captions replace the ones controles_.Captions has just set.
    CaptionsPropios();
}

void FrmDeclaracionesPersona::cmdNuevo_Click() {
    // For example, if the window's corner lies at 100 pixels and ATwips turns that into 1500, the
    // chooser's left is 1500 + 3400 = 4900 twips; its top adds selectorY (5450 for a taxpayer) to
    // the corner's height.
    const QPoint esquina = mapToGlobal(QPoint(0, 0));
    acciones_->Nueva(ui::ATwips(esquina.x()) + kSelectorX, ui::ATwips(esquina.y()) + persona_.selectorY);
}

// ---- A taxpayer's declarations --------------------------------------------------------------

FrmConDeclaraciones::FrmConDeclaraciones()
    : FrmDeclaracionesPersona({"FrmConDeclaraciones", 43, 5910, Contribuyente(), oConDeclaraciones(),
                               ListaDeclaracionesContribuyente(oConDeclaraciones()), "C", "FrmConLista", 5450}) {}

// The declarations' state takes the taxpayer code currently held by the taxpayer list.
void FrmConDeclaraciones::TomarPersona() { oConDeclaraciones().CSCO(oConLista().CSCO()); }

void FrmConDeclaraciones::PresentarCabecera() {
    const cConDeclaraciones& e = oConDeclaraciones();
    // The counters are fetched anew on each call; element 0 fills lblnumsp and element 1 fills
    // lblnumtr.
    const vb::Variant contadores = e.ObtenerContadores();
    Etiqueta("lblnumsp")->setText(Numero(contadores(0)));
    Etiqueta("lblnumtr")->setText(Numero(contadores(1)));
    Etiqueta("lbldcontribuyente")->setText(e.lblcontri());
    Etiqueta("lblddni")->setText(e.lbldni());
}

// Marks the taxpayer list to come back as it was left when Form_Unload shows it.
void FrmConDeclaraciones::VolverALista() { oConLista().ENTRADA(QStringLiteral("P")); }

// The taxpayer screen keeps the captions from its table unchanged.
void FrmConDeclaraciones::CaptionsPropios() {}

// ---- A presenter's declarations -------------------------------------------------------------

FrmPreDeclaraciones::FrmPreDeclaraciones()
    : FrmDeclaracionesPersona({"FrmPreDeclaraciones", 273, 6090, Presentador(), oPreDeclaraciones(),
                               ListaDeclaracionesPresentador(oPreDeclaraciones()), "P", "FrmPreLista", 5550}) {}

void FrmPreDeclaraciones::TomarPersona() { oPreDeclaraciones().CSPR(oPreLista().CSPR()); }

void FrmPreDeclaraciones::PresentarCabecera() {
    const cPreDeclaraciones& e = oPreDeclaraciones();
    // The single counter is an integer, formatted directly rather than through Numero.
    Etiqueta("lbldnumdecla")->setText(QString::number(e.ObtenerContador()));
    Etiqueta("lbldpresentador")->setText(e.lblpresen());
    Etiqueta("lblddni")->setText(e.lbldni());
}

void FrmPreDeclaraciones::VolverALista() { oPreLista().ENTRADA(QStringLiteral("P")); }

// In Basque these two captions begin with three more blanks.
void FrmPreDeclaraciones::CaptionsPropios() {
    // Language 0 keeps the table's captions; for any other language, both texts are set again with
    // the blanks in front.
    if (Idioma() == 0) return;
    cmdImprimir->setText(QStringLiteral("   ") + Texto(135));
    cmdEliminar->setText(QStringLiteral("   ") + Texto(61));
}
