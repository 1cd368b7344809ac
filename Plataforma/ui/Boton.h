#pragma once
#include <QPushButton>

namespace ui {

class ListaImagenes;

// A command button with a picture over its left part: picture k of a list while the button is
// enabled and picture k + 8 while it is disabled, so the picture always follows the button's
// state; a click on the picture is a click on the button. The blanks a caption begins with, which
// kept room for a picture laid over the button, are not drawn beside the button's own picture.
// A graphical button shows its picture above its caption. MouseDown tells a form that the mouse
// went down on the button; the box the focus was in has heard by then that it was left.
class Boton : public QPushButton {
    Q_OBJECT
public:
    explicit Boton(QWidget* parent = nullptr);
    Boton(const QString& caption, QWidget* parent = nullptr);

    void setImagenes(const ListaImagenes* lista, int numero);
    // A picture that does not change with the state.
    void setImagenFija(const QPixmap& imagen);
    bool Grafico() const { return grafico_; }
    void setGrafico(bool grafico);

signals:
    void MouseDown();

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    QSize sizeHint() const override;

private:
    void PonerImagen();

    const ListaImagenes* lista_ = nullptr;
    int numero_ = 0;
    bool grafico_ = false;
};

}  // namespace ui
