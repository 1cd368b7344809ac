#pragma once
#include <cstdint>

#include "ui/Formulario.h"

// An entry form: a working screen on a record that the user changes and Aceptar saves. An
// accidental Escape, or the window's close box, must not throw a typed record away: with changes
// not yet saved they ask whether to leave without saving (No is the default) and leave only on Yes;
// without changes they leave at once. Cancelar leaves as its form says.
class FormularioDatos : public ui::Formulario {
    Q_OBJECT
public:
    explicit FormularioDatos(const QString& nombre);

protected:
    // The record holds changes not yet saved.
    virtual bool Modificado() const = 0;

    void Form_KeyPress(int16_t& KeyAscii) override;
    void Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) override;

private:
    bool SalirSinGuardar();
};
