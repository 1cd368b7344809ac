/*
 * Keeps each mapped box paired with its row. A row with a take is connected through AlSalir when
 * it is mapped, and every row is stored for Mostrar. Mostrar applies each row's open state, then
 * its number format, then its shown text.
 */
#include "MapaCajas.h"

#include "General/Pantallas/generalControles.h"
#include "ui/CajaNum.h"
#include "ui/Colores.h"
#include "ui/Foco.h"
#include "ui/TablaControles.h"

MapaCajas::MapaCajas(Tomador tomar, Ejecutor ejecutar) : tomador_(std::move(tomar)), ejecutor_(std::move(ejecutar)) {}

void MapaCajas::Mapear(ui::CajaTexto& caja, CajaRegistro fila) {
    ui::CajaTexto* c = &caja;
    // The take reads the box's text at the moment it is left. A row without a take is never
    // connected and only displays.
    if (fila.tomar) AlSalir(c, [c, tomar = fila.tomar] { return tomar(c->Text()); }, fila.comprobar);
    mapeadas_.emplace_back(c, std::move(fila));
}

void MapaCajas::Mapear(const ui::Controles& controles, CajasRegistro filas) {
    for (CajaRegistro& fila : filas) Mapear(*controles.Dar<ui::CajaTexto>(fila.caja), std::move(fila));
}

void MapaCajas::Mostrar() const {
    for (const auto& [caja, fila] : mapeadas_) {
        // A row without abierta leaves the lock, colour and tab stop as the table set them.
        if (fila.abierta) {
            const bool abierta = fila.abierta();
            caja->setLocked(!abierta);
            caja->setBackColor(abierta ? ui::ColorAbierto : ui::ColorBloqueado);
            caja->setTabStop(abierta);
        }
        if (fila.formato) {
            // A formato on a box that is not a CajaNum is ignored, because the cast yields null.
            if (auto* numero = qobject_cast<ui::CajaNum*>(caja)) numero->setFormato(fila.formato());
        }
        if (fila.mostrado) PonerTexto(*caja, fila.mostrado());
    }
}
