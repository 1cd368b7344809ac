/*
 * Builds the data-copy window from its control table and leaves each step to the ModeloTraspaso
 * member. Loading fills the path box from the model. Modificar hands the chooser's answer to the
 * model and then shows the path the model holds. Aceptar checks, copies under a wait cursor and,
 * on success, shows three counts and the finished state of Terminado.h. Menus stay disabled from
 * load, and again on every activation, until unload, which also unloads the model.
 */
#include "FrmTraspaso.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>

#include "General/Pantallas/Puntero.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/generalControles.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "Utilidades/Pantallas/Terminado.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/Guardia.h"
#include "ui/ListaImagenes.h"

namespace {

using ui::Alineacion;
using ui::Clase;
namespace op = ui::op;

// Frame names that nested entries give as padre; they must equal the names of the Marco entries in
// the table below.
constexpr const char* kBase = "fraBase";
constexpr const char* kResultados = "fraResultados";

// The picture of Modificar.
constexpr int kImagenModificar = 17;

// The explanation on its orange card, the database to copy, and the results with the buttons.
const ui::Control kControles[] = {
    {"shpTraspaso", Clase::Imagen, {120, 120, 8400, 1140}},
    {"lbltraspaso", Clase::Etiqueta, {240, 150, 7920, 840},
     {.caption = 402, .padre = "shpTraspaso", .opciones = op::Negrita, .alineacion = Alineacion::Centro}},
    {"fraBase", Clase::Marco, {120, 1440, 8400, 1035}, {.caption = 403}},
    {"txtruta", Clase::Texto, {240, 450, 6075, 315}, {.padre = kBase, .opciones = op::Bloqueado}},
    {"CmdDir", Clase::Boton, {6495, 390, 1710, 435}, {.caption = 247, .tab = 0, .padre = kBase}},
    {"fraResultados", Clase::Marco, {120, 2640, 8400, 1755}, {.caption = 404}},
    {"lblDeclaraciones", Clase::Etiqueta, {360, 420, 1920, 285}, {.caption = 408, .padre = kResultados, .opciones = op::UnaLinea}},
    {"lbldecla", Clase::Etiqueta, {2340, 420, 1020, 285},
     {.caption = 241, .padre = kResultados, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"lblContribuyentes", Clase::Etiqueta, {360, 840, 1920, 285}, {.caption = 410, .padre = kResultados, .opciones = op::UnaLinea}},
    {"lblcontri", Clase::Etiqueta, {2340, 840, 1020, 285},
     {.caption = 241, .padre = kResultados, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"lblPresentadores", Clase::Etiqueta, {360, 1260, 1920, 285}, {.caption = 409, .padre = kResultados, .opciones = op::UnaLinea}},
    {"lblpresen", Clase::Etiqueta, {2340, 1260, 1020, 285},
     {.caption = 241, .padre = kResultados, .opciones = op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"cmdace", Clase::Boton, {4935, 675, 1545, 495},
     {.caption = 225, .tab = 1, .padre = kResultados, .opciones = op::PorDefecto, .imagen = 1}},
    {"cmdcan", Clase::Boton, {6660, 675, 1545, 495}, {.caption = 5, .tab = 2, .padre = kResultados, .opciones = op::Cancelar}},
};

// The file chooser of the earlier database: nothing when it is cancelled.
std::optional<QString> ElegirBase(QWidget* padre, const QString& carpeta) {
    // The title is the same text as the caption of fraBase, and the dialog starts in the model's
    // folder, showing only files matching *.mdb.
    QFileDialog dialogo(padre, Texto(403), carpeta, QStringLiteral("*.mdb"));
    dialogo.setObjectName(QStringLiteral("dlgBase"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be accepted; a name typed without an extension gets .mdb
    // added.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("mdb"));
    // The expected database name is preselected, so one click on Open accepts it when it is there.
    dialogo.selectFile(ModeloTraspaso::kNombreBase);
    // Cancel, or an accept with no file, gives nullopt; otherwise the first selected path is
    // returned.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

FrmTraspaso::FrmTraspaso() : Formulario(QStringLiteral("FrmTraspaso"), ui::TipoFormulario::Hijo) {
    Dimensionar(8640, 4560);
    // Each member pointer below is bound by its name in the table, so those names and the table's
    // must stay the same.
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(lbltraspaso, "lbltraspaso");
    controles_.Tomar(fraBase, "fraBase");
    controles_.Tomar(txtruta, "txtruta");
    controles_.Tomar(CmdDir, "CmdDir");
    controles_.Tomar(fraResultados, "fraResultados");
    controles_.Tomar(lbldecla, "lbldecla");
    controles_.Tomar(lblcontri, "lblcontri");
    controles_.Tomar(lblpresen, "lblpresen");
    controles_.Tomar(cmdace, "cmdace");
    controles_.Tomar(cmdcan, "cmdcan");
    // The Imagen entry is reached as a QLabel; the selector by object name keeps the card's fill
    // and border off lbltraspaso, which sits inside it as its child.
    auto* tarjeta = controles_.Dar<QLabel>("shpTraspaso");
    tarjeta->setStyleSheet(
        QStringLiteral("QLabel#shpTraspaso { background-color: #FFE4C4; border: 2px solid #FF8C00; border-radius: 12px; }"));
    lbltraspaso->setAlignment(Qt::AlignCenter);
    // The path is only shown: it changes through Modificar.
    txtruta->setFocusPolicy(Qt::NoFocus);
    ImagenFija(*CmdDir, kImagenModificar);
    ImagenFija(*cmdcan, kImagenSalir);

    ui::Conectar(CmdDir, &QPushButton::clicked, this, [this] { CmdDir_Click(); });
    ui::Conectar(cmdace, &QPushButton::clicked, this, [this] { cmdace_Click(); });
    // Salir closes the window through Descargar, which runs Form_Unload.
    ui::Conectar(cmdcan, &QPushButton::clicked, this, [this] { Descargar(); });
}

void FrmTraspaso::Anadir_captions() {
    // The window caption and Aceptar's tooltip share one text; Captions applies the caption ids of
    // the table.
    setCaption(Texto(411));
    controles_.Captions();
    cmdace->setToolTip(Texto(411));
    cmdcan->setToolTip(Texto(80));
}

void FrmTraspaso::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    // The model is loaded before its path is read into the box.
    modelo_.Cargar();
    txtruta->setText(modelo_.Ruta());
}

// Menus are disabled again on each activation, not only at load.
void FrmTraspaso::Form_Activate() { DeshabilitarMenus(); }

// The cancel flag is left untouched, so closing always goes on; the model is unloaded before the
// menus come back.
void FrmTraspaso::Form_Unload(int16_t&) {
    modelo_.Descargar();
    HabilitarMenus();
}

void FrmTraspaso::CmdDir_Click() {
    // A cancelled chooser passes nullopt to Elegir; the box is refreshed from the model either
    // way, so it shows whatever path the model kept.
    modelo_.Elegir(ElegirBase(this, modelo_.Carpeta()));
    txtruta->setText(modelo_.Ruta());
}

void FrmTraspaso::cmdace_Click() {
    // A failed check leaves the window exactly as it was.
    if (!modelo_.Comprobar()) return;
    bool hecho = false;
    {
        // The inner block ends the wait cursor before any failure warning or the finished state is
        // shown.
        EsperaConReloj reloj;
        hecho = modelo_.Copiar();
    }
    // On failure the model warns and Aceptar stays visible, so the copy can be tried again.
    if (!hecho) return modelo_.AvisarFallo();
    MostrarCuentas();
    MostrarTerminado(*cmdace, *CmdDir, *cmdcan);
    // The listings notice comes only after the window shows its counts and finished state.
    modelo_.AvisarListados();
}

void FrmTraspaso::MostrarCuentas() {
    lbldecla->setText(QString::number(modelo_.Declaraciones()));
    lblcontri->setText(QString::number(modelo_.Contribuyentes()));
    lblpresen->setText(QString::number(modelo_.Presentadores()));
}
