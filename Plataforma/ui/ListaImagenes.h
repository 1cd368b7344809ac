#pragma once
#include <functional>
#include <vector>

#include <QPixmap>

namespace ui {

// A list of pictures numbered from 1, as the button pictures are kept: picture k for a button
// while it is enabled and k + 8 while it is disabled.
class ListaImagenes {
public:
    ListaImagenes() = default;
    // A list of `cantidad` pictures that `dibujar` draws from their number, each the first time
    // it is asked for: a window shows a few of them, and none is drawn before it is needed.
    ListaImagenes(int cantidad, std::function<QPixmap(int)> dibujar);

    void Agregar(const QPixmap& imagen) { imagenes_.push_back(imagen); }
    int Cantidad() const { return static_cast<int>(imagenes_.size()); }
    // A number outside the list raises 35600.
    const QPixmap& Imagen(int numero) const;

private:
    mutable std::vector<QPixmap> imagenes_;
    std::function<QPixmap(int)> dibujar_;
};

}  // namespace ui
