#pragma once
#include <functional>
#include <vector>

#include <QObject>

#include "Domicilio/ModeloDomicilio.h"

class QAbstractButton;
class QWidget;
namespace ui {
class Controles;
class ListaSeleccion;
}  // namespace ui

// The pick lists of a form's address block and the buttons that open them; the block's boxes are
// rows of the form's model (ModeloDomicilio::Cajas), which the form maps as any other box.
struct ControlesDomicilio {
    QAbstractButton* cmdVia = nullptr;
    QAbstractButton* cmdProvincia = nullptr;
    QAbstractButton* cmdMunicipio = nullptr;
    ui::ListaSeleccion* lstVia = nullptr;
    ui::ListaSeleccion* lstProvincia = nullptr;
    ui::ListaSeleccion* lstMunicipio = nullptr;
    // Disabled while a list is open, so that nothing but the list can be used.
    std::vector<QWidget*> marcos;

    // The lists and buttons as the forms name them in their tables: each list carries
    // `letraListas` ("lstcodprovc"; a form may give them none), the buttons have one name
    // everywhere. The frames are the form's to set.
    static ControlesDomicilio DeTabla(const ui::Controles& tabla, const char* letraListas);
};

// The pick lists of a form's address block, a view over its ModeloDomicilio: a button opens its
// list, and a list closes by a choice (Enter or a double click) or by Escape, each a handler of
// the record that the form runs (`ejecutar`, FormularioDatos::Ejecutar) and after which it shows
// the whole record, which calls Presentar here for the lists and buttons.
class VistaDomicilio : public QObject {
    Q_OBJECT
public:
    using Ejecutar = std::function<void(const std::function<void()>& accion)>;

    VistaDomicilio(ModeloDomicilio& modelo, ControlesDomicilio controles, Ejecutar ejecutar, QObject* parent);

    // Fills the three pick lists from the model's lists.
    void CargarListas();
    // Shows the block's part of the record besides its boxes: the names found for its codes, the
    // list buttons and the list the model has open.
    void Presentar();

private:
    void Conectar();
    void Elegir(ListaDomicilio lista);
    void Abrir(ui::ListaSeleccion& lista, ListaDomicilio cual);
    void Cerrar(ui::ListaSeleccion& lista);
    ui::ListaSeleccion* Lista(ListaDomicilio lista) const;

    ModeloDomicilio& modelo_;
    ControlesDomicilio c_;
    Ejecutar ejecutar_;
};
