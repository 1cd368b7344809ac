#pragma once
#include <map>
#include <memory>

#include <QPointer>
#include <QString>

#include "Listas/ControladorLista.h"
#include "Formas/Pantallas/MapaCajas.h"
#include "RejillaQt.h"

class QLabel;
class QPushButton;
class QWidget;
namespace ui {
class CajaTexto;
class Rejilla;
}  // namespace ui

// The help and result labels of the lists: highlighted text on grey, Arial 8.25, sized to their
// text and hidden until they are first filled (nothing for no label).
void EstiloEtiquetaLista(QLabel* etiqueta);
// The lists' grids are written in the small font their column widths were made for, their rows
// as high as the grids were drawn for.
void EstiloRejillaLista(ui::Rejilla& rejilla);

// The part of a list screen that every list has, over the controls the screen made (by its
// control table), found by their names: the grid, the search box (ControladorLista::kCajaBusqueda,
// mapped from the controller's row as an entry form maps its boxes), the help label
// "lblayuda" and the result label "lblResultado", the arrows "picasc" and "picdesc", the buttons
// "cmdBuscar" and "cmdTodos", and the buttons of the configuration. A control the screen lacks
// is left out (a list without search has no search box). The piece gives the labels, the arrows
// and the grid their look, the search buttons their pictures, and passes the events of the grid, the box and
// the two buttons to the list controller; the screen keeps its own buttons' handlers and calls
// the controller for the rest (its load, its hand-overs).
class PiezaLista : private VistaLista, private CajaBusqueda {
public:
    // `resultado` names the result label, when the screen calls it otherwise.
    PiezaLista(QWidget& pantalla, const char* rejilla, ConfiguracionLista configuracion, cEstadoLista& estado,
               const char* resultado = "lblResultado");

    ControladorLista& Controlador() { return *controlador_; }
    ui::Rejilla& Flex() { return rejilla_.Control(); }

private:
    // VistaLista
    RejillaLista& Rejilla() override { return rejilla_; }
    CajaBusqueda& Busqueda() override { return *this; }
    void Ayuda(const QString& texto, std::optional<int> ancho) override;
    void Resultado(const QString& texto, std::optional<int> ancho) override;
    void MostrarFlecha(Flecha flecha, int left, int top) override;
    void OcultarFlechas() override;
    void Boton(const QString& nombre, bool habilitado, int imagen) override;
    void Caption(const QString& nombre, const QString& texto) override;
    void Pulsar(const QString& nombre) override;
    void Enfocar(const QString& nombre) override;
    void Tabular() override;
    // CajaBusqueda
    void Colocar(int left, int top, int width, int height) override;
    QString Text() const override;
    void Text(const QString& texto) override;
    void Mostrar() override;
    void Ocultar() override;
    void Enfocar() override;
    void SeleccionarTexto() override;

    QPushButton* BuscarBoton(const QString& nombre) const;
    // A place in twips within the grid's parent, in the parent of `w`.
    QPoint EnPadreDe(const QWidget& w, int left, int top) const;
    void Conectar();

    QWidget& pantalla_;
    RejillaQt rejilla_;
    QPointer<ui::CajaTexto> caja_;
    MapaCajas mapa_;
    QPointer<QLabel> ayuda_, resultado_, asc_, desc_;
    std::unique_ptr<ControladorLista> controlador_;
};
