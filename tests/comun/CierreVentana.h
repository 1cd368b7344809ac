#pragma once
// A close asked of a window by the window manager (a click on its close box), as it reaches the
// program: through the window system's queue, among the user's input, so that a loop that holds
// that input back holds the close back too. Qt gives this entry only in its platform headers, which
// the build does not install; it is declared here as the library exports it.
#include <QWidget>
#include <QWindow>

class QWindowSystemInterface {
public:
    struct AsynchronousDelivery {};
    template <typename Entrega>
    static bool handleCloseEvent(QWindow* window);
};

namespace prueba {

inline void PedirCierre(QWidget& ventana) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(ventana.window()->windowHandle());
}

}  // namespace prueba
