/*
 * Holds pictures numbered from 1 and draws each empty one on its first request. The drawn picture
 * is stored in the mutable vector, so later requests return it without drawing again.
 */
#include "ListaImagenes.h"

#include "Errores.h"
#include "vb/Error.h"

namespace ui {

ListaImagenes::ListaImagenes(int cantidad, std::function<QPixmap(int)> dibujar)
    : imagenes_(static_cast<size_t>(cantidad)), dibujar_(std::move(dibujar)) {}

const QPixmap& ListaImagenes::Imagen(int numero) const {
    if (numero < 1 || numero > Cantidad()) throw vb::Error(kErrIndiceFueraDeLimites, "ListaImagenes", "Índice fuera de los límites");
    QPixmap& imagen = imagenes_[static_cast<size_t>(numero - 1)];
    // An empty picture added with Agregar is also drawn here, with its number, when there is a
    // drawer.
    if (imagen.isNull() && dibujar_) imagen = dibujar_(numero);
    return imagen;
}

}  // namespace ui
