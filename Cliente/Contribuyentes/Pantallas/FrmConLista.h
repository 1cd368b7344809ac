#pragma once
#include <memory>

#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class PiezaLista;
class QGroupBox;
namespace ui {
class Boton;
class Rejilla;
}  // namespace ui

// "Abrir Contribuyente" / "Eliminar Contribuyente": the taxpayers of the user database in a grid,
// searched by the beginning of the name and of the identity number and sorted by either. In open
// mode the chosen taxpayer is opened in the taxpayer form, a new one created there, or his
// declarations listed; in delete mode a taxpayer of no declaration is deleted. The list itself
// is the list controller's (PiezaLista); the screen adds its buttons and hand-overs.
class FrmConLista : public ui::Formulario {
    Q_OBJECT
public:
    FrmConLista();
    ~FrmConLista() override;

    void Anadir_captions();
    PiezaLista& Pieza() { return *pieza_; }

    ui::Rejilla* flxContribuyentes;
    ui::Boton* cmdBuscar;
    ui::Boton* cmdTodos;
    QGroupBox* fraBotones;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdNuevo;
    ui::Boton* CmdDeclaraciones;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    bool ModoEliminar() const;
    void PresentaBotonesPantalla();
    void cmdAceptar_Click();
    void cmdNuevo_Click();
    void Eliminar();
    // Unloads the list and shows the screen that takes over.
    void Pasar(const QString& pantalla);

    ui::Controles controles_;
    std::unique_ptr<PiezaLista> pieza_;
};
