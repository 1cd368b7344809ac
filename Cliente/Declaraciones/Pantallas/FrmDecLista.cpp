/*
 * Shows the list of all declarations: builds its controls from a table, gives the list machinery a
 * configuration whose buttons also depend on which screens are registered, and passes every action
 * on the chosen declaration to AccionesDeclaracion with letter "D" and no marker. One window
 * serves open mode and delete mode, chosen by MODO of the shared declaration list record ("E"
 * deletes). PresentaModo runs each time the machinery presents its buttons: it sets the mode's
 * caption and Aceptar text, hides the buttons delete mode has no use for and moves the remaining
 * two. The list piece is built before the actions, which hold a reference to it.
 */
#include "FrmDecLista.h"

#include <QGroupBox>
#include <QLabel>

#include "AccionesDeclaracion.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/ListasDeclaraciones.h"
#include "Declaraciones/cDecLista.h"
#include "General/Imagenes.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/generalControles.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

using ui::Clase;
namespace op = ui::op;

constexpr const char* kBusqueda = "fraBusqueda";
constexpr const char* kBotones = "fraBotones";
constexpr const char* kRejilla = "flxDeclaraciones";
// The top of every button inside the button frame, in twips.
constexpr int kArribaBoton = 60;

// Places in twips, those inside a frame relative to it. The buttons stand where open mode has
// them; delete mode moves two of them.
const ui::Control kControles[] = {
    {"lblayuda", Clase::Etiqueta, {180, 350, 6000, 225}, {.opciones = op::UnaLinea}},
    {kRejilla, Clase::Rejilla, {90, 600, 9255, 3945}, {.tab = 0}},
    {ControladorLista::kCajaBusqueda, Clase::Texto, {480, 2490, 2715, 315}, {.tab = 1, .opciones = op::Oculto, .filtro = ui::Filtro::Caracter}},
    {"picasc", Clase::Imagen, {2550, 60, 210, 180}, {.opciones = op::Oculto}},
    {"picdesc", Clase::Imagen, {2820, 60, 210, 180}, {.opciones = op::Oculto}},
    {"lblResultado", Clase::Etiqueta, {180, 4530, 6000, 225}, {.opciones = op::UnaLinea}},
    {"fraBusqueda", Clase::Marco, {7530, 60, 1815, 525}},
    {"cmdBuscar", Clase::Boton, {0, 30, 900, 480}, {.caption = 49, .tab = 2, .padre = kBusqueda}},
    {"cmdTodos", Clase::Boton, {900, 30, 900, 480}, {.caption = 50, .tab = 3, .padre = kBusqueda}},
    {"fraBotones", Clase::Marco, {120, 4980, 9195, 615}},
    {"cmdAceptar", Clase::Boton, {90, kArribaBoton, 1500, 495}, {.caption = 57, .tab = 4, .padre = kBotones, .imagen = 2}},
    {"cmdCancelar", Clase::Boton, {1990, kArribaBoton, 1500, 495},
     {.caption = 59, .tab = 5, .padre = kBotones, .opciones = op::Cancelar}},
    {"cmdNuevo", Clase::Boton, {3890, kArribaBoton, 1500, 495}, {.caption = 53, .tab = 6, .padre = kBotones, .imagen = 3}},
    {"cmdCopiarDeclaracion", Clase::Boton, {5790, kArribaBoton, 1500, 495},
     {.caption = 51, .tab = 7, .padre = kBotones, .imagen = 4}},
    {"CmdImprimir", Clase::Boton, {7690, kArribaBoton, 1500, 495}, {.caption = 135, .tab = 8, .padre = kBotones, .imagen = 6}},
};

// Left edges in the button frame: open mode, then delete mode.
constexpr int kAceptarAbrir = 90, kCancelarAbrir = 1990, kAceptarBorrar = 2000, kCancelarBorrar = 4800;
// The model chooser opens over Nueva.
constexpr int kSelectorX = 4000, kSelectorY = 5150;
// The help text wraps before the search buttons, and its foot stays where one line ends, above
// the grid, so that a second line grows upwards (the Basque texts need it).
constexpr int kAnchoAyuda = 7290, kPieAyuda = 590;

}  // namespace

