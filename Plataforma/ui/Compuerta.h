#pragma once
#include <functional>
#include <vector>

#include <QPointer>

#include "Foco.h"
#include "Formulario.h"

class QEvent;
class QObject;
class QWidget;

namespace ui {

// The gate every press of the user goes through on its way to the forms, as the checks of the
// boxes on leaving need it (the entry forms and the lists rely on it). There is one, for the
// program's one keyboard and mouse; it is created on first use.
//
// - A press (a key, a mouse button) that takes the focus from a box whose check gives the focus
//   back does nothing else: its mouse events are swallowed up to the release of its button, in
//   the one event filter of the forms (Anfitrion's), and a button it was pressing by its access
//   key or by Enter is not clicked. It does not matter whether the check showed a message box:
//   the refusal is the focus given back, even to a window that the box left inactive.
// - A press of a form's cancel button, by the mouse or by its access key, leaves the form without
//   checks: the box it takes the focus from hears that it was left only once the press has ended
//   with the form still there (the mouse released away from the button, or the button's handler
//   kept the form), so that what it shows is then taken as on any other way out of it. So does a
//   press of any button that drops what the boxes hold (Formulario::setSinComprobar).
// - A click on the close box in the title bar of a form's window closes it as Escape does: the
//   press moves no focus, so the box being edited hands its text over unchecked and the form asks
//   about what is unsaved; the press released away from the close box does nothing.
class Compuerta : public Foco::Puerta {
public:
    static Compuerta& Actual();

    // The application is about to deliver an event, and has delivered it (AplicacionProtegida).
    void Empieza(QObject* receptor, QEvent* evento);
    void Termina(QEvent* evento);
    // Whether the event, on its way to the receiver, is part of a refused press and goes no
    // further.
    bool Traga(QObject* receptor, QEvent* evento);
    // Whether the event is a press or release of the close box of a form's window, which it takes
    // before the application gives the focus away (the release closes the window).
    bool Cierre(QObject* receptor, QEvent* evento);

    // A box that was left took the focus back (Foco).
    void Rechazo() override;
    // The press being delivered took the focus from a box that took it back.
    bool Rechazada() const;

    // A press of the form's cancel button (or of a button that drops what the boxes hold) by its
    // access key: it begins before the button takes the focus and ends once the button was clicked.
    void EmpiezaCancelar(Formulario& forma);
    void TerminaCancelar();
    // Foco: true when the box's LostFocus waits for the end of a press of its form's cancel
    // button, which then raises it (`avisar`) or drops it.
    bool Aplaza(const QWidget& control, std::function<void()> avisar) override;
    // The form whose cancel press is being delivered, if any.
    const Formulario* Cancelando() const;

private:
    // Lends itself to the boxes' leaving and to the forms' phase, which ask it without knowing it.
    Compuerta();
    ~Compuerta() override;

    struct Pulsacion {
        const QEvent* evento;
        bool rechazada;
    };
    // The presses being delivered, the innermost last (a message box shown while a press is
    // delivered has presses of its own).
    std::vector<Pulsacion> pulsaciones_;
    // The mouse button of a refused press, whose release goes nowhere.
    int tragando_ = 0;
    // The window whose close box is pressed.
    QPointer<QWidget> cierre_;
    // The press of a cancel button under way and the box that waits for its end.
    QPointer<Formulario> cancelando_;
    int botonCancelar_ = 0;  // the mouse button pressing it, 0 for its access key
    QPointer<const QWidget> aplazado_;
    std::function<void()> avisarAplazado_;
};

}  // namespace ui
