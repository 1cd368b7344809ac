/*
 * A fixed-size dialog built from a table of controls, whose texts are filled in on load in the
 * current language and which closes from its one button.
 */
#include "frmAbout.h"

#include <QLabel>

#include "General/Compartido.h"
#include "General/Imagenes.h"
#include "General/Recursos.h"
#include "General/Pantallas/TablaPrograma.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/general.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Twips.h"

namespace {

using ui::Clase;
namespace op = ui::op;

// Its one button is both the default and the cancel button: Enter and Escape close the window.
const ui::Control kControles[] = {
    {"picIcon", Clase::Imagen, {240, 240, 480, 480}},
    {"lblTitulo", Clase::Etiqueta, {1050, 180, 3885, 690}, {.opciones = op::Negrita}},
    {"lblVersion", Clase::Etiqueta, {1050, 885, 3885, 270}},
    // Room for the longer of the two descriptions, the Spanish one, down to its last line.
    {"lblDescription", Clase::Etiqueta, {1050, 1170, 3990, 1230}, {.puntos = 8}},
    {"Line1", Clase::Linea, {84, 2415, 4990, 30}},
    {"lblDisclaimer", Clase::Etiqueta, {255, 2520, 3300, 480}, {.puntos = 7.5}},
    {"cmdAceptar", Clase::Boton, {3780, 2565, 1245, 375}, {.caption = 6, .tab = 0, .opciones = op::PorDefecto | op::Cancelar}},
};

}  // namespace

// Passing Dialogo to Formulario makes it a dialog, which its registration reads to give it F1 of
// its own.
frmAbout::frmAbout() : Formulario(QStringLiteral("frmAbout"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window's size, given like the table's figures and turned into pixels by ui::APixeles; it
    // cannot be resized.
    setFixedSize(ui::APixeles(5160), ui::APixeles(3090));
    // Builds the widgets from kControles; each Tomar below then fetches one by its table name, so
    // those calls must follow this one and the names must match the table.
    controles_ = ConstruirControles(*this, kControles);
    controles_.Tomar(picIcon, "picIcon");
    controles_.Tomar(lblTitulo, "lblTitulo");
    controles_.Tomar(lblVersion, "lblVersion");
    controles_.Tomar(lblDescription, "lblDescription");
    controles_.Tomar(lblDisclaimer, "lblDisclaimer");
    controles_.Tomar(cmdAceptar, "cmdAceptar");
    // The logo is scaled to the label's size, known only now that the table has made it.
    picIcon->setPixmap(Imagenes::Logo(picIcon->width(), picIcon->height()));
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { Descargar(); });
}

void frmAbout::Form_Load() {
    CentrarSobrePrincipal(*this);
    setCaption(QStringLiteral("Acerca de Quelvaro"));
    // Gives cmdAceptar its text, the one entry of the table with a caption.
    controles_.Captions();
    // The title is the string table's text, in capitals.
    lblTitulo->setText(Texto(415).toUpper());
    // Spanish puts "Versión" before the program's version, Basque puts "bertsioa" after it.
    lblVersion->setText(SegunIdioma(QStringLiteral("Versión ") + VersionPrograma(), VersionPrograma() + QStringLiteral(" bertsioa")));
    lblDescription->setText(Texto(417));
    lblDisclaimer->setText(SegunIdioma(QStringLiteral("Programa de ayuda de distribución gratuita. Prohibida su venta."),
                                       QStringLiteral("Doan banatzeko laguntza programa. Debekatuta dago saltzea.")));
}
