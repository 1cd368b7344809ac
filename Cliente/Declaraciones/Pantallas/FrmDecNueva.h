#pragma once
#include <cstdint>

#include "ui/Formulario.h"
#include "ui/TablaControles.h"

namespace ui {
class ListaSeleccion;
}

// The small pop-up from which the user picks the model of a new declaration. It opens nothing
// itself: it tells its owner which entry was picked, and goes as soon as it loses the activation.
class FrmDecNueva : public ui::Formulario {
    Q_OBJECT
public:
    FrmDecNueva();

    // Moves the window's top left corner to (x, y), in twips on the screen, and shows it. The
    // place is 32-bit: a 16-bit count of twips ends at 2184 pixels, short of a wide screen.
    void showNow(int x, int y);
    void CargarListaModelos();
    // The window has no caption and its texts are the list's.
    void Anadir_captions() {}

    ui::ListaSeleccion* LstModelos;

signals:
    // The entry picked: 1 60A, 2 60T, 3 60S, 4 620.
    void ClickOption(int16_t Index);
    // The window is unloading, whatever closed it.
    void unload();

protected:
    void Form_Load() override;
    void Form_Unload(int16_t& cancelar) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Elegir();

    ui::Controles controles_;
};
