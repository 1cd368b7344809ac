#include "RegistroContribuyente.h"

#include "Intercambio.h"

void RegistroContribuyente::Ajustar() {
    for (const intercambio::Campo& c : intercambio::Campos()) {
        if (!c.texto) continue;
        QString& t = this->*c.texto;
        t = t.left(c.ancho).leftJustified(c.ancho, QLatin1Char(' '));
    }
}
