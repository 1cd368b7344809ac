#pragma once
#include <cstdint>
#include <functional>

#include "Declaraciones/Declaracion620.h"
#include "Formas/Pantallas/FormularioDatos.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace ui {
class Boton;
class CajaFecha;
}  // namespace ui

// "Datos Declaración" of a 620 declaration, the sale of a used vehicle: the working screen in
// which a declaration is typed, on the shared record oDecDatos620 and the two party collections.
// Every rule is Declaracion620's: the window hands the user's action to the model, copies what
// the model shows onto its controls and gives the focus to the control the model names. The
// party, presenter and print screens are reached by name, and their buttons stay disabled while
// those screens are not part of the program.
class FrmDeclaracion620 : public FormularioDatos {
    Q_OBJECT
public:
    FrmDeclaracion620();
    ~FrmDeclaracion620() override;

    void Anadir_captions();

    QGroupBox* FraDatos;
    ui::CajaFecha* txtfechadt;
    QRadioButton* optmoneda[2];
    QRadioButton* optmotor[2];
    ui::CajaFecha* txtfechamat;
    QGroupBox* FraAutoL;
    QCheckBox* chkexento;
    QGroupBox* FraOtros;
    QCheckBox* chkConPresentador;
    ui::Boton* CmdPresentador;
    ui::Boton* CmdTerceros;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdimprimir;

protected:
    bool Modificado() const override { return modelo_.Modificado(); }
    void Form_Load() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void FormatoFechas();
    void Conectar();
    void PresentarRegistro() override { Presentar(); }
    QString FocoPedido() override { return modelo_.TomarFoco(); }
    void EntregarRegistro(const QString& pantalla) override { modelo_.Entregar(pantalla); }
    void Presentar();

    void cmdAceptar_Click();
    void cmdimprimir_Click();

    ui::Controles controles_;
    Declaracion620 modelo_;
};
