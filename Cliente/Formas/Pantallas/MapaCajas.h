#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "Formas/CajaRegistro.h"
#include "ui/Formulario.h"

namespace ui {
class CajaTexto;
class Controles;
}  // namespace ui

// The boxes a screen maps from its record's rows (CajaRegistro), each named once, in its row: the
// one place where a box is connected as the check-on-leave protocol treats it (ui::AlSalir), shown
// as the record holds it, and opened or closed to the user as its row says. An entry form and a
// list's search box are mapped alike.
//
// The screen says how it runs what a leave does: `tomar` runs a take and answers what the take
// answered (an entry form shows its record again when the record took something); `ejecutar` runs
// a check as a handler of the screen's. Without them the take and the check run as they are.
class MapaCajas {
public:
    using Tomador = std::function<bool(const std::function<bool()>& tomar)>;
    using Ejecutor = std::function<void(const std::function<void()>& accion)>;

    explicit MapaCajas(Tomador tomar = {}, Ejecutor ejecutar = {});

    // Connects a control as the user leaves it: `tomar` hands what it shows over to the record,
    // whichever way it is left, and `comprobar`, told whether the record took something new, checks
    // it, only while the screen is the user's. A control without a check has none.
    template <class Control>
    void AlSalir(Control* control, std::function<bool()> tomar, std::function<void(bool tomado)> comprobar = {}) const {
        ui::AlSalir(
            control, [tomador = tomador_, tomar = std::move(tomar)] { return tomador ? tomador(tomar) : tomar(); },
            [ejecutor = ejecutor_, comprobar = std::move(comprobar)](bool tomado) {
                if (!comprobar) return;
                if (ejecutor) ejecutor([&] { comprobar(tomado); });
                else comprobar(tomado);
            });
    }

    // Maps a row on its box: connected with the row's take and check as above, and shown by
    // Mostrar. The rows of a table are each found by their name among the screen's controls.
    void Mapear(ui::CajaTexto& caja, CajaRegistro fila);
    void Mapear(const ui::Controles& controles, CajasRegistro filas);

    // Every mapped box shows what the record holds, as its row writes it, open or closed to the
    // user as its row says.
    void Mostrar() const;

private:
    Tomador tomador_;
    Ejecutor ejecutor_;
    std::vector<std::pair<ui::CajaTexto*, CajaRegistro>> mapeadas_;
};
