#pragma once
#include <functional>

class QFocusEvent;

namespace ui {

// GotFocus and LostFocus of a control, as the forms rely on them: raised once per visit of
// the focus, not when the whole window loses or regains the activation (a message box, a menu,
// another program), and with the control that loses the focus told before the one that gets it.
// A LostFocus handler may give the focus back to its control; the focus then stays there.
class Foco {
public:
    Foco(std::function<void()> entrar, std::function<void()> salir);
    ~Foco();
    Foco(const Foco&) = delete;
    Foco& operator=(const Foco&) = delete;

    void Entrar(const QFocusEvent& e);
    void Salir(const QFocusEvent& e);
    bool Dentro() const { return dentro_; }

private:
    void Dejar();

    std::function<void()> entrar_;
    std::function<void()> salir_;
    bool dentro_ = false;
};

}  // namespace ui
