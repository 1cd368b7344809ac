#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "Guardia.h"

class QEventLoop;
class QMdiSubWindow;

namespace ui {

enum class TipoFormulario {
    Hijo,       // a working screen: a maximised child of the main window
    Dialogo,    // a window shown modally over the main window (or shown plainly)
    Emergente,  // a borderless pop-up without owner that unloads when it loses the activation
    Principal,  // the main window (FormularioMDI)
};

// What Enter does on a form, outside its buttons and its pick lists.
enum class Intro : uint8_t {
    Control,  // the control that has the focus gets it
    ComoTab,  // it moves the focus on as Tab does
};

// Why a form is unloading, as Form_QueryUnload hears it.
namespace modo {
constexpr int16_t MenuControl = 0;  // its close box
constexpr int16_t Codigo = 1;       // the program unloaded it
constexpr int16_t FormularioMDI = 4;  // the main window is closing
}  // namespace modo

// Where a form is in its life, one value: what the checks of its boxes on leaving need to know.
// Only the form's Pasar changes it, and only along these arrows (a debug build stops on any other):
//
//   Nueva
//     | Cargar
//     v
//   Abriendo --Asentar----------------------> Abierta <------+  the form stays: TerminaCancelar;
//     |    \                                   |   |        |  Descargar kept by Form_QueryUnload
//     |     +--EmpiezaCancelar--> Cancelando <--+   |        |  or Form_Unload; EntregarEdicion
//     |                               |             |        |  has handed the text over
//     +--Descargar, EntregarEdicion---+-----> Entregando ----+
//                                                   | Descargar
//                                                   v        |
//                                              Descargando --+
//                                                   | Descargar
//                                                   v
//                                              Descargada
//
//   from         to           made by
//   Nueva        Abriendo     Cargar
//   Abriendo     Abierta      Asentar, once the window has settled on the screen
//   Abriendo     Cancelando   EmpezarCancelar
//   Abierta      Cancelando   EmpezarCancelar
//   Cancelando   Abierta      TerminarCancelar (the press ended, the form stays)
//   Abriendo     Entregando   Descargar, EntregarEdicion
//   Abierta      Entregando   Descargar, EntregarEdicion
//   Cancelando   Entregando   Descargar (Cancelar's handler unloads), EntregarEdicion
//   Entregando   Abierta      Descargar (Form_QueryUnload kept the form), EntregarEdicion (handed)
//   Entregando   Descargando  Descargar
//   Descargando  Abierta      Descargar (Form_Unload kept the form)
//   Descargando  Descargada   Descargar
//
// A form that stays after a press, a question or a hand-over is the user's (Abierta), whatever it
// was before: the user acted on it, so the settling it may still wait for has nothing left to do.
//
// Every move is made by Formulario::Pasar, which in a debug build also checks what must hold in
// the phase reached: from Abriendo to Descargando the form is among the host's loaded forms; a form
// other than the main window reaches Abriendo only while the program is not closing; in Cancelando
// it is the form whose cancel press the gate (Compuerta) is delivering; the main window reaches
// Descargando with no working screen left.
enum class Fase : uint8_t {
    Nueva,        // not loaded yet
    Abriendo,     // loaded and being put on the screen: the focus moves by itself, nothing is checked
    Abierta,      // the user's: a box is checked as it is left
    Cancelando,   // a press of Cancelar (or of a button that drops what the boxes hold) is under
                  // way: the box it took the focus from waits for its end
    Entregando,   // it may go (Escape, its close box, the program closing): the box being edited
                  // hands its text over, and a check that would hold the user waits
    Descargando,  // going: its handlers run for the last time, nothing is checked or shown
    Descargada,   // gone
};

// A form's Fase, which moves only along the arrows drawn above.
class Ciclo {
public:
    Fase fase() const { return fase_; }
    // Moves to `hacia`; a move the drawing has no arrow for is a fault of the program, which a
    // debug build stops at.
    void Pasar(Fase hacia);
    static bool Permitido(Fase desde, Fase hacia);

private:
    Fase fase_ = Fase::Nueva;
};

// A window of the program with the life the forms expect: Load runs once when it is loaded,
// Activate each time it becomes the active form (also when a modal window opened over it
// closes), Unload when it goes, whichever way it goes (a button, its close box, the main
// window closing). Unloading ends the form: it is deleted once the handler that unloaded it
// has returned, and the next Mostrar of its kind makes a new one. While the program is closing
// no form is loaded or shown. Every handler runs inside the error guard.
class Formulario : public QWidget {
    Q_OBJECT
public:
    Formulario(const QString& nombre, TipoFormulario tipo, Intro intro = Intro::Control);
    ~Formulario() override;

