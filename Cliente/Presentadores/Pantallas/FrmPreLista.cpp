/*
 * Shows the presenter list as a child form whose grid, search and buttons are driven by a
 * PiezaLista over oPreLista(). The mode in oPreLista().MODO() decides what the accept button does:
 * "C" opens the chosen presenter, and any other mode deletes him. PresentaModo relabels and moves
 * the buttons to match each time the list presents its buttons. Before opening the presenter form
 * or the declarations, the list writes what they need into oPreDatos() or oPreDeclaraciones() and
 * unloads itself. A delete asks the data server and then removes the row or reloads the list.
 */
#include "FrmPreLista.h"

#include <QGroupBox>

#include "General/Imagenes.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/generalControles.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/OtraCopia.h"
#include "General/Recursos.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/ListaPresentadores.h"
#include "Presentadores/cPreDatos.h"
#include "Presentadores/cPreDeclaraciones.h"
#include "Presentadores/cPreLista.h"
#include "_cPresenSvr.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"
#include "vb/Conversion.h"

namespace {

using ui::Clase;
namespace op = ui::op;

// Parent frames of the search buttons and of the bottom buttons, and the grid's name, which
// PiezaLista is also given.
constexpr const char* kBusqueda = "Frame2";
constexpr const char* kBotones = "Frame1";
constexpr const char* kRejilla = "flxPresentadores";
// Top of every bottom button inside its frame.
constexpr int kArribaBoton = 60;

// Places in twips; the accept and cancel buttons start at the open-mode left edges, and
// PresentaModo moves them for delete mode.
const ui::Control kControles[] = {
    {"lblayuda", Clase::Etiqueta, {180, 350, 6000, 225}, {.opciones = op::UnaLinea}},
    {kRejilla, Clase::Rejilla, {90, 600, 9255, 3945}, {.tab = 0}},
    {ControladorLista::kCajaBusqueda, Clase::Texto, {480, 2490, 2715, 315}, {.tab = 1, .opciones = op::Oculto, .filtro = ui::Filtro::Caracter}},
    {"picasc", Clase::Imagen, {2550, 60, 210, 180}, {.opciones = op::Oculto}},
    {"lblResultado", Clase::Etiqueta, {180, 4560, 6000, 225}, {.opciones = op::UnaLinea}},
    {"Frame2", Clase::Marco, {7530, 60, 1815, 525}},
    {"cmdBuscar", Clase::Boton, {0, 30, 900, 480}, {.caption = 49, .tab = 2, .padre = kBusqueda}},
    {"cmdTodos", Clase::Boton, {900, 30, 900, 480}, {.caption = 50, .tab = 3, .padre = kBusqueda}},
    {"Frame1", Clase::Marco, {120, 5010, 9195, 615}},
    {"cmdAceptar", Clase::Boton, {90, kArribaBoton, 1695, 495}, {.caption = 57, .tab = 4, .padre = kBotones, .imagen = 2}},
    {"cmdCancelar", Clase::Boton, {2490, kArribaBoton, 1695, 495},
     {.caption = 59, .tab = 5, .padre = kBotones, .opciones = op::Cancelar}},
    {"cmdNuevo", Clase::Boton, {4950, kArribaBoton, 1695, 495}, {.caption = 81, .tab = 6, .padre = kBotones, .imagen = 3}},
    {"CmdDeclaraciones", Clase::Boton, {7320, kArribaBoton, 1695, 495},
     {.caption = 282, .tab = 7, .padre = kBotones, .imagen = 7}},
};

// Left edges in the bottom frame: open mode, then delete mode.
constexpr int kAceptarAbrir = 90, kCancelarAbrir = 2490, kAceptarBorrar = 2000, kCancelarBorrar = 4800;

}  // namespace

FrmPreLista::FrmPreLista() : Formulario(QStringLiteral("FrmPreLista"), ui::TipoFormulario::Hijo) {
    Dimensionar(9420, 5745);
    // The form sees keys before the control that has the focus.
    setKeyPreview(true);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(flxPresentadores, kRejilla);
    controles_.Tomar(cmdBuscar, "cmdBuscar");
    controles_.Tomar(cmdTodos, "cmdTodos");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(cmdNuevo, "cmdNuevo");
    controles_.Tomar(CmdDeclaraciones, "CmdDeclaraciones");
    MarcoSinBorde(*controles_.Dar<QGroupBox>(kBusqueda));
    MarcoSinBorde(*controles_.Dar<QGroupBox>(kBotones));
    // Cancel keeps one image in both modes, while PresentaModo changes the accept button's image.
    cmdCancelar->setImagenFija(Imagenes::Boton(19));

    ConfiguracionLista c = ListaPresentadores();
    // Runs whenever the list presents its buttons, so the mode's labels and places follow every
    // refresh.
    c.alPresentarBotones = [this] { PresentaModo(); };
    // The list piece keeps its state in oPreLista(), which outlives this form.
    pieza_ = std::make_unique<PiezaLista>(*this, kRejilla, std::move(c), oPreLista());

    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    // New opens the presenter form in mode "A", whose record MODO renews.
    ui::Conectar(cmdNuevo, &QPushButton::clicked, this, [this] { AbrirPresentador(QStringLiteral("A")); });
    ui::Conectar(CmdDeclaraciones, &QPushButton::clicked, this, [this] { CmdDeclaraciones_Click(); });
}

FrmPreLista::~FrmPreLista() = default;

void FrmPreLista::Form_Load() {
    Anadir_captions();
    // The captions come first, since PresentaModo later replaces some of them for the mode.
    pieza_->Controlador().Abrir();
}

