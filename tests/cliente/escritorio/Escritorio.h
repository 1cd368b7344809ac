#pragma once
// A real desktop for the tests of what the window system does that the offscreen platform does
// not: an X server of its own (Xvfb, on a display nobody uses) under a light window manager
// (openbox), both started by the test and ended with it. The windows of a program started on it
// are found by its process, a close is asked of one as the window manager asks it (a
// WM_DELETE_WINDOW message), and keys and clicks reach them as real input (through the server's
// test extension, by xdotool).
#include <cstdint>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace prueba {

// The keys that type `texto`, as one piece for Escritorio::Teclear.
QString Escritura(const QString& texto);

// How often a key that tells the test nothing (a Shift) is sent again to a program that has not
// read the one before (a pace, not a bound: the sending goes on until the tests' bound).
inline constexpr int kReenvioMs = 2000;

class Escritorio {
public:
    // A top-level window the window manager manages, as it stands on the screen.
    struct Ventana {
        unsigned long id = 0;
        QString titulo;
        int ancho = 0;
        int alto = 0;
    };

    Escritorio();
    ~Escritorio();
    Escritorio(const Escritorio&) = delete;
    Escritorio& operator=(const Escritorio&) = delete;

    // Whether the server and the window manager are up; when not, why (for the test to skip).
    bool Listo() const { return listo_; }
    QString Motivo() const { return motivo_; }
    // The display, as DISPLAY names it (":93").
    QString DisplayX() const { return display_; }

    // Starts this test program as the program (`--programa`) on the installation folder, shown on
    // this display, with `extra` added to its environment; `carpeta` holds what the start leaves.
    // Whether it started.
    bool Lanzar(QProcess& programa, const QString& instalacion, const QString& carpeta,
                const QProcessEnvironment& extra = QProcessEnvironment()) const;
    // The same of a program file as it is built (`fichero`), started with `argumentos`.
    bool LanzarFichero(QProcess& programa, const QString& fichero, const QStringList& argumentos, const QString& carpeta,
                       const QProcessEnvironment& extra = QProcessEnvironment()) const;
    // The windows of the process that are shown, in the window manager's order.
    std::vector<Ventana> Visibles(int64_t proceso) const;
    // The same of a program while it runs; none once it has ended.
    std::vector<Ventana> DelPrograma(const QProcess& programa) const {
        return programa.state() == QProcess::Running ? Visibles(programa.processId()) : std::vector<Ventana>{};
    }
    // The program's window on view that `es` picks; 0 while there is none.
    template <class Es>
    unsigned long VentanaQue(const QProcess& programa, Es es) const {
        for (const Ventana& v : DelPrograma(programa))
            if (es(v)) return v.id;
        return 0;
    }
    // The window's class (WM_CLASS) as a desktop reads it: its instance's name, then its class's;
    // empty when it has none.
    QStringList Clase(unsigned long ventana) const;
    // The window manager asks the window to close (its close box, Alt+F4).
    void PedirCierre(unsigned long ventana) const;
    // The window becomes the active one, then the keys are typed (xdotool's names: "alt+h"), piece
    // by piece, each once the program has read the one before. A piece is one key, or several
    // apart by blanks that go at a typist's speed (a word that a list finds by its first letters).
    bool Teclear(unsigned long ventana, const QStringList& teclas) const;
    // The keys, at once, to whichever window holds the focus, without waiting for the program to
    // read them: for a test that learns from the program itself when it has.
    bool Pulsar(const QString& teclas) const;
    // The X server's time now, as it stamps the keys: a key sent after this call bears a later one.
    unsigned long Ahora() const;
    // `veces` clicks of the left button at a point of the window, `pausaMs` apart.
    bool Clic(unsigned long ventana, int x, int y, int veces, int pausaMs) const;
    // One step of the wheel, towards the user (`abajo`) or away, with the pointer at a point of the
    // window.
    bool Rueda(unsigned long ventana, int x, int y, bool abajo) const;
    // A click of the left button at a point of the screen: on a window that the window manager does
    // not manage, as a list dropped down.
    bool ClicEnPantalla(int x, int y) const;

private:
    bool Xdotool(const QStringList& argumentos) const;
    // Button `boton` of the mouse (1 the left one, 4 and 5 the wheel) pressed `veces` times at a
    // point of the window, once it is the active one.
    bool Boton(unsigned long ventana, int x, int y, int boton, int veces, int pausaMs) const;

    QProcess servidor_;
    QProcess gestor_;
    QProcess bus_;
    QString display_;
    QString direccionBus_;  // the session message bus of this desktop, as DBUS_SESSION_BUS_ADDRESS names it
    QString motivo_;
    void* pantalla_ = nullptr;  // the Display of Xlib, kept out of the tests' headers
    mutable unsigned long reloj_ = 0;  // the unseen window whose property changes tell the time
    bool listo_ = false;
};

}  // namespace prueba
