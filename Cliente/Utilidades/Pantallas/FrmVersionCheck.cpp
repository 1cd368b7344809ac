#include "FrmVersionCheck.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QUrl>

#include "Actualizacion.h"
#include "Actualizacion/ActualizacionOnline.h"
#include "General/Compartido.h"
#include "General/Pantallas/Puntero.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/cActOnline.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Mensajes.h"
#include "ui/Twips.h"

namespace {

using ui::Alineacion;
using ui::Clase;
namespace op = ui::op;
namespace av = actualizacion_ventanas;

constexpr const char* kVersion = "FraVersion";
// Used both as the window caption and as the title of the warning in LanzarExplorador.
const QString kCaption = QStringLiteral("Actualizar versión");

// Captions here are fixed bilingual texts, not resource ids; the two version labels get their text
// only at load.
const ui::Control kControles[] = {
    {"LblArchivo", Clase::Etiqueta, {210, 150, 4600, 300}, {.texto = "Fitxategia / Fichero", .opciones = op::Negrita | op::UnaLinea}},
    {"FraVersion", Clase::Marco, {210, 1050, 4600, 1215}, {.texto = "Bertsioa / Versión", .opciones = op::Negrita}},
    {"LblAct", Clase::Etiqueta, {150, 390, 2025, 300}, {.texto = "Oraingoa / Actual", .padre = kVersion, .opciones = op::Negrita | op::UnaLinea}},
    {"LblActual", Clase::Etiqueta, {300, 690, 1725, 300}, {.padre = kVersion, .opciones = op::UnaLinea, .alineacion = Alineacion::Centro}},
    {"LblDisp", Clase::Etiqueta, {2220, 390, 2340, 300},
     {.texto = "Erabilgarria / Disponible", .padre = kVersion, .opciones = op::Negrita | op::UnaLinea}},
    {"LblDisponible", Clase::Etiqueta, {2550, 690, 1725, 300}, {.padre = kVersion, .opciones = op::UnaLinea, .alineacion = Alineacion::Centro}},
    {"LblUrl", Clase::Etiqueta, {210, 2370, 4605, 300},
     {.texto = "Deskarga helbidea / Dirección de descarga", .opciones = op::Negrita | op::UnaLinea}},
    {"LblInfo", Clase::Etiqueta, {210, 3300, 4605, 300}, {.texto = "Argibideak / Información", .opciones = op::Negrita | op::UnaLinea}},
    {"CmdActualizar", Clase::Boton, {960, 5760, 1300, 800}, {.texto = "Deskargatu\nDescargar", .tab = 0, .imagen = 1}},
    {"CmdContinuar", Clase::Boton, {2610, 5760, 1300, 800}, {.tab = 1, .opciones = op::PorDefecto | op::Cancelar}},
};

// A locked box of several lines, its text centred; never read as rich text.
QTextEdit* Caja(QWidget& padre, const char* nombre, const ui::Lugar& l) {
    auto* caja = new QTextEdit(&padre);
    caja->setObjectName(QLatin1String(nombre));
    // The place comes in the same units as the table and is turned into pixels with APixeles.
    caja->setGeometry(ui::APixeles(l.left), ui::APixeles(l.top), ui::APixeles(l.width), ui::APixeles(l.height));
    caja->setReadOnly(true);
    caja->setAcceptRichText(false);
    // Tab never reaches the box, yet a click can still focus it, so its text can be selected.
    caja->setFocusPolicy(Qt::ClickFocus);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // An arrow over the text instead of a text cursor, as nothing can be typed.
    caja->viewport()->setCursor(Qt::ArrowCursor);
    return caja;
}

void Escribir(QTextEdit& caja, const QString& texto) {
    // Plain text, so any markup in the strings of the state shows as written.
    caja.setPlainText(texto);
    QTextCursor todo(caja.document());
    // The whole document is selected so that every paragraph is centred: a text of two lines
    // becomes two blocks, both centred.
    todo.select(QTextCursor::Document);
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    todo.mergeBlockFormat(centrado);
}

// Version("1", "2", "3") gives "1.2.3"; empty parts still keep their dots.
QString Version(const QString& a, const QString& b, const QString& c) { return a + QLatin1Char('.') + b + QLatin1Char('.') + c; }

}  // namespace

