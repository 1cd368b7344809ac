#pragma once
#include <QString>

#include "Listas/ControladorLista.h"

class cConSeleccion;

// The taxpayer selection without its window: the taxpayer register as the taxpayer list shows
// it, from which a party of the declaration being edited takes a taxpayer. Its search outlives
// the visit while CRITERIO is "S", so that the parties of one declaration are picked from one
// search; Aceptar hands the chosen taxpayer's key and identity number to the party form, which
// reads the rest from the register.
class ModeloConSeleccion {
public:
    ModeloConSeleccion();
    explicit ModeloConSeleccion(cConSeleccion& estado);

    cConSeleccion& Estado() const { return estado_; }
    ConfiguracionLista Configuracion() const;
    // The load: list mode and no taxpayer chosen; the criteria and the order start afresh unless
    // CRITERIO keeps them.
    void Inicializar(ControladorLista& lista);
    // CRITERIO after the list machinery's Búsqueda (a result shown keeps the search), Todos
    // (forgets it) and the leaving of the search box (a criterion stored keeps it).
    void TrasBuscar();
    void TrasTodos();
    void TrasSalirBusqueda();
    // Aceptar: the chosen taxpayer (its key is the state's) with the identity number its row
    // shows.
    void Aceptar(const QString& dni);
    // Closing: the party form is told whether a taxpayer was chosen, and shown again.
    QString Cerrar(bool aceptado);

private:
    cConSeleccion& estado_;
};
