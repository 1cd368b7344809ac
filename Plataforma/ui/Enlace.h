#pragma once
#include "Boton.h"

namespace ui {

// A command button drawn as a link: a blue, underlined caption on the window's background and the
// hand pointer. It is still a button: Tab reaches it (a dotted frame shows the focus) and Space,
// Enter and its access key press it. As the whole caption is underlined, the letter of the access
// key gets a second line under it, so that the key can still be seen.
class Enlace : public Boton {
    Q_OBJECT
public:
    explicit Enlace(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr int kMargen = 2;  // between the caption and the focus frame
};

}  // namespace ui
