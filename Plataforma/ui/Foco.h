#pragma once
#include <functional>

#include <QMetaObject>

class QFocusEvent;
class QWidget;

namespace ui {

// GotFocus and LostFocus of a control, as the forms rely on them: raised once per visit of
// the focus, not when the whole window loses or regains the activation (a message box, a menu,
// another program), nor when the main window's menu bar takes the keyboard to show its menus (by
// Alt, a menu's access key or a click, and Escape back): the control is left only when the focus
// goes on from the menus to anything else. The control that loses the focus is told before the
// one that gets it.
// A LostFocus handler may give the focus back to its control, which refuses what it holds: the
// focus then stays there, and the press that took the focus away does nothing (Compuerta).
class Foco {
public:
    // What leaving a box asks of the gate the user's presses go through (Compuerta), which lends
    // itself here while it exists. Before it is made no press has gone through it: nothing waits
    // for a press and nothing is refused.
    class Puerta {
    public:
        virtual ~Puerta() = default;
        // True when the control's LostFocus waits for the end of a press of its form's cancel
        // button, which then raises it (`avisar`) or drops it.
        virtual bool Aplaza(const QWidget& control, std::function<void()> avisar) = 0;
        // A box that was left took the focus back: the press being delivered is refused.
        virtual void Rechazo() = 0;
    };
    // The gate lends itself (nullptr: it is gone).
    static void Prestar(Puerta* puerta);

    Foco(std::function<void()> entrar, std::function<void()> salir);
    // The same for a control whose text must reach its record also when its form closes.
    Foco(const QWidget& control, std::function<void()> entrar, std::function<void()> salir);
    ~Foco();
    Foco(const Foco&) = delete;
    Foco& operator=(const Foco&) = delete;

    void Entrar(const QFocusEvent& e);
    void Salir(const QFocusEvent& e);
    bool Dentro() const { return dentro_; }

    // The user changed the control's value during this visit of the focus.
    void Editar() { editado_ = entregar_ = true; }

    // The form `ventana` may close: the control of it that has the focus hears LostFocus now,
    // before the form decides whether it goes, so that what it shows reaches its record; it keeps
    // the focus, should the form stay. Once for each edit: asked again, it has nothing new to say.
    static void Confirmar(const QWidget& ventana);
    // The control of `ventana` that has the focus was changed by the user during this visit.
    static bool Editado(const QWidget& ventana);

private:
    void Dejar();
    // The menu bar took the focus from the control: it waits for where the focus goes next.
    void AguardarMenus();
    // LostFocus, raised late: the box was left for a press on its form's cancel button that did
    // not close the form.
    void Avisar();
    static Foco* De(const QWidget& ventana);

    const QWidget* control_ = nullptr;
    std::function<void()> entrar_;
    std::function<void()> salir_;
    bool dentro_ = false;
    bool editado_ = false;
    bool entregar_ = true;  // Confirmar has not raised LostFocus since the last edit
    QMetaObject::Connection menus_;  // while the menus hold the focus taken from the control
};

}  // namespace ui
