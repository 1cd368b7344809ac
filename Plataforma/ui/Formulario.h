#pragma once
#include <cstdint>

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QEventLoop;
class QMdiSubWindow;

namespace ui {

enum class TipoFormulario {
    Hijo,       // a working screen: a maximised child of the main window
    Dialogo,    // a window shown modally over the main window (or shown plainly)
    Emergente,  // a borderless pop-up without owner that unloads when it loses the activation
    Principal,  // the main window (FormularioMDI)
};

// Why a form is unloading, as Form_QueryUnload hears it.
namespace modo {
constexpr int16_t MenuControl = 0;  // its close box
constexpr int16_t Codigo = 1;       // the program unloaded it
constexpr int16_t FormularioMDI = 4;  // the main window is closing
}  // namespace modo

// A window of the program with the life the forms expect: Load runs once when it is loaded,
// Activate each time it becomes the active form (also when a modal window opened over it
// closes), Unload when it goes, whichever way it goes (a button, its close box, the main
// window closing). Unloading ends the form: it is deleted once the handler that unloaded it
// has returned, and the next Mostrar of its kind makes a new one. While the program is closing
// no form is loaded or shown. Every handler runs inside the error guard.
class Formulario : public QWidget {
    Q_OBJECT
public:
    Formulario(const QString& nombre, TipoFormulario tipo);
    ~Formulario() override;

    QString Nombre() const { return objectName(); }
    TipoFormulario Tipo() const { return tipo_; }
    bool Cargado() const { return cargado_; }
    // The form is about to go, or may: checks that would hold the user in a control wait.
    bool Saliendo() const { return saliendo_ || descargando_; }
    // What the control being edited shows reaches its record now, as when it is left, for a form
    // that may go: its LostFocus runs (once for each edit), with Saliendo true.
    void EntregarEdicion();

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
    bool EnterComoTab() const { return enterComoTab_; }
    void setEnterComoTab(bool si) { enterComoTab_ = si; }
    bool HayListaVisible() const;

    virtual void Form_KeyPress(int16_t& KeyAscii) {}

    // The button Enter presses (unless the focus is on another button, which Enter presses then)
    // and the button Escape presses, wherever the focus is in the form; each only while it can
    // be pressed. nullptr for none.
    QPushButton* BotonPorDefecto() const { return porDefecto_; }
    void setBotonPorDefecto(QPushButton* boton) { porDefecto_ = boton; }
    QPushButton* BotonCancelar() const { return cancelar_; }
    void setBotonCancelar(QPushButton* boton) { cancelar_ = boton; }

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

    QWidget* Marco();

    TipoFormulario tipo_;
    bool cargado_ = false;
    // Unloaded, its window is on its way out: it is never loaded again (a Cargar followed by
    // Mostrar after a failed loading shows the error once).
    bool descargado_ = false;
    bool descargando_ = false;
    bool saliendo_ = false;
    bool keyPreview_ = false;
    bool enterComoTab_ = false;
    QMdiSubWindow* subventana_ = nullptr;
    QEventLoop* bucleModal_ = nullptr;
    QPointer<QPushButton> porDefecto_;
    QPointer<QPushButton> cancelar_;
};

}  // namespace ui
