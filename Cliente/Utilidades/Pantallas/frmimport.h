#pragma once
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QCheckBox;
class QGroupBox;
class QLabel;
struct ResultadoImportacion;
namespace ui {
class Boton;
class CajaTexto;
}  // namespace ui

// "Importación de contribuyentes": the interchange file to read, the option to replace stored
// taxpayers without asking, and Aceptar, which imports the file (Importacion.h), shows the five
// counts and names the error file when some line was not stored. One opening imports one file:
// afterwards only Salir is left.
class frmimport : public ui::Formulario {
    Q_OBJECT
public:
    frmimport();

    void Anadir_captions();
    const QString& FICHEROAIMPORTAR() const { return fichero_; }

    QGroupBox* fraFichero;
    ui::CajaTexto* txtruta;
    ui::Boton* CmdDir;
    QCheckBox* chkauto;
    QGroupBox* fraResultados;
    QLabel* lbltot;
    QLabel* lblimp;
    QLabel* lblinc;
    QLabel* lblsus;
    QLabel* lblign;
    ui::Boton* cmdace;
    ui::Boton* cmdcan;
    QLabel* lblError;
    QLabel* lblError2;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancelar) override;

private:
    void CmdDir_Click();
    void cmdace_Click();
    void MostrarCuentas(const ResultadoImportacion& r);

    ui::Controles controles_;
    QString fichero_;
};
