#pragma once
#include <array>
#include <cstdint>

#include "Impresion/ImpresionDeclaracion.h"
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
namespace ui {
class Boton;
}

// "Imprimir": the print options of one saved declaration (official copies or the draft, with or
// without the presenter, the printer) and the print run. Its rules are ModeloImOf's. Opened by
// name by the declaration forms and lists, which write oImOf first; on closing it hands control
// back to the screen oImOf.ENTRADA names.
class FrmImOf : public ui::Formulario {
    Q_OBJECT
public:
    FrmImOf();
    ~FrmImOf() override;

    void Anadir_captions();

    QGroupBox* framePresentador;
    std::array<QRadioButton*, 2> optPresentador{};
    QGroupBox* frameTipoImpreso;
    std::array<QRadioButton*, 2> optTipoImpreso{};
    // In the order of CopiaImOf: Informatica, Administracion, Interesado, Registro, Banco.
    std::array<QCheckBox*, kCopiasImOf> chkCopia{};
    ui::Boton* btnAceptar;
    ui::Boton* btnCancelar;
    ui::Boton* btnOpcionesImpresora;

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void Presentar();
    void btnAceptar_Click();
    void btnOpcionesImpresora_Click();

    ui::Controles controles_;
    ModeloImOf modelo_;
};
