#pragma once
#include <memory>

#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class PiezaLista;
namespace ui {
class Boton;
class Rejilla;
}  // namespace ui

// "Abrir Presentador": the presenters, searched and sorted by name or identity number, from which
// the chosen one is opened in the presenter form or its declarations listed, or a new presenter
// created; opened from the main menu's "Eliminar Presentador" the same list deletes the chosen
// presenter, unless a declaration names it. Its state outlives it in oPreLista(): the presenter
// form and the presenter's declarations show it again with ENTRADA "P" as the user left it.
class FrmPreLista : public ui::Formulario {
    Q_OBJECT
public:
    FrmPreLista();
    ~FrmPreLista() override;

    void Anadir_captions();
    PiezaLista& Pieza() { return *pieza_; }

    ui::Rejilla* flxPresentadores;
    ui::Boton* cmdBuscar;
    ui::Boton* cmdTodos;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdNuevo;
    ui::Boton* CmdDeclaraciones;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    bool Borrando() const;
    void PresentaModo();
    void cmdAceptar_Click();
    void Eliminar();
    // The presenter form, for the chosen presenter ("C") or a new one ("A").
    void AbrirPresentador(const QString& modo);
    void CmdDeclaraciones_Click();

    ui::Controles controles_;
    std::unique_ptr<PiezaLista> pieza_;
};
