#pragma once
#include <cstdint>
#include <vector>

#include <QList>
#include <QPointer>

class QEvent;
class QObject;
class QWidget;

namespace ui {

// The one way the program waits for something outside it (an answer from the web, another copy
// of the program that holds the data) while its windows stay painted. From its start to its end:
// - every event is served, so that the windows paint and the window system hands over what it
//   holds, whichever way it delivers it (a window manager's close is user input on X11, which a
//   loop that excludes the user's input would leave in the window system's queue);
// - the user's input (keys, the mouse, shortcuts) reaches no window: a press that would start the
//   same action again, or any other, does nothing;
// - a close asked of any window by the window system is kept, the window stays, and the close is
//   carried out by Cumplir (or the end of the Espera) as the window's close box carries it out.
// The program waits once at a time: an Espera begun while another is under way leaves the whole
// of it to the first one, which keeps the closes until its own end. Once an Espera has ended (its
// Terminar), the program no longer waits: a new Espera begun before the first one's Cumplir (from
// the outcome window it shows, say) is a wait of its own, with its own closes.
//
// The program's wait, and the only moves between its states (a debug build stops on any other
// and checks what must hold in the state reached):
//
//   Libre --begin--> Esperando --Terminar--> Recogiendo --(served)--> Libre
//
// - Libre: no wait; closes are the windows' own, input is the user's. The closes an ended Espera
//   kept stay kept by it until its Cumplir.
// - Esperando: input is dropped, closes are kept by the Espera that began it.
// - Recogiendo: what the window system still holds comes through once more, under the same rule.
// Input is held back exactly outside Libre, where one Espera owns the wait.
class Espera {
public:
    Espera();
    // Ends the wait if it was not ended, then carries out the closes kept.
    ~Espera();
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

    // Whether the program is waiting (from the start of an Espera to its Terminar).
    static bool EnCurso();

    // The wait is over: once what the window system still holds has come through, the user's
    // input reaches the windows again. Closes asked later are the windows' own.
    void Terminar();
    // Whether a close of the window was asked during the wait.
    bool CierrePedido(const QWidget& ventana) const;
    // Each window whose close was asked during the wait, and that is still shown, closes now as
    // its close box would close it.
    void Cumplir();

private:
    enum class Estado : uint8_t { Libre, Esperando, Recogiendo };
    class Filtro;
    struct Datos;
    static Datos& Actual();
    // Moves the program's wait to `hacia` and checks what must hold there.
    static void Pasar(Estado hacia);
    static bool Permitido(Estado desde, Estado hacia);
    // What becomes of the event while the program waits: true when it reaches no one.
    static bool Retener(QObject* receptor, QEvent* evento);

    // False for an Espera begun inside another, which does nothing.
    bool propia_ = false;
    // The windows whose close was asked during this wait, in the order asked.
    QList<QPointer<QWidget>> pedidos_;
};

}  // namespace ui
