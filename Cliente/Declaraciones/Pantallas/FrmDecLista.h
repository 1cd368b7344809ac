#pragma once
#include <memory>

#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class AccionesDeclaracion;
class PiezaLista;
class QGroupBox;
namespace ui {
class Boton;
class Rejilla;
}  // namespace ui

// "Abrir Declaración": every stored declaration, searched and sorted, from which the chosen one
// is opened, copied, printed, or a new one started; opened from the main menu's "Eliminar
// declaración" the same list deletes the chosen declaration. Its state outlives it in
// oDecLista(): the entry forms and the print window show it again with ENTRADA "P" as the user
// left it.
class FrmDecLista : public ui::Formulario {
    Q_OBJECT
public:
    FrmDecLista();
    ~FrmDecLista() override;

    void Anadir_captions();
    PiezaLista& Pieza() { return *pieza_; }
    AccionesDeclaracion& Acciones() { return *acciones_; }

    ui::Rejilla* flxDeclaraciones;
    QGroupBox* fraBotones;
    ui::Boton* cmdBuscar;
    ui::Boton* cmdTodos;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdNuevo;
    ui::Boton* cmdCopiarDeclaracion;
    ui::Boton* CmdImprimir;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    bool Borrando() const;
    // Captions, visible buttons and places of the mode.
    void PresentaModo();
    void cmdAceptar_Click();
    void cmdNuevo_Click();

    ui::Controles controles_;
    std::unique_ptr<PiezaLista> pieza_;
    std::unique_ptr<AccionesDeclaracion> acciones_;
};
