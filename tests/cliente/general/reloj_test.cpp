/*
 * Tests how the Reloj scale shortens waits, whether Qt events are served during a wait, and a
 * deadline already past. EscalaDePrueba sets a scale for one test and restores the earlier one
 * when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "Reloj.h"

namespace {

struct EscalaDePrueba {
    explicit EscalaDePrueba(double e) : antes(Reloj::Escala()) { Reloj::FijarEscala(e); }
    ~EscalaDePrueba() { Reloj::FijarEscala(antes); }
    double antes;
};

TEST(Reloj, TheScaleShortensEveryWait) {
    EscalaDePrueba escala(0.01);
    const auto inicio = Reloj::Ahora();
    // At scale 0.01 the three seconds become about 30 ms, the lower bound checked below.
    Reloj::Esperar(3, false);
    const auto pasado = Reloj::Ahora() - inicio;
    EXPECT_GE(pasado, std::chrono::milliseconds(30));
    // Far below the three seconds of the full wait, with room for a busy machine.
    EXPECT_LT(pasado, std::chrono::seconds(1));
}

TEST(Reloj, EventsRunWhileItWaits) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    EscalaDePrueba escala(0.05);
    bool atendido = false;
    QTimer::singleShot(0, [&] { atendido = true; });
    // With true the queued zero-delay timer runs during the wait; with false, below, it does not.
    Reloj::Esperar(1, true);
    EXPECT_TRUE(atendido);

    atendido = false;
    QTimer::singleShot(0, [&] { atendido = true; });
    Reloj::Esperar(1, false);
    EXPECT_FALSE(atendido);
}

TEST(Reloj, AMomentAlreadyPastReturnsAtOnce) {
    // At scale 0, Dentro(5) is no later than now, so the wait must not block.
    EscalaDePrueba escala(0);
    const auto fin = Reloj::Dentro(5);
    EXPECT_LE(fin, Reloj::Ahora());
    Reloj::EsperarHasta(fin, true);
}

}  // namespace
