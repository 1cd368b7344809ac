// The application object of the program, which every event goes through: the last net under the
// guard, and the first to see a press, for the host's keys and for the gate.
#include "Anfitrion.h"
#include "CajasMensaje.h"
#include "Compuerta.h"
#include "Guardia.h"

namespace ui {

AplicacionProtegida::AplicacionProtegida(int& argc, char** argv) : QApplication(argc, argv) {
    CajasMensaje::Instalar();
}

bool AplicacionProtegida::notify(QObject* receptor, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) Anfitrion::Actual().NuevaEntrega(evento);
    Compuerta& compuerta = Compuerta::Actual();
    compuerta.Empieza(receptor, evento);
    if (compuerta.Cierre(receptor, evento)) {
        compuerta.Termina(evento);
        return true;
    }
    bool resultado = false;
    Proteger([&] { resultado = QApplication::notify(receptor, evento); });
    compuerta.Termina(evento);
    return resultado;
}

}  // namespace ui
