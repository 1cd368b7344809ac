#pragma once
#include <QObject>

namespace ui {
class Combo;
}

// The list of a combo dropped down while the user types into the combo's text: as in the text box
// of a drop-down list, what is typed goes on into the text instead of into the list, the list shows
// the first entry that begins with the text, and Tab closes the list and moves on. Enter takes the
// entry shown and Escape closes the list, as in any open list. It lives with its combo.
class ListaDesplegada : public QObject {
    Q_OBJECT
public:
    // The combo's one ListaDesplegada, made the first time.
    static ListaDesplegada& De(ui::Combo& combo);

    // Shows in the list the first entry whose text begins with the combo's text.
    void Seguir();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit ListaDesplegada(ui::Combo& combo);

    ui::Combo& combo_;
};
