#include "FormularioDatos.h"

#include <QPushButton>

#include "general.h"
#include "ui/Foco.h"
#include "ui/Mensajes.h"
#include "ui/Teclas.h"

// The form sees Escape before its cancel button does.
FormularioDatos::FormularioDatos(const QString& nombre) : Formulario(nombre, ui::TipoFormulario::Hijo) {
    setKeyPreview(true);
}

bool FormularioDatos::CambiosSinGuardar() const { return Modificado() || ui::Foco::Editado(*this); }

bool FormularioDatos::SalirSinGuardar(const QString& titulo) {
    const QString pregunta = SegunIdioma(QStringLiteral("Hay cambios sin guardar. ¿Desea salir sin guardarlos?"),
                                         QStringLiteral("Gorde gabeko aldaketak daude. Gorde gabe irten nahi duzu?"));
    return ui::MsgBox(pregunta, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, titulo) == ui::mb::Yes;
}

// Escape in an open pick list only closes the list, and a cancel button that cannot be pressed
// leaves nothing to ask about.
void FormularioDatos::Form_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != ui::tecla::Escape || HayListaVisible()) return;
    const QPushButton* cancelar = BotonCancelar();
    if (!cancelar || !cancelar->isVisible() || !cancelar->isEnabled()) return;
    EntregarEdicion();
    if (!Salir()) KeyAscii = 0;
}

void FormularioDatos::Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) {
    if (modoDescarga == ui::modo::MenuControl && !Salir()) cancelar = 1;
}

bool FormularioDatos::Salir() { return !CambiosSinGuardar() || SalirSinGuardar(Caption()); }
