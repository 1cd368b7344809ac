#pragma once
#include <functional>
#include <optional>

#include <QString>

#include "Listas/ControladorLista.h"
#include "Listas/cUtilidadesGrid.h"
#include "RegistroContribuyente.h"

// The rules of the export window, without the window. The left grid lists the register through
// the list machinery (search by the beginning of the name and of the identity number, sorted by
// either, always ascending); the right grid shows the export table, the taxpayers chosen, in the
// order they were chosen. Choosing copies a listed taxpayer into the export table and moves on to
// the next row; giving back takes him out. Every action ends by showing both grids again from
// the state in oExportar and setting the buttons.
class ModeloExportar {
public:
    static constexpr int32_t kBloque = 13;

    // The left list's configuration. The screen adds the refresh of the chosen taxpayers to
    // it (antesDePresentar runs PresentaSeleccionados) before it makes the list controller.
    static ConfiguracionLista Configuracion();

    // `lista` drives the left grid `izquierda`; `derecha` is the right grid; `seleccionados`
    // shows the count of the chosen taxpayers ("" hides it) and `fichero` the target path.
    ModeloExportar(ControladorLista& lista, RejillaLista& izquierda, RejillaLista& derecha,
                   std::function<void(const QString&)> seleccionados, std::function<void(const QString&)> fichero);

    ControladorLista& Lista() { return lista_; }

    // The window loads: the state reset, the register listed by name, nothing chosen, the default
    // target.
    void Cargar();
    static QString FicheroInicial();

    void PresentaDatos();
    void PresentaBotones();
    // The right grid from the export table, its current row painted and in view, and the count.
    void PresentaSeleccionados();

    // The four buttons between the grids.
    void SeleccionarUno();
    void SeleccionarTodos();
    void DeseleccionarUno();
    void DeseleccionarTodos();

    // Events of the right grid.
    void AlPulsarDerecha(int y);
    void AlHacerClicDerecha();
    void AlEntrarCeldaDerecha();
    void AlHacerDobleClicDerecha();
    void AlPulsarTeclaDerecha(int16_t codigo);

    // The file chooser closed: with nothing (cancelled) or a path without a folder the target
    // stays; any other path becomes the target, whether the file exists or not.
    void ElegirFichero(const std::optional<QString>& fichero);
    // Aceptar: the writer runs on the chosen taxpayers; true once the file is written, which the user
    // is told with its path.
    bool Aceptar();

    // The key in column 0 of a row of a grid, 0 for a blank cell.
    static int32_t Clave(const RejillaLista& g, int32_t fila);
    // The record of row `fila` of the server's list of taxpayers.
    static RegistroContribuyente Registro(const vb::Variant& lista, int32_t fila);

private:
    void PresentaOtraVez();
    void FormatearDerecha();
    void PintarDerecha(int32_t fila, ui::ColorVB fondo);
    void TomarFilaDerecha();

    ControladorLista& lista_;
    RejillaLista& izquierda_;
    RejillaLista& derecha_;
    std::function<void(const QString&)> seleccionados_, fichero_;
    cUtilidadesGrid utilidadesDerecha_;
    bool cabeceraDerecha_ = false;
};
