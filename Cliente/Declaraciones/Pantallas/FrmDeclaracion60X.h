#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include <QStringList>

#include "Declaraciones/Declaracion60X.h"
#include "Formas/Pantallas/FormularioDatos.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace ui {
class Boton;
class CajaFecha;
class CajaNum;
class CajaTexto;
class Combo;
}  // namespace ui

// "Datos Declaración": the working screen of one declaration of model 60A, 60S or 60T, on the
// shared record oDecDatos60x. Its rules are Declaracion60X's: the window hands each action of the
// user to the model, copies what the model shows onto its controls and puts the focus where the
// model says. It reaches the party, presenter and print screens only by their names.
class FrmDeclaracion60X : public FormularioDatos {
    Q_OBJECT
public:
    FrmDeclaracion60X();
    ~FrmDeclaracion60X() override;

    void Anadir_captions();

    QLabel* lblmodelo;
    ui::CajaFecha* txtfechadt;
    ui::CajaTexto* txtreferencia;
    QGroupBox* FraMoneda;
    std::array<QRadioButton*, 2> optmoneda;
    ui::Combo* cmbconcepto;
    QGroupBox* FraTipoDoc;
    std::array<QRadioButton*, 2> opttipodoc;
    std::array<QLabel*, 2> lblidentificacion;
    QGroupBox* FraAutoL;
    QCheckBox* chkexento;
    QCheckBox* chknosujeto;
    ui::Combo* cmbtipoimp;
    ui::CajaNum* txttipoimp;
    QGroupBox* FraOtros;
    QCheckBox* chkConPresentador;
    ui::Boton* CmdPresentador;
    ui::Boton* CmdTerceros;
    QGroupBox* FraBotones;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdimprimir;

protected:
    bool Modificado() const override { return modelo_.Modificado(); }
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void TomarControles();
    void Conectar();
    void FormatoFechas();
    void PresentarRegistro() override { Presentar(); }
    QString FocoPedido() override { return modelo_.TomarFoco(); }
    void EntregarRegistro(const QString& pantalla) override { modelo_.Entregar(pantalla); }
    void Presentar();
    void PresentarListas();
    void PresentarBotones();

    ui::Controles controles_;
    Declaracion60X modelo_;
    QString formatos_;  // the currency whose formats the amount boxes have
    QStringList conceptos_, tipos_;  // the entries the two lists hold
};
