/*
 * Saves the printer's whole state before a page so that a failure can restore all of it and cancel
 * the job; on success only the scale mode goes back before EndDoc.
 */
#include "Pagina.h"

#include "General/Reloj.h"
#include "impresora/Printer.h"

void ImprimirPagina(impresora::Printer& p, const std::function<void()>& dibujar) {
    const impresora::EstadoImpresora antes = p.Estado();
    try {
        p.setScaleMode(impresora::escala::Milimetros);
        dibujar();
    } catch (...) {
        p.KillDoc();
        p.Restaurar(antes);
        throw;
    }
    p.setScaleMode(antes.scaleMode);
    p.EndDoc();
}

void EsperarAntesDePagina(const impresora::Printer& p) {
    if (p.DestinoActual()->EsImpresora()) Reloj::Esperar(5, false);
}
