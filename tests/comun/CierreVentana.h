#pragma once
// A close asked of a window by the window manager (a click on its close box), as it reaches the
// program: through the window system's queue, among the user's input, so that a loop that holds
// that input back holds the close back too.
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace prueba {

inline void PedirCierre(QWidget& ventana) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(ventana.window()->windowHandle());
}

}  // namespace prueba
