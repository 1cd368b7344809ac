#pragma once
#include <functional>
#include <utility>

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// The look-up that a code box runs when the focus leaves it opens a pick list when the code is
// unknown. A press on the form's Cancelar takes the focus from the box before the click closes
// the form, and no list must open on the way out. So the look-up of a box left for a press on
// Cancelar waits for the end of that press: a press that ends in a click closes the form and the
// look-up never runs; a press that ends away from the button runs it then, so that the value typed
// is taken as on any other way out of the box and nothing typed is silently dropped. Any other
// departure of the focus (Tab, Enter, a click elsewhere, even Tab onto Cancelar) runs the look-up
// at once. A check that refuses an entry gives its box the focus back; the press that was taking
// the focus away then asks here whether to do nothing.
class GuardiaCancelar : public QObject {
    Q_OBJECT
public:
    // Cancelar takes the focus itself when the mouse goes down on it: the window around a working
    // screen would take it first otherwise, and the box would not know where the focus goes.
    GuardiaCancelar(QAbstractButton& cancelar, QObject* parent);

    // Runs the look-up of a box the focus is leaving, or keeps it for the end of a press on
    // Cancelar.
    void AlSalir(std::function<void()> consulta);
    // The same for a check that refuses the entry of `caja` by giving it the focus back: the press
    // of a button or box that was taking the focus from it is then to do nothing.
    void AlSalir(QWidget& caja, std::function<void()> comprobacion);
    // Whether the last check refused its entry; answers once for each refusal.
    bool Rechazada() { return std::exchange(rechazada_, false); }
    // The form is closing: no look-up runs any more, however the focus leaves its box.
    void Cerrar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AlSoltar();

    QPointer<QAbstractButton> cancelar_;
    bool cerrado_ = false;
    std::function<void()> pendiente_;
    bool rechazada_ = false;
};
