#pragma once
// What the program started on the desktop tells its test about the focus, in a file the test
// names (QUELVA_FOCO_PRUEBA): each time the Shift key alone is pressed, the number of that press
// and its time on the X server's clock, the control that has the focus and the form it lies on,
// that form's controls in the order its table asks for with their places in the window and whether
// Tab stops at them, what each of its boxes and lists shows and the point of the screen where a
// dropped-down list marks its entry, the modal window on view, the words of a message box and how
// many mouse presses the program has handled.
// Shift types nothing, so the user's input is unchanged; the test reads where its keys and clicks
// left the focus once the program has handled them.
#include <QObject>
#include <QtGlobal>

#include <utility>
#include <QString>

namespace prueba {

class Observador : public QObject {
public:
    explicit Observador(QString fichero, QObject* padre = nullptr) : QObject(padre), fichero_(std::move(fichero)) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Escribir();

    QString fichero_;
    int vez_ = 0;
    quint64 ultima_ = 0;  // the time of the press told, met again on its way to the parents
    int clics_ = 0;
    quint64 ultimoClic_ = 0;  // the same for the mouse
};

}  // namespace prueba
