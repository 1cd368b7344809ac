#pragma once
#include <memory>
#include <span>

#include "Listas/ControladorLista.h"
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class AccionesDeclaracion;
class PiezaLista;
class cEstadoDeclaraciones;
class QLabel;
namespace ui {
class Boton;
class Rejilla;
}  // namespace ui

// The declarations of one person, a taxpayer (FrmConDeclaraciones) or a presenter
// (FrmPreDeclaraciones): one screen, configured for each. Under a heading with the person and
// its counters, the person's declarations are searched and sorted, and the chosen one opened,
// copied, printed or deleted, or a new one started. Its state outlives it (oConDeclaraciones,
// oPreDeclaraciones): the entry forms and the print window show it again with ENTRADA "P", and a
// return that finds no declaration left closes it. Atrás, and any close that is no hand-over,
// goes back to the person's list.
class FrmDeclaracionesPersona : public ui::Formulario {
    Q_OBJECT
public:
    ~FrmDeclaracionesPersona() override;

    void Anadir_captions();
    PiezaLista& Pieza() { return *pieza_; }
    AccionesDeclaracion& Acciones() { return *acciones_; }
    QLabel* Etiqueta(const char* nombre) const;

    ui::Rejilla* flxDeclaraciones;
    ui::Boton* cmdBuscar;
    ui::Boton* cmdTodos;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;
    ui::Boton* cmdNuevo;
    ui::Boton* cmdCopiarDeclaracion;
    ui::Boton* cmdEliminar;
    ui::Boton* cmdImprimir;

protected:
    // What differs between the two screens.
    struct Persona {
        const char* nombre;              // the screen's name
        int caption;                     // its caption (string id)
        int alto;                        // design height, twips
        std::span<const ui::Control> controles;
        cEstadoDeclaraciones& estado;
        ConfiguracionLista configuracion;
        const char* letra;               // LISTA of the entry forms, ENTRADA of the print window
        const char* lista;               // the person's list, which Atrás shows
        int selectorY;                   // the model chooser's top under the screen's, twips
    };
    explicit FrmDeclaracionesPersona(Persona persona);

    // At a fresh entry ("A") the person is the one chosen in the person's list.
    virtual void TomarPersona() = 0;
    // The heading: the person and its counters, asked of the data server each time.
    virtual void PresentarCabecera() = 0;
    // The person's list comes back as the user left it ("P").
    virtual void VolverALista() = 0;
    virtual void CaptionsPropios() = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

    ui::Controles controles_;

private:
    void InicializarLista();
    void cmdNuevo_Click();

    Persona persona_;
    std::unique_ptr<PiezaLista> pieza_;
    std::unique_ptr<AccionesDeclaracion> acciones_;
};

class FrmConDeclaraciones : public FrmDeclaracionesPersona {
    Q_OBJECT
public:
    FrmConDeclaraciones();

protected:
    void TomarPersona() override;
    void PresentarCabecera() override;
    void VolverALista() override;
    void CaptionsPropios() override;
};

class FrmPreDeclaraciones : public FrmDeclaracionesPersona {
    Q_OBJECT
public:
    FrmPreDeclaraciones();

protected:
    void TomarPersona() override;
    void PresentarCabecera() override;
    void VolverALista() override;
    void CaptionsPropios() override;
};
