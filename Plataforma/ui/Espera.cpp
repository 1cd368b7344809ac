#include "Espera.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

#include "Formulario.h"

namespace ui {

namespace {

bool EsEntrada(QEvent::Type tipo) {
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

}  // namespace

class Espera::Filtro : public QObject {
protected:
    bool eventFilter(QObject* receptor, QEvent* evento) override { return Espera::Retener(receptor, evento); }
};

struct Espera::Datos {
    // The forms ask whether the program waits without knowing the wait.
    Datos() { Formulario::PrestarEspera(&Espera::EnCurso); }
    ~Datos() { Formulario::PrestarEspera({}); }

    Estado estado = Estado::Libre;
    // Present exactly while the user's input is held back.
    Filtro* filtro = nullptr;
    // The Espera that began the wait under way, which keeps the closes asked meanwhile.
    Espera* duena = nullptr;
};

Espera::Datos& Espera::Actual() {
    static Datos unicos;
    return unicos;
}

bool Espera::Permitido(Estado desde, Estado hacia) {
    switch (hacia) {
    case Estado::Esperando: return desde == Estado::Libre;
    case Estado::Recogiendo: return desde == Estado::Esperando;
    case Estado::Libre: return desde == Estado::Recogiendo;
    }
    return false;
}

void Espera::Pasar(Estado hacia) {
    Datos& d = Actual();
    assert(Permitido(d.estado, hacia) && "the program's wait moved along no arrow of its drawing");
    d.estado = hacia;
    const bool reteniendo = hacia != Estado::Libre;
    assert((d.filtro != nullptr) == reteniendo && "the user's input is held back exactly while the program waits");
    assert((d.duena != nullptr) == reteniendo && "one Espera owns the wait under way, and none outside it");
    (void)d;
    (void)reteniendo;
}

Espera::Espera() {
    Datos& d = Actual();
    if (d.estado != Estado::Libre) return;
    propia_ = true;
    d.duena = this;
    d.filtro = new Filtro;
    // Installed last, it sees every event before the program's other filters do.
    QCoreApplication::instance()->installEventFilter(d.filtro);
    Pasar(Estado::Esperando);
}

Espera::~Espera() {
    Terminar();
    Cumplir();
}

bool Espera::EnCurso() { return Actual().filtro != nullptr; }

void Espera::Terminar() {
    Datos& d = Actual();
    if (d.duena != this || d.estado != Estado::Esperando) return;
    Pasar(Estado::Recogiendo);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    delete std::exchange(d.filtro, nullptr);
    d.duena = nullptr;
    Pasar(Estado::Libre);
}

bool Espera::CierrePedido(const QWidget& ventana) const {
    return std::any_of(pedidos_.begin(), pedidos_.end(), [&ventana](const QPointer<QWidget>& w) { return w == &ventana; });
}

void Espera::Cumplir() {
    // Not before the wait has ended.
    if (!propia_ || Actual().duena == this) return;
    const QList<QPointer<QWidget>> pedidos = std::exchange(pedidos_, {});
    for (const QPointer<QWidget>& ventana : pedidos)
        if (ventana && ventana->isVisible()) ventana->close();
}

bool Espera::Retener(QObject* receptor, QEvent* evento) {
    if (evento->type() != QEvent::Close) return EsEntrada(evento->type());
    // The window system's close reaches the platform's window first, which hands it to its
    // widget: it is kept there, where the program's windows hear it.
    if (!receptor->isWidgetType() || !static_cast<QWidget*>(receptor)->isWindow()) return false;
    const QPointer<QWidget> ventana = static_cast<QWidget*>(receptor);
    if (Formulario::DestinoDeCierre(*ventana, evento->spontaneous()) != Formulario::Cierre::Aguarda) return false;
    QList<QPointer<QWidget>>& pedidos = Actual().duena->pedidos_;
    if (!pedidos.contains(ventana)) pedidos << ventana;
    evento->ignore();
    return true;
}

}  // namespace ui
