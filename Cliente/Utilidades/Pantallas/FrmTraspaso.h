#pragma once
#include "Utilidades/ModeloTraspaso.h"
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QGroupBox;
class QLabel;
namespace ui {
class Boton;
class CajaTexto;
}  // namespace ui

// "Traspasar datos": the working screen that copies an earlier installation's data into the
// empty user database. Its rules are ModeloTraspaso's; the window chooses the file, shows the
// counts of the copy and ends in its finished state, where only Salir is left.
class FrmTraspaso : public ui::Formulario {
    Q_OBJECT
public:
    FrmTraspaso();

    void Anadir_captions();
    const ModeloTraspaso& Modelo() const { return modelo_; }

    QLabel* lbltraspaso;
    QGroupBox* fraBase;
    ui::CajaTexto* txtruta;
    ui::Boton* CmdDir;
    QGroupBox* fraResultados;
    QLabel* lbldecla;
    QLabel* lblcontri;
    QLabel* lblpresen;
    ui::Boton* cmdace;
    ui::Boton* cmdcan;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void CmdDir_Click();
    void cmdace_Click();
    void MostrarCuentas();

    ui::Controles controles_;
    ModeloTraspaso modelo_;
};
