#pragma once
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QGroupBox;
class QLabel;
class QTextEdit;
namespace ui {
class Boton;
}

// "Actualizar versión": the running and the available version, the download address and the
// description of the available version, from the update check's state, in both languages at
// once. Download opens the address in the user's browser; a click on the address opens it and
// ends the program. It closes only through its buttons.
class FrmVersionCheck : public ui::Formulario {
    Q_OBJECT
public:
    FrmVersionCheck();

    // Fills the window from oActOnline().
    void MostrarDatosVersion();
    // Opens an address in the program the desktop gives web addresses; only an absolute http or
    // https address is opened, and a warning says when none could be.
    static void LanzarExplorador(QWidget* ventana, const QString& direccion);

    QLabel* LblArchivo;
    QTextEdit* TxtPath;
    QGroupBox* FraVersion;
    QLabel* LblActual;
    QLabel* LblDisponible;
    QTextEdit* TxtUrl;
    QTextEdit* TxtInfo;
    ui::Boton* CmdActualizar;
    ui::Boton* CmdContinuar;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CmdActualizar_Click();
    void TxtUrl_Click();

    ui::Controles controles_;
};
