#pragma once
#include <QString>

#include "Listas/ControladorLista.h"

class cPreSeleccion;

// The presenter selection without its window: the registered presenters, searched and sorted by
// name or identity number, every visit afresh; Aceptar writes the chosen presenter into the
// declaration of the model that opened the list, and closing, with or without a choice, gives
// that declaration form back.
class ModeloPreSeleccion {
public:
    ModeloPreSeleccion();
    explicit ModeloPreSeleccion(cPreSeleccion& estado);

    cPreSeleccion& Estado() const { return estado_; }
    ConfiguracionLista Configuracion() const;
    // The load: always the whole list by name.
    void Inicializar(ControladorLista& lista);
    // Aceptar: the chosen presenter (its key is the state's) with the name and the identity
    // number its row shows.
    void Aceptar(const QString& nombre, const QString& dni);
    // The declaration form to show again.
    QString Cerrar();

private:
    cPreSeleccion& estado_;
};
