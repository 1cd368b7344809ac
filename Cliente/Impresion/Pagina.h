#pragma once
#include <functional>

namespace impresora {
class Printer;
}

// One printed page as one print job: keeps the printer's scale mode, sets millimetres, draws the
// page, puts the scale mode back and ends the job. The font, colours and draw width stay as the
// page left them.
//
// A page that fails half way (the printer, the data server, a missing font) is given up:
// nothing of it reaches the printer, the printer's whole state is put back as it was before the
// page, and the error rises unchanged to the print run, which reports it. Pages already ended
// stay printed.
void ImprimirPagina(impresora::Printer& p, const std::function<void()>& dibujar);

// The pause before every page of model 620 and every annex page: five seconds by the program's
// clock, processing no events, for a printer's print service. A file needs no pause.
void EsperarAntesDePagina(const impresora::Printer& p);
