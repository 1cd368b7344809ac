/*
 * Keeps a pointer to the installed main window and forwards screen requests to it. Each function
 * checks the pointer first and does only the part that needs no window when none is installed.
 * TerminarPrograma either records the end request during start-up or queues the unload of the main
 * form.
 */
#include "VentanaPrincipal.h"

#include <QWidget>

#include "Imagenes.h"
#include "cGeneral.h"
#include "Compartido.h"
#include "MotivoFallo.h"
#include "OtraCopia.h"
#include "ui/Mensajes.h"
#include "vb/Error.h"
#include "ui/Anfitrion.h"
#include "ui/FormularioMDI.h"
#include "ui/ListaImagenes.h"

namespace {
// Null until Instalar runs; Instalar(nullptr) removes the window again.
VentanaPrincipal* actual = nullptr;
}

VentanaPrincipal* VentanaPrincipal::Actual() { return actual; }
void VentanaPrincipal::Instalar(VentanaPrincipal* ventana) { actual = ventana; }

const ui::ListaImagenes& ImgBotones() {
    // Built on the first call and shared afterwards.
    static const ui::ListaImagenes lista(Imagenes::kBotones, Imagenes::Boton);
    return lista;
}

void DeshabilitarMenus() {
    if (actual) actual->CerrarMenus();
}

void HabilitarMenus() {
    try {
        // The counts are read before the menus open, so a failed read skips the AbrirMenus(true)
        // call.
        oGeneral().InicializarContadores();
        if (actual) actual->AbrirMenus(true);
        return;
    } catch (const vb::Error& e) {
        // Only a lock held by another copy is handled; any other error is rethrown and the menus
        // stay closed. After the message, the menus open without the recent items.
        if (!BloqueadaPorOtraCopia(e)) throw;
        ui::MsgBox(DescripcionParaElUsuario(e), ui::mb::Exclamation);
    }
    if (actual) actual->AbrirMenus(false);
}

void MostrarBannerConcepto(bool visible) {
    if (actual) actual->BannerConcepto(visible);
}

void CentrarSobrePrincipal(QWidget& ventana) {
    // Moves the window so that its centre matches the main window's centre.
    if (actual) ventana.move(actual->Widget()->geometry().center() - ventana.rect().center());
}

void TerminarPrograma() {
    ui::Anfitrion& anfitrion = ui::Formularios();
    // Before a main form exists, only FinPedido is set and start-up checks it.
    if (!anfitrion.Principal()) {
        Valores().FinPedido = true;
        return;
    }
    // Queued so that the unload runs after the calling handler returns; the main form is looked up
    // again then, so nothing happens if it is already gone.
    QMetaObject::invokeMethod(&anfitrion, [&anfitrion] {
        if (ui::Formulario* principal = anfitrion.Principal()) principal->Descargar();
    }, Qt::QueuedConnection);
}
