#include "frmPreferencias.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "Actualizacion/Pantallas/ComprobarActualizacion.h"
#include "General/Compartido.h"
#include "FrmIdioma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Recursos.h"
#include "General/Pantallas/Puntero.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/cActOnline.h"
#include "General/cGeneral.h"
#include "Formas/GuardadoFicha.h"
#include "General/general.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Twips.h"

namespace {

using ui::Clase;
namespace op = ui::op;

const ui::Control kControles[] = {
    {"lblIdioma", Clase::Etiqueta, {120, 105, 5000, 285}, {.caption = 297, .opciones = op::Negrita, .puntos = 9.75}},
    {"optCast", Clase::Opcion, {360, 420, 2000, 285}, {.texto = "Castellano", .tab = 0}},
    {"optEusk", Clase::Opcion, {2700, 420, 2000, 285}, {.texto = "Euskera", .tab = 1}},
    {"Line1", Clase::Linea, {120, 810, 5130, 30}},
    {"lblActualizaciones", Clase::Etiqueta, {120, 900, 5000, 285}, {.caption = 421, .opciones = op::Negrita, .puntos = 9.75}},
    {"chkActOnline", Clase::Casilla, {360, 1215, 4900, 285}, {.caption = 422, .tab = 2}},
    // A link the keyboard reaches as well: in the tab order, and with an access key of its own.
    {"lblActAhora", Clase::Boton, {360, 1530, 3000, 285}, {.caption = 419, .tab = 3, .opciones = op::Enlace}},
    {"Line2", Clase::Linea, {120, 1905, 5130, 30}},
    {"cmdAceptar", Clase::Boton, {2565, 2100, 1215, 420}, {.caption = 6, .tab = 4, .opciones = op::PorDefecto}},
    {"cmdCancelar", Clase::Boton, {3960, 2100, 1215, 420}, {.caption = 4, .tab = 5, .opciones = op::Cancelar}},
};

// The caption with its access key on the first `letra` it holds, whatever its case.
QString ConTeclaDeAcceso(QString caption, QChar letra) {
    const qsizetype i = caption.indexOf(letra, 0, Qt::CaseInsensitive);
    if (i >= 0) caption.insert(i, QLatin1Char('&'));
    return caption;
}

}  // namespace

frmPreferencias::frmPreferencias() : Formulario(QStringLiteral("frmPreferencias"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::APixeles(5370), ui::APixeles(2775));
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(lblIdioma, "lblIdioma");
    controles_.Tomar(optCast, "optCast");
    controles_.Tomar(optEusk, "optEusk");
    controles_.Tomar(lblActualizaciones, "lblActualizaciones");
    controles_.Tomar(chkActOnline, "chkActOnline");
    controles_.Tomar(lblActAhora, "lblActAhora");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    controles_.Tomar(cmdCancelar, "cmdCancelar");

    ui::Conectar(optCast, &QRadioButton::clicked, this,
                 [this] { idioma_ = optCast->isChecked() ? QStringLiteral("C") : QStringLiteral("E"); });
    ui::Conectar(optEusk, &QRadioButton::clicked, this,
                 [this] { idioma_ = optEusk->isChecked() ? QStringLiteral("E") : QStringLiteral("C"); });
    ui::Conectar(lblActAhora, &QPushButton::clicked, this, [this] { lblActAhora_Click(); });
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    ui::Conectar(cmdCancelar, &QPushButton::clicked, this, [this] { Descargar(); });
}

void frmPreferencias::Form_Load() {
    MostrarValores();
    CentrarSobrePrincipal(*this);
}

// Every activation shows the stored settings again, dropping what was not accepted.
void frmPreferencias::Form_Activate() {
    MostrarValores();
    Anadir_captions();
}

void frmPreferencias::MostrarValores() {
    chkActOnline->setChecked(oActOnline().ActOnline == 1);
    const bool castellano = oGeneral().IDI() == QLatin1String("C");
    (castellano ? optCast : optEusk)->setChecked(true);
    idioma_ = castellano ? QStringLiteral("C") : QStringLiteral("E");
}

void frmPreferencias::Anadir_captions() {
    setCaption(Texto(428));
    controles_.Captions();
    // Alt+H and Alt+E: Aceptar and Cancelar hold A and C, Ados and Utzi A and U.
    lblActAhora->setText(ConTeclaDeAcceso(Texto(419), SegunIdioma(QStringLiteral("h"), QStringLiteral("e")).front()));
}

// Looks for a newer version now, under the hourglass. As this window is showing, the version
// window opens whenever an answer could be read, also when the versions are equal.
void frmPreferencias::lblActAhora_Click() {
    EsperaConReloj reloj;
    ComprobarActualizacion();
}

// A setting the user database does not take is told by its cause, and the window stays with the
// user's choices for another try; the run keeps what is stored.
void frmPreferencias::cmdAceptar_Click() {
    const int16_t antes = oActOnline().ActOnline;
    try {
        oActOnline().ActOnline = chkActOnline->isChecked() ? 1 : 0;
        oActOnline().GuardarActOnline();
    } catch (const vb::Error& e) {
        oActOnline().ActOnline = antes;
        if (!DecirNoGuardadas(e)) throw;
        return;
    }
    try {
        CambiarIdiomaPrograma(idioma_);
    } catch (const vb::Error& e) {
        if (!DecirNoGuardadas(e)) throw;
        return;
    }
    Descargar();
}

bool frmPreferencias::DecirNoGuardadas(const vb::Error& e) const {
    return ficha::DecirFallo(SegunIdioma(QStringLiteral("No se han guardado las preferencias"), QStringLiteral("Ez dira hobespenak gorde")),
                             Caption(), e);
}