    // The form a widget lies in; nullptr for a window that is not a form (a dialog of the
    // platform's own, such as a file chooser).
    static Formulario* De(QWidget* widget);

    QString Nombre() const { return objectName(); }
    TipoFormulario Tipo() const { return tipo_; }
    Fase fase() const { return ciclo_.fase(); }
    bool Cargado() const { return fase() != Fase::Nueva && fase() != Fase::Descargada; }
    // The form is about to go, or may: checks that would hold the user in a control wait.
    bool Saliendo() const { return fase() >= Fase::Entregando; }
    // A box left now is left by the user on a form that stays: its check runs.
    bool Comprueba() const { return fase() == Fase::Abierta; }
    // The one answer to "may the box `control` be checked as it is left now?": yes on a form that
    // is the user's (Comprueba), and in a window that is no form; never while its form opens, a
    // press of its Cancelar is under way, or the form may go or goes.
    static bool SeComprueba(const QWidget& control);

    // What becomes of a close asked of a window now, whoever asks it (the window system, the
    // close box in a working screen's title bar, the program): the one answer.
    enum class Cierre : uint8_t {
        Aguarda,  // the program waits (Espera): a close from the window system is kept for its end
        Libre,    // a window that is no loaded form, or a form already going: it closes
        Decide,   // a loaded form's: it decides whether it goes, as its close box asks (Descargar)
    };
    static Cierre DestinoDeCierre(const QWidget& ventana, bool delSistema);

    // The pieces above the forms lend them, while each exists, what a form asks of them without
    // knowing them: whether the program waits for something outside it (Espera), and the form
    // whose cancel press the gate of the user's presses is delivering (Compuerta). Before a piece
    // is made it is as it would be when made: no wait under way, no press delivered.
    static void PrestarEspera(std::function<bool()> enCurso);
    static void PrestarCancelacion(std::function<const Formulario*()> cancelando);

    // A press of the form's Cancelar (or of a button that drops what the boxes hold) begins: the
    // box it takes the focus from waits for its end. False for a form that is not the user's nor
    // opening, which the press leaves as it is.
    bool EmpezarCancelar();
    // That press ended with the form still there: it is the user's again. True when it is, and the
    // box the press took the focus from is then to hear that it was left.
    bool TerminarCancelar();
    // What the control being edited shows reaches its record now, as when it is left, for a form
    // that may go: its LostFocus runs (once for each edit), with Saliendo true.
    void EntregarEdicion();
    // The control the user starts at: it takes the focus once the form stands on the screen, and
    // from then on the boxes are checked when left. Without one, a form the focus is not in yet
    // gives it to the first control of its tab order.
    void setPrimerControl(QWidget* control) { primerControl_ = control; }

    // Runs Form_Load; a form whose Form_Load fails is unloaded again once the error is shown.
    void Cargar();
    void Mostrar();
    // Shows the form modally and returns when it is hidden or unloaded.
    void MostrarModal();
    void Ocultar();
    // False when a handler cancelled the unloading.
    bool Descargar(int16_t modoDescarga = modo::Codigo);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // Position (on the screen, or in the main window) and size, in twips.
    void Mover(int left, int top);
    void Dimensionar(int width, int height);

