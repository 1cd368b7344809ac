#pragma once
#include <cstdint>

#include <QComboBox>

#include "Colores.h"
#include "Foco.h"

namespace ui {

// The combo box of the forms: a list with a text that the user may also type when it is
// editable. Click is raised when the user picks an entry, never when the program selects one.
// A locked combo keeps its entry: the user can neither open it nor type into it. The wheel moves
// the entry only while the combo holds the focus; otherwise it goes on to the form.
class Combo : public QComboBox {
    Q_OBJECT
public:
    explicit Combo(QWidget* parent = nullptr, bool editable = true);

    QString Text() const { return currentText(); }
    void setText(const QString& texto);
    int32_t ListIndex() const { return currentIndex(); }
    // -1 leaves no entry selected and empties the text.
    void setListIndex(int32_t indice);
    int32_t ListCount() const { return count(); }
    QString List(int32_t indice) const { return itemText(indice); }
    void AddItem(const QString& texto) { addItem(texto); }
    void Clear() { clear(); }

    bool Locked() const { return bloqueado_; }
    void setLocked(bool bloqueado);
    ColorVB BackColor() const { return fondo_; }
    void setBackColor(ColorVB color);
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void setTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

    void showPopup() override;

signals:
    void Click();
    void KeyPress(int16_t& KeyAscii);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool bloqueado_ = false;
    ColorVB fondo_ = ColorAbierto;
    Foco foco_;
};

}  // namespace ui
