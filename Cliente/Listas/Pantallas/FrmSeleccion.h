#pragma once
#include <cstdint>
#include <memory>

#include "Listas/ControladorLista.h"
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class PiezaLista;
namespace ui {
class Boton;
class Rejilla;
}  // namespace ui

// A selection list, the smallest list screen: a grid of records searched and sorted by the list
// machinery, Búsqueda and Todos above it, Aceptar and Cancelar below it. The screen that derives
// from it says what it lists and where the choice goes; both Aceptar and Cancelar close it, and
// closing shows the screen it hands back to.
class FrmSeleccion : public ui::Formulario {
    Q_OBJECT
public:
    // Where the selections differ in their places (twips).
    struct Disposicion {
        const char* rejilla;  // the grid's name
        int izquierda;        // left of the grid
        int ayuda;            // left of the help and result labels
        int buscar;           // left of the frame of Búsqueda and Todos
        int caption;          // the screen's caption
        int ayudaAceptar;     // tooltips of Aceptar and Cancelar
        int ayudaCancelar;
    };

    FrmSeleccion(const QString& nombre, const Disposicion& disposicion);
    ~FrmSeleccion() override;

    void Anadir_captions();
    ControladorLista& Controlador();

    ui::Rejilla* rejilla;
    ui::Boton* cmdBuscar;
    ui::Boton* cmdTodos;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;

protected:
    // What the screen lists and where its state lives.
    virtual ConfiguracionLista Configuracion() const = 0;
    virtual cEstadoLista& Estado() const = 0;
    // The list's load: the state as a visit starts.
    virtual void Inicializar(ControladorLista& lista) = 0;
    // Aceptar with a chosen row; the screen then closes.
    virtual void Aceptar(const ControladorLista& lista) = 0;
    // Closing, after Aceptar or Cancelar: the screen to show next.
    virtual QString Cerrar(bool aceptado) = 0;
    // After the list machinery has handled Búsqueda, Todos or the leaving of the search box.
    virtual void TrasBuscar() {}
    virtual void TrasTodos() {}
    virtual void TrasSalirBusqueda() {}

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void cmdAceptar_Click();

    Disposicion disposicion_;
    ui::Controles controles_;
    std::unique_ptr<PiezaLista> pieza_;
    bool aceptado_ = false;
};
