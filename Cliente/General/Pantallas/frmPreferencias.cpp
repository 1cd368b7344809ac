/*
 * Builds and runs the preferences dialog, with a choice of language between two radio buttons, a
 * check box for automatic updates, and a link-like label to check now, plus accept and cancel. The
 * pending language is kept in idioma_ as "C" or "E" and set by the radio buttons. MostrarValores
 * reloads idioma_ and the controls from the stored settings at load and at each activation.
 * Accepting stores the check box through oActOnline, applies idioma_ through CambiarIdiomaPrograma
 * and unloads the form; cancelling only unloads it.
 */
#include "frmPreferencias.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include "Compartido.h"
#include "FrmIdioma.h"
#include "VentanaPrincipal.h"
#include "Recursos.h"
#include "cActOnline.h"
#include "cGeneral.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Twips.h"

namespace {

// A bold 9.75-point section heading, one line high, at the 120-twip left margin.
QLabel* Encabezado(QWidget* padre, const char* nombre, int top) {
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(9.75);
    l->setFont(f);
    ui::Colocar(*l, 120, top, 5000, 285);
    return l;
}

// A sunken horizontal separator across the dialog at `top` twips.
void Linea(QWidget* padre, int top) {
    auto* l = new QFrame(padre);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    ui::Colocar(*l, 120, top, 5130, 30);
}

}  // namespace

frmPreferencias::frmPreferencias() : Formulario(QStringLiteral("frmPreferencias"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::APixeles(5370), ui::APixeles(2775));

    lblIdioma = Encabezado(this, "lblIdioma", 105);
    // The two radio buttons share a parent, so they exclude each other without a QButtonGroup.
    optCast = new QRadioButton(QStringLiteral("Castellano"), this);
    optCast->setObjectName(QStringLiteral("optCast"));
    ui::Colocar(*optCast, 360, 420, 2000, 285);
    optEusk = new QRadioButton(QStringLiteral("Euskera"), this);
    optEusk->setObjectName(QStringLiteral("optEusk"));
    ui::Colocar(*optEusk, 2700, 420, 2000, 285);
    Linea(this, 810);
    lblActualizaciones = Encabezado(this, "lblActualizaciones", 900);
    chkActOnline = new QCheckBox(this);
    chkActOnline->setObjectName(QStringLiteral("chkActOnline"));
    ui::Colocar(*chkActOnline, 360, 1215, 4900, 285);
    lblActAhora = new QLabel(this);
    lblActAhora->setObjectName(QStringLiteral("lblActAhora"));
    ui::Colocar(*lblActAhora, 360, 1530, 3000, 285);
    lblActAhora->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lblActAhora->setCursor(Qt::PointingHandCursor);
    // A label has no click signal; eventFilter turns a left-button release on it into
    // lblActAhora_Click.
    lblActAhora->installEventFilter(this);
    Linea(this, 1905);
    cmdAceptar = new ui::Boton(this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    ui::Colocar(*cmdAceptar, 2565, 2100, 1215, 420);
    cmdCancelar = new ui::Boton(this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    ui::Colocar(*cmdCancelar, 3960, 2100, 1215, 420);

    // idioma_ follows the last radio button clicked, and the radio buttons are its only setters
    // while the dialog is open.
    ui::Conectar(optCast, &QRadioButton::clicked, this,
                 [this] { idioma_ = optCast->isChecked() ? QStringLiteral("C") : QStringLiteral("E"); });
    ui::Conectar(optEusk, &QRadioButton::clicked, this,
                 [this] { idioma_ = optEusk->isChecked() ? QStringLiteral("E") : QStringLiteral("C"); });
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
}

void frmPreferencias::Form_Load() {
    MostrarValores();
    // The dialog is centred on the main window when there is one; otherwise it stays where it is.
    if (VentanaPrincipal* m = VentanaPrincipal::Actual()) move(m->Widget()->geometry().center() - rect().center());
}

// Every activation shows the stored settings again, dropping what was not accepted.
void frmPreferencias::Form_Activate() {
    MostrarValores();
    Anadir_captions();
}

void frmPreferencias::MostrarValores() {
    chkActOnline->setChecked(oActOnline().ActOnline == 1);
    // Any stored language other than "C" is shown as Basque.
    const bool castellano = oGeneral().IDI() == QLatin1String("C");
    (castellano ? optCast : optEusk)->setChecked(true);
    idioma_ = castellano ? QStringLiteral("C") : QStringLiteral("E");
}

void frmPreferencias::Anadir_captions() {
    // Each text takes the current language's offset, so the captions are rewritten in that
    // language at every activation.
    auto texto = [](int id) { return LoadResString(Idioma() + id); };
    setCaption(texto(428));
    lblIdioma->setText(texto(297));
    lblActualizaciones->setText(texto(421));
    chkActOnline->setText(texto(422));
    lblActAhora->setText(texto(419));
    cmdAceptar->setText(texto(6));
    cmdCancelar->setText(texto(4));
}

bool frmPreferencias::eventFilter(QObject* objeto, QEvent* evento) {
    // Only a left-button release on the label counts as its click, and returning true keeps the
    // event from the label; every other event goes on to Formulario's filter.
    if (objeto == lblActAhora && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ui::Proteger([this] { lblActAhora_Click(); });
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}

// Looks for a newer version now, under the hourglass, once the update check is part of the program.
void frmPreferencias::lblActAhora_Click() {}

void frmPreferencias::cmdAceptar_Click() {
    // The update setting is written and saved first. The language is then applied from idioma_,
    // which holds either the last radio choice or, if none was clicked, the stored language.
    oActOnline().ActOnline = chkActOnline->isChecked() ? 1 : 0;
    oActOnline().GuardarActOnline();
    CambiarIdiomaPrograma(idioma_);
    Descargar();
}
