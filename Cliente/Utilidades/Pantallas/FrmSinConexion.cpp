#include "FrmSinConexion.h"

#include <QCheckBox>
#include <QLabel>

#include "Actualizacion.h"
#include "Actualizacion/ActualizacionOnline.h"
#include "General/Compartido.h"
#include "General/Pantallas/Puntero.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Recursos.h"
#include "General/cActOnline.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"

namespace {

using ui::Alineacion;
using ui::Clase;
namespace op = ui::op;
namespace av = actualizacion_ventanas;

// Wide enough for its caption and its box, both languages at once, in this platform's fonts, the
// caption beside the icon and the buttons a window manager draws in the title bar.
constexpr int kAncho = 7050;
constexpr int kAlto = 3300;

const ui::Control kControles[] = {
    {"lblTituloC", Clase::Etiqueta, {240, 150, kAncho - 480, 795}, {.opciones = op::Negrita, .puntos = 9.75, .alineacion = Alineacion::Centro}},
    {"lblTituloE", Clase::Etiqueta, {240, 930, kAncho - 480, 795}, {.opciones = op::Negrita, .puntos = 9.75, .alineacion = Alineacion::Centro}},
    {"CmdContinuar", Clase::Boton, {(kAncho - 1300) / 2, 1890, 1300, 800}, {.tab = 0, .opciones = op::PorDefecto | op::Cancelar}},
    {"ChkNoPreg", Clase::Casilla, {420, 2880, kAncho - 660, 285}, {.texto = "Berriro kontsulta ez egin / No volver a consultar", .tab = 1}},
};

}  // namespace

FrmSinConexion::FrmSinConexion() : Formulario(QStringLiteral("FrmSinConexion"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    av::Preparar(*this, kAncho, kAlto);
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(lblTituloC, "lblTituloC");
    controles_.Tomar(lblTituloE, "lblTituloE");
    controles_.Tomar(CmdContinuar, "CmdContinuar");
    controles_.Tomar(ChkNoPreg, "ChkNoPreg");
    CmdContinuar->setText(av::TextoContinuar());
    for (QLabel* titulo : {lblTituloC, lblTituloE}) {
        av::Colorear(*titulo, Qt::blue);
        titulo->setAlignment(Qt::AlignCenter);
    }
    ui::Conectar(ChkNoPreg, &QCheckBox::clicked, this, [this] { ChkNoPreg_Click(); });
    ui::Conectar(CmdContinuar, &QPushButton::clicked, this, [this] { Descargar(); });
}

void FrmSinConexion::Form_Load() {
    PunteroNormal();
    MostrarMensajeConexion();
    av::Centrar(*this, nullptr);
    ChkNoPreg->setChecked(oActOnline().ActOnline == 0);
}

// The texts are read at fixed ids: both languages show whatever the interface's.
void FrmSinConexion::MostrarMensajeConexion() {
    const bool conexion = oActOnline().SitAct == actualizacion::kFallida;
    const int caption = conexion ? 426 : 427;
    const int mensaje = conexion ? 423 : 425;
    setCaption(LoadResString(10000 + caption) + QStringLiteral(" / ") + LoadResString(caption));
    lblTituloC->setText(LoadResString(mensaje));
    lblTituloE->setText(LoadResString(10000 + mensaje));
}

// Ticked, no look at start-up; cleared, the look at start-up goes on (1, as the language window and
// Preferences store it): the undecided -1 would bring the language window back at every start.
void FrmSinConexion::ChkNoPreg_Click() {
    oActOnline().ActOnline = ChkNoPreg->isChecked() ? 0 : 1;
    oActOnline().GuardarActOnline();
}
