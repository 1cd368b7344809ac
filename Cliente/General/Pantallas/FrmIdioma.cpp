/*
 * Runs the language dialog: a picture, one button per language and a check box for update notices
 * laid over a "searching" label. Form_Load sets the captions, closes the main window's menus,
 * ticks the box from the stored update setting, saves it at once and places the dialog over the
 * main window. A click on a language button stores that language code, rebuilds the main window's
 * captions and unloads the dialog. Form_Activate puts the focus on the button of the language in
 * use.
 */
#include "FrmIdioma.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "Compartido.h"
#include "Imagenes.h"
#include "VentanaPrincipal.h"
#include "Recursos.h"
#include "cActOnline.h"
#include "cGeneral.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Teclas.h"
#include "ui/Twips.h"

namespace {

// A flat dark horizontal rule across the whole dialog width (4590 twips, 15 high) at `top`; the
// constructor draws one above and one below the check box.
QFrame* Linea(QWidget* padre, int top) {
    auto* l = new QFrame(padre);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    l->setStyleSheet(QStringLiteral("color: #404040"));
    ui::Colocar(*l, 0, top, 4590, 15);
    return l;
}

// The text broken into lines at blanks so that none is wider than the width, in the control's font:
// a check box does not wrap its caption itself.
QString Envolver(const QString& texto, const QWidget& control, int ancho) {
    QFont fuente = control.font();
    // Measured at 8 points, the size the check box's style sheet sets, so the measured width
    // matches the drawn text.
    fuente.setPointSizeF(8);
    const QFontMetrics medida(fuente);
    QStringList lineas;
    QString linea;
    for (const QString& palabra : texto.split(QLatin1Char(' '))) {
        const QString prueba = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        // A line breaks only when it already holds a word, so a single word wider than `ancho`
        // stays whole on its own line; runs of blanks give empty words, and each one keeps a
        // blank.
        if (!linea.isEmpty() && medida.horizontalAdvance(prueba) > ancho) {
            lineas << linea;
            linea = palabra;
        } else {
            linea = prueba;
        }
    }
    // The last line is always added, so empty text yields one empty line and no trailing break.
    lineas << linea;
    return lineas.join(QLatin1Char('\n'));
}

}  // namespace

// Stores the code and, when a main window is installed, rebuilds its captions; without one only
// the setting changes.
void CambiarIdiomaPrograma(const QString& codigo) {
    oGeneral().IDI(codigo);
    if (VentanaPrincipal* m = VentanaPrincipal::Actual()) m->Anadir_captions();
}

FrmIdioma::FrmIdioma() : Formulario(QStringLiteral("FrmIdioma"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sizes are kept in twips and converted to pixels, as in every Colocar call.
    setFixedSize(ui::APixeles(4590), ui::APixeles(2250));
    setKeyPreview(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    ui::Colocar(*Picture1, 120, 60, 1365, 1365);
    // The picture is scaled to the label's width, which Colocar has just set, in both directions.
    Picture1->setPixmap(Imagenes::Idiomas(Picture1->width(), Picture1->width()));
    Picture1->setAlignment(Qt::AlignCenter);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::Colocar(*Frame1, 1620, 30, 2835, 1410);
    cmdeuskera = new ui::Boton(Frame1);
    cmdeuskera->setObjectName(QStringLiteral("cmdeuskera"));
    ui::Colocar(*cmdeuskera, 180, 390, 1155, 765);
    cmdcastellano = new ui::Boton(Frame1);
    cmdcastellano->setObjectName(QStringLiteral("cmdcastellano"));
    ui::Colocar(*cmdcastellano, 1500, 390, 1155, 765);

    // The check box lies over the label; the label shows only while the box is hidden.
    Linea(this, 1470);
    lblAct = new QLabel(QStringLiteral("Buscando actualización ..."), this);
    lblAct->setObjectName(QStringLiteral("lblAct"));
    ui::Colocar(*lblAct, 120, 1530, 4350, 660);
    lblAct->setAlignment(Qt::AlignCenter);
    chkActOnline = new QCheckBox(this);
    chkActOnline->setObjectName(QStringLiteral("chkActOnline"));
    ui::Colocar(*chkActOnline, 60, 1500, 4470, 720);
    chkActOnline->setAutoFillBackground(true);
    chkActOnline->setStyleSheet(QStringLiteral("QCheckBox { background-color: #E0E0E0; font-size: 8pt; }"));
    // The wrap width is 24 pixels less than the box's width, taken after Colocar has sized it.
    chkActOnline->setText(Envolver(
        QStringLiteral("¿desea que se le informe sobre la existencia de actualizaciones cada vez que se inicie el programa?"),
        *chkActOnline, chkActOnline->width() - 24));
    Linea(this, 2235);

    ui::Conectar(chkActOnline, &QCheckBox::clicked, this, [this] { chkActOnline_Click(); });
    ui::Conectar(cmdcastellano, &QPushButton::clicked, this, [this] { Elegir(QStringLiteral("C")); });
    ui::Conectar(cmdeuskera, &QPushButton::clicked, this, [this] { Elegir(QStringLiteral("E")); });
}

void FrmIdioma::Anadir_captions() {
    // Each button names its language in the current language and, below, in the other one.
    const QString cr = QStringLiteral("\n");
    setCaption(LoadResString(Idioma() + 296) + QStringLiteral("/") + LoadResString(Idioma() + 361));
    Frame1->setTitle(LoadResString(Idioma() + 297) + QStringLiteral("/") + LoadResString(Idioma() + 362));
    // The Castellano button pairs id 298 with 364 and the Euskera one pairs 299 with 363, each
    // offset by Idioma().
    cmdcastellano->setText(LoadResString(Idioma() + 298) + cr + cr + LoadResString(Idioma() + 364));
    cmdeuskera->setText(LoadResString(Idioma() + 299) + cr + cr + LoadResString(Idioma() + 363));
}

void FrmIdioma::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    const int16_t act = oActOnline().ActOnline;
    // A stored -1 or any positive value ticks the box; 0 or other negatives leave it clear. The
    // click that follows then stores 1 or 0, so a stored -1 becomes 1.
    chkActOnline->setChecked(act == -1 || act > 0);
    // Ticking the box in code counts as the user's click: the setting is decided as the window
    // opens, and the window does not come back at the next start.
    chkActOnline_Click();
    if (VentanaPrincipal* m = VentanaPrincipal::Actual()) {
        const QPoint origen = m->Widget()->geometry().topLeft();
        // Placed at a fixed offset of 3150 by 2655 twips from the main window's top-left corner;
        // with no main window it stays where it opened.
        move(origen + QPoint(ui::APixeles(3150), ui::APixeles(2655)));
    }
}

void FrmIdioma::Form_Activate() {
    (oGeneral().IDI() == QLatin1String("C") ? cmdcastellano : cmdeuskera)->setFocus();
}

void FrmIdioma::Form_KeyPress(int16_t& KeyAscii) {
    // Enter moves to the next control instead of pressing the focused button.
    if (KeyAscii == ui::tecla::Intro) ui::EnviarTab();
}

void FrmIdioma::chkActOnline_Click() {
    // Only 1 or 0 is ever stored from here, and it is saved at once.
    oActOnline().ActOnline = chkActOnline->isChecked() ? 1 : 0;
    oActOnline().GuardarActOnline();
}

void FrmIdioma::Elegir(const QString& codigo) {
    CambiarIdiomaPrograma(codigo);
    // The language changes before the dialog unloads, so the main window's captions are already
    // rebuilt when it goes.
    Descargar();
}
