#pragma once
#include <QString>

#include "Listas/ControladorLista.h"

class cTerLista;

// The party list of the declaration being entered, without its window: the parties come from
// the two collections in memory, live subjects liable first and then live transferors; the list
// has no search and no sort, and a party is known by its role and its number. The list machinery
// shows them (ConfiguracionTerceros); this holds the hand-overs to the party form and back to the
// declaration form, and the deletion of a party.
class ModeloTerLista {
public:
    ModeloTerLista();
    explicit ModeloTerLista(cTerLista& estado);

    cTerLista& Estado() const { return estado_; }
    // The list's configuration for the list machinery.
    ConfiguracionLista ConfiguracionTerceros() const;

    // The list's load by ENTRADA: "A" copies the header from the declaration and chooses no
    // party; any other entry keeps the header and the party the party form handed back.
    void Inicializar();
    // The model's label and value pairs of the header, by the declaration's model.
    QString EtiquetaPrimera() const;   // "Concepto:" or "NºMatrícula:"
    QString ValorPrimero() const;
    QString EtiquetaSegunda() const;   // "Acto Jurídico:" or "Marca-Modelo-Tipo:"
    QString ValorSegundo() const;

    // Datos and Nuevo: the party form is told what to show; the list then closes without going
    // back to the declaration.
    void Datos();
    void Nuevo();
    bool Entregando() const { return entregando_; }

    // Eliminar: asks about the chosen party (by its identity number and name) and marks it
    // deleted; true when it was deleted. The store changes only when the declaration is saved.
    bool Eliminar(const QString& dni, const QString& nombre);

    // The hand-over when the list closes: the screen to show next.
    QString Cerrar();

private:
    cTerLista& estado_;
    bool entregando_ = false;
};
