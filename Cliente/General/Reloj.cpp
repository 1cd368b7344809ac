/*
 * Keeps the program's clock on steady_clock, with two scales and a listener, all function-local
 * statics shared by the whole process. Dentro and the waits scale seconds by one factor, and
 * Limite scales millisecond limits by the other. Empezar tells the listener of each wait before it
 * starts.
 */
#include "Reloj.h"

#include <thread>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace Reloj {

namespace {
// Function-local statics, each built on its first use and kept for the rest of the process.
double& EscalaActual() {
    static double escala = 1.0;
    return escala;
}
double& EscalaLimites() {
    static double escala = 1.0;
    return escala;
}
Oyente& OyenteActual() {
    static Oyente oyente;
    return oyente;
}
}  // namespace

Momento Ahora() { return std::chrono::steady_clock::now(); }

Momento Dentro(double segundos) {
    const auto espera = std::chrono::duration<double>(segundos * EscalaActual());
    return Ahora() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(espera);
}

void EsperarHasta(Momento fin, bool procesarEventos) {
    // The loop repeats because an event loop or a sleep can end early. Each pass waits what
    // remains, rounded up to whole milliseconds so the wait is never zero; 0.4 ms left waits 1 ms.
    while (Ahora() < fin) {
        const auto resto = std::chrono::ceil<std::chrono::milliseconds>(fin - Ahora());
        if (procesarEventos && QCoreApplication::instance()) {
            QEventLoop bucle;
            QTimer::singleShot(resto, &bucle, &QEventLoop::quit);
            bucle.exec();
        } else {
            std::this_thread::sleep_for(resto);
        }
    }
}

Momento Empezar(double segundos, bool procesarEventos) {
    if (OyenteActual()) OyenteActual()(segundos, procesarEventos);
    return Dentro(segundos);
}

void Esperar(double segundos, bool procesarEventos) { EsperarHasta(Empezar(segundos, procesarEventos), procesarEventos); }

void FijarEscala(double escala) { EscalaActual() = escala; }
double Escala() { return EscalaActual(); }

std::chrono::milliseconds Limite(std::chrono::milliseconds limite) {
    // For example, 1500 ms at a limit scale of 0.5 gives 750 ms.
    return std::chrono::round<std::chrono::milliseconds>(limite * EscalaLimites());
}
void FijarEscalaLimites(double escala) { EscalaLimites() = escala; }

void Escuchar(Oyente oyente) { OyenteActual() = std::move(oyente); }

}  // namespace Reloj
