#pragma once
#include <cstdint>

#include "Contribuyentes/ModeloConDatos.h"
#include "Formas/Pantallas/FormularioDatos.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class VistaDomicilio;
namespace ui {
class Boton;
class ListaSeleccion;
}  // namespace ui

// "Datos del Contribuyente": the working screen in which a taxpayer is created or changed, on the
// shared taxpayer record. Its rules are ModeloConDatos's; the window shows the record, hands what
// is typed or ticked to the model, and puts the focus where the model says.
class frmConDatos : public FormularioDatos {
    Q_OBJECT
public:
    frmConDatos();
    ~frmConDatos() override;

    // The check of the record (ModeloConDatos::ValidarCampos): a failed rule's message, and the
    // focus on its box.
    bool ValidarCampos();
    // Saves the record: 0 saved, 1 and 2 refused (with their messages), 3 nothing written.
    int16_t GuardarContribuyente();
    void Anadir_captions();

    QGroupBox* fraDatos;
    QCheckBox* chktipodni;
    QCheckBox* chktipodomi;
    ui::Boton* cmdVia;
    ui::Boton* cmdProvincia;
    ui::Boton* cmdMunicipio;
    QGroupBox* fraBotones;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::ListaSeleccion* lstviac;
    ui::ListaSeleccion* lstcodprovc;
    ui::ListaSeleccion* lstcodmunc;

protected:
    bool Modificado() const override { return modelo_.Modificado(); }
    void PresentarRegistro() override { PresentaDatosContribuyente(); }
    QString FocoPedido() override { return modelo_.TomarFoco(); }
    void Form_Load() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void PresentaDatosContribuyente();
    void cmdAceptar_Click();

    ui::Controles controles_;
    ModeloConDatos modelo_;
    VistaDomicilio* domicilio_ = nullptr;
};
