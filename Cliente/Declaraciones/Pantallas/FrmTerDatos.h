#pragma once
#include <cstdint>

#include "Declaraciones/ModeloTerDatos.h"
#include "Formas/Pantallas/FormularioDatos.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class VistaDomicilio;
namespace ui {
class Boton;
class CajaNum;
class ListaSeleccion;
}  // namespace ui

// "Datos de Intervinientes": the working screen in which one party of the declaration being
// entered is added or changed, on the shared party working record. Its rules are
// ModeloTerDatos's; the window shows the record, hands what is typed to the model when a box is
// left, and puts the focus where the model says.
class FrmTerDatos : public FormularioDatos {
    Q_OBJECT
public:
    FrmTerDatos();
    ~FrmTerDatos() override;

    void Anadir_captions();

    QGroupBox* fraDatos;
    QRadioButton* optclavest0;  // Sujeto Pasivo
    QRadioButton* optclavest1;  // Transmitente
    QCheckBox* chktipodni;
    QCheckBox* chktipodomi;
    ui::Boton* cmdVia;
    ui::Boton* cmdProvincia;
    ui::Boton* cmdMunicipio;
    ui::CajaNum* txtpparti;
    QGroupBox* fraBotones;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdSiguiente;
    ui::Boton* cmdContribuyentes;
    ui::ListaSeleccion* lstvia;
    ui::ListaSeleccion* lstcodprov;
    ui::ListaSeleccion* lstcodmun;

protected:
    bool Modificado() const override { return modelo_.Modificado(); }
    void PresentarRegistro() override { Presentar(); }
    QString FocoPedido() override { return modelo_.TomarFoco(); }
    void Form_Load() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void Presentar();
    void PresentarRol();
    void PresentaBotones();
    void cmdAceptar_Click();
    void cmdSiguiente_Click();
    void cmdContribuyentes_Click();

    ui::Controles controles_;
    ModeloTerDatos modelo_;
    VistaDomicilio* domicilio_ = nullptr;
    // The Click handlers of the role options and the switches act only on the user's clicks,
    // not while the form writes them.
    bool bEventosActivos_ = false;
};
