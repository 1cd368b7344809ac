/*
 * Builds the import window and shows the default interchange file in the program's folder, which
 * Modificar can replace. Aceptar runs ImportarContribuyentes with the path shown and the replace
 * option, then shows the five counts and the finished state of Terminado.h. When some lines were
 * incorrect and this run wrote the error file, two hidden labels appear with its name. The chosen
 * path lives in fichero_, and txtruta mirrors it. Menus stay disabled while the window is loaded
 * or active and come back on unload.
 */
#include "frmimport.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>

#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/generalControles.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "General/general.h"
#include "General/Carpetas.h"
#include "Utilidades/Importacion.h"
#include "Utilidades/Pantallas/Terminado.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/Colores.h"
#include "ui/Guardia.h"

namespace {

using ui::Alineacion;
using ui::Clase;
namespace op = ui::op;

// Frame names that nested entries give as padre; they must equal the names of the Marco entries in
// the table below.
constexpr const char* kFichero = "fraFichero";
constexpr const char* kResultados = "fraResultados";
constexpr const char* kBotones = "fraBotones";
constexpr int kImagenModificar = 17;
constexpr ui::ColorVB kRojoOscuro = 0x000080;

// The counts are right-aligned in boxes that take the ten digits of any count a run can reach.
const ui::Control kControles[] = {
    {"fraFichero", Clase::Marco, {420, 420, 6285, 1215}, {.caption = 246}},
    {"txtruta", Clase::Texto, {420, 600, 4365, 525}, {.padre = kFichero, .opciones = op::Bloqueado | op::SinTabStop}},
    {"CmdDir", Clase::Boton, {4980, 480, 1185, 435}, {.caption = 247, .tab = 0, .padre = kFichero}},
    {"chkauto", Clase::Casilla, {4680, 2670, 1560, 345}, {.caption = 238, .tab = 1}},
    {"fraResultados", Clase::Marco, {420, 2250, 3465, 2115}, {.caption = 239}},
    {"Label4", Clase::Etiqueta, {330, 360, 1500, 345}, {.caption = 242, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea}},
    {"lbltot", Clase::Etiqueta, {1860, 360, 1290, 345},
     {.caption = 241, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"Label1", Clase::Etiqueta, {330, 690, 1500, 345}, {.caption = 245, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea}},
    {"lblimp", Clase::Etiqueta, {1860, 690, 1290, 345},
     {.caption = 241, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"Label2", Clase::Etiqueta, {330, 1050, 1500, 345}, {.caption = 244, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea}},
    {"lblinc", Clase::Etiqueta, {1860, 1050, 1290, 345},
     {.caption = 241, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"Label3", Clase::Etiqueta, {330, 1410, 1500, 345}, {.caption = 243, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea}},
    {"lblsus", Clase::Etiqueta, {1860, 1410, 1290, 345},
     {.caption = 241, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"Label6", Clase::Etiqueta, {330, 1740, 1500, 345}, {.caption = 240, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea}},
    {"lblign", Clase::Etiqueta, {1860, 1740, 1290, 345},
     {.caption = 241, .padre = kResultados, .opciones = op::Negrita | op::UnaLinea, .alineacion = Alineacion::Derecha}},
    {"fraBotones", Clase::Marco, {4440, 3210, 2385, 1365}},
    {"cmdace", Clase::Boton, {150, 120, 2085, 495}, {.caption = 225, .tab = 2, .padre = kBotones, .opciones = op::PorDefecto, .imagen = 1}},
    {"cmdcan", Clase::Boton, {120, 780, 2085, 495}, {.caption = 5, .tab = 3, .padre = kBotones, .opciones = op::Cancelar, .imagen = kImagenSalir}},
    // Below the buttons' frame, which ends at 4575: the label at 4440 would run into Salir.
    {"lblError", Clase::Etiqueta, {60, 4650, 6800, 285}, {.caption = 249, .opciones = op::Oculto | op::UnaLinea}},
    {"lblError2", Clase::Etiqueta, {330, 4980, 6600, 285}, {.caption = 248, .opciones = op::Oculto | op::UnaLinea}},
};

// Changes one palette role of the widget, the text colour by default, and keeps the rest of its
// palette.
void Tinta(QWidget* w, ui::ColorVB color, QPalette::ColorRole papel = QPalette::WindowText) {
    QPalette p = w->palette();
    p.setColor(papel, ui::AColor(color));
    w->setPalette(p);
}

// The file chooser of the file to import: nothing when it is cancelled.
std::optional<QString> ElegirFichero(QWidget* padre, const QString& actual) {
    // The dialog opens in the current path's folder, with that file's name preselected.
    QFileDialog dialogo(padre, QStringLiteral("Archivo a importar..."), ObtenerRuta(actual), QStringLiteral("*.txt (*)"));
    dialogo.setObjectName(QStringLiteral("cdabrir"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog in open mode; only an existing file can be accepted.
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.selectFile(ObtenerNombreFichero(actual));
    // Cancel, or an empty selection, gives nullopt; otherwise the first chosen path is returned.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    return dialogo.selectedFiles().constFirst();
}

}  // namespace

frmimport::frmimport() : Formulario(QStringLiteral("frmimport"), ui::TipoFormulario::Hijo) {
    Dimensionar(6990, 5310);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(fraFichero, "fraFichero");
    controles_.Tomar(txtruta, "txtruta");
    controles_.Tomar(CmdDir, "CmdDir");
    controles_.Tomar(chkauto, "chkauto");
    controles_.Tomar(fraResultados, "fraResultados");
    controles_.Tomar(lbltot, "lbltot");
    controles_.Tomar(lblimp, "lblimp");
    controles_.Tomar(lblinc, "lblinc");
    controles_.Tomar(lblsus, "lblsus");
    controles_.Tomar(lblign, "lblign");
    controles_.Tomar(cmdace, "cmdace");
    controles_.Tomar(cmdcan, "cmdcan");
    controles_.Tomar(lblError, "lblError");
    controles_.Tomar(lblError2, "lblError2");
    // The frame of the buttons is shown without its border.
    MarcoSinBorde(*controles_.Dar<QGroupBox>(kBotones));
    // The path is only shown, in dark red on the colour of the window, without a frame: it changes through
    // Modificar, and the focus passes it by.
    txtruta->setFrame(false);
    txtruta->setFocusPolicy(Qt::NoFocus);
    Tinta(txtruta, ui::SistemaBoton, QPalette::Base);
    Tinta(txtruta, kRojoOscuro, QPalette::Text);
    // The name of the error file takes the same dark red as the path.
    Tinta(lblError2, kRojoOscuro);
    ImagenFija(*CmdDir, kImagenModificar);

    ui::Conectar(CmdDir, &QPushButton::clicked, this, [this] { CmdDir_Click(); });
    ui::Conectar(cmdace, &QPushButton::clicked, this, [this] { cmdace_Click(); });
    ui::Conectar(cmdcan, &QPushButton::clicked, this, [this] { Descargar(); });
}

void frmimport::Anadir_captions() {
    // The window caption and Aceptar's tooltip come from different text ids.
    setCaption(Texto(236));
    controles_.Captions();
    cmdace->setToolTip(Texto(237));
    cmdcan->setToolTip(Texto(80));
}

void frmimport::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    // Each load starts again from the default interchange file in the program's folder, whatever
    // was chosen before.
    fichero_ = FicheroIntercambio(CarpetaPrograma());
    txtruta->setText(fichero_);
}

// Menus are disabled again on each activation, not only at load.
void frmimport::Form_Activate() { DeshabilitarMenus(); }

// The cancel flag is left as it is, so closing goes on and the menus come back.
void frmimport::Form_Unload(int16_t&) { HabilitarMenus(); }

void frmimport::CmdDir_Click() {
    const auto elegido = ElegirFichero(this, fichero_);
    // A cancelled chooser, or a path whose folder part comes back empty, leaves both the file and
    // the box unchanged.
    if (!elegido || ObtenerRuta(*elegido).isEmpty()) return;
    fichero_ = *elegido;
    txtruta->setText(fichero_);
}

void frmimport::cmdace_Click() {
    // The path is read from the box, which always mirrors fichero_; the checkbox passes whether
    // stored taxpayers are replaced without asking.
    const ResultadoImportacion r = ImportarContribuyentes(txtruta->text(), chkauto->isChecked());
    // Stopped before its first line: the window stays as it was, so another file can be chosen.
    if (!r.hecho) return;
    // The counts are shown before the buttons change to the finished state.
    MostrarCuentas(r);
    MostrarTerminado(*cmdace, *CmdDir, *cmdcan);
    // The error file is named only when this run wrote it: the earlier one is another run's.
    if (r.Incorrectos > 0 && r.falloErrores == 0) {
        lblError->show();
        // The error file as it is named on the disk.
        lblError2->setText(r.ficheroErrores);
        // The one-line label is resized to fit the whole name instead of keeping its table width
        // of 6600.
        lblError2->adjustSize();
        lblError2->show();
    }
    // The summary message comes last, over the window already in its finished state.
    MensajeResumen(r);
}

void frmimport::MostrarCuentas(const ResultadoImportacion& r) {
    // The five counts appear as plain decimal numbers, in the order of the table's rows.
    lbltot->setText(QString::number(r.Total));
    lblimp->setText(QString::number(r.Importados));
    lblinc->setText(QString::number(r.Incorrectos));
    lblsus->setText(QString::number(r.Sustituidos));
    lblign->setText(QString::number(r.Ignorados));
}
