#pragma once
#include <QString>

// What a print run tells the window that started it, as it goes: that it starts (nothing is
// loaded or printed yet), which job it is about to print, and that it has ended, whole or
// stopped, before it says anything to the user.
class AvanceImpresion {
public:
    virtual ~AvanceImpresion() = default;
    virtual void Empezar() = 0;
    // "Imprimiendo 3 de 9: ejemplar para el interesado".
    virtual void Avanzar(const QString& texto) = 0;
    virtual void Terminar() = 0;
};
