#pragma once
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QLabel;
namespace ui {
class Boton;
}

// The about window: the program's title, version and description.
class frmAbout : public ui::Formulario {
    Q_OBJECT
public:
    frmAbout();

    QLabel* picIcon;
    QLabel* lblTitulo;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    ui::Boton* cmdAceptar;

protected:
    void Form_Load() override;

private:
    ui::Controles controles_;
};
