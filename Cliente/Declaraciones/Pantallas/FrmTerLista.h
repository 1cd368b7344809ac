#pragma once
#include <cstdint>
#include <memory>

#include "Declaraciones/ModeloTerLista.h"
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class PiezaLista;
class QLabel;
namespace ui {
class Boton;
class Rejilla;
}  // namespace ui

// "Lista de Intervinientes asociados a una Declaración": the parties of the declaration being
// entered, subjects liable first, under a header that names the declaration. From it a party is
// opened, added or deleted, or the user goes back to the declaration form.
class FrmTerLista : public ui::Formulario {
    Q_OBJECT
public:
    FrmTerLista();
    ~FrmTerLista() override;

    void Anadir_captions();
    void Form_KeyPress(int16_t& KeyAscii) override;

    ui::Rejilla* flxTerceros;
    QLabel* lblModeloValor;
    QLabel* lblFechaValor;
    QLabel* lblPrimera;
    QLabel* lblPrimeraValor;
    QLabel* lblSegunda;
    QLabel* lblSegundaValor;
    QLabel* lblSujetosValor;
    QLabel* lblTransmitentesValor;
    QLabel* lblResultado;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdEliminar;
    ui::Boton* cmdNuevo;

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void PresentaCabecera();
    void cmdEliminar_Click();
    void Entregar(bool nuevo);

    ui::Controles controles_;
    ModeloTerLista modelo_;
    std::unique_ptr<PiezaLista> pieza_;
};
