#pragma once
#include <QString>

#include "ui/Formulario.h"
#include "ui/TablaControles.h"
#include "vb/Error.h"

class QCheckBox;
class QLabel;
class QRadioButton;
namespace ui {
class Boton;
}

// The preferences: the language and whether to look for updates at every start. It always opens
// with the stored settings and stores them only on Aceptar.
class frmPreferencias : public ui::Formulario {
    Q_OBJECT
public:
    frmPreferencias();

    QLabel* lblIdioma;
    QRadioButton* optCast;
    QRadioButton* optEusk;
    QLabel* lblActualizaciones;
    QCheckBox* chkActOnline;
    // "Actualizar Ahora", drawn as a link.
    ui::Boton* lblActAhora;
    ui::Boton* cmdAceptar;
    ui::Boton* cmdCancelar;

    // The language chosen in the window, not yet stored: "C" or "E".
    QString IdiomaElegido() const { return idioma_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void MostrarValores();
    void Anadir_captions();
    void lblActAhora_Click();
    void cmdAceptar_Click();
    // Says why the settings were not stored, when the vocabulary knows the cause.
    bool DecirNoGuardadas(const vb::Error& e) const;

    ui::Controles controles_;
    QString idioma_;
};
