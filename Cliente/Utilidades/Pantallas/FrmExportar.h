#pragma once
#include <memory>

#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class ModeloExportar;
class PiezaLista;
class QGroupBox;
class QLabel;
class RejillaQt;
namespace ui {
class Boton;
class Rejilla;
}  // namespace ui

// "Exportar Contribuyente": the register on the left, searched and sorted as every list, the
// taxpayers chosen for the interchange file on the right, four buttons between them to choose
// and give back, the target file under them, and Aceptar, which writes the file and closes the
// window. Its rules are ModeloExportar's; its state lives in oExportar.
class FrmExportar : public ui::Formulario {
    Q_OBJECT
public:
    FrmExportar();
    ~FrmExportar() override;

    void Anadir_captions();
    ModeloExportar& Modelo() { return *modelo_; }

    QLabel* lblTitulo;
    QLabel* lblayuda;
    ui::Boton* cmdBuscar;
    ui::Boton* cmdTodos;
    ui::Rejilla* flxDeclaraciones;
    ui::Boton* CmdSelTodos;
    ui::Boton* CmdSelUno;
    ui::Boton* CmdDeselUno;
    ui::Boton* CmdDeselTodos;
    ui::Rejilla* FlxSeleccionados;
    QLabel* lblResultado1;
    QLabel* LblResultado2;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdModificar;
    QLabel* lblFichero;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void cmdAceptar_Click();
    void cmdModificar_Click();
    void Conectar();

    ui::Controles controles_;
    std::unique_ptr<PiezaLista> pieza_;
    std::unique_ptr<RejillaQt> izquierda_, derecha_;
    std::unique_ptr<ModeloExportar> modelo_;
};
