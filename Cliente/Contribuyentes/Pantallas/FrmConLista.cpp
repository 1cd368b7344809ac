#include "FrmConLista.h"

#include <QGroupBox>
#include <QLabel>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/ListaContribuyentes.h"
#include "Contribuyentes/ModeloConLista.h"
#include "Contribuyentes/cConDeclaraciones.h"
#include "Contribuyentes/cConLista.h"
#include "Listas/Pantallas/PiezaLista.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "ui/Anfitrion.h"
#include "ui/Boton.h"
#include "ui/FormularioMDI.h"
#include "ui/Guardia.h"
#include "ui/Rejilla.h"
#include "ui/Twips.h"
#include "vb/Conversion.h"

namespace {

using ui::Clase;
namespace op = ui::op;

constexpr const char* kBusqueda = "fraBusqueda";
constexpr const char* kBotones = "fraBotones";
constexpr const char* kRejilla = "flxContribuyentes";
const QString kDeclaraciones = QStringLiteral("FrmConDeclaraciones");

// Places in twips, those inside a frame relative to it. The buttons of the lower frame stand
// where open mode has them; delete mode moves two of them.
const ui::Control kControles[] = {
    {"lblayuda", Clase::Etiqueta, {180, 350, 7200, 225}, {.opciones = op::UnaLinea}},
    {kRejilla, Clase::Rejilla, {90, 600, 9255, 3945}, {.tab = 0}},
    {ControladorLista::kCajaBusqueda, Clase::Texto, {0, 0, 2715, 315}, {.tab = 1, .opciones = op::Oculto, .filtro = ui::Filtro::Caracter}},
    {"picasc", Clase::Imagen, {0, 0, 210, 180}, {.opciones = op::Oculto}},
    {"lblResultado", Clase::Etiqueta, {180, 4560, 9100, 225}, {.opciones = op::UnaLinea}},
    {"fraBusqueda", Clase::Marco, {7530, 60, 1800, 540}},
    {"cmdBuscar", Clase::Boton, {0, 30, 900, 480}, {.caption = 49, .tab = 2, .padre = kBusqueda}},
    {"cmdTodos", Clase::Boton, {900, 30, 900, 480}, {.caption = 50, .tab = 3, .padre = kBusqueda}},
    {"fraBotones", Clase::Marco, {120, 5040, 9195, 615}},
    {"cmdAceptar", Clase::Boton, {90, 60, 1695, 495}, {.caption = 57, .tab = 4, .padre = kBotones, .imagen = 2}},
    {"cmdCancelar", Clase::Boton, {2490, 60, 1695, 495}, {.caption = 59, .tab = 5, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    {"cmdNuevo", Clase::Boton, {4950, 60, 1695, 495}, {.caption = 81, .tab = 6, .padre = kBotones, .imagen = 3}},
    // Declaraciones is wider, so that its caption and picture stand as clear of its edges as the
    // others' do; the row keeps the same margin at both ends.
    {"CmdDeclaraciones", Clase::Boton, {7170, 60, 1935, 495}, {.caption = 78, .tab = 7, .padre = kBotones, .imagen = 7}},
};

// Left of a button of the lower frame, in twips.
void Izquierda(QWidget* boton, int left) { boton->move(ui::APixeles(left), boton->y()); }

void SinBorde(QGroupBox* marco) {
    marco->setFlat(true);
    marco->setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; }").arg(marco->objectName()));
}

}  // namespace

FrmConLista::FrmConLista() : Formulario(QStringLiteral("FrmConLista"), ui::TipoFormulario::Hijo) {
    Dimensionar(9420, 5745);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(flxContribuyentes, kRejilla);
    controles_.Tomar(cmdBuscar, "cmdBuscar");
    controles_.Tomar(cmdTodos, "cmdTodos");
    controles_.Tomar(fraBotones, "fraBotones");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");
    controles_.Tomar(cmdNuevo, "cmdNuevo");
    controles_.Tomar(CmdDeclaraciones, "CmdDeclaraciones");
    SinBorde(fraBotones);
    SinBorde(controles_.Dar<QGroupBox>(kBusqueda));

    ConfiguracionLista configuracion = ListaContribuyentes();
    configuracion.alPresentarBotones = [this] { PresentaBotonesPantalla(); };
    // The taxpayer's declarations are reached once their screen is part of the program.
    for (BotonLista& boton : configuracion.botones) {
        if (boton.nombre != QLatin1String("CmdDeclaraciones")) continue;
        boton.ademas = [tiene = boton.ademas](const ControladorLista& l) {
            return ui::Formularios().PantallaRegistrada(kDeclaraciones) && tiene(l);
        };
    }
    pieza_ = std::make_unique<PiezaLista>(*this, kRejilla, std::move(configuracion), oConLista());

    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdNuevo, &QPushButton::clicked, this, [this] { cmdNuevo_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
    // The taxpayer's declarations: the taxpayer stays chosen in oConLista, its name and identity
    // number go to their heading.
    ui::Conectar(CmdDeclaraciones, &QPushButton::clicked, this, [this] {
        const ControladorLista& c = pieza_->Controlador();
        cConDeclaraciones& d = oConDeclaraciones();
        d.ENTRADA(QStringLiteral("A"));
        d.lblcontri(c.TextoElegido(1));
        d.lbldni(c.TextoElegido(2));
        Descargar();
        ui::Formularios().MostrarPantalla(kDeclaraciones);
    });
}

FrmConLista::~FrmConLista() = default;

void FrmConLista::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    move(0, 0);
    pieza_->Controlador().Abrir();
}

void FrmConLista::Form_Activate() { DeshabilitarMenus(); }

void FrmConLista::Anadir_captions() {
    setCaption(Texto(77));
    controles_.Captions();
    CmdDeclaraciones->setToolTip(Texto(79));
    cmdAceptar->setToolTip(Texto(3));
    cmdCancelar->setToolTip(Texto(80));
    cmdNuevo->setToolTip(Texto(82));
    controles_.Dar<QLabel>("lblResultado")->setText(Texto(64));
    controles_.Dar<QLabel>("lblayuda")->setText(Texto(63));
}

bool FrmConLista::ModoEliminar() const { return oConLista().MODO() == QLatin1String("E"); }

// The caption, the buttons shown and their places by the mode; the list sets what is enabled.
void FrmConLista::PresentaBotonesPantalla() {
    const bool eliminar = ModoEliminar();
    setCaption(Texto(eliminar ? 92 : 77));
    cmdNuevo->setVisible(!eliminar);
    CmdDeclaraciones->setVisible(!eliminar);
    cmdAceptar->setText(Texto(eliminar ? 61 : 57));
    cmdAceptar->setToolTip(Texto(eliminar ? 365 : 3));
    Izquierda(cmdAceptar, eliminar ? 2000 : 90);
    Izquierda(cmdCancelar, eliminar ? 4800 : 2490);
    pieza_->Controlador().Imagen(QStringLiteral("cmdAceptar"), eliminar ? 5 : 2);
}

// Datos in open mode, Eliminar in delete mode; also Enter and a double click on a row.
void FrmConLista::cmdAceptar_Click() {
    if (ModoEliminar()) {
        Eliminar();
        return;
    }
    ModeloConLista::Datos();
    Pasar(QStringLiteral("frmConDatos"));
}

void FrmConLista::cmdNuevo_Click() {
    ModeloConLista::Nuevo();
    Pasar(QStringLiteral("frmConDatos"));
}

void FrmConLista::Eliminar() {
    ControladorLista& lista = pieza_->Controlador();
    auto valor = [&lista](int32_t columna) { return vb::Val(lista.TextoElegido(columna).toStdString()); };
    const ModeloConLista::Fila fila{lista.TextoElegido(ColumnaContribuyente::Dni), lista.TextoElegido(ColumnaContribuyente::Nombre),
                                    valor(ColumnaContribuyente::SujetoPasivo), valor(ColumnaContribuyente::Transmitente)};
    switch (ModeloConLista::Eliminar(fila)) {
    case ModeloConLista::Eliminado::Si:
        lista.QuitarElegido();
        lista.PresentaBotones();
        break;
    case ModeloConLista::Eliminado::Ocupado:
        // The list shows the declarations the taxpayer is in now.
        lista.PresentaDatos();
        lista.PresentaBotones();
        break;
    case ModeloConLista::Eliminado::No:
        break;
    }
    pieza_->Flex().setFocus(Qt::OtherFocusReason);
    // The last taxpayer of the search is gone: nothing is left to list.
    if (oConLista().NUMCONTRISEL() == 0) Descargar();
}

void FrmConLista::Pasar(const QString& pantalla) {
    Descargar();
    ui::Formularios().MostrarPantalla(pantalla);
}

void FrmConLista::Form_Unload(int16_t&) { HabilitarMenus(); }
