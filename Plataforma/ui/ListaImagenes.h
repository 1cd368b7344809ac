#pragma once
#include <vector>

#include <QPixmap>

namespace ui {

// A list of pictures numbered from 1, as the button pictures are kept: picture k for a button
// while it is enabled and k + 8 while it is disabled.
class ListaImagenes {
public:
    void Agregar(const QPixmap& imagen) { imagenes_.push_back(imagen); }
    int Cantidad() const { return static_cast<int>(imagenes_.size()); }
    // A number outside the list raises 35600.
    const QPixmap& Imagen(int numero) const;

private:
    std::vector<QPixmap> imagenes_;
};

}  // namespace ui
