/*
 * Builds the about dialog: a fixed-size window laid out in twips with the logo, the title, the
 * version, the description, and a disclaimer under a separator, with one accept button. The
 * constructor only creates and places the controls. Form_Load fills their texts in the current
 * language from the string table or SegunIdioma. Form_KeyPress sends Enter and Escape to the
 * button, whose click unloads the form.
 */
#include "frmAbout.h"

#include <QFrame>
#include <QLabel>

#include "Compartido.h"
#include "Imagenes.h"
#include "Recursos.h"
#include "general.h"
#include "ui/Boton.h"
#include "ui/Guardia.h"
#include "ui/Teclas.h"
#include "ui/Twips.h"

namespace {

// A word-wrapped label aligned top-left, named and placed in twips inside `padre`; the caller sets
// its font and text.
QLabel* Etiqueta(QWidget* padre, const char* nombre, int left, int top, int width, int height) {
    auto* l = new QLabel(padre);
    l->setObjectName(QLatin1String(nombre));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::Colocar(*l, left, top, width, height);
    return l;
}

}  // namespace

frmAbout::frmAbout() : Formulario(QStringLiteral("frmAbout"), ui::TipoFormulario::Dialogo) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed so that every twip position below stays inside the window.
    setFixedSize(ui::APixeles(5160), ui::APixeles(3090));
    // Enter and Escape both close the window, as its one button is the default and the cancel one.
    setKeyPreview(true);

    picIcon = Etiqueta(this, "picIcon", 240, 240, 480, 480);
    // The logo is drawn at the label's pixel size after Colocar, so it fills the 480-twip square.
    picIcon->setPixmap(Imagenes::Logo(picIcon->width(), picIcon->height()));
    lblTitulo = Etiqueta(this, "lblTitulo", 1050, 180, 3885, 690);
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    lblVersion = Etiqueta(this, "lblVersion", 1050, 900, 3885, 285);
    lblDescription = Etiqueta(this, "lblDescription", 1050, 1230, 3885, 1110);
    QFont descripcion = lblDescription->font();
    descripcion.setPointSizeF(8);
    lblDescription->setFont(descripcion);
    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    ui::Colocar(*linea, 84, 2370, 4990, 30);
    lblDisclaimer = Etiqueta(this, "lblDisclaimer", 255, 2500, 3300, 480);
    QFont pequena = lblDisclaimer->font();
    pequena.setPointSizeF(7.5);
    lblDisclaimer->setFont(pequena);
    cmdAceptar = new ui::Boton(this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    ui::Colocar(*cmdAceptar, 3780, 2550, 1245, 375);
    ui::Conectar(cmdAceptar, &QPushButton::clicked, this, [this] { Descargar(); });
}

void frmAbout::Form_Load() {
    setCaption(QStringLiteral("Acerca de Quelvaro"));
    // Text 415 is shifted by the language's offset and shown in capitals.
    lblTitulo->setText(LoadResString(Idioma() + 415).toUpper());
    lblVersion->setText(SegunIdioma(QStringLiteral("Versión ") + VersionPrograma(), VersionPrograma() + QStringLiteral(" bertsioa")));
    lblDescription->setText(LoadResString(Idioma() + 417));
    lblDisclaimer->setText(SegunIdioma(QStringLiteral("Programa de ayuda de distribución gratuita. Prohibida su venta."),
                                       QStringLiteral("Doan banatzeko laguntza programa. Debekatuta dago saltzea.")));
    cmdAceptar->setText(LoadResString(Idioma() + 6));
}

void frmAbout::Form_KeyPress(int16_t& KeyAscii) {
    // The key is zeroed so the form handles it no further, and the button's click closes the
    // window as a mouse click would.
    if (KeyAscii == ui::tecla::Intro || KeyAscii == ui::tecla::Escape) {
        KeyAscii = 0;
        cmdAceptar->click();
    }
}
