// Linked into each program the start-up benchmark starts: once the program's main window has been
// painted for the first time, the program writes the moment on its standard output and ends at
// once, so that what is measured ends with the first paint and not with the program's tear-down.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

namespace {

// The window that holds the main window: the main window itself, or the form it lies in.
bool EsVentanaPrincipal(const QWidget* ventana) {
    return qobject_cast<const QMainWindow*>(ventana) ||
           ventana->findChild<QMainWindow*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

[[noreturn]] void InformarYTerminar() {
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("mostrada %lld\n", static_cast<long long>(std::chrono::nanoseconds(ahora).count()));
    std::fflush(stdout);
    std::_Exit(0);
}

class PrimeraPintura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (!vista_ && evento->type() == QEvent::Paint && objeto->isWidgetType() &&
            EsVentanaPrincipal(static_cast<QWidget*>(objeto)->window())) {
            vista_ = true;
            // Once the paint under way is over.
            QTimer::singleShot(0, [] { InformarYTerminar(); });
        }
        return false;
    }

private:
    bool vista_ = false;
};

void Vigilar() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new PrimeraPintura(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Vigilar)
