#pragma once
#include <cstdint>

#include "ui/Formulario.h"

// An entry form: a working screen on a record that the user changes and Aceptar saves.
//
// The check-on-leave protocol, the one way every entry form and every list's search box treats a
// box the user leaves (the platform's Formulario, Foco and Compuerta carry it out):
// 1. A box's text reaches its record when the box loses the focus in any way (Tab, a click, a
//    button's access key, Enter, closing), before any button's action runs.
// 2. A box's check runs when the user leaves it on a form that stays: not while the form is put
//    on the screen, nor when it may go or goes (Formulario::Fase). A check refuses an entry by
//    giving its box the focus back, with its message or with the box's pick list.
// 3. The press that took the focus from a refused box does nothing, however it was made: a
//    click, a button's access key, Enter or Space. No handler asks whether it was refused.
// 4. Enter moves on as Tab does; on a button it presses the button, and the focus stays where
//    the button's action leaves it, as after a click.
// 5. Escape, the window's close box and closing the program hand the box being edited over (rule
//    1, without its check), then ask once, if the record or the box holds a change not saved,
//    whether to leave without saving (No, the default, keeps everything as it was). Closing the
//    program asks it for every record of the working screen, and for a declaration handed to
//    one of its screens (its parties, its presenter).
// 6. Cancelar, by a click or its access key, leaves without checks and without the question. On a
//    list its Atrás does the same, and so does Escape, which presses it; Todos drops the search
//    without checking the criterion being typed.
//
// A new entry form derives from FormularioDatos, answers Modificado from its model, names its
// cancel button in its table of controls (op::Cancelar) and the box the user starts at
// (setPrimerControl), takes each box's text in its LostFocus and connects each check with
// ComprobarAlSalir. It writes nothing else of the protocol.
class FormularioDatos : public ui::Formulario {
    Q_OBJECT
public:
    explicit FormularioDatos(const QString& nombre);

    // The record, or the box being edited, holds a change not saved.
    bool CambiosSinGuardar() const;
    // Asks whether to leave changes not saved (No is the default): true to leave.
    static bool SalirSinGuardar(const QString& titulo);

protected:
    // The record holds changes not yet saved.
    virtual bool Modificado() const = 0;

    void Form_KeyPress(int16_t& KeyAscii) override;
    void Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) override;

private:
    bool Salir();
};
