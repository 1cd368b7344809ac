/*
 * Shows the message of the rule that the data server's check failed on, found by its number in the
 * caller's table.
 */
#include "ReglaFicha.h"

#include "General/Recursos.h"
#include "General/general.h"
#include "ui/Mensajes.h"

namespace ficha {

bool AtenderRegla(int16_t regla, std::span<const Regla> tabla, const QString& titulo, QString& foco) {
    if (regla == 0) return true;
    for (const Regla& r : tabla) {
        if (r.numero != regla) continue;
        ui::MsgBox(Texto(r.mensaje), ui::mb::Information, titulo);
        // The caller reads foco afterwards to put the user in the box of the failed rule; the
        // first row with that number wins.
        foco = QLatin1String(r.control);
        return false;
    }
    ui::MsgBox(SegunIdioma(QStringLiteral("Los datos no cumplen la regla %1 de su comprobación."),
                           QStringLiteral("Datuek ez dute beren egiaztapenaren %1. araua betetzen."))
                   .arg(regla),
               ui::mb::Information, titulo);
    return false;
}

}  // namespace ficha
