#pragma once
#include <cstdint>

#include "Presentadores/ModeloPreDatos.h"
#include "Formas/Pantallas/FormularioDatos.h"
#include "ui/TablaControles.h"

class QGroupBox;
class VistaDomicilio;
namespace ui {
class Boton;
class ListaSeleccion;
}  // namespace ui

// "Datos del Presentador": the working screen in which a presenter is created or changed, on the
// shared presenter record. Its rules are ModeloPreDatos's; the window shows the record, hands
// what is typed to the model when a box is left, and puts the focus where the model says.
class FrmPreDatos : public FormularioDatos {
    Q_OBJECT
public:
    FrmPreDatos();
    ~FrmPreDatos() override;

    // The check of the record (ModeloPreDatos::ValidarCampos); with true the focus goes to the
    // failed rule's box. It needs the window neither loaded nor shown.
    bool ValidarCampos(bool blnMensajes);
    void Anadir_captions();

    QGroupBox* fraDatos;
    ui::Boton* cmdVia;
    ui::Boton* cmdProvincia;
    ui::Boton* cmdMunicipio;
    QGroupBox* fraBotones;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::ListaSeleccion* lstviap;
    ui::ListaSeleccion* lstcodprovp;
    ui::ListaSeleccion* lstcodmunp;

protected:
    bool Modificado() const override { return modelo_.Modificado(); }
    void PresentarRegistro() override { Presentar(); }
    QString FocoPedido() override { return modelo_.TomarFoco(); }
    void Form_Load() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void Presentar();
    void cmdAceptar_Click();

    ui::Controles controles_;
    ModeloPreDatos modelo_;
    VistaDomicilio* domicilio_ = nullptr;
};
