#include "Espera.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QWidget>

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
    Estado estado = Estado::Libre;
    // Present exactly while the user's input is held back.
    Filtro* filtro = nullptr;
    // The windows whose close was asked during the wait, in the order asked.
    QList<QPointer<QWidget>> pedidos;
};

Espera::Datos& Espera::Actual() {
    static Datos unicos;
    return unicos;
}

bool Espera::Permitido(Estado desde, Estado hacia) {
    switch (hacia) {
    case Estado::Esperando: return desde == Estado::Libre;
    case Estado::Recogiendo: return desde == Estado::Esperando;
    case Estado::Terminada: return desde == Estado::Recogiendo;
    case Estado::Libre: return desde == Estado::Terminada;
    }
    return false;
}

void Espera::Pasar(Estado hacia) {
    Datos& d = Actual();
    assert(Permitido(d.estado, hacia) && "the program's wait moved along no arrow of its drawing");
    d.estado = hacia;
    const bool reteniendo = hacia == Estado::Esperando || hacia == Estado::Recogiendo;
    assert((d.filtro != nullptr) == reteniendo && "the user's input is held back exactly while the program waits");
    assert((hacia != Estado::Libre || d.pedidos.isEmpty()) && "no close is kept outside a wait");
    (void)d;
    (void)reteniendo;
}

Espera::Espera() {
    if (Actual().estado != Estado::Libre) return;
    propia_ = true;
    Actual().filtro = new Filtro;
    // Installed last, it sees every event before the program's other filters do.
    QCoreApplication::instance()->installEventFilter(Actual().filtro);
    Pasar(Estado::Esperando);
}

Espera::~Espera() {
    Terminar();
    Cumplir();
}

bool Espera::EnCurso() { return Actual().filtro != nullptr; }

void Espera::Terminar() {
    if (!propia_ || Actual().estado != Estado::Esperando) return;
    Pasar(Estado::Recogiendo);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    delete std::exchange(Actual().filtro, nullptr);
    Pasar(Estado::Terminada);
}

bool Espera::CierrePedido(const QWidget& ventana) const {
    return std::any_of(Actual().pedidos.begin(), Actual().pedidos.end(), [&ventana](const QPointer<QWidget>& w) { return w == &ventana; });
}

void Espera::Cumplir() {
    if (!propia_ || Actual().estado != Estado::Terminada) return;
    const QList<QPointer<QWidget>> pedidos = std::exchange(Actual().pedidos, {});
    Pasar(Estado::Libre);
    for (const QPointer<QWidget>& ventana : pedidos)
        if (ventana && ventana->isVisible()) ventana->close();
}

bool Espera::Retener(QObject* receptor, QEvent* evento) {
    if (evento->type() != QEvent::Close) return EsEntrada(evento->type());
    // The window system's close reaches the platform's window first, which hands it to its
    // widget: it is kept there, where the program's windows hear it.
    if (!evento->spontaneous() || !receptor->isWidgetType() || !static_cast<QWidget*>(receptor)->isWindow()) return false;
    const QPointer<QWidget> ventana = static_cast<QWidget*>(receptor);
    if (!Actual().pedidos.contains(ventana)) Actual().pedidos << ventana;
    evento->ignore();
    return true;
}

}  // namespace ui
