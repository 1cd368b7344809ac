#pragma once
#include "ui/Formulario.h"
#include "ui/TablaControles.h"

class QLabel;

// The splash shown while the program starts: both languages' titles and descriptions, the
// version, and a wait of 3 seconds (4, with the look for a newer version, when the setting asks
// for that look at every start).
class frmInicio : public ui::Formulario {
    Q_OBJECT
public:
    frmInicio();

    QLabel* Logo;
    QLabel* lblTitulo;
    QLabel* lblTitulo1;
    QLabel* lblDescripcion;
    QLabel* lblDescripcion1;
    QLabel* lblAviso;
    QLabel* LblAct;
    QLabel* lblVersion;
    QLabel* lblEspera;

    // Shown before its time while the start-up waits for another copy of the program that is
    // saving into the user's data: its texts, and a line that says why nothing else happens yet.
    // Showing it in its time (Mostrar) takes the line away.
    void MostrarEsperando();

protected:
    // Shows the window and returns only when the wait is over.
    void Form_Load() override;
    // Its close box asks the program to end: the main window does not open after it. The splash
    // itself stays out its time, as the start-up unloads it.
    void Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PonerTextos();

    ui::Controles controles_;
};
