#pragma once
#include <cstdint>

#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class QLabel;
namespace ui {
class Boton;
}

// The language window, shown over the main window at its first activation while the update
// setting is not decided: one button per language, and whether to look for updates at start.
class FrmIdioma : public ui::Formulario {
    Q_OBJECT
public:
    FrmIdioma();

    void Anadir_captions();

    QLabel* Picture1;
    QGroupBox* Frame1;
    ui::Boton* cmdeuskera;
    ui::Boton* cmdcastellano;
    QCheckBox* chkActOnline;
    QLabel* lblAct;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int16_t& KeyAscii) override;

private:
    void chkActOnline_Click();
    void Elegir(const QString& codigo);

    ui::Controles controles_;
};

// Switches the interface to a language ("C" or "E"): stores it and re-captions the main window.
void CambiarIdiomaPrograma(const QString& codigo);
