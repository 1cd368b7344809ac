#include "ListaImagenes.h"

#include "Errores.h"
#include "vb/Error.h"

namespace ui {

const QPixmap& ListaImagenes::Imagen(int numero) const {
    if (numero < 1 || numero > Cantidad()) throw vb::Error(kErrIndiceFueraDeLimites, "ListaImagenes", "Índice fuera de los límites");
    return imagenes_[static_cast<size_t>(numero - 1)];
}

}  // namespace ui
