#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Formas/CajaRegistro.h"
#include "MapaCajas.h"
#include "ui/Formulario.h"

class ModeloDomicilio;
class VistaDomicilio;
struct ControlesDomicilio;
namespace ui {
class CajaTexto;
class Controles;
}  // namespace ui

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
// (setPrimerControl), and connects each box with AlSalir: what takes the box's text and, for a box
// with a check, what checks it; the boxes its model maps (CajaRegistro) are connected and shown
// as one (Mapear, MostrarCajas), by the MapaCajas that maps a list's search box too. It writes nothing else of the protocol: Enter moving on as Tab,
// Escape, the close box and the question on leaving are the base's. The record shows itself whole
// after each handler, which runs through Ejecutar, and names the control it wants the focus in
// (FocoPedido); a form hands the record over to a sub-screen with Subpantalla.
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

    // Runs a handler of the record, then shows the whole record again and puts the focus where
    // the record asks; also when the handler fails, whose error then goes on to the guard; not
    // once the form goes, whose controls show nothing any more.
    void Ejecutar(const std::function<void()>& accion);
    // What Ejecutar does after the handler: the record onto the controls, and the name of the
    // control the record asks the focus for, once (empty: the focus stays).
    virtual void PresentarRegistro() {}
    virtual QString FocoPedido() { return {}; }
    // The focus to the form's control of that name; none, a hidden one, or an empty name leaves it.
    void Enfocar(const QString& control);
    // Connects a box of the record as the protocol above treats it (ui::AlSalir): `tomar` hands
    // what the box shows over to the record, whichever way the box is left, and answers whether
    // the record took something new (the record is then shown again; what it could not take stays
    // in the box, untold); `comprobar`, told whether it did, checks the box as a handler of the
    // record, only while the form is the user's. A box without a check has none.
    template <class Control>
    void AlSalir(Control* control, std::function<bool()> tomar, std::function<void(bool tomado)> comprobar = {}) {
        mapa_.AlSalir(control, std::move(tomar), std::move(comprobar));
    }
    // Maps the boxes of the model's rows: each, found by its name among the form's controls, is
    // connected with its take and its check as above, and shown by MostrarCajas. Every box of the
    // form, mapped or not, passes the focus on to the next control while it is closed to the user.
    void Mapear(const ui::Controles& controles, CajasRegistro cajas);
    // Every mapped box shows what the record holds, as its row writes it, open or closed to the
    // user as its row says.
    void MostrarCajas();
    // The pick lists and buttons of the form's address block, whose choices run as the record's
    // handlers; its boxes are mapped with the model's other rows. Built with the address block
    // (Domicilio/Pantallas), which stands on the form base.
    VistaDomicilio* MapearDomicilio(ModeloDomicilio& modelo, ControlesDomicilio controles);
    // Hands the record over to a sub-screen (its parties, its presenter, its print): the record
    // goes with it (EntregarRegistro), this form goes, and the sub-screen opens in its place. A
    // form the user keeps opens nothing.
    void Subpantalla(const QString& pantalla);
    virtual void EntregarRegistro(const QString& pantalla) {}

    void Form_KeyPress(int16_t& KeyAscii) override;
    void Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) override;

private:
    bool Salir();
    MapaCajas mapa_;
    // Runs a take of AlSalir: the record is shown again when it took something.
    bool Tomar(const std::function<bool()>& tomar);
};