FrmVersionCheck::FrmVersionCheck() : Formulario(QStringLiteral("FrmVersionCheck"), ui::TipoFormulario::Dialogo) {
    // CustomizeWindowHint with only the title hint leaves no close button in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    av::Preparar(*this, 5055, 6675);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(LblArchivo, "LblArchivo");
    controles_.Tomar(FraVersion, "FraVersion");
    controles_.Tomar(LblActual, "LblActual");
    controles_.Tomar(LblDisponible, "LblDisponible");
    controles_.Tomar(CmdActualizar, "CmdActualizar");
    controles_.Tomar(CmdContinuar, "CmdContinuar");
    // The three boxes are made after the table's controls, with positions in the table's units.
    TxtPath = Caja(*this, "TxtPath", {210, 450, 4600, 500});
    TxtUrl = Caja(*this, "TxtUrl", {210, 2670, 4600, 525});
    TxtInfo = Caja(*this, "TxtInfo", {210, 3600, 4600, 1995});
    CmdContinuar->setText(av::TextoContinuar());
    av::Colorear(*FraVersion, Qt::blue);
    // Every bold title label is drawn dark blue.
    for (const char* titulo : {"LblArchivo", "LblAct", "LblDisp", "LblUrl", "LblInfo"}) av::AzulOscuro(*controles_.Dar<QLabel>(titulo));
    for (QLabel* version : {LblActual, LblDisponible}) {
        // Not bold as their frame is.
        version->setFont(font());
        av::Colorear(*version, Qt::black);
        version->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        version->setAlignment(Qt::AlignCenter);
    }
    // The address looks like a link, with blue text and a pointing hand; a QTextEdit receives its
    // mouse events on its viewport, so that is what the filter watches.
    av::Colorear(*TxtUrl, Qt::blue, QPalette::Text);
    TxtUrl->viewport()->setCursor(Qt::PointingHandCursor);
    TxtUrl->viewport()->installEventFilter(this);

    ui::Conectar(CmdActualizar, &QPushButton::clicked, this, [this] { CmdActualizar_Click(); });
    ui::Conectar(CmdContinuar, &QPushButton::clicked, this, [this] { Descargar(); });
}

void FrmVersionCheck::Form_Load() {
    PunteroNormal();
    setCaption(kCaption);
    MostrarDatosVersion();
    av::Centrar(*this, QApplication::activeWindow());
}

void FrmVersionCheck::MostrarDatosVersion() {
    const cActOnline& act = oActOnline();
    // Download is offered only when ComVer is non-zero.
    CmdActualizar->setEnabled(act.ComVer != 0);
    Escribir(*TxtUrl, act.ActDownloadURL);
    Escribir(*TxtPath, act.ActFile);
    // The running version comes from the three ProgVer parts, the available one from the three
    // ActVer parts.
    LblActual->setText(Version(act.ProgVer1, act.ProgVer2, act.ProgVer3));
    LblDisponible->setText(Version(act.ActVer1, act.ActVer2, act.ActVer3));
    Escribir(*TxtInfo, act.ActDescripcion);
}

bool FrmVersionCheck::eventFilter(QObject* objeto, QEvent* evento) {
    // Only a left-button release on the address counts; it is consumed so the box does not handle
    // it, and the click runs inside ui::Proteger, while every other event goes on to the base
    // class.
    if (objeto == TxtUrl->viewport() && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ui::Proteger([this] { TxtUrl_Click(); });
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}

void FrmVersionCheck::LanzarExplorador(QWidget* ventana, const QString& direccion) {
    // The address is parsed in StrictMode; it must pass DireccionDescargaValida and the desktop
    // must report success, otherwise the warning below is shown.
    if (DireccionDescargaValida(direccion) && QDesktopServices::openUrl(QUrl(direccion, QUrl::StrictMode))) return;
    Q_UNUSED(ventana);
    ui::MsgBox(QStringLiteral("Ez dago helbide hori irekitzeko programarik.\nNo hay ningún programa para abrir esta dirección."),
               ui::mb::OKOnly + ui::mb::Exclamation, kCaption);
}

void FrmVersionCheck::CmdActualizar_Click() {
    // The window closes whether or not the address could be opened.
    LanzarExplorador(this, oActOnline().ActDownloadURL);
    Descargar();
}

// The program ends through its usual closing, every window unloading as it does.
void FrmVersionCheck::TxtUrl_Click() {
    // The program ends even when the address did not open.
    LanzarExplorador(this, oActOnline().ActDownloadURL);
    Descargar();
    TerminarPrograma();
}
