#pragma once
#include <chrono>
#include <functional>

// The one clock through which every wait the program must keep goes (the splash, the start
// of the update check, the pause before certain printed pages), so that tests can shorten
// them all at once.
namespace Reloj {

using Momento = std::chrono::steady_clock::time_point;

Momento Ahora();
// The moment that lies `segundos` ahead, shortened by the scale.
Momento Dentro(double segundos);
// Returns once the moment has come; with procesarEventos the event loop runs meanwhile.
void EsperarHasta(Momento fin, bool procesarEventos);
void Esperar(double segundos, bool procesarEventos);
// A wait that begins now and is kept later (EsperarHasta its end), so that the work done
// meanwhile counts in it: the moment it ends.
Momento Empezar(double segundos, bool procesarEventos);

// Every wait lasts `escala` times its length: 1 normally, 0 or a small fraction in tests.
void FijarEscala(double escala);
double Escala();

// The bounds set on what comes from outside (the time the update endpoint has to answer) last
// `escala` times their length: 1 normally, a small fraction in tests. They are shortened apart
// from the waits, which tests cut to nothing: a bound of nothing would leave no time for any answer.
std::chrono::milliseconds Limite(std::chrono::milliseconds limite);
void FijarEscalaLimites(double escala);

// Who hears of every wait of Esperar and Empezar as it begins, with its length as asked, before
// the scale: tests, which see what a shortened wait would hide. An empty one: nobody.
using Oyente = std::function<void(double segundos, bool procesarEventos)>;
void Escuchar(Oyente oyente);

}  // namespace Reloj
