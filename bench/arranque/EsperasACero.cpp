// Linked into the measured program: the waits that start-up must keep last nothing, so that what
// is measured is the work of starting.
#include <QCoreApplication>

#include "General/Reloj.h"

namespace {
void SinEsperas() { Reloj::FijarEscala(0); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SinEsperas)
