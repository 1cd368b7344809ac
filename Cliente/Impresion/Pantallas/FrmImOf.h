#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "Impresion/AvanceImpresion.h"
#include "Impresion/ImpresionDeclaracion.h"
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace impresora {
class Destino;
}
namespace ui {
class Boton;
}

// "Imprimir": the print options of one saved declaration (official copies or the draft, with or
// without the presenter, the printer) and the print run. Its rules are ModeloImOf's. Opened by
// name by the declaration forms and lists, which write oImOf first; on closing it hands control
// back to the screen oImOf.ENTRADA names. On a machine without printers it offers to save the run
// as PDF files in a folder the user picks; the folder chooser, and the printer dialog for a file,
// propose the folder last used. While the run prints, the hourglass stands and a line under the
// buttons says which job is printing; the window takes no other event meanwhile.
class FrmImOf : public ui::Formulario, private AvanceImpresion {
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
    QLabel* lblImprimiendo;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void Presentar();
    void btnAceptar_Click();
    void btnOpcionesImpresora_Click();
    // The run on the printer as it is, or on a destination for this run only.
    void Imprimir();
    void ImprimirEn(std::shared_ptr<impresora::Destino> destino);
    // Without printers: the folder of the PDF files, once the user accepts the offer and picks
    // one; "" when the user declines.
    QString CarpetaParaPdf();

    void Empezar() override;
    void Avanzar(const QString& texto) override;
    void Terminar() override;

    ui::Controles controles_;
    ModeloImOf modelo_;
};