// Menus are disabled on every activation, not only on load; Form_Unload enables them again.
void FrmPreLista::Form_Activate() { DeshabilitarMenus(); }

void FrmPreLista::Form_Unload(int16_t&) { HabilitarMenus(); }

void FrmPreLista::Anadir_captions() {
    setCaption(Texto(280));
    controles_.Captions();
    cmdNuevo->setToolTip(Texto(281));
    cmdCancelar->setToolTip(Texto(80));
    cmdAceptar->setToolTip(Texto(266));
    CmdDeclaraciones->setToolTip(Texto(79));
}

// Any mode other than "C", even an empty one, counts as delete mode.
bool FrmPreLista::Borrando() const { return oPreLista().MODO() != QLatin1String("C"); }

void FrmPreLista::PresentaModo() {
    const bool borrar = Borrando();
    // Delete mode uses caption 288, accept text 61, tooltip 368 and image 5, with accept at 2000
    // and cancel at 4800; open mode uses 280, 57, 266 and 2, with 90 and 2490.
    setCaption(Texto(borrar ? 288 : 280));
    cmdNuevo->setVisible(!borrar);
    CmdDeclaraciones->setVisible(!borrar);
    cmdAceptar->setText(Texto(borrar ? 61 : 57));
    cmdAceptar->setToolTip(Texto(borrar ? 368 : 266));
    pieza_->Controlador().Imagen(QStringLiteral("cmdAceptar"), borrar ? 5 : 2);
    MoverIzquierda(*cmdAceptar, borrar ? kAceptarBorrar : kAceptarAbrir);
    MoverIzquierda(*cmdCancelar, borrar ? kCancelarBorrar : kCancelarAbrir);
}

void FrmPreLista::cmdAceptar_Click() {
    if (Borrando()) Eliminar();
    else AbrirPresentador(QStringLiteral("C"));
}

// The list goes before the presenter form comes, so that it loads afresh when the form shows it
// again.
void FrmPreLista::AbrirPresentador(const QString& modo) {
    // The list unloads before the record is prepared and the presenter form is shown.
    Descargar();
    cPreDatos& p = oPreDatos();
    // MODO is set first because "A" renews every field of the record, which would undo a CSPR set
    // before it.
    p.MODO(modo);
    // LISTA "S" is what makes the presenter form return here when it closes.
    p.LISTA(QStringLiteral("S"));
    // A new presenter starts with code 0; an opened one takes the code of the row chosen in the
    // list.
    p.CSPR(modo == QLatin1String("A") ? 0 : oPreLista().CSPR());
    ui::Formularios().MostrarPantalla(QStringLiteral("FrmPreDatos"));
}

void FrmPreLista::CmdDeclaraciones_Click() {
    const QString pantalla = QStringLiteral("FrmPreDeclaraciones");
    // If that screen is not registered, nothing is done and the list stays.
    if (!ui::Formularios().PantallaRegistrada(pantalla)) return;
    const ControladorLista& c = pieza_->Controlador();
    cPreDeclaraciones& d = oPreDeclaraciones();
    d.ENTRADA(QStringLiteral("A"));
    // The name and DNI are read from the chosen row before Descargar takes the list down.
    d.lblpresen(c.TextoElegido(columna_presentador::Nombre));
    d.lbldni(c.TextoElegido(columna_presentador::Dni));
    Descargar();
    ui::Formularios().MostrarPantalla(pantalla);
}

// A presenter that some declaration names stays: the count of the last load tells, and the
// delete itself looks again, as another copy may have put him into a declaration since.
void FrmPreLista::Eliminar() {
    ControladorLista& c = pieza_->Controlador();
    const QString titulo = Texto(283);
    // The chosen row's declarations column is read as text and counted by its value; any nonzero
    // count only informs the user.
    const bool conDeclaraciones = vb::Val(c.TextoElegido(columna_presentador::Declaraciones).toStdString()) != 0;
    if (conDeclaraciones) {
        ui::MsgBox(Texto(284), ui::mb::Information, titulo);
    } else {
        const QString pregunta = PreguntaBorrarPresentador(c.TextoElegido(columna_presentador::Dni),
                                                           c.TextoElegido(columna_presentador::Nombre));
        // No is the default answer, and only Yes deletes.
        if (ui::MsgBox(pregunta, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, titulo) == ui::mb::Yes) {
            // BorrarPresentador and NumDeclaPresentador work on the data record's CSPR, so the
            // chosen code is copied there first.
            oPreDatos().CSPR(oPreLista().CSPR());
            const int16_t borrado = oPreDatos().BorrarPresentador();
            if (borrado == SvrQuelva::_cPresenSvr::EnDeclaraciones) {
                // The list read him in none, or the delete would not have been asked for.
                const int32_t ahora = oPreDatos().NumDeclaPresentador();
                // The fresh count is reported against the none that the list showed.
                ui::MsgBox(BorradoEnDeclaraciones(0, ahora, ahora, Texto(284)), ui::mb::Information, titulo);
            }
            // An answer of -1 takes the chosen row out of the grid; any other answer reloads the
            // list's data.
            if (borrado == -1) c.QuitarElegido();
            else c.PresentaDatos();
            c.PresentaBotones();
            pieza_->Flex().setFocus(Qt::OtherFocusReason);
            // When NUMPRESENSEL is 0, the list closes itself.
            if (oPreLista().NUMPRESENSEL() == 0) Descargar();
            return;
        }
    }
    // After the notice or a No, the focus goes back to the grid.
    pieza_->Flex().setFocus(Qt::OtherFocusReason);
}
