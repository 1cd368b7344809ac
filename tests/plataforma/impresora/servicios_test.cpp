/*
 * Tests the printer list and the printer dialog. Each ListaImpresoras sets, while it lives, the
 * names that Printers() reports. A GuionDialogoImpresora holds scripted answers that ShowPrinter
 * uses one per call, in the order they were given, and counts how often the dialog was shown.
 */
#include <gtest/gtest.h>

#include "comun/Errores.h"
#include "impresora/DialogoImpresora.h"
#include "impresora/Errores.h"
#include "impresora/Printer.h"
#include "impresora/Printers.h"
#include "vb/Error.h"

using namespace impresora;

TEST(Printers, UnaListaFijaMientrasVive) {
    {
        ListaImpresoras lista({QStringLiteral("Oficina"), QStringLiteral("Planta 2")});
        EXPECT_EQ(Printers().Count(), 2);
        EXPECT_EQ(Printers().DeviceName(1), QStringLiteral("Planta 2"));
        {
            // An inner, empty list hides the outer one only for its own lifetime; once it goes,
            // Count is 2 again.
            ListaImpresoras ninguna({});
            EXPECT_EQ(Printers().Count(), 0);
        }
        EXPECT_EQ(Printers().Count(), 2);
    }
    // Even with no list alive, Printers() still returns an object.
    EXPECT_NE(&Printers(), nullptr);
}

// The three ends of the printer dialog: accepted (the printer prints where the user chose),
// cancelled (an error only when asked for) and failed.
TEST(DialogoImpresora, AceptadoCanceladoYFallido) {
    auto inicial = std::make_shared<Grabacion>();
    auto elegida = std::make_shared<Grabacion>();
    Printer p(inicial);
    GuionDialogoImpresora guion;
    // ShowPrinter uses these answers in order: two cancels, one failure, then an accept that
    // carries the chosen destination.
    guion.Responder(RespuestaDialogo::Cancelado);
    guion.Responder(RespuestaDialogo::Cancelado);
    guion.Responder(RespuestaDialogo::Fallido);
    guion.Responder(RespuestaDialogo::Aceptado, elegida);

    auto numero = [&](bool cancelError) { return ErrorDe([&] { ShowPrinter(p, cancelError); }); };
    EXPECT_EQ(numero(true), err::DialogoCancelado);
    EXPECT_EQ(numero(false), 0);
    EXPECT_EQ(numero(true), err::DialogoFallido);
    // A failed or cancelled dialog leaves the printer's destination as it was.
    EXPECT_EQ(p.DestinoActual(), inicial);
    EXPECT_EQ(numero(true), 0);
    EXPECT_EQ(p.DestinoActual(), elegida);
    EXPECT_EQ(guion.Mostrado(), 4);
}
