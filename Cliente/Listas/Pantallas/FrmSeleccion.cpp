/*
 * Builds the selection screen's controls from a table whose varying places come from its
 * Disposicion, and on load hands them to a PiezaLista, which finds them by name and drives the
 * list through its ControladorLista. The derived screen supplies the configuration, the state, the
 * state a visit starts with, what Aceptar does and which screen comes next. Its TrasBuscar,
 * TrasTodos and TrasSalirBusqueda hooks run after the piece's own handlers. Aceptar acts only
 * while the controller enables it, then marks the screen accepted and unloads; Cancelar unloads at
 * once; unloading restores the menus and shows the screen Cerrar names.
 */
#include "FrmSeleccion.h"

#include <QGroupBox>
#include <QLabel>

#include "General/Pantallas/MostrarPantalla.h"
#include "PiezaLista.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "ui/Anfitrion.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/FormularioMDI.h"
#include "ui/Guardia.h"
#include "ui/Rejilla.h"

namespace {

using ui::Clase;
namespace op = ui::op;

}  // namespace

FrmSeleccion::FrmSeleccion(const QString& nombre, const Disposicion& d)
    : Formulario(nombre, ui::TipoFormulario::Hijo), disposicion_(d) {
    Dimensionar(9420, 5745);
    QFont fuente = font();
    fuente.setPointSizeF(8);
    setFont(fuente);
    // Captions are string ids in the current language (49 is kCaptionBusqueda, 63 the
    // configuration's default ayudaLista). The search box starts hidden at 0,0 until the piece's
    // Colocar and Mostrar place and show it over a column.
    const ui::Control tabla[] = {
        {"lblayuda", Clase::Etiqueta, {d.ayuda, 300, 6000, 240}, {.caption = 63, .opciones = op::UnaLinea}},
        {"picasc", Clase::Imagen, {0, 0, 210, 180}},
        {"fraBuscar", Clase::Marco, {d.buscar, 60, 1815, 525}},
        {"cmdBuscar", Clase::Boton, {0, 30, 900, 480}, {.caption = 49, .tab = 1, .padre = "fraBuscar"}},
        {"cmdTodos", Clase::Boton, {900, 30, 900, 480}, {.caption = 50, .tab = 2, .padre = "fraBuscar"}},
        {d.rejilla, Clase::Rejilla, {d.izquierda, 600, 9255, 3945}, {.tab = 0}},
        {ControladorLista::kCajaBusqueda, Clase::Texto, {0, 0, 1000, 285}, {.opciones = op::Oculto}},
        {"lblResultado", Clase::Etiqueta, {d.ayuda, 4620, 6000, 240}, {.caption = 64, .opciones = op::UnaLinea}},
        {"fraBotones", Clase::Marco, {120, 4950, 9225, 615}},
        {"cmdAceptar", Clase::Boton, {2340, 60, 1695, 495}, {.caption = 6, .tab = 3, .padre = "fraBotones", .imagen = 1}},
        {"cmdCancelar", Clase::Boton, {5340, 60, 1695, 495}, {.caption = 4, .tab = 4, .padre = "fraBotones", .opciones = op::Cancelar, .imagen = kImagenSalir}},
    };
    controles_ = ConstruirControles(*this, tabla);
    // The grid is taken under the name the Disposicion gives, because each selection names its
    // grid differently.
    controles_.Tomar(rejilla, d.rejilla);
    controles_.Tomar(cmdBuscar, "cmdBuscar");
    controles_.Tomar(cmdTodos, "cmdTodos");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    for (const char* marco : {"fraBuscar", "fraBotones"}) {
        auto* g = controles_.Dar<QGroupBox>(marco);
        g->setFlat(true);
        // The selector names the frame itself, so only the frame loses its border and the buttons
        // inside keep their look.
        g->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; }").arg(QLatin1String(marco)));
    }
    // Aceptar goes through cmdAceptar_Click, which checks the controller's rule; Cancelar unloads
    // without any check.
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
}

FrmSeleccion::~FrmSeleccion() = default;

// pieza_ exists only once Form_Load has run, so this must not be called before the load.
ControladorLista& FrmSeleccion::Controlador() { return pieza_->Controlador(); }

void FrmSeleccion::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    aceptado_ = false;
    // The piece is built on load, not in the constructor, because Configuracion and Estado are
    // pure virtual and a call from the base constructor would not reach the derived screen's
    // overrides.
    pieza_ = std::make_unique<PiezaLista>(*this, disposicion_.rejilla, Configuracion(), Estado());
    // Connected after the piece's own handlers, so they run once the list machinery is done.
    ui::Conectar(cmdBuscar, &QPushButton::clicked, this, [this] { TrasBuscar(); });
    ui::Conectar(cmdTodos, &QPushButton::clicked, this, [this] { TrasTodos(); });
    auto* busqueda = controles_.Dar<ui::CajaTexto>(ControladorLista::kCajaBusqueda);
    ui::AlSalir(busqueda, [this] { TrasSalirBusqueda(); });
    // The derived Inicializar replaces the controller's default InicializarLista as the state a
    // visit starts with.
    pieza_->Controlador().Abrir([this] { Inicializar(pieza_->Controlador()); });
}

void FrmSeleccion::Form_Activate() { DeshabilitarMenus(); }

void FrmSeleccion::Anadir_captions() {
    setCaption(Texto(disposicion_.caption));
    controles_.Captions();
    cmdAceptar->setToolTip(Texto(disposicion_.ayudaAceptar));
    cmdCancelar->setToolTip(Texto(disposicion_.ayudaCancelar));
}

void FrmSeleccion::cmdAceptar_Click() {
    // Does nothing before the load or while the controller's rule for cmdAceptar fails. aceptado_
    // is set before unloading so that Form_Unload passes true to Cerrar.
    if (!pieza_ || !pieza_->Controlador().Habilitado(QStringLiteral("cmdAceptar"))) return;
    Aceptar(pieza_->Controlador());
    aceptado_ = true;
    Descargar();
}

// Re-enables the menus disabled on load and activation, then shows the screen the derived Cerrar
// returns for this close.
void FrmSeleccion::Form_Unload(int16_t&) {
    HabilitarMenus();
    const QString siguiente = Cerrar(aceptado_);
    MostrarSiRegistrada(siguiente);
}
