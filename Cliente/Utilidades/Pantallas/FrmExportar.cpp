/*
 * Builds the export window from the kControles table and joins it to two helpers: a PiezaLista
 * that drives the left grid through the list configuration, and a ModeloExportar that holds the
 * rules over both grids. The constructor makes them in order: list piece, grid wrappers, model. It
 * then connects the buttons and the right-grid events, each of which only forwards to the model or
 * the form. The list's antesDePresentar hook redraws the right grid through the model, and the
 * model reports the count and the target path back through two callbacks that set labels.
 * Form_Load sets the texts, then lets the model reset the state.
 */
#include "FrmExportar.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include "Listas/Pantallas/PiezaLista.h"
#include "Listas/Pantallas/RejillaQt.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Pantallas/generalControles.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "Utilidades/Instancias.h"
#include "Utilidades/ModeloExportar.h"
#include "Utilidades/cExportar.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"

namespace {

using ui::Clase;
namespace op = ui::op;

// Names of the two frames that parent the search buttons and the bottom buttons.
constexpr const char* kBusqueda = "Frame2";
constexpr const char* kBotones = "Frame1";
constexpr const char* kRejilla = "flxDeclaraciones";
constexpr int kImagenModificar = 17;
// Each grid is as wide as its columns and the scroll bar.
constexpr int kAnchoRejilla = 2500 + 1100 + 270;

// Left, top, width and height in twips. A control with .padre is placed within that frame, so
// cmdBuscar at 0, 0 sits at the frame's top left. Both grids are kAnchoRejilla wide: 2500 + 1100 +
// 270 = 3870, the name and identity columns of the list configuration plus the scroll bar.
const ui::Control kControles[] = {
    {"lblTitulo", Clase::Etiqueta, {120, 60, 4275, 210}, {.opciones = op::UnaLinea}},
    {"lblayuda", Clase::Etiqueta, {120, 300, 5610, 210}, {.opciones = op::UnaLinea}},
    {"Frame2", Clase::Marco, {2160, 585, 1815, 555}},
    {"cmdBuscar", Clase::Boton, {0, 0, 900, 510}, {.caption = 49, .tab = 0, .padre = kBusqueda}},
    {"cmdTodos", Clase::Boton, {900, 0, 900, 510}, {.caption = 50, .tab = 1, .padre = kBusqueda}},
    {kRejilla, Clase::Rejilla, {120, 1140, kAnchoRejilla, 3450}, {.tab = 2}},
    {"picasc", Clase::Imagen, {3180, 1320, 210, 180}, {.opciones = op::Oculto}},
    {ControladorLista::kCajaBusqueda, Clase::Texto, {690, 1860, 2715, 315}, {.tab = 3, .opciones = op::Oculto, .filtro = ui::Filtro::Caracter}},
    {"CmdSelTodos", Clase::Boton, {4300, 1500, 540, 480}, {.tab = 4}},
    {"CmdSelUno", Clase::Boton, {4300, 2100, 540, 480}, {.tab = 5}},
    {"CmdDeselUno", Clase::Boton, {4320, 2940, 540, 480}, {.tab = 6}},
    {"CmdDeselTodos", Clase::Boton, {4320, 3540, 540, 480}, {.tab = 7}},
    {"FlxSeleccionados", Clase::Rejilla, {5040, 1140, kAnchoRejilla, 3450}, {.tab = 8}},
    {"lblResultado1", Clase::Etiqueta, {120, 4590, 3885, 420}},
    {"LblResultado2", Clase::Etiqueta, {5040, 4590, 3075, 210}, {.opciones = op::UnaLinea}},
    {"Frame1", Clase::Marco, {120, 5040, 9195, 1212}},
    {"cmdAceptar", Clase::Boton, {2256, 60, 1695, 495}, {.caption = 6, .tab = 9, .padre = kBotones, .imagen = 1}},
    {"cmdCancelar", Clase::Boton, {4656, 60, 1695, 495}, {.caption = 4, .tab = 10, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"cmdModificar", Clase::Boton, {240, 600, 612, 492}, {.tab = 11, .padre = kBotones, .imagen = kImagenModificar}},
    {"lblFichero", Clase::Etiqueta, {960, 720, 8000, 285}, {.caption = 212, .padre = kBotones, .opciones = op::UnaLinea}},
};

// The pictures of the buttons between the grids: one or two arrows, to the right to choose, to the
// left to give back; grey while the button cannot be pressed.
QPixmap Flechas(int cuantas, bool derecha, bool habilitado) {
    // 28 by 16 pixels. Each arrow is a triangle 10 wide, from y 2 to 14 with its tip at 8. The
    // arrows are centred, starting at (28 - 2 * 10) / 2 = 4 for two arrows and at 9 for one.
    QPixmap p(28, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    // Dark blue when enabled, grey when not.
    pintor.setBrush(habilitado ? QColor(0, 0, 128) : QColor(160, 160, 160));
    const int ancho = 10, inicio = (28 - cuantas * ancho) / 2;
    for (int i = 0; i < cuantas; ++i) {
        const int x = inicio + i * ancho;
        const QPolygon punta = derecha ? QPolygon({QPoint(x, 2), QPoint(x + ancho, 8), QPoint(x, 14)})
                                       : QPolygon({QPoint(x + ancho, 2), QPoint(x, 8), QPoint(x + ancho, 14)});
        pintor.drawPolygon(punta);
    }
    return p;
}

void PonerFlechas(ui::Boton* boton, int cuantas, bool derecha, const QString& ayuda) {
    QIcon icono;
    // Both states are drawn, so the disabled button shows the grey arrows by itself.
    icono.addPixmap(Flechas(cuantas, derecha, true), QIcon::Normal);
    icono.addPixmap(Flechas(cuantas, derecha, false), QIcon::Disabled);
    boton->setIcon(icono);
    boton->setIconSize(QSize(28, 16));
    boton->setToolTip(ayuda);
}

// The file chooser of the target: nothing when it is cancelled. The file need not exist.
std::optional<QString> ElegirDestino(QWidget* padre, const QString& actual) {
    // Opens in the current target's folder with its file name selected.
    QFileDialog dialogo(padre, QStringLiteral("Exportar a..."), ObtenerRuta(actual), QStringLiteral("*.txt (*)"));
    dialogo.setObjectName(QStringLiteral("Examinador"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // Any name can be picked, existing or new, with no overwrite question.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.selectFile(ObtenerNombreFichero(actual));
    // Cancelled, or accepted with no file, gives nothing; otherwise the first selected path.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

FrmExportar::FrmExportar() : Formulario(QStringLiteral("FrmExportar"), ui::TipoFormulario::Hijo) {
    Dimensionar(9480, 6675);
    // The controls are made from kControles, then each member pointer is bound by its control's
    // name.
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(lblTitulo, "lblTitulo");
    controles_.Tomar(lblayuda, "lblayuda");
    controles_.Tomar(cmdBuscar, "cmdBuscar");
    controles_.Tomar(cmdTodos, "cmdTodos");
    controles_.Tomar(flxDeclaraciones, kRejilla);
    controles_.Tomar(CmdSelTodos, "CmdSelTodos");
    controles_.Tomar(CmdSelUno, "CmdSelUno");
    controles_.Tomar(CmdDeselUno, "CmdDeselUno");
    controles_.Tomar(CmdDeselTodos, "CmdDeselTodos");
    controles_.Tomar(FlxSeleccionados, "FlxSeleccionados");
    controles_.Tomar(lblResultado1, "lblResultado1");
    controles_.Tomar(LblResultado2, "LblResultado2");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(cmdModificar, "cmdModificar");
    controles_.Tomar(lblFichero, "lblFichero");
    // Both frames lose their borders, and the right grid gets the list grids' style.
    MarcoSinBorde(*controles_.Dar<QGroupBox>(kBusqueda));
    MarcoSinBorde(*controles_.Dar<QGroupBox>(kBotones));
    EstiloEtiquetaLista(lblTitulo);
    EstiloEtiquetaLista(LblResultado2);
    EstiloRejillaLista(*FlxSeleccionados);
    // The result label is two lines high (420) and wraps its text.
    lblResultado1->setWordWrap(true);

    // Búsqueda starts afresh in both grids: the chosen taxpayers are shown again from the first.
    // Connected before the list machinery, whose handler shows the grids.
    ui::Conectar(cmdBuscar, &QPushButton::clicked, this, [] {
        if (oExportar().BUSQUEDA() == QLatin1String("N")) oExportar().CSCOEXP(0);
    });
    ConfiguracionLista configuracion = ModeloExportar::Configuracion();
    // modelo_ is made after pieza_, so a presentation before then leaves the right grid alone.
    configuracion.antesDePresentar = [this] {
        if (modelo_) modelo_->PresentaSeleccionados();
    };
    // The list piece drives the kRejilla grid with oExportar() and writes its results into
    // lblResultado1.
    pieza_ = std::make_unique<PiezaLista>(*this, kRejilla, std::move(configuracion), oExportar(), "lblResultado1");
    // Grid wrappers the model works through; it holds them by reference.
    izquierda_ = std::make_unique<RejillaQt>(*flxDeclaraciones);
    derecha_ = std::make_unique<RejillaQt>(*FlxSeleccionados);
    // The count goes to LblResultado2, and the target path to lblFichero, which is resized to fit
    // its text.
    modelo_ = std::make_unique<ModeloExportar>(
        pieza_->Controlador(), *izquierda_, *derecha_,
        [this](const QString& texto) { MostrarEtiqueta(*LblResultado2, texto); },
        [this](const QString& ruta) {
            lblFichero->setText(ruta);
            lblFichero->adjustSize();
        });
    // Connected only once modelo_ exists, since the handlers keep its raw pointer.
    Conectar();
}

FrmExportar::~FrmExportar() = default;

void FrmExportar::Conectar() {
    // The pointer stays valid while the form owns modelo_; each connection is tied to the form or
    // to the grid.
    ModeloExportar* m = modelo_.get();
    ui::Conectar(CmdSelUno, &QPushButton::clicked, this, [m] { m->SeleccionarUno(); });
    ui::Conectar(CmdSelTodos, &QPushButton::clicked, this, [m] { m->SeleccionarTodos(); });
    ui::Conectar(CmdDeselUno, &QPushButton::clicked, this, [m] { m->DeseleccionarUno(); });
    ui::Conectar(CmdDeselTodos, &QPushButton::clicked, this, [m] { m->DeseleccionarTodos(); });
    ui::Rejilla* g = FlxSeleccionados;
    ui::Conectar(g, &ui::Rejilla::MouseDown, g, [m](int, int, int, int y) { m->AlPulsarDerecha(y); });
    ui::Conectar(g, &ui::Rejilla::Click, g, [m] { m->AlHacerClicDerecha(); });
    ui::Conectar(g, &ui::Rejilla::EnterCell, g, [m] { m->AlEntrarCeldaDerecha(); });
    ui::Conectar(g, &ui::Rejilla::DblClick, g, [m] { m->AlHacerDobleClicDerecha(); });
    // The key code arrives by reference and is passed on unchanged.
    ui::Conectar(g, &ui::Rejilla::KeyPress, g, [m](int16_t& codigo) { m->AlPulsarTeclaDerecha(codigo); });
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdModificar, &QPushButton::clicked, this, [this] { cmdModificar_Click(); });
    // Cancelling closes the window with no export.
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
}

void FrmExportar::Anadir_captions() {
    setCaption(Texto(210));
    controles_.Captions();
    cmdAceptar->setToolTip(Texto(211));
    cmdCancelar->setToolTip(Texto(80));
    // Two arrows to the right choose all and one arrow chooses one; arrows to the left give back
    // one or all.
    PonerFlechas(CmdSelTodos, 2, true, SegunIdioma(QStringLiteral("Seleccionar todos"), QStringLiteral("Denak hautatu")));
    PonerFlechas(CmdSelUno, 1, true, SegunIdioma(QStringLiteral("Seleccionar"), QStringLiteral("Hautatu")));
    PonerFlechas(CmdDeselUno, 1, false, SegunIdioma(QStringLiteral("Quitar"), QStringLiteral("Kendu")));
    PonerFlechas(CmdDeselTodos, 2, false, SegunIdioma(QStringLiteral("Quitar todos"), QStringLiteral("Denak kendu")));
    cmdModificar->setToolTip(QStringLiteral("Exportar a..."));
}

void FrmExportar::Form_Load() {
    Anadir_captions();
    // Menus are off while the window is open: turned off again on each activation, and back on
    // when the window unloads.
    DeshabilitarMenus();
    MostrarEtiqueta(*lblTitulo, Texto(224));
    // The model's reset comes last, once the captions and the title are set.
    modelo_->Cargar();
}

void FrmExportar::Form_Activate() { DeshabilitarMenus(); }

void FrmExportar::Form_Unload(int16_t&) { HabilitarMenus(); }

// The chooser starts from the current target; the model decides whether what comes back becomes
// the new target.
void FrmExportar::cmdModificar_Click() { modelo_->ElegirFichero(ElegirDestino(this, oExportar().FICHEROAEXPORTAR())); }

// Written: the window closes. Refused or failed: it stays as it was, with its lists and choices.
void FrmExportar::cmdAceptar_Click() {
    if (modelo_->Aceptar()) Descargar();
}