    // The form sees every key before the control that has the focus (Form_KeyPress).
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool si) { keyPreview_ = si; }
    // Enter moves the focus on as Tab does, except while one of the form's pick lists is shown.
    bool EnterComoTab() const { return intro_ == Intro::ComoTab; }
    bool HayListaVisible() const;

    virtual void Form_KeyPress(int16_t& KeyAscii) {}

    // The button Enter presses (unless the focus is on another button, which Enter presses then)
    // and the button Escape presses, wherever the focus is in the form; each only while it can
    // be pressed. nullptr for none.
    QPushButton* BotonPorDefecto() const { return porDefecto_; }
    void setBotonPorDefecto(QPushButton* boton) { porDefecto_ = boton; }
    QPushButton* BotonCancelar() const { return cancelar_; }
    void setBotonCancelar(QPushButton* boton) { cancelar_ = boton; }
    // A button that drops what the boxes hold (a list's Todos drops its search): as Cancelar, it
    // takes the focus from a box without the box's check.
    void setSinComprobar(QAbstractButton* boton) { sinComprobar_.push_back(boton); }
    // Cancelar, or one of those buttons.
    bool SinComprobar(const QAbstractButton* boton) const;

signals:
    // Raised while the form unloads, for an owner that keeps a reference to it.
    void Descargado();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) {}
    virtual void Form_Unload(int16_t& cancelar) {}

    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class Anfitrion;

    // The one move of the phase: along an arrow of the drawing, checked in a debug build with
    // what must hold where it arrives.
    void Pasar(Fase hacia);
    void AsegurarFase() const;

    QWidget* Marco();
    // Once the window has settled on the screen: the first control takes the focus, and the form
    // is the user's.
    void Asentar();

    TipoFormulario tipo_;
    // Once unloaded, its window is on its way out: it is never loaded again (a Cargar followed by
    // Mostrar after a failed loading shows the error once).
    Ciclo ciclo_;
    QPointer<QWidget> primerControl_;
    bool keyPreview_ = false;
    Intro intro_;
    QMdiSubWindow* subventana_ = nullptr;
    QEventLoop* bucleModal_ = nullptr;
    QPointer<QPushButton> porDefecto_;
    QPointer<QPushButton> cancelar_;
    std::vector<QPointer<QAbstractButton>> sinComprobar_;
};

// Connects what a control does as the user leaves it (its LostFocus), in its two steps:
// - `tomar` hands what the control shows over to its record, whichever way the control is left:
//   Tab, a click, a button, Enter, Escape, the close box, the program closing. It takes what the
//   record can hold and leaves the rest in the control; it tells the user nothing and holds nobody.
// - `comprobar` then checks what the control holds, only while the form is the user's
//   (SeComprueba), never while the form opens, may go or goes. A check that refuses the entry says
//   why and gives the control the focus back; the press that took the focus from it then does
//   nothing (Compuerta).
// A `tomar` that answers whether the record took something new tells `comprobar` the answer of
// the same leave, when `comprobar` takes it (a value taken may move the user on, say).
template <class Control, class Tomar, class Comprobar>
void AlSalir(Control* control, Tomar tomar, Comprobar comprobar) {
    Conectar(control, &Control::LostFocus, control,
             [control, tomar = std::move(tomar), comprobar = std::move(comprobar)]() mutable {
                 bool tomado = false;
                 if constexpr (std::is_same_v<std::invoke_result_t<Tomar&>, bool>) tomado = tomar();
                 else tomar();
                 if (!Formulario::SeComprueba(*control)) return;
                 if constexpr (std::is_invocable_v<Comprobar&, bool>) comprobar(tomado);
                 else comprobar();
             });
}

// A control with nothing to check: what it shows reaches its record whichever way it is left.
template <class Control, class Tomar>
void AlSalir(Control* control, Tomar tomar) {
    AlSalir(control, std::move(tomar), [] {});
}

}  // namespace ui
