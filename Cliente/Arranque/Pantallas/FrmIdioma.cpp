#include "FrmIdioma.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "Actualizacion/ActualizacionOnline.h"
#include "Actualizacion/Pantallas/ComprobarActualizacion.h"
#include "General/Compartido.h"
#include "General/Imagenes.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/TraduccionQt.h"
#include "General/cActOnline.h"
#include "General/cGeneral.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Teclas.h"
#include "ui/Twips.h"

namespace {

using ui::Clase;

// Each button names its language in the current language and, below, in the other one. The check
// box lies over the label; the label shows only while the box is hidden. The window is as wide as
// its caption, which names it in both languages, needs on a title bar; the picture and the
// buttons stand in its middle.
constexpr int kAncho = 5700;
constexpr int kMargen = (kAncho - 4590) / 2;
const ui::Control kControles[] = {
    {"Picture1", Clase::Imagen, {kMargen + 120, 60, 1365, 1365}},
    {"Frame1", Clase::Marco, {kMargen + 1620, 30, 2835, 1410}, {.texto = "{297}/{362}"}},
    {"cmdeuskera", Clase::Boton, {180, 390, 1155, 765}, {.texto = "{299}\n\n{363}", .tab = 0, .padre = "Frame1"}},
    {"cmdcastellano", Clase::Boton, {1500, 390, 1155, 765}, {.texto = "{298}\n\n{364}", .tab = 1, .padre = "Frame1"}},
    {"Line1", Clase::Linea, {0, 1470, kAncho, 15}},
    {"lblAct", Clase::Etiqueta, {120, 1530, kAncho - 240, 660}, {.texto = "Buscando actualización ..."}},
    {"chkActOnline", Clase::Casilla, {60, 1500, kAncho - 120, 720}, {.tab = 2}},
    {"Line2", Clase::Linea, {0, 2235, kAncho, 15}},
};

// The text broken into lines at blanks so that none is wider than the width, in the control's font:
// a check box does not wrap its caption itself.
QString Envolver(const QString& texto, const QWidget& control, int ancho) {
    QFont fuente = control.font();
    fuente.setPointSizeF(8);
    const QFontMetrics medida(fuente);
    QStringList lineas;
    QString linea;
    for (const QString& palabra : texto.split(QLatin1Char(' '))) {
        const QString prueba = linea.isEmpty() ? palabra : linea + QLatin1Char(' ') + palabra;
        if (!linea.isEmpty() && medida.horizontalAdvance(prueba) > ancho) {
            lineas << linea;
            linea = palabra;
        } else {
            linea = prueba;
        }
    }
    lineas << linea;
    return lineas.join(QLatin1Char('\n'));
}

}  // namespace

void CambiarIdiomaPrograma(const QString& codigo) {
    oGeneral().IDI(codigo);
    TraducirQt();
    if (VentanaPrincipal* m = VentanaPrincipal::Actual()) m->Anadir_captions();
}

FrmIdioma::FrmIdioma() : Formulario(QStringLiteral("FrmIdioma"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::APixeles(kAncho), ui::APixeles(2250));
    setKeyPreview(true);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(Picture1, "Picture1");
    controles_.Tomar(Frame1, "Frame1");
    controles_.Tomar(cmdeuskera, "cmdeuskera");
    controles_.Tomar(cmdcastellano, "cmdcastellano");
    controles_.Tomar(lblAct, "lblAct");
    controles_.Tomar(chkActOnline, "chkActOnline");
    Picture1->setPixmap(Imagenes::Idiomas(Picture1->width(), Picture1->width()));
    // The box between two dark lines.
    for (const char* linea : {"Line1", "Line2"}) {
        auto* l = controles_.Dar<QFrame>(linea);
        l->setFrameShadow(QFrame::Plain);
        l->setStyleSheet(QStringLiteral("color: #404040"));
    }
    lblAct->setAlignment(Qt::AlignCenter);
    chkActOnline->setAutoFillBackground(true);
    chkActOnline->setStyleSheet(QStringLiteral("QCheckBox { background-color: #E0E0E0; font-size: 8pt; }"));
    chkActOnline->setText(Envolver(
        QStringLiteral("¿desea que se le informe sobre la existencia de actualizaciones cada vez que se inicie el programa?"),
        *chkActOnline, chkActOnline->width() - 24));

    ui::Conectar(chkActOnline, &QCheckBox::clicked, this, [this] { chkActOnline_Click(); });
    ui::Conectar(cmdcastellano, &QPushButton::clicked, this, [this] { Elegir(QStringLiteral("C")); });
    ui::Conectar(cmdeuskera, &QPushButton::clicked, this, [this] { Elegir(QStringLiteral("E")); });
}

void FrmIdioma::Anadir_captions() {
    setCaption(ui::ComponerTexto("{296}/{361}", Texto));
    controles_.Captions();
}

void FrmIdioma::Form_Load() {
    Anadir_captions();
    DeshabilitarMenus();
    // Only a click stores the box: a setting still undecided stays so until a language is chosen.
    chkActOnline->setChecked(oActOnline().SinDecidir() || oActOnline().ActOnline > 0);
    if (VentanaPrincipal* m = VentanaPrincipal::Actual()) {
        const QPoint origen = m->Widget()->geometry().topLeft();
        move(origen + QPoint(ui::APixeles(3150), ui::APixeles(2655)));
    }
}

void FrmIdioma::Form_Activate() {
    (oGeneral().IDI() == QLatin1String("C") ? cmdcastellano : cmdeuskera)->setFocus();
}

void FrmIdioma::Form_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii == ui::tecla::Intro) ui::EnviarTab();
}

// Ticked, the look at every start; cleared, none.
void FrmIdioma::chkActOnline_Click() {
    oActOnline().ActOnline = chkActOnline->isChecked() ? 1 : 0;
    oActOnline().GuardarActOnline();
}

// A setting still undecided (the box left as it opened, ticked) is decided by the language chosen:
// the look at every start, stored before this first look so that what the user answers in the
// no-connection window stands. The look runs at once behind the label "Buscando actualización".
void FrmIdioma::Elegir(const QString& codigo) {
    CambiarIdiomaPrograma(codigo);
    if (oActOnline().SinDecidir()) {
        oActOnline().ActOnline = 1;
        oActOnline().GuardarActOnline();
        if (HayDireccionActualizacion()) {
            chkActOnline->hide();
            ComprobarActualizacion();
        }
    }
    Descargar();
}
