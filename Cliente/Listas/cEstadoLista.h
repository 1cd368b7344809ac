#pragma once
#include <cstdint>

#include <QString>

#include "cCriterio.h"

// What a list screen keeps between its visits, so that it comes back as the user left it: its
// search, its sort and its chosen record. Each list has a state class of its own, one shared
// instance for the whole run, that derives from this one and gives the key and the count their
// own names (CSCO and NUMCONTRISEL for the taxpayers, CSPR and NUMPRESENSEL for the presenters,
// CSDE and NUMDECLASEL for the declarations). Every property only stores its value: none
// resets, checks or changes another, and a new instance holds empty texts, zeros and no
// criteria. The list controller reads and writes them; the screens and the screens they open
// give them their meaning.
class cEstadoLista {
public:
    // The search criteria; none when no search is in force.
    const TablaSeleccion& TABLASELECCION() const { return tablaSeleccion_; }
    void TABLASELECCION(TablaSeleccion v) { tablaSeleccion_ = std::move(v); }
    // Column whose criterion is being typed, as text; "0" none.
    QString SELECCIONACTUAL() const { return seleccionActual_; }
    void SELECCIONACTUAL(const QString& v) { seleccionActual_ = v; }
    // "N" the list is shown; "B" the criteria are being typed.
    QString BUSQUEDA() const { return busqueda_; }
    void BUSQUEDA(const QString& v) { busqueda_ = v; }
    // Sort number given to the data server.
    uint8_t ORDEN() const { return orden_; }
    void ORDEN(uint8_t v) { orden_ = v; }
    // "ASC" or "DESC", on the lists whose sort has a direction.
    QString TIPOORDEN() const { return tipoOrden_; }
    void TIPOORDEN(const QString& v) { tipoOrden_ = v; }
    // How the screen is entered: "A" open mode, "E" delete mode, "P" back from a screen the list
    // opened; the list writes "" after a sort, a new search and Todos.
    QString ENTRADA() const { return entrada_; }
    void ENTRADA(const QString& v) { entrada_ = v; }
    // "C" open mode, "E" delete mode.
    QString MODO() const { return modo_; }
    void MODO(const QString& v) { modo_ = v; }

    // Key of the chosen record (the painted row's hidden column 0); 0 none.
    int32_t Clave() const { return clave_; }
    void Clave(int32_t v) { clave_ = v; }
    // Records found by the last load.
    int32_t Encontrados() const { return encontrados_; }
    void Encontrados(int32_t v) { encontrados_ = v; }
    // A second value of the chosen row that some lists keep with the key (the declaration's
    // model, the party's role); "" none.
    QString ValorFila() const { return valorFila_; }
    void ValorFila(const QString& v) { valorFila_ = v; }

private:
    TablaSeleccion tablaSeleccion_;
    QString seleccionActual_;
    QString busqueda_;
    uint8_t orden_ = 0;
    QString tipoOrden_;
    QString entrada_;
    QString modo_;
    int32_t clave_ = 0;
    int32_t encontrados_ = 0;
    QString valorFila_;
};
