#pragma once
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QLabel;
namespace ui {
class Boton;
}

// The no-connection window: the update endpoint could not be reached, or answered what the
// program cannot use; both languages at once. Its box stops the look at start-up.
class FrmSinConexion : public ui::Formulario {
    Q_OBJECT
public:
    FrmSinConexion();

    // The caption and the two messages by the outcome of the check (SitAct).
    void MostrarMensajeConexion();

    QLabel* lblTituloC;
    QLabel* lblTituloE;
    ui::Boton* CmdContinuar;
    QCheckBox* ChkNoPreg;

protected:
    void Form_Load() override;

private:
    void ChkNoPreg_Click();

    ui::Controles controles_;
};
