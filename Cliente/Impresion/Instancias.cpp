/*
 * A function-local static gives one printer, built on first call, to every caller.
 */
#include "Instancias.h"

#include "impresora/Printer.h"

impresora::Printer& Printer() {
    static impresora::Printer impresora(std::make_shared<impresora::DestinoSistema>());
    return impresora;
}
