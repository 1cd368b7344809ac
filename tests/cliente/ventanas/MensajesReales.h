#pragma once
// The program's own message boxes as a desktop shows them, in place of the scripted ones: each is
// a real modal box with its own event loop, which takes the activation from the program's window
// while it is up. The box is answered as soon as it shows, with the answer queued or else with its
// default button, and the window that was active before it becomes active again a moment after the
// box is gone, as a window manager makes it: not before the code that showed the box goes on.
#include <algorithm>
#include <deque>
#include <vector>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ui/CajasMensaje.h"
#include "ui/Mensajes.h"

namespace prueba {

class MensajesReales : public ui::ServicioMensajes {
public:
    MensajesReales() : anterior_(ui::InstalarServicioMensajes(this)) {}
    ~MensajesReales() override { ui::InstalarServicioMensajes(anterior_); }
    MensajesReales(const MensajesReales&) = delete;
    MensajesReales& operator=(const MensajesReales&) = delete;

    // The answer (mb::Yes, mb::No...) of the next box that offers it.
    void Responder(int respuesta) { respuestas_.push_back(respuesta); }
    const std::vector<ui::Mensaje>& Mostrados() const { return mostrados_; }
    QStringList Textos() const {
        QStringList r;
        for (const ui::Mensaje& m : mostrados_) r << m.texto;
        return r;
    }
    void Olvidar() { mostrados_.clear(); }

    int Mostrar(const ui::Mensaje& mensaje) override {
        mostrados_.push_back(mensaje);
        // The answer wanted becomes the box's default button, which Enter presses.
        ui::Mensaje caja = mensaje;
        if (!respuestas_.empty()) {
            const std::vector<int> botones = mensaje.respuestas();
            const auto i = std::find(botones.begin(), botones.end(), respuestas_.front());
            respuestas_.pop_front();
            if (i != botones.end()) caja.estilo = (mensaje.estilo & ~0xF00) + static_cast<int>(i - botones.begin()) * 256;
        }
        const QPointer<QWidget> activa = QApplication::activeWindow();
        QTimer contestar;
        contestar.setInterval(5);
        QObject::connect(&contestar, &QTimer::timeout, [&contestar] {
            auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible()) return;
            contestar.stop();
            QTest::keyClick(modal, Qt::Key_Return);
        });
        contestar.start();
        const int respuesta = ui::CajasMensaje().Mostrar(caja);
        QTimer::singleShot(0, [activa] {
            if (activa) QApplication::setActiveWindow(activa);
        });
        return respuesta;
    }

private:
    std::deque<int> respuestas_;
    std::vector<ui::Mensaje> mostrados_;
    ui::ServicioMensajes* anterior_;
};

}  // namespace prueba
