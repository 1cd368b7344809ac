#pragma once

class QWidget;
class QString;
namespace ui {
class ListaImagenes;
}

// What the screens ask of the main window, which stands above them all: the menus a working
// screen closes while it is open and opens again when it goes, the captions after a change of
// language, and the pictures it holds for them. The main window puts itself in place while it
// is loaded; without it (a test of one screen) the calls do what needs no main window.
class VentanaPrincipal {
public:
    virtual ~VentanaPrincipal() = default;

    static VentanaPrincipal* Actual();
    static void Instalar(VentanaPrincipal* ventana);

    virtual void CerrarMenus() = 0;
    // Opens the menus and toolbar again by the counts just read, with the recent declarations when
    // `recientes` (read now); without them the recent items stay hidden.
    virtual void AbrirMenus(bool recientes) = 0;
    virtual void Anadir_captions() = 0;
    // The main window itself, to place other windows over it.
    virtual QWidget* Widget() = 0;
    virtual void DescargarTodosLosFormularios(const QString& excepto) = 0;
    // The banner of the concepts whose rules changed: shown in the language of the interface, or
    // both hidden.
    virtual void BannerConcepto(bool visible) = 0;
};

// The button pictures of every working screen: picture k for an enabled button, k + 8 disabled.
const ui::ListaImagenes& ImgBotones();

// Closes what a working screen must not reach while it is open: the switched menus, the toolbar's
// declaration and exit buttons and the recent items.
void DeshabilitarMenus();
// Re-reads the counts and opens the menus and toolbar again, with the most recent declarations.
// While another copy of the program keeps the user database locked past the wait, the user is
// told so and the menus open with the counts read last, without the recent declarations.
void HabilitarMenus();
// Shows the concept banner of the user's language, or hides both, in the main window if there is
// one.
void MostrarBannerConcepto(bool visible);
// Places a window that opens over the main window at its centre; without a main window it stays
// where it is.
void CentrarSobrePrincipal(QWidget& ventana);

// Ends the program through its usual closing: the main window unloads once the handler that asks
// has returned, and every other window with it. Before the main window exists (the splash),
// start-up goes no further.
void TerminarPrograma();