FrmDecLista::FrmDecLista() : Formulario(QStringLiteral("FrmDecLista"), ui::TipoFormulario::Hijo) {
    Dimensionar(9420, 5745);
    setKeyPreview(true);
    controles_ = ConstruirControles(*this, kControles);
    // Tomar binds each member to the control of that name in kControles; a name missing from the
    // table leaves nothing to bind.
    controles_.Tomar(flxDeclaraciones, kRejilla);
    controles_.Tomar(fraBotones, "fraBotones");
    controles_.Tomar(cmdBuscar, "cmdBuscar");
    controles_.Tomar(cmdTodos, "cmdTodos");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(cmdNuevo, "cmdNuevo");
    controles_.Tomar(cmdCopiarDeclaracion, "cmdCopiarDeclaracion");
    controles_.Tomar(CmdImprimir, "CmdImprimir");
    MarcoSinBorde(*fraBotones);
    MarcoSinBorde(*controles_.Dar<QGroupBox>("fraBusqueda"));
    cmdCancelar->setImagenFija(Imagenes::Boton(19));

    ConfiguracionLista c = ListaDeclaraciones();
    c.anchoAyuda = kAnchoAyuda;
    // Each ademas adds a condition to the machinery's own rule for the button. In delete mode
    // Aceptar stays enabled even when no entry form is registered, since deleting opens none.
    for (BotonLista& b : c.botones) {
        if (b.nombre == QLatin1String("cmdAceptar"))
            b.ademas = [this](const ControladorLista&) { return Borrando() || acciones_->PuedeAbrir(); };
        else if (b.nombre == QLatin1String("cmdCopiarDeclaracion"))
            b.ademas = [this](const ControladorLista&) { return acciones_->PuedeAbrir(); };
        else if (b.nombre == QLatin1String("cmdNuevo"))
            b.ademas = [](const ControladorLista&) { return AccionesDeclaracion::PuedeNueva(); };
        else if (b.nombre == QLatin1String("CmdImprimir"))
            b.ademas = [](const ControladorLista&) { return AccionesDeclaracion::PuedeImprimir(); };
    }
    // The mode's layout is applied again after every presentation of the buttons, because
    // presenting them can enable or reshow them.
    c.alPresentarBotones = [this] { PresentaModo(); };
    pieza_ = std::make_unique<PiezaLista>(*this, kRejilla, std::move(c), oDecLista());
    // The ademas lambdas above dereference acciones_, which is only set here, so they must not run
    // before this line.
    acciones_ = std::make_unique<AccionesDeclaracion>(*this, *pieza_, oDecLista(), QStringLiteral("D"), false);

    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    ui::Conectar(cmdNuevo, &QPushButton::clicked, this, [this] { cmdNuevo_Click(); });
    ui::Conectar(cmdCopiarDeclaracion, &QPushButton::clicked, this, [this] { acciones_->Abrir(QStringLiteral("D")); });
    ui::Conectar(CmdImprimir, &QPushButton::clicked, this, [this] { acciones_->Imprimir(); });
}

FrmDecLista::~FrmDecLista() = default;

void FrmDecLista::Form_Load() {
    Anadir_captions();
    // The captions are set first; PresentaModo later replaces the caption and Aceptar's text when
    // the mode is delete.
    pieza_->Controlador().Abrir();
}

void FrmDecLista::Form_Activate() { DeshabilitarMenus(); }

// The model chooser is closed before the menus come back, so that it does not stay open over a
// list that is gone.
void FrmDecLista::Form_Unload(int16_t&) {
    acciones_->CerrarSelector();
    HabilitarMenus();
}

void FrmDecLista::Anadir_captions() {
    setCaption(Texto(202));
    controles_.Captions();
    cmdCopiarDeclaracion->setToolTip(Texto(52));
    cmdNuevo->setToolTip(Texto(54));
    cmdCancelar->setToolTip(Texto(80));
    cmdAceptar->setToolTip(Texto(58));
    CmdImprimir->setToolTip(Texto(203));
}

bool FrmDecLista::Borrando() const { return oDecLista().MODO() == QLatin1String("E"); }

void FrmDecLista::PresentaModo() {
    const bool borrar = Borrando();
    // Each label pair follows the mode: caption 62 or 202, Aceptar text 61 or 57, tooltip 366 or
    // 58, image 5 or 2.
    setCaption(Texto(borrar ? 62 : 202));
    for (QWidget* w : {static_cast<QWidget*>(cmdNuevo), static_cast<QWidget*>(CmdImprimir),
                       static_cast<QWidget*>(cmdCopiarDeclaracion)})
        w->setVisible(!borrar);
    cmdAceptar->setText(Texto(borrar ? 61 : 57));
    cmdAceptar->setToolTip(Texto(borrar ? 366 : 58));
    pieza_->Controlador().Imagen(QStringLiteral("cmdAceptar"), borrar ? 5 : 2);
    // Left edges in the frame: open mode 90 and 1990, delete mode 2000 and 4800, into the space
    // the hidden buttons leave.
    MoverIzquierda(*cmdAceptar, borrar ? kAceptarBorrar : kAceptarAbrir);
    MoverIzquierda(*cmdCancelar, borrar ? kCancelarBorrar : kCancelarAbrir);
    auto* ayuda = controles_.Dar<QLabel>("lblayuda");
    // The label's bottom edge stays at 590 twips: y = pixels(590) minus its height, so a second
    // line makes it grow upwards.
    ayuda->move(ayuda->x(), ui::APixeles(kPieAyuda) - ayuda->height());
}

void FrmDecLista::cmdAceptar_Click() {
    // The same button deletes in delete mode and opens the declaration as "C" otherwise.
    if (Borrando()) acciones_->Eliminar();
    else acciones_->Abrir(QStringLiteral("C"));
}

// The chooser opens over the Nueva button.
void FrmDecLista::cmdNuevo_Click() {
    // The window's top left corner in screen pixels, turned into twips and offset. Example: a
    // corner at (1000, 2000) twips puts the chooser at (5000, 7150).
    const QPoint esquina = mapToGlobal(QPoint(0, 0));
    acciones_->Nueva(ui::ATwips(esquina.x()) + kSelectorX, ui::ATwips(esquina.y()) + kSelectorY);
}
