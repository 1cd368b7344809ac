#pragma once
#include <functional>
#include <map>
#include <vector>

#include <QObject>
#include <QPointer>

#include "Errores.h"
#include "Formulario.h"

class QAbstractButton;
class QKeyEvent;
class QMdiArea;

namespace ui {

class FormularioMDI;

// The program's loaded forms and their activation. There is one, as the program has one set of
// windows; it is created on first use.
class Anfitrion : public QObject {
    Q_OBJECT
public:
    static Anfitrion& Actual();

    FormularioMDI* Principal() const;
    // From the moment the main window starts unloading: no form is loaded or shown any more. It
    // is read off the main window's phase (deciding whether it goes, or going), and stays once
    // the main window is gone.
    bool Cerrando() const;

    // The loaded forms, in the order they were loaded.
    std::vector<Formulario*> Cargados() const;
    Formulario* Buscar(const QString& nombre) const;
    template <class F>
    F* Buscar() const {
        for (Formulario* f : Cargados())
            if (auto* encontrado = dynamic_cast<F*>(f)) return encontrado;
        return nullptr;
    }
    // The loaded form of that kind, or a new one (not yet loaded).
    template <class F>
    F* Instancia() {
        if (F* f = Buscar<F>()) return f;
        return new F();
    }
    template <class F>
    F* Mostrar() {
        F* f = Instancia<F>();
        f->Mostrar();
        return f;
    }
    // Screens known by name. The program registers every screen once, at start; a screen opens
    // another only by its name, so that no screen needs to know another's class.
    using Fabrica = std::function<Formulario*()>;
    void RegistrarPantalla(const QString& nombre, Fabrica fabrica);
    bool PantallaRegistrada(const QString& nombre) const;
    // Forgets a registration (a test that lends the program a screen gives it back).
    void QuitarPantalla(const QString& nombre);
    // The loaded form of that name, or a new one from its registration (not yet loaded). A name
    // nobody registered raises kErrPantallaDesconocida.
    Formulario* Pantalla(const QString& nombre);
    Formulario* MostrarPantalla(const QString& nombre);

    // Unloads every loaded form whose name differs from `excepto`, in the order they were loaded.
    void DescargarTodos(const QString& excepto = QString(), int16_t modoDescarga = modo::Codigo);

    // The working screen that was activated last, while it is loaded.
    Formulario* HijoActivo() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    friend class Formulario;
    friend class FormularioMDI;
    friend class AplicacionProtegida;

    Anfitrion();
    void Registrar(Formulario* f);
    void Quitar(Formulario* f);
    // The main window as a form, and the area of its working screens, once it is loaded.
    Formulario* FormaPrincipal() const;
    QMdiArea* AreaPrincipal() const;
    void ActivarHijo(Formulario* f);
    void ActivarVentana(Formulario* f);
    void VolverAPrincipal();
    // A key press the application starts delivering, before any filter sees it.
    void NuevaEntrega(const QEvent* tecla);
    bool TeclaAnticipada(QWidget* receptor, QKeyEvent* tecla);
    bool PulsarBoton(Formulario& forma, QWidget* receptor, int16_t codigo);
    static std::vector<QWidget*> DestinosDeTecla(const Formulario& forma, const QKeyEvent& tecla);
    static void Alcanzar(Formulario& forma, const std::vector<QWidget*>& destinos);
    bool MenuCerrado(const Formulario& forma, const QKeyEvent& tecla) const;
    // A button pressed by a key acts as one clicked with the mouse: the focus goes to it first,
    // so that the box being left has handed its text over (or refused it, and then the button
    // does nothing) before it acts. Cancelar, and any button that drops what the boxes hold,
    // leaves them without that check.
    static void Pulsar(Formulario& forma, QAbstractButton& boton);

    std::vector<QPointer<Formulario>> cargados_;
    std::map<QString, Fabrica> pantallas_;  // by name in capitals
    QPointer<FormularioMDI> principal_;
    QPointer<Formulario> hijoActivo_;
    QPointer<Formulario> ventanaActiva_;
    // The main window has unloaded: the program is ending.
    bool terminado_ = false;
    // The key press whose delivery has started and that no widget has seen yet.
    const QEvent* teclaNueva_ = nullptr;
    bool reenviando_ = false;
};

inline Anfitrion& Formularios() { return Anfitrion::Actual(); }

}  // namespace ui
