#include "ComprobarActualizacion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "ActualizacionOnline.h"
#include "Reloj.h"
#include "cActOnline.h"
#include "Compartido.h"
#include "ui/Anfitrion.h"
#include "general.h"
#include "ui/FormularioMDI.h"
#include "ui/Mensajes.h"

namespace {

bool PreferenciasVisibles() {
    const ui::Formulario* preferencias = ui::Formularios().Buscar(QStringLiteral("frmPreferencias"));
    return preferencias && preferencias->isVisible();
}

// A window's close box pressed while the check waits (its second, and the download, which holds
// the user's input back) is kept and done once the check is over. Left to itself, the close would
// reach its window only while the window showing the outcome blocks it, and be lost there.
class CierresPedidos : public QObject {
public:
    CierresPedidos() { QCoreApplication::instance()->installEventFilter(this); }
    ~CierresPedidos() override { QCoreApplication::instance()->removeEventFilter(this); }
    CierresPedidos(const CierresPedidos&) = delete;
    CierresPedidos& operator=(const CierresPedidos&) = delete;

    // Before the outcome shows: what the wait held back comes through, the closes to be kept and
    // the rest of the input, made while the program was busy, dropped.
    void Recoger() {
        recogiendo_ = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        recogiendo_ = false;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    // Each window asked meanwhile closes as its close box closes it.
    void Cumplir() {
        for (const QPointer<QWidget>& ventana : pedidos_)
            if (ventana && ventana->isVisible()) ventana->close();
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Close && evento->spontaneous() && objeto->isWidgetType() && static_cast<QWidget*>(objeto)->isWindow()) {
            auto* ventana = static_cast<QWidget*>(objeto);
            if (!pedidos_.contains(ventana)) pedidos_ << ventana;
            evento->ignore();
            return true;
        }
        return recogiendo_ && EsEntrada(evento->type());
    }

private:
    static bool EsEntrada(QEvent::Type tipo) {
        switch (tipo) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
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

    QList<QPointer<QWidget>> pedidos_;
    bool recogiendo_ = false;
};

}  // namespace

void ComprobarActualizacion() {
    if (!HayDireccionActualizacion()) {
        // Only the user who asked for the look in the preferences hears why nothing was looked at.
        if (PreferenciasVisibles())
            ui::MsgBox(SegunIdioma(QStringLiteral("No se puede buscar una versión nueva: no hay configurada ninguna dirección de actualizaciones."),
                                   QStringLiteral("Ezin da bertsio berririk bilatu: ez dago eguneratzeen helbiderik konfiguratuta.")),
                       ui::mb::Information);
        return;
    }
    CierresPedidos cierres;
    Reloj::Esperar(1, true);
    const VentanaActualizacion ventana = BuscarActualizacion(PreferenciasVisibles());
    cierres.Recoger();
    switch (ventana) {
    case VentanaActualizacion::SinConexion:
        ui::Formularios().Pantalla(QStringLiteral("FrmSinConexion"))->MostrarModal();
        break;
    case VentanaActualizacion::Version:
        ui::Formularios().Pantalla(QStringLiteral("FrmVersionCheck"))->MostrarModal();
        oActOnline().SitAct = actualizacion::kRecibida;
        break;
    case VentanaActualizacion::Ninguna:
        break;
    }
    cierres.Cumplir();
}
