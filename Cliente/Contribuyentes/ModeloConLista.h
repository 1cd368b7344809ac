#pragma once
#include <QString>

// What the taxpayer list does with its chosen taxpayer, without a window: the hand-overs to the
// taxpayer form and the deletion of a taxpayer who takes part in no declaration. The list's own
// state is oConLista(); the taxpayer form's, oConDatos().
class ModeloConLista {
public:
    // Datos: the form opens the list's chosen taxpayer and comes back to the list.
    static void Datos();
    // Nuevo: the form opens a new taxpayer and comes back to the list.
    static void Nuevo();

    // The chosen row of the list, as the grid shows it.
    struct Fila {
        QString dni;
        QString nombre;
        double sujetoPasivo = 0;
        double transmitente = 0;
    };
    // What came of Eliminar.
    enum class Eliminado {
        No,         // refused by the row's counts, or the user said No: the list is as it was
        Si,         // the taxpayer is gone
        Ocupado,    // a declaration names him, though the list showed him in none (another copy
                    // put him there since, or his counters miss his parties): nothing was
                    // deleted, and the list is to be read again
    };
    // Eliminar on the chosen taxpayer (the list's CSCO): a taxpayer of some declaration is refused
    // with a message; otherwise the user is asked (No is the default) and, on Yes, the taxpayer is
    // deleted unless a declaration names him by then, which is told.
    static Eliminado Eliminar(const Fila& fila);
};
